package com.tinyclinic.game;

import java.util.Random;

/**
 * The grown-ups' question in front of every way out of the game: a small
 * calculation written out in words of the player's language ("What is seven
 * times eight?" -> 56), both factors from the times tables of six to nine,
 * which a school teaches last. Pure Java, tested in a plain JVM; the desktop
 * asks the same question for the same seed.
 */
public final class GrownUpsQuestion {
    /** Digits of every answer: two factors from 6..9 make 36..81. */
    public static final int DIGITS = 2;
    /** The factors' range. */
    public static final int SMALLEST = 6;
    public static final int LARGEST = 9;

    private static final String[] WORDS = {"six", "seven", "eight", "nine"};

    private final int mFirst;
    private final int mSecond;
    private final String mDigits;

    /** The question of these factors (each SMALLEST..LARGEST). */
    public GrownUpsQuestion(int first, int second) {
        mFirst = first;
        mSecond = second;
        mDigits = Integer.toString(first * second);
    }

    /**
     * The question of `seed`, as the desktop computes it: the seed's 32 bits
     * mixed, then two bits for each factor.
     */
    public static GrownUpsQuestion forSeed(int seed) {
        int bits = mixed(seed);
        int span = LARGEST - SMALLEST + 1;
        return new GrownUpsQuestion(SMALLEST + Integer.remainderUnsigned(bits, span),
                                    SMALLEST + Integer.remainderUnsigned(Integer.divideUnsigned(bits, span), span));
    }

    /** A fresh question from `random`. */
    public static GrownUpsQuestion random(Random random) { return forSeed(random.nextInt()); }

    /** The first factor. */
    public int first() { return mFirst; }

    /** The second factor. */
    public int second() { return mSecond; }

    /** The expected answer. */
    public String digits() { return mDigits; }

    /** Title of the dialog. */
    public static String title(StringsTable table) { return table.valueFor("Ask a grown-up"); }

    /** What the grown-up is asked to do. */
    public static String instruction(StringsTable table) {
        return table.valueFor("For grown-ups: enter the answer in digits.");
    }

    /** The calculation in words, e.g. "What is seven times eight?". */
    public String words(StringsTable table) {
        String pattern = table.valueFor("What is %1 times %2?");
        return replaceFirst(replaceFirst(pattern, "%1", word(table, mFirst)), "%2", word(table, mSecond));
    }

    /** The whole question as shown: the instruction, a new line, the words. */
    public String text(StringsTable table) { return instruction(table) + "\n" + words(table); }

    /** Whether `typed` is the answer: exactly the digits; spaces and commas between them are allowed. */
    public boolean opens(String typed) {
        if (typed == null || mDigits.isEmpty()) return false;
        StringBuilder entered = new StringBuilder();
        for (int i = 0; i < typed.length(); ++i) {
            char c = typed.charAt(i);
            if (c >= '0' && c <= '9') entered.append(c);
            else if (c != ' ' && c != ',' && c != '\t') return false;
        }
        return entered.toString().equals(mDigits);
    }

    /** A 32-bit finaliser: every bit of the seed moves every bit of the result. */
    private static int mixed(int h) {
        h ^= h >>> 16;
        h *= 0x85EBCA6B;
        h ^= h >>> 13;
        h *= 0xC2B2AE35;
        h ^= h >>> 16;
        return h;
    }

    private static String word(StringsTable table, int number) { return table.valueFor(WORDS[number - SMALLEST]); }

    /** `text` with its first `mark` replaced (literally, not as a pattern). */
    private static String replaceFirst(String text, String mark, String with) {
        int at = text.indexOf(mark);
        return at < 0 ? text : text.substring(0, at) + with + text.substring(at + mark.length());
    }
}
