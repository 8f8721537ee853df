package com.tinyclinic.game;

import android.content.Context;
import android.content.pm.PackageInfo;
import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.os.Handler;
import android.os.Looper;
import android.util.DisplayMetrics;
import android.util.Log;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

/**
 * The engine reads resources from files, so the packaged assets are copied
 * into private storage once per app version and screen density, on a worker
 * thread, before the game starts.
 *
 * The copy goes into a fresh temporary folder; its version stamp is written
 * last, and only then is the folder renamed into place. A start trusts the
 * resources only when the folder is there with the stamp it expects, so a
 * kill half-way through leaves nothing a later start would use (it unpacks
 * again and removes the leftovers).
 *
 * Only the files every device needs and the one density folder this screen
 * uses (the engine's rule: 3x from 2.5 pixels per point, 2x from 1.5, else
 * 1x) are copied; the engine falls back to whatever density is there.
 */
final class AssetUnpacker {
    private static final String TAG = "AssetUnpacker";
    /** The folder of the APK's assets that holds the game's resources. */
    private static final String ASSET_FOLDER = "game";
    private static final String ROOT = "resources";
    private static final String STAMP = ".version";
    private static final String[] DENSITIES = {"1x", "2x", "3x"};
    /** The game's window is 320 points wide. */
    private static final float WINDOW_POINTS = 320f;

    /** Receives the resource folder on the UI thread, or null when unpacking failed. */
    interface Listener {
        void onUnpacked(String resourceRoot);
    }

    private AssetUnpacker() {}

    /** Unpacks on a worker thread (if needed) and reports on the UI thread. */
    static void unpackInBackground(Context context, Listener listener) {
        final Context app = context.getApplicationContext();
        final String density = densityFolder(context);
        final Handler ui = new Handler(Looper.getMainLooper());
        Thread worker = new Thread(() -> {
            String root = unpack(app, density);
            ui.post(() -> listener.onUnpacked(root));
        }, "resource-unpacker");
        worker.start();
    }

    /** The density folder the engine will pick for this screen. */
    static String densityFolder(Context context) {
        DisplayMetrics metrics = context.getResources().getDisplayMetrics();
        float scale = Math.min(metrics.widthPixels, metrics.heightPixels) / WINDOW_POINTS;
        return scale >= 2.5f ? "3x" : scale >= 1.5f ? "2x" : "1x";
    }

    /** Worker thread: the folder holding the resources, or null when they could not be unpacked. */
    static String unpack(Context context, String density) {
        File base = context.getNoBackupFilesDir();
        File root = new File(base, ROOT);
        String wanted = versionOf(context) + " " + density;
        if (wanted.equals(readStamp(new File(root, STAMP)))) return root.getAbsolutePath();
        File temp = new File(base, ROOT + ".tmp");
        File old = new File(base, ROOT + ".old");
        try {
            deleteTree(temp);
            deleteTree(old);
            copyTree(context.getAssets(), ASSET_FOLDER, temp, density);
            writeSynced(new File(temp, STAMP), wanted.getBytes(StandardCharsets.UTF_8));
            if (root.exists() && !root.renameTo(old)) throw new IOException("cannot move " + root + " aside");
            if (!temp.renameTo(root)) throw new IOException("cannot rename " + temp + " to " + root);
            deleteTree(old);
            return root.getAbsolutePath();
        } catch (IOException e) {
            Log.e(TAG, "cannot unpack the resources: " + e);
            deleteTree(temp);
            return null;
        }
    }

    private static void copyTree(AssetManager assets, String path, File target, String density) throws IOException {
        String[] children = assets.list(path);
        if (children != null && children.length > 0) {
            if (!target.isDirectory() && !target.mkdirs()) throw new IOException("cannot create " + target);
            boolean top = path.equals(ASSET_FOLDER);
            for (String child : children) {
                if (top && isOtherDensity(child, density)) continue;
                copyTree(assets, path + "/" + child, new File(target, child), density);
            }
            return;
        }
        try (InputStream in = assets.open(path); FileOutputStream out = new FileOutputStream(target)) {
            copy(in, out);
            out.getFD().sync();
        }
    }

    private static boolean isOtherDensity(String folder, String density) {
        for (String each : DENSITIES) if (each.equals(folder)) return !each.equals(density);
        return false;
    }

    static void copy(InputStream in, OutputStream out) throws IOException {
        byte[] buffer = new byte[64 * 1024];
        for (int got; (got = in.read(buffer)) > 0; ) out.write(buffer, 0, got);
    }

    // On disk before the rename that makes the folder trusted.
    private static void writeSynced(File file, byte[] data) throws IOException {
        try (FileOutputStream out = new FileOutputStream(file)) {
            out.write(data);
            out.getFD().sync();
        }
    }

    private static String versionOf(Context context) {
        try {
            PackageInfo info = context.getPackageManager().getPackageInfo(context.getPackageName(), 0);
            return info.versionName + "/" + info.lastUpdateTime;
        } catch (PackageManager.NameNotFoundException e) {
            return "unknown";
        }
    }

    private static String readStamp(File stamp) {
        try (InputStream in = new FileInputStream(stamp)) {
            ByteArrayOutputStream text = new ByteArrayOutputStream();
            copy(in, text);
            return text.toString("UTF-8");
        } catch (IOException e) {
            return "";
        }
    }

    private static void deleteTree(File file) {
        File[] children = file.listFiles();
        if (children != null) for (File child : children) deleteTree(child);
        file.delete();
    }
}
