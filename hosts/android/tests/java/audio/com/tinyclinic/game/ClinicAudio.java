package com.tinyclinic.game;

import java.math.BigDecimal;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/**
 * Test stand-in for the Java sound class: plays nothing and writes each call
 * as the line the engine's recording backend writes to audio.log, so the two
 * can be compared word for word. Paths are kept apart (name=path), and a
 * name starting with "throws" makes the call throw, as a broken file might.
 */
public final class ClinicAudio {
    public static final List<String> lines = Collections.synchronizedList(new ArrayList<>());
    public static final List<String> paths = Collections.synchronizedList(new ArrayList<>());

    private static boolean sMusic;
    private static boolean sPaused;
    private static final Set<Integer> sPlaying = new HashSet<>();

    private ClinicAudio() {}

    public static void preloadMusic(String name, String path) {
        record("preloadBackgroundMusic " + name, name, path);
    }

    public static void playMusic(String name, String path, boolean loop) {
        sMusic = !path.isEmpty();
        sPaused = false;
        record("playBackgroundMusic " + name + (loop ? " loop" : ""), name, path);
    }

    public static void stopMusic(boolean release) {
        sMusic = false;
        lines.add(release ? "stopBackgroundMusic release" : "stopBackgroundMusic");
    }

    public static void pauseMusic() {
        sPaused = true;
        lines.add("pauseBackgroundMusic");
    }

    public static void resumeMusic() {
        sPaused = false;
        lines.add("resumeBackgroundMusic");
    }

    public static boolean isMusicPlaying() { return sMusic && !sPaused; }

    public static void setMusicVolume(float volume) { lines.add("setBackgroundMusicVolume " + shortest(volume)); }

    public static void preloadEffect(String name, String path) { record("preloadEffect " + name, name, path); }

    public static void playEffect(int id, String name, String path, boolean loop) {
        if (!path.isEmpty()) sPlaying.add(id);
        record("playEffect " + name + (loop ? " loop" : "") + " -> " + id, name, path);
    }

    public static void stopEffect(int id) {
        sPlaying.remove(id);
        lines.add("stopEffect " + id);
    }

    public static void stopAllEffects() {
        sPlaying.clear();
        lines.add("stopAllEffects");
    }

    public static boolean isEffectPlaying(int id) { return sPlaying.contains(id); }

    public static void setEffectsVolume(float volume) { lines.add("setEffectsVolume " + shortest(volume)); }

    public static void unloadEffect(String name, String path) { record("unloadEffect " + name, name, path); }

    private static void record(String line, String name, String path) {
        lines.add(line);
        paths.add(name + "=" + path);
        if (name.startsWith("throws")) throw new IllegalStateException("broken sound file " + name);
    }

    // The recording backend writes the shortest text that reads back as the
    // same float ("0.2", "1"); Float.toString writes "0.2", "1.0".
    private static String shortest(float value) {
        return new BigDecimal(Float.toString(value)).stripTrailingZeros().toPlainString();
    }
}
