package com.tinyclinic.game;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;

/**
 * The game's strings table ("en.txt", "jp.txt"), read the way the native
 * side reads it, so the Java dialogs show the same texts. Pure Java: no
 * Android classes, tested in a plain JVM.
 *
 * An entry runs from a double quote to the next semicolon; its bytes are split
 * at double quotes, empty pieces skipped: key, separator, value.
 */
public final class StringsTable {
    private final Map<String, String> mValues = new HashMap<>();

    private StringsTable() {}

    /** The table file for a device language: "jp.txt" for "ja", else "en.txt". */
    public static String fileFor(String language) { return "ja".equals(language) ? "jp.txt" : "en.txt"; }

    /** An empty table: every lookup answers its key. */
    public static StringsTable empty() { return new StringsTable(); }

    /** Reads a whole table; the stream is closed. */
    public static StringsTable read(InputStream in) throws IOException {
        try (InputStream stream = in) {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            byte[] buffer = new byte[4096];
            for (int n; (n = stream.read(buffer)) > 0;) bytes.write(buffer, 0, n);
            return parse(bytes.toByteArray());
        }
    }

    /** A table from its bytes (UTF-8); a later entry replaces an earlier one. */
    public static StringsTable parse(byte[] data) {
        StringsTable table = new StringsTable();
        int p = 0;
        while (p < data.length) {
            int quote = indexOf(data, (byte) '"', p);
            if (quote < 0) break;
            p = quote + 1;
            if (p >= data.length) break;
            if (data[p] == ';') {
                ++p;
                continue;
            }
            int end = indexOf(data, (byte) ';', p);
            if (end < 0) end = data.length;
            table.store(Arrays.copyOfRange(data, p, end));
            p = end + 1;
        }
        return table;
    }

    /** The text for `key`, or `key` itself when the table has none. */
    public String valueFor(String key) {
        String value = mValues.get(key);
        return value == null || value.isEmpty() ? key : value;
    }

    private void store(byte[] entry) {
        String[] pieces = new String[3];
        int found = 0;
        int start = 0;
        for (int i = 0; i <= entry.length && found < 3; ++i) {
            if (i == entry.length || entry[i] == '"') {
                if (i > start) pieces[found++] = new String(entry, start, i - start, StandardCharsets.UTF_8);
                start = i + 1;
            }
        }
        if (found == 3) mValues.put(pieces[0], pieces[2]);
    }

    private static int indexOf(byte[] data, byte value, int from) {
        for (int i = from; i < data.length; ++i) {
            if (data[i] == value) return i;
        }
        return -1;
    }
}
