package com.tinyclinic.game;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Comparator;
import java.util.stream.Stream;

/**
 * The unpacked resources are all or nothing: a fresh install, a stamp that
 * changed, what a kill half-way leaves behind, a copy that fails; and which
 * density folder a screen gets.
 */
public final class ResourceFolderTest {
    private ResourceFolderTest() {}

    public static void main(String[] args) throws Exception {
        Path dir = Files.createTempDirectory("resource-folder-");
        try {
            installAndTrust(dir.resolve("a").toFile());
            killedHalfWay(dir.resolve("b").toFile());
            failingCopy(dir.resolve("c").toFile());
            densities();
        } finally {
            try (Stream<Path> paths = Files.walk(dir)) {
                for (Path path : (Iterable<Path>) paths.sorted(Comparator.reverseOrder())::iterator) Files.delete(path);
            }
        }
        System.out.println("ResourceFolderTest: all checks passed");
    }

    private static void installAndTrust(File base) throws IOException {
        check(ResourceFolder.trusted(base, "1.0/1 2x") == null, "nothing is trusted before the first install");
        String root = ResourceFolder.install(base, "1.0/1 2x", folder -> write(new File(folder, "2x/face.png"), "v1"));
        check(root.equals(new File(base, "resources").getAbsolutePath()), "the root " + root);
        check(root.equals(ResourceFolder.trusted(base, "1.0/1 2x")), "trusted for its own stamp");
        check(ResourceFolder.trusted(base, "1.1/2 2x") == null, "not for an update");
        check(ResourceFolder.trusted(base, "1.0/1 3x") == null, "not for another density");
        ResourceFolder.install(base, "1.1/2 2x", folder -> write(new File(folder, "2x/face.png"), "v2"));
        check(read(new File(base, "resources/2x/face.png")).equals("v2"), "the update replaced the files");
        check(Arrays.equals(base.list(), new String[] {"resources"}), "no leftovers: " + Arrays.toString(base.list()));
    }

    // What a kill during the copy leaves: a temporary folder without a stamp,
    // and maybe the old folder moved aside. Neither is trusted; the next
    // install cleans both up.
    private static void killedHalfWay(File base) throws IOException {
        ResourceFolder.install(base, "old", folder -> write(new File(folder, "1x/a.png"), "old"));
        write(new File(base, "resources.tmp/1x/a.png"), "half");
        write(new File(base, "resources.old/1x/a.png"), "older");
        check(ResourceFolder.trusted(base, "new") == null, "a half copy is never trusted");
        check(ResourceFolder.trusted(base, "old") != null, "the complete old folder still is, for its own stamp");
        ResourceFolder.install(base, "new", folder -> write(new File(folder, "1x/a.png"), "new"));
        check(read(new File(base, "resources/1x/a.png")).equals("new"), "the new copy is in place");
        check(Arrays.equals(base.list(), new String[] {"resources"}), "leftovers removed: " + Arrays.toString(base.list()));

        File gone = new File(base, "resources");
        ResourceFolder.deleteTree(gone);
        write(new File(base, "resources.tmp/1x/a.png"), "half");
        check(ResourceFolder.trusted(base, "new") == null, "killed between the two renames: nothing trusted");
    }

    private static void failingCopy(File base) throws IOException {
        ResourceFolder.install(base, "v1", folder -> write(new File(folder, "en.txt"), "v1"));
        try {
            ResourceFolder.install(base, "v2", folder -> {
                write(new File(folder, "en.txt"), "v2");
                throw new IOException("disk full");
            });
            throw new AssertionError("a failed copy must be reported");
        } catch (IOException expected) {
            // the point of this case
        }
        check(ResourceFolder.trusted(base, "v2") == null, "a failed copy is not trusted");
        check(read(new File(base, "resources/en.txt")).equals("v1"), "the previous folder is untouched");
        check(!new File(base, "resources.tmp").exists(), "the temporary folder is removed");
    }

    private static void densities() {
        Object[][] screens = {{320, 480, "1x"}, {479, 800, "1x"}, {480, 800, "2x"}, {720, 1280, "2x"},
                {799, 1280, "2x"}, {800, 1280, "3x"}, {1080, 1920, "3x"}, {1920, 1080, "3x"}, {600, 480, "2x"}};
        for (Object[] screen : screens) {
            String density = ResourceFolder.densityFor((Integer) screen[0], (Integer) screen[1]);
            check(density.equals(screen[2]), screen[0] + "x" + screen[1] + " -> " + density);
        }
        check(ResourceFolder.isOtherDensity("2x", "3x") && !ResourceFolder.isOtherDensity("3x", "3x")
                && !ResourceFolder.isOtherDensity("fonts", "3x"), "only other density folders are skipped");
    }

    private static void write(File file, String text) throws IOException {
        if (!file.getParentFile().isDirectory() && !file.getParentFile().mkdirs()) throw new IOException("mkdirs " + file);
        ResourceFolder.writeSynced(file, text.getBytes(StandardCharsets.UTF_8));
    }

    private static String read(File file) throws IOException {
        return new String(Files.readAllBytes(file.toPath()), StandardCharsets.UTF_8);
    }

    private static void check(boolean condition, String what) {
        if (!condition) throw new AssertionError(what);
    }
}
