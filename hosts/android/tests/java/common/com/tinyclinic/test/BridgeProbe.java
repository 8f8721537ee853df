package com.tinyclinic.test;

/** Test-only natives of the JNI library's test build. */
final class BridgeProbe {
    private BridgeProbe() {}

    /** Points the user defaults store into `dir` and starts capturing log lines. */
    static native void useWritableDir(String dir);
    /** Whether the load hook stored this VM and installed the JNI backend. */
    static native boolean bridgeInstalled();
    /** Makes the seven outgoing calls; returns how many left an exception pending. */
    static native int callAll(String albumPath, String mailPath);
    /** Makes outgoing calls from a native thread the VM does not know. */
    static native void callFromUnattachedThread();
    /** "CAKE_PICTURE" as read back from the store's file (0 when absent). */
    static native int albumCounter();
    /** Every engine log line so far, each ended by '\n'. */
    static native String logLines();
    /** The device language the strings table would use. */
    static native String deviceLanguage();
    /** The engine's writable directory (ends in '/'). */
    static native String writablePath();
    /** The engine's resource root (ends in '/'). */
    static native String resourceRoot();
    /** Installs app entry hooks that append to hookLog(). */
    static native void installRecordingHooks();
    /**
     * Plays every kind of sound operation through the engine, with the files
     * under `root`, into the recording backend and the Java one at once;
     * returns the recording backend's lines, each ended by '\n', then a
     * "state ..." line of what the engine learnt back from Java.
     */
    static native String playEverySound(String root);
    /** "entry args;" for every hook call so far. */
    static native String hookLog();
}
