package com.tinyclinic.game;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * Test stand-in for the bridge class in the whole-app run: records each call
 * and answers an album save the way the app does, from a worker thread
 * through PubShareService.pictureDidSave(1).
 */
public final class WBJni {
    public static final List<String> calls = Collections.synchronizedList(new ArrayList<>());
    public static volatile Thread albumWorker;

    private WBJni() {}

    public static void showExitConfirmDlg() { calls.add("showExitConfirmDlg"); }

    public static void saveToAlbumWithFile(String path) {
        calls.add("saveToAlbumWithFile " + path);
        albumWorker = new Thread(() -> PubShareService.pictureDidSave(1), "album-worker");
        albumWorker.start();
    }

    public static void shareByEmailWithFile(String path) { calls.add("shareByEmailWithFile " + path); }
    public static void showLoadingIndicator() { calls.add("showLoadingIndicator"); }
    public static void hideLoadingIndicator() { calls.add("hideLoadingIndicator"); }
    public static void openVeltoUrl() { calls.add("openVeltoUrl"); }
    public static void loadChartBoost() { calls.add("loadChartBoost"); }
}
