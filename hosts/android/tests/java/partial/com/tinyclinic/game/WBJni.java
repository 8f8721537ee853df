package com.tinyclinic.game;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * Test stand-in for an older or broken Java side: one method throws, the
 * others are missing, of the wrong signature, not static or not void. Only
 * openVeltoUrl and loadChartBoost can be called.
 */
public final class WBJni {
    public static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    private WBJni() {}

    public static void showExitConfirmDlg() {
        calls.add("showExitConfirmDlg threw");
        throw new IllegalStateException("no window");
    }
    public static void saveToAlbumWithFile(int wrong) { calls.add("WRONG saveToAlbumWithFile(int)"); }
    // shareByEmailWithFile: absent.
    public void showLoadingIndicator() { calls.add("WRONG instance showLoadingIndicator"); }
    public static int hideLoadingIndicator() { calls.add("WRONG hideLoadingIndicator()I"); return 0; }
    public static void openVeltoUrl() { calls.add("openVeltoUrl"); }
    public static void loadChartBoost() { calls.add("loadChartBoost"); }
}
