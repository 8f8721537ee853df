package com.tinyclinic.game;

import android.media.AudioAttributes;
import android.media.MediaMetadataRetriever;
import android.media.MediaPlayer;
import android.media.SoundPool;
import android.os.SystemClock;
import android.util.Log;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;

/**
 * The game's sound device, called by the native audio backend on the GL
 * thread with the engine's own arguments: the game's file name (for logs),
 * the full path in the unpacked resources ("" when the file is missing), the
 * engine's effect id. SoundPool plays the effects, one MediaPlayer the music.
 * A missing or broken file is logged once and stays silent; nothing here
 * throws back into native code.
 */
public final class ClinicAudio {
    private static final String TAG = "ClinicAudio";
    private static final int MAX_STREAMS = 8;

    private static SoundPool sPool;
    /** path -> SoundPool sample id. */
    private static final Map<String, Integer> sSamples = new HashMap<>();
    /** path -> length in ms (0 when unknown). */
    private static final Map<String, Long> sLengths = new HashMap<>();
    /** engine effect id -> SoundPool stream id, and when a one-shot effect ends. */
    private static final Map<Integer, Integer> sStreams = new HashMap<>();
    private static final Map<Integer, Long> sEnds = new HashMap<>();
    private static final Map<Integer, String> sEffectPaths = new HashMap<>();
    private static final Set<String> sReported = new HashSet<>();
    private static float sEffectsVolume = 1f;

    private static MediaPlayer sMusic;
    private static String sMusicPath = "";
    private static float sMusicVolume = 1f;
    private static boolean sMusicPaused;

    private ClinicAudio() {}

    public static void preloadMusic(String name, String path) {
        if (path.isEmpty() || path.equals(sMusicPath)) return;
        openMusic(name, path);
    }

    public static void playMusic(String name, String path, boolean loop) {
        if (path.isEmpty()) {
            stopMusic(false);
            return;
        }
        if (!path.equals(sMusicPath) && !openMusic(name, path)) return;
        try {
            sMusic.setLooping(loop);
            sMusic.setVolume(sMusicVolume, sMusicVolume);
            sMusic.seekTo(0);
            sMusic.start();
            sMusicPaused = false;
        } catch (RuntimeException e) {
            reportOnce(name, e);
        }
    }

    public static void stopMusic(boolean release) {
        if (sMusic == null) return;
        try {
            if (sMusic.isPlaying() || sMusicPaused) sMusic.pause();
            sMusic.seekTo(0);
        } catch (RuntimeException e) {
            Log.w(TAG, "stopping the music: " + e);
        }
        sMusicPaused = false;
        if (release) releaseMusic();
    }

    public static void pauseMusic() {
        if (sMusic == null) return;
        try {
            if (sMusic.isPlaying()) {
                sMusic.pause();
                sMusicPaused = true;
            }
        } catch (RuntimeException e) {
            Log.w(TAG, "pausing the music: " + e);
        }
    }

    public static void resumeMusic() {
        if (sMusic == null || !sMusicPaused) return;
        try {
            sMusic.start();
            sMusicPaused = false;
        } catch (RuntimeException e) {
            Log.w(TAG, "resuming the music: " + e);
        }
    }

    public static boolean isMusicPlaying() {
        try {
            return sMusic != null && sMusic.isPlaying();
        } catch (RuntimeException e) {
            return false;
        }
    }

    public static void setMusicVolume(float volume) {
        sMusicVolume = volume;
        if (sMusic != null) sMusic.setVolume(volume, volume);
    }

    public static void preloadEffect(String name, String path) {
        if (!path.isEmpty()) sampleOf(name, path);
    }

    public static void playEffect(int id, String name, String path, boolean loop) {
        if (path.isEmpty()) return;
        Integer sample = sampleOf(name, path);
        if (sample == null) return;
        int stream = sPool.play(sample, sEffectsVolume, sEffectsVolume, 1, loop ? -1 : 0, 1f);
        if (stream == 0) return; // not decoded yet, or every stream busy: this one stays silent
        sStreams.put(id, stream);
        sEffectPaths.put(id, path);
        long length = sLengths.containsKey(path) ? sLengths.get(path) : 0L;
        sEnds.put(id, loop ? Long.MAX_VALUE : SystemClock.uptimeMillis() + length);
    }

    public static void stopEffect(int id) {
        Integer stream = sStreams.remove(id);
        sEnds.remove(id);
        sEffectPaths.remove(id);
        if (stream != null && sPool != null) sPool.stop(stream);
    }

    public static void stopAllEffects() {
        for (Integer id : new HashSet<>(sStreams.keySet())) stopEffect(id);
    }

    public static boolean isEffectPlaying(int id) {
        Long end = sEnds.get(id);
        return end != null && SystemClock.uptimeMillis() < end;
    }

    public static void setEffectsVolume(float volume) {
        sEffectsVolume = volume;
        if (sPool == null) return;
        for (int stream : sStreams.values()) sPool.setVolume(stream, volume, volume);
    }

    public static void unloadEffect(String name, String path) {
        for (Map.Entry<Integer, String> effect : new HashMap<>(sEffectPaths).entrySet()) {
            if (effect.getValue().equals(path)) stopEffect(effect.getKey());
        }
        Integer sample = sSamples.remove(path);
        sLengths.remove(path);
        if (sample != null && sPool != null) sPool.unload(sample);
    }

    private static Integer sampleOf(String name, String path) {
        Integer sample = sSamples.get(path);
        if (sample != null) return sample;
        try {
            if (sPool == null) sPool = newPool();
            int loaded = sPool.load(path, 1);
            if (loaded == 0) {
                reportOnce(name, null);
                return null;
            }
            sSamples.put(path, loaded);
            sLengths.put(path, lengthOf(path));
            return loaded;
        } catch (RuntimeException e) {
            reportOnce(name, e);
            return null;
        }
    }

    private static SoundPool newPool() {
        AudioAttributes game = new AudioAttributes.Builder()
                .setUsage(AudioAttributes.USAGE_GAME)
                .setContentType(AudioAttributes.CONTENT_TYPE_SONIFICATION)
                .build();
        return new SoundPool.Builder().setMaxStreams(MAX_STREAMS).setAudioAttributes(game).build();
    }

    private static long lengthOf(String path) {
        MediaMetadataRetriever retriever = new MediaMetadataRetriever();
        try {
            retriever.setDataSource(path);
            String millis = retriever.extractMetadata(MediaMetadataRetriever.METADATA_KEY_DURATION);
            return millis == null ? 0L : Long.parseLong(millis);
        } catch (RuntimeException e) {
            return 0L;
        } finally {
            try {
                retriever.release();
            } catch (Exception ignored) {
                // nothing more to free
            }
        }
    }

    private static boolean openMusic(String name, String path) {
        releaseMusic();
        MediaPlayer player = new MediaPlayer();
        try {
            player.setDataSource(path);
            player.prepare();
        } catch (Exception e) {
            player.release();
            reportOnce(name, e);
            return false;
        }
        sMusic = player;
        sMusicPath = path;
        sMusic.setVolume(sMusicVolume, sMusicVolume);
        return true;
    }

    private static void releaseMusic() {
        if (sMusic != null) sMusic.release();
        sMusic = null;
        sMusicPath = "";
        sMusicPaused = false;
    }

    private static void reportOnce(String name, Exception e) {
        if (sReported.add(name)) Log.w(TAG, "cannot play " + name + (e == null ? "" : ": " + e));
    }
}
