package com.tinyclinic.game;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * Test stand-in for the bridge class: records each call. Every name also has
 * a decoy with the other signature, so a lookup by the wrong one is caught.
 */
public final class WBJni {
    public static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    private WBJni() {}

    public static void showExitConfirmDlg() { calls.add("showExitConfirmDlg"); }
    public static void saveToAlbumWithFile(String path) { calls.add("saveToAlbumWithFile " + path); }
    public static void shareByEmailWithFile(String path) { calls.add("shareByEmailWithFile " + path); }
    public static void showLoadingIndicator() { calls.add("showLoadingIndicator"); }
    public static void hideLoadingIndicator() { calls.add("hideLoadingIndicator"); }
    public static void openVeltoUrl() { calls.add("openVeltoUrl"); }
    public static void loadChartBoost() { calls.add("loadChartBoost"); }

    public static void showExitConfirmDlg(String wrong) { calls.add("WRONG showExitConfirmDlg(String)"); }
    public static void saveToAlbumWithFile() { calls.add("WRONG saveToAlbumWithFile()"); }
    public static void shareByEmailWithFile() { calls.add("WRONG shareByEmailWithFile()"); }
    public static void showLoadingIndicator(String wrong) { calls.add("WRONG showLoadingIndicator(String)"); }
    public static void hideLoadingIndicator(String wrong) { calls.add("WRONG hideLoadingIndicator(String)"); }
    public static void openVeltoUrl(String wrong) { calls.add("WRONG openVeltoUrl(String)"); }
    public static void loadChartBoost(String wrong) { calls.add("WRONG loadChartBoost(String)"); }
}
