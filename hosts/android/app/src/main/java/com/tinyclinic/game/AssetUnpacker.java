package com.tinyclinic.game;

import android.content.Context;
import android.content.pm.PackageInfo;
import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.util.Log;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * The engine reads resources from files, so the packaged assets are copied
 * once per app version into the app's private storage.
 */
final class AssetUnpacker {
    private static final String TAG = "AssetUnpacker";
    /** The folder of the APK's assets that holds the game's resources. */
    private static final String ASSET_FOLDER = "game";

    private AssetUnpacker() {}

    /** The folder holding the resources, or null when they could not be unpacked. */
    static String unpack(Context context) {
        File root = new File(context.getNoBackupFilesDir(), "resources");
        File stamp = new File(root, ".version");
        String version = versionOf(context);
        if (stamp.isFile() && version.equals(readStamp(stamp))) return root.getAbsolutePath();
        try {
            deleteTree(root);
            copyTree(context.getAssets(), ASSET_FOLDER, root);
            writeStamp(stamp, version);
            return root.getAbsolutePath();
        } catch (IOException e) {
            Log.e(TAG, "cannot unpack the resources: " + e);
            return null;
        }
    }

    private static void copyTree(AssetManager assets, String path, File target) throws IOException {
        String[] children = assets.list(path);
        if (children != null && children.length > 0) {
            if (!target.isDirectory() && !target.mkdirs()) throw new IOException("cannot create " + target);
            for (String child : children) {
                copyTree(assets, path + "/" + child, new File(target, child));
            }
            return;
        }
        try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
            copy(in, out);
        }
    }

    static void copy(InputStream in, OutputStream out) throws IOException {
        byte[] buffer = new byte[64 * 1024];
        for (int got; (got = in.read(buffer)) > 0; ) out.write(buffer, 0, got);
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

    private static void writeStamp(File stamp, String version) throws IOException {
        try (OutputStream out = new FileOutputStream(stamp)) {
            out.write(version.getBytes("UTF-8"));
        }
    }

    private static void deleteTree(File file) {
        File[] children = file.listFiles();
        if (children != null) for (File child : children) deleteTree(child);
        file.delete();
    }
}
