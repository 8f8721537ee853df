package com.tinyclinic.game;

import android.app.Activity;
import android.hardware.Sensor;
import android.hardware.SensorEvent;
import android.hardware.SensorEventListener;
import android.hardware.SensorManager;
import android.os.Build;
import android.os.Bundle;
import android.view.Gravity;
import android.view.KeyEvent;
import android.view.View;
import android.view.WindowInsets;
import android.view.WindowInsetsController;
import android.view.WindowManager;
import android.widget.FrameLayout;
import android.widget.ProgressBar;
import java.util.Locale;

/**
 * The game's only activity: the GL surface, the busy indicator, sensors and
 * keys, in immersive full screen. The GL surface (and with it the first
 * nativeInit) only exists once the resources are unpacked.
 */
public final class ClinicActivity extends Activity implements SensorEventListener {
    private FrameLayout mRoot;
    private ClinicSurfaceView mSurfaceView;
    private ProgressBar mBusyIndicator;
    private SensorManager mSensors;
    private Sensor mAccelerometer;
    private boolean mResumed;
    private boolean mExitRequested;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        System.loadLibrary(ClinicNative.LIBRARY);
        WBJni.attach(this);

        mRoot = new FrameLayout(this);
        mBusyIndicator = new ProgressBar(this);
        mBusyIndicator.setIndeterminate(true);
        mRoot.addView(mBusyIndicator, new FrameLayout.LayoutParams(
                FrameLayout.LayoutParams.WRAP_CONTENT, FrameLayout.LayoutParams.WRAP_CONTENT, Gravity.CENTER));
        setContentView(mRoot);
        hideSystemBars();

        mSensors = (SensorManager) getSystemService(SENSOR_SERVICE);
        mAccelerometer = mSensors == null ? null : mSensors.getDefaultSensor(Sensor.TYPE_ACCELEROMETER);

        // The busy indicator turns while the worker unpacks (the first start after an update).
        AssetUnpacker.unpackInBackground(this, this::startGame);
    }

    private void startGame(String resources) {
        if (isFinishing() || isDestroyed()) return;
        ClinicNative.nativeSetDeviceInfo(Locale.getDefault().getLanguage(),
                getFilesDir().getAbsolutePath(), resources == null ? "" : resources);
        mSurfaceView = new ClinicSurfaceView(this);
        mRoot.addView(mSurfaceView, 0);
        setBusyIndicatorVisible(false);
        if (!mResumed) mSurfaceView.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        mResumed = true;
        hideSystemBars();
        if (mSurfaceView != null) {
            mSurfaceView.onResume();
            mSurfaceView.queueEvent(ClinicNative::nativeOnResume);
        }
        if (mAccelerometer != null) {
            mSensors.registerListener(this, mAccelerometer, SensorManager.SENSOR_DELAY_GAME);
        }
    }

    @Override
    protected void onPause() {
        mResumed = false;
        if (mAccelerometer != null) mSensors.unregisterListener(this);
        if (mSurfaceView != null) {
            mSurfaceView.queueEvent(ClinicNative::nativeOnPause);
            mSurfaceView.onPause();
        }
        super.onPause();
    }

    @Override
    protected void onDestroy() {
        WBJni.detach(this);
        super.onDestroy();
        // The game lives in the native library's memory for as long as the
        // process does: after the child chose to leave, the process ends, so
        // the next launch starts at the title as on the desktop.
        if (mExitRequested) android.os.Process.killProcess(android.os.Process.myPid());
    }

    /** The exit confirmation's Yes: the activity and its task go, then the process. UI thread. */
    void exitGame() {
        mExitRequested = true;
        finishAndRemoveTask();
    }

    @Override
    public void onWindowFocusChanged(boolean hasFocus) {
        super.onWindowFocusChanged(hasFocus);
        if (hasFocus) hideSystemBars();
    }

    // Immersive full screen: the system bars come back only for a swipe.
    @SuppressWarnings("deprecation")
    private void hideSystemBars() {
        if (Build.VERSION.SDK_INT >= 28) {
            WindowManager.LayoutParams attributes = getWindow().getAttributes();
            attributes.layoutInDisplayCutoutMode = WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES;
            getWindow().setAttributes(attributes);
        }
        View decor = getWindow().getDecorView();
        if (Build.VERSION.SDK_INT >= 30) {
            getWindow().setDecorFitsSystemWindows(false);
            WindowInsetsController controller = decor.getWindowInsetsController();
            if (controller != null) {
                controller.hide(WindowInsets.Type.systemBars());
                controller.setSystemBarsBehavior(WindowInsetsController.BEHAVIOR_SHOW_TRANSIENT_BARS_BY_SWIPE);
            }
        } else {
            decor.setSystemUiVisibility(View.SYSTEM_UI_FLAG_IMMERSIVE_STICKY | View.SYSTEM_UI_FLAG_FULLSCREEN
                    | View.SYSTEM_UI_FLAG_HIDE_NAVIGATION | View.SYSTEM_UI_FLAG_LAYOUT_STABLE
                    | View.SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION | View.SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN);
        }
    }

    /** Back and menu go to the game (back asks for the exit confirmation there). */
    @Override
    public boolean onKeyDown(int keyCode, KeyEvent event) {
        if (keyCode == KeyEvent.KEYCODE_BACK || keyCode == KeyEvent.KEYCODE_MENU) {
            if (event.getRepeatCount() == 0 && mSurfaceView != null) {
                mSurfaceView.queueEvent(() -> ClinicNative.nativeKeyDown(keyCode));
            }
            return true;
        }
        return super.onKeyDown(keyCode, event);
    }

    /** The game's busy indicator; UI thread only. */
    void setBusyIndicatorVisible(boolean visible) {
        mBusyIndicator.setVisibility(visible ? View.VISIBLE : View.GONE);
    }

    // Android reports the reaction to gravity in m/s^2 (+9.8 on y upright);
    // the game wants gravity itself in g: (0, -1, 0) upright.
    @Override
    public void onSensorChanged(SensorEvent event) {
        if (mSurfaceView == null) return;
        final float x = -event.values[0] / SensorManager.GRAVITY_EARTH;
        final float y = -event.values[1] / SensorManager.GRAVITY_EARTH;
        final float z = -event.values[2] / SensorManager.GRAVITY_EARTH;
        mSurfaceView.queueEvent(() -> ClinicNative.nativeAccelerometer(x, y, z));
    }

    @Override
    public void onAccuracyChanged(Sensor sensor, int accuracy) {}
}
