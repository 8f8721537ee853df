package com.tinyclinic.game;

import android.opengl.GLSurfaceView;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/** Runs the game on the GL thread: the surface-created entry, then one frame per draw. */
final class ClinicRenderer implements GLSurfaceView.Renderer {
    private boolean mSurfaceIsNew;

    @Override
    public void onSurfaceCreated(GL10 unused, EGLConfig config) {
        // A new GL context (first start or after a loss); the size follows.
        mSurfaceIsNew = true;
    }

    @Override
    public void onSurfaceChanged(GL10 unused, int width, int height) {
        if (mSurfaceIsNew) {
            mSurfaceIsNew = false;
            ClinicNative.nativeInit(width, height);
        } else {
            ClinicNative.nativeResize(width, height);
        }
    }

    @Override
    public void onDrawFrame(GL10 unused) {
        ClinicNative.nativeRender();
    }
}
