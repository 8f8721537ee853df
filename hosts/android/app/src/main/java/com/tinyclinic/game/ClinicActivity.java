package com.tinyclinic.game;

import android.app.Activity;
import android.hardware.Sensor;
import android.hardware.SensorEvent;
import android.hardware.SensorEventListener;
import android.hardware.SensorManager;
import android.os.Bundle;
import android.view.Gravity;
import android.view.KeyEvent;
import android.view.View;
import android.widget.FrameLayout;
import android.widget.ProgressBar;
import java.util.Locale;

/** The game's only activity: the GL surface, the busy indicator, sensors and keys. */
public final class ClinicActivity extends Activity implements SensorEventListener {
    private ClinicSurfaceView mSurfaceView;
    private ProgressBar mBusyIndicator;
    private SensorManager mSensors;
    private Sensor mAccelerometer;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        System.loadLibrary(ClinicNative.LIBRARY);
        String resources = AssetUnpacker.unpack(this);
        ClinicNative.nativeSetDeviceInfo(Locale.getDefault().getLanguage(),
                getFilesDir().getAbsolutePath(), resources == null ? "" : resources);
        WBJni.attach(this);

        FrameLayout root = new FrameLayout(this);
        mSurfaceView = new ClinicSurfaceView(this);
        root.addView(mSurfaceView);
        mBusyIndicator = new ProgressBar(this);
        mBusyIndicator.setIndeterminate(true);
        mBusyIndicator.setVisibility(View.GONE);
        root.addView(mBusyIndicator, new FrameLayout.LayoutParams(
                FrameLayout.LayoutParams.WRAP_CONTENT, FrameLayout.LayoutParams.WRAP_CONTENT, Gravity.CENTER));
        setContentView(root);

        mSensors = (SensorManager) getSystemService(SENSOR_SERVICE);
        mAccelerometer = mSensors == null ? null : mSensors.getDefaultSensor(Sensor.TYPE_ACCELEROMETER);
    }

    @Override
    protected void onResume() {
        super.onResume();
        mSurfaceView.onResume();
        mSurfaceView.queueEvent(ClinicNative::nativeOnResume);
        if (mAccelerometer != null) {
            mSensors.registerListener(this, mAccelerometer, SensorManager.SENSOR_DELAY_GAME);
        }
    }

    @Override
    protected void onPause() {
        if (mAccelerometer != null) mSensors.unregisterListener(this);
        mSurfaceView.queueEvent(ClinicNative::nativeOnPause);
        mSurfaceView.onPause();
        super.onPause();
    }

    @Override
    protected void onDestroy() {
        WBJni.detach(this);
        super.onDestroy();
    }

    /** Back and menu go to the game (back asks for the exit confirmation there). */
    @Override
    public boolean onKeyDown(int keyCode, KeyEvent event) {
        if (keyCode == KeyEvent.KEYCODE_BACK || keyCode == KeyEvent.KEYCODE_MENU) {
            if (event.getRepeatCount() == 0) {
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
        final float x = -event.values[0] / SensorManager.GRAVITY_EARTH;
        final float y = -event.values[1] / SensorManager.GRAVITY_EARTH;
        final float z = -event.values[2] / SensorManager.GRAVITY_EARTH;
        mSurfaceView.queueEvent(() -> ClinicNative.nativeAccelerometer(x, y, z));
    }

    @Override
    public void onAccuracyChanged(Sensor sensor, int accuracy) {}
}
