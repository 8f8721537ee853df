package com.tinyclinic.test;

/** Test natives standing in for GLSurfaceView: a headless EGL surface and context on this thread. */
final class TestSurface {
    private TestSurface() {}

    /** Makes a width x height pbuffer surface and a GL ES 2 context current on this thread. */
    static native boolean create(int width, int height);
    /** A new width x height surface for the same context, as when the view changes size. */
    static native boolean resize(int width, int height);
    /** Destroys the context and its surface, as when the GL context is lost. */
    static native void destroy();
    /** The surface's pixels as ARGB, top row first. */
    static native int[] readPixels();
    /** Sends the process's stderr to `path` (the shipped library logs there off the phone). */
    static native boolean captureStderr(String path);
    /** Puts stderr back. */
    static native void restoreStderr();
}
