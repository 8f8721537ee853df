package com.tinyclinic.test;

/** Test-only native: the scene the shipped library shows, read, never driven. */
final class SceneProbe {
    private SceneProbe() {}

    /** The running scene's class as frames.csv of the desktop driver names it ("" before the first). */
    static native String runningScene();
}
