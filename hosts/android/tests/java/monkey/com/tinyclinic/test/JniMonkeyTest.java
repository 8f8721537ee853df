package com.tinyclinic.test;

import com.tinyclinic.game.ClinicNative;
import com.tinyclinic.game.PubShareService;
import com.tinyclinic.game.WBJni;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Comparator;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;

/**
 * Random input to the shipped library through ClinicNative alone, as the
 * Android app makes it: surfaces created, changed and lost; pause and resume,
 * also in the middle of a drag or of a scene change; up to ten pointers with
 * cancels and stray events; back, menu and other keys; accelerometer
 * readings; album answers from other Java threads, late, twice or unasked;
 * resizes to phone, tablet and landscape shapes. Run under -Xcheck:jni, where
 * a warning fails the test (CTest's FAIL_REGULAR_EXPRESSION); a crash ends
 * the VM; a watchdog fails a hang; a log line that no engine::logInfo call in
 * the sources can write is a problem line and fails the run.
 *
 * Frames are counted per scene (SceneProbe reads which one runs), so a run
 * that never reached the doodle or the inside view shows it in its totals.
 *
 * Usage: JniMonkeyTest LIBRARY SURFACE_LIBRARY SCENE_PROBE_LIBRARY RESOURCE_ROOT SOURCE_ROOT SEED ACTIONS
 */
public final class JniMonkeyTest {
    private static final int KEY_BACK = 4;
    private static final int KEY_MENU = 82;
    private static final int KEY_VOLUME_UP = 24;
    /** Surfaces in pixels: phones, tablets, a square and a landscape one. */
    private static final int[][] SIZES = {{480, 800}, {320, 480}, {360, 640}, {540, 960}, {480, 854},
        {600, 1024}, {768, 1024}, {400, 600}, {600, 600}, {800, 480}, {720, 1280}};
    /** Launch surfaces: 3:5 shapes, the design the route's taps are written for (320 x 533 points). */
    private static final int[][] LAUNCH_SIZES = {{480, 800}, {360, 600}, {300, 500}, {600, 1000}};
    private static final String[] LANGUAGES = {"en", "ja", "fr", "de", "zh", "ko"};
    /** Buttons of the scenes in design points (title, cards, trays, ear, inside, result, doodle). */
    private static final float[][] BUTTONS = {{160, 192}, {272, 48}, {80, 219}, {160, 219}, {236, 219},
        {80, 100}, {236, 100}, {290, 468}, {290, 473}, {25, 438}, {40, 160}, {215, 36.4f}, {285, 36.4f},
        {35, 36.4f}, {40, 437.3f}, {28, 484.8f}, {250, 484.8f}, {160, 240}};
    private static final long HANG_SECONDS = 120;
    /** Taps (design points) and the seconds after each: title -> selection -> face -> tray pages -> ear -> result. */
    private static final float[][] ROUTE = {{-1, -1, 1.0f}, {160, 192, 1.5f}, {236, 219, 1.0f}, {290, 468, 0.6f},
        {290, 468, 0.6f}, {290, 468, 1.0f}, {290, 473, 2.0f}};

    private final Random m_rng;
    private final List<String> m_journal = Collections.synchronizedList(new ArrayList<>());
    private final Map<String, Integer> m_counts = new TreeMap<>();
    private final TreeSet<Integer> m_held = new TreeSet<>();
    private final List<Thread> m_answers = new ArrayList<>();
    private final int m_launchWidth;
    private final int m_launchHeight;
    private int m_width;
    private int m_height;
    private boolean m_paused;
    private long m_frames;
    private final Map<String, Long> m_sceneFrames = new TreeMap<>();
    private volatile long m_lastProgress = System.nanoTime();

    private JniMonkeyTest(long seed) {
        m_rng = new Random(seed);
        int[] size = LAUNCH_SIZES[m_rng.nextInt(LAUNCH_SIZES.length)];
        m_launchWidth = m_width = size[0];
        m_launchHeight = m_height = size[1];
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        System.load(args[1]);
        System.load(args[2]);
        String resources = args[3];
        Path sources = Paths.get(args[4]);
        long seed = Long.parseLong(args[5]);
        int actions = Integer.parseInt(args[6]);
        Path dir = Files.createTempDirectory("jni-monkey-");
        Path writable = Files.createDirectories(dir.resolve("files"));
        Path log = dir.resolve("stderr.txt");
        JniMonkeyTest monkey = new JniMonkeyTest(seed);
        String language = LANGUAGES[monkey.m_rng.nextInt(LANGUAGES.length)];
        check(TestSurface.create(monkey.m_width, monkey.m_height), "a pbuffer surface and GL ES 2 context");
        check(TestSurface.captureStderr(log.toString()), "stderr captured");
        monkey.startWatchdog();
        String logText;
        try {
            ClinicNative.nativeSetDeviceInfo(language, writable.toString(), resources);
            ClinicNative.nativeInit(monkey.m_width, monkey.m_height);
            monkey.note("launch " + monkey.m_width + "x" + monkey.m_height + " " + language);
            monkey.route(Integer.getInteger("route", monkey.m_rng.nextInt(ROUTE.length + 1)));
            for (int i = 0; i < actions; ++i) monkey.act();
            monkey.finish();
        } finally {
            TestSurface.restoreStderr();
            logText = new String(Files.readAllBytes(log), StandardCharsets.UTF_8);
            System.out.print(logText); // a JNI warning there fails the test
        }
        List<Pattern> info = infoPatterns(sources);
        check(problemLines("I/TinyClinic: >>>>>>pictureDidSave\nI/TinyClinic: TEXTURE: cannot decode 'x.png'", info)
                .equals(List.of("TEXTURE: cannot decode 'x.png'")), "the information lines of the sources, read");
        List<String> problems = problemLines(logText, info);
        System.out.println("JniMonkeyTest: seed " + seed + ", " + actions + " actions " + monkey.m_counts
                + ", frames " + monkey.m_frames + ", bridge calls " + callCounts());
        System.out.println("JniMonkeyTest: frames per scene " + monkey.m_sceneFrames);
        if (!problems.isEmpty()) {
            monkey.printJournal();
            throw new AssertionError("problem lines: " + problems.subList(0, Math.min(10, problems.size())));
        }
        deleteTree(dir);
        System.out.println("JniMonkeyTest: clean");
    }

    /** Where the random input starts: the first `steps` steps of the way to the result scene. */
    private void route(int steps) {
        note("route of " + steps + " steps");
        for (int i = 0; i < steps; ++i) {
            float[] step = ROUTE[i];
            if (step[0] >= 0) {
                touch(ClinicNative.TOUCH_BEGAN, 0, step[0], step[1]);
                frames(1);
                touch(ClinicNative.TOUCH_ENDED, 0, step[0], step[1]);
            }
            long end = System.nanoTime() + (long) (step[2] * 1e9);
            while (System.nanoTime() < end) {
                render();
                sleep(10);
            }
        }
        m_lastProgress = System.nanoTime();
    }

    // --- the actions ---

    private void act() throws InterruptedException {
        m_lastProgress = System.nanoTime();
        int pick = m_rng.nextInt(100);
        if (m_paused) {
            // Off the screen only the Java side moves: the resume, a lost surface, album answers.
            if (pick < 50) resume();
            else if (pick < 65) loseSurface();
            else answerAlbum();
            return;
        }
        if (pick < 22) tapButton();
        else if (pick < 30) touchStray();
        else if (pick < 42) drag();
        else if (pick < 48) fingers();
        else if (pick < 54) key();
        else if (pick < 58) accelerometer();
        else if (pick < 63) pause();
        else if (pick < 67) tapThenPause();
        else if (pick < 71) loseSurface();
        else if (pick < 75) resize();
        else if (pick < 80) answerAlbum();
        else frames(1 + m_rng.nextInt(30));
    }

    private void tapButton() {
        float[] b = BUTTONS[m_rng.nextInt(BUTTONS.length)];
        count("tap");
        touch(ClinicNative.TOUCH_BEGAN, 0, b[0], b[1]);
        frames(m_rng.nextInt(8));
        touch(ClinicNative.TOUCH_ENDED, 0, b[0], b[1]);
        frames(1 + m_rng.nextInt(20));
    }

    /** Single events of any pointer, also ones the game never saw go down. */
    private void touchStray() {
        count("stray");
        int id = m_rng.nextInt(10);
        int phase = m_rng.nextInt(4);
        touch(phase, id, m_rng.nextFloat() * 320, m_rng.nextFloat() * designHeight());
        frames(m_rng.nextInt(3));
    }

    /** A drag, paused half way now and then (and sometimes the surface goes while away). */
    private void drag() throws InterruptedException {
        count("drag");
        int id = m_rng.nextInt(10);
        float x0 = m_rng.nextFloat() * 320, y0 = m_rng.nextFloat() * designHeight();
        float x1 = m_rng.nextFloat() * 320, y1 = m_rng.nextFloat() * designHeight();
        int steps = 2 + m_rng.nextInt(30);
        int interruptAt = m_rng.nextInt(4) == 0 ? m_rng.nextInt(steps) : -1;
        touch(ClinicNative.TOUCH_BEGAN, id, x0, y0);
        for (int i = 1; i <= steps; ++i) {
            touch(ClinicNative.TOUCH_MOVED, id, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
            frames(1);
            if (i == interruptAt) {
                pause();
                if (m_rng.nextBoolean()) loseSurface();
                resume();
            }
        }
        touch(m_rng.nextInt(6) == 0 ? ClinicNative.TOUCH_CANCELLED : ClinicNative.TOUCH_ENDED, id, x1, y1);
        frames(1);
    }

    /** Two to ten fingers down, moved and lifted or cancelled, half of them in one frame. */
    private void fingers() {
        count("fingers");
        int n = 2 + m_rng.nextInt(9);
        boolean sameFrame = m_rng.nextBoolean();
        float[][] at = new float[n][];
        for (int id = 0; id < n; ++id) {
            at[id] = BUTTONS[m_rng.nextInt(BUTTONS.length)];
            touch(ClinicNative.TOUCH_BEGAN, id, at[id][0], at[id][1]);
            if (!sameFrame) frames(1);
        }
        for (int id = 0; id < n; ++id) touch(ClinicNative.TOUCH_MOVED, id, at[id][0] + 5, at[id][1] - 5);
        frames(m_rng.nextInt(3));
        for (int id = 0; id < n; ++id) {
            touch(m_rng.nextInt(4) == 0 ? ClinicNative.TOUCH_CANCELLED : ClinicNative.TOUCH_ENDED, id,
                    at[id][0] + 5, at[id][1] - 5);
            if (!sameFrame) frames(1);
        }
        frames(1 + m_rng.nextInt(5));
    }

    private void key() {
        int roll = m_rng.nextInt(10);
        int code = roll < 6 ? KEY_BACK : roll < 9 ? KEY_MENU : KEY_VOLUME_UP;
        count("key");
        note("key " + code);
        ClinicNative.nativeKeyDown(code);
        frames(1 + m_rng.nextInt(10));
    }

    private void accelerometer() {
        count("accel");
        if (m_rng.nextBoolean()) {
            note("shake");
            for (int i = 0; i < 10 + m_rng.nextInt(50); ++i) {
                ClinicNative.nativeAccelerometer(i % 2 == 0 ? 2f : -2f, -1f, 0f);
                frames(1);
            }
            ClinicNative.nativeAccelerometer(0f, -1f, 0f);
        } else {
            float x = m_rng.nextFloat() * 5 - 2.5f, y = m_rng.nextFloat() * 5 - 2.5f, z = m_rng.nextFloat() * 5 - 2.5f;
            note("accel " + x + " " + y + " " + z);
            ClinicNative.nativeAccelerometer(x, y, z);
            frames(1);
        }
    }

    /** The activity leaves the screen: fingers still down stay so, as a phone leaves them. */
    private void pause() {
        if (m_paused) return;
        count("pause");
        note("pause");
        ClinicNative.nativeOnPause();
        m_paused = true;
    }

    private void resume() {
        if (!m_paused) return;
        note("resume");
        ClinicNative.nativeOnResume();
        m_paused = false;
        frames(1 + m_rng.nextInt(5));
    }

    /** A button, then the pause while the scene change it asked for runs. */
    private void tapThenPause() throws InterruptedException {
        count("tap-then-pause");
        tapButton();
        pause();
        if (m_rng.nextInt(3) == 0) loseSurface();
        resume();
    }

    /** A phone loses the context on its way to the background: pause, surface gone, a new one, init. */
    private void loseSurface() {
        count("surface-lost");
        pause();
        note("surface lost");
        TestSurface.destroy();
        check(TestSurface.create(m_width, m_height), "a new context");
        ClinicNative.nativeInit(m_width, m_height);
        if (m_rng.nextBoolean()) resume();
    }

    private void resize() {
        count("resize");
        int[] size = SIZES[m_rng.nextInt(SIZES.length)];
        note("resize " + size[0] + "x" + size[1]);
        check(TestSurface.resize(size[0], size[1]), "a resized surface");
        m_width = size[0];
        m_height = size[1];
        ClinicNative.nativeResize(m_width, m_height);
        frames(1 + m_rng.nextInt(5));
    }

    /** The album's answer from another Java thread: at once or late, once or twice, or for no save at all. */
    private void answerAlbum() throws InterruptedException {
        count("album-answer");
        final int saved = m_rng.nextInt(3) == 0 ? 0 : 1;
        final int times = m_rng.nextInt(4) == 0 ? 2 : 1;
        final long delay = m_rng.nextBoolean() ? 0 : 5 + m_rng.nextInt(200);
        String waiting = WBJni.savesWaiting.isEmpty() ? "none" : WBJni.savesWaiting.remove(0);
        note("album answer " + saved + " x" + times + " after " + delay + " ms for " + waiting);
        Thread answer = new Thread(() -> {
            try {
                Thread.sleep(delay);
            } catch (InterruptedException e) {
                return;
            }
            for (int i = 0; i < times; ++i) PubShareService.pictureDidSave(saved);
        }, "album-answer");
        answer.start();
        m_answers.add(answer);
        if (!m_paused) frames(m_rng.nextInt(10));
    }

    /** Back on the screen, every finger lifted, every answer in, and frames after. */
    private void finish() throws InterruptedException {
        resume();
        for (int id : new ArrayList<>(m_held)) touch(ClinicNative.TOUCH_CANCELLED, id, 0, 0);
        for (Thread t : m_answers) t.join();
        frames(30);
    }

    // --- the entry points, as ClinicSurfaceView and ClinicRenderer call them ---

    private void frames(int n) {
        for (int i = 0; i < n; ++i) {
            render();
            if (m_rng.nextInt(4) == 0) sleep(m_rng.nextInt(17));
        }
        m_lastProgress = System.nanoTime();
    }

    /** One frame, counted for the scene it drew. */
    private void render() {
        ClinicNative.nativeRender();
        ++m_frames;
        m_sceneFrames.merge(SceneProbe.runningScene(), 1L, Long::sum);
    }

    private float designHeight() { return 320f * m_launchHeight / m_launchWidth; }

    /** Design points (origin bottom-left) -> view pixels (origin top-left) through the letterbox fit. */
    private void touch(int phase, int id, float x, float y) {
        float design = designHeight();
        float scale = Math.min(m_width / 320f, m_height / design);
        float left = (m_width - 320f * scale) / 2, bottom = (m_height - design * scale) / 2;
        float px = left + x * scale, py = m_height - (bottom + y * scale);
        note("touch " + phase + " " + id + " " + px + " " + py);
        if (phase == ClinicNative.TOUCH_BEGAN) m_held.add(id);
        if (phase == ClinicNative.TOUCH_ENDED || phase == ClinicNative.TOUCH_CANCELLED) m_held.remove(id);
        ClinicNative.nativeTouch(phase, id, px, py);
    }

    // --- judging ---

    private static final Pattern LOG_INFO_CALL =
            Pattern.compile("logInfo\\(\\s*\"([^\"]*)\"\\s*,\\s*\"((?:[^\"\\\\]|\\\\.)*)\"");
    private static final Pattern PRINTF_FIELD =
            Pattern.compile("%[-+ #0]*\\d*(?:\\.\\d+)?(?:hh|h|ll|l|z|j|t)?[diouxXfFeEgGcsp]");

    /** Every line an engine::logInfo call in the sources can write: information, not a problem. */
    static List<Pattern> infoPatterns(Path sources) throws IOException {
        List<Pattern> patterns = new ArrayList<>();
        for (String folder : new String[] {"engine", "game", "hosts"}) {
            try (Stream<Path> files = Files.walk(sources.resolve(folder))) {
                for (Path file : (Iterable<Path>) files.filter(p -> p.toString().endsWith(".cpp"))::iterator) {
                    Matcher m = LOG_INFO_CALL.matcher(new String(Files.readAllBytes(file), StandardCharsets.UTF_8));
                    while (m.find()) patterns.add(formatPattern(m.group(1), m.group(2)));
                }
            }
        }
        return patterns;
    }

    static Pattern formatPattern(String tag, String format) {
        String text = format.replace("\\\"", "\"").replace("\\\\", "\\").replace("%%", "%");
        StringBuilder regex = new StringBuilder("^").append(tag.isEmpty() ? "" : Pattern.quote(tag + ": "));
        int at = 0;
        for (Matcher m = PRINTF_FIELD.matcher(text); m.find(); at = m.end())
            regex.append(Pattern.quote(text.substring(at, m.start()))).append(".*?");
        return Pattern.compile(regex.append(Pattern.quote(text.substring(at))).append("$").toString());
    }

    /** The library's log lines (I/TinyClinic: ...) that no information call can write. */
    static List<String> problemLines(String log, List<Pattern> info) {
        List<String> problems = new ArrayList<>();
        for (String line : log.split("\n")) {
            if (!line.startsWith("I/TinyClinic: ")) continue;
            String text = line.substring("I/TinyClinic: ".length());
            if (info.stream().noneMatch(p -> p.matcher(text).matches())) problems.add(text);
        }
        return problems;
    }

    // --- helpers ---

    private void startWatchdog() {
        Thread watchdog = new Thread(() -> {
            while (true) {
                sleep(1000);
                if (System.nanoTime() - m_lastProgress > HANG_SECONDS * 1_000_000_000L) {
                    System.out.println("JniMonkeyTest: hang, no progress for " + HANG_SECONDS + " s");
                    printJournal();
                    Runtime.getRuntime().halt(3);
                }
            }
        }, "watchdog");
        watchdog.setDaemon(true);
        watchdog.start();
    }

    private void note(String line) {
        m_journal.add(line);
        if (m_journal.size() > 400) m_journal.remove(0);
    }

    private void count(String kind) { m_counts.merge(kind, 1, Integer::sum); }

    private void printJournal() {
        System.out.println("JniMonkeyTest: the last entry points called:");
        synchronized (m_journal) {
            for (String line : m_journal) System.out.println("    " + line);
        }
    }

    /** How often each bridge method was called: how far into the game the monkey got. */
    private static Map<String, Integer> callCounts() {
        Map<String, Integer> counts = new TreeMap<>();
        synchronized (WBJni.calls) {
            for (String call : WBJni.calls) counts.merge(call.split(" ")[0], 1, Integer::sum);
        }
        return counts;
    }

    private static void sleep(long millis) {
        try {
            Thread.sleep(millis);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private static void deleteTree(Path dir) throws IOException {
        try (Stream<Path> paths = Files.walk(dir)) {
            for (Path p : (Iterable<Path>) paths.sorted(Comparator.reverseOrder())::iterator) Files.delete(p);
        }
    }

    private static void check(boolean condition, String what) {
        if (!condition) throw new AssertionError("failed: " + what);
    }
}
