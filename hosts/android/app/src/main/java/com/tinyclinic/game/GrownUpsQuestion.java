package com.tinyclinic.game;

import java.util.Random;

/**
 * The grown-ups' question in front of every way out of the game: the digits
 * of a number written in words of the player's language ("seven, two, nine"
 * -> 729; in Japanese in kanji numerals), so a child who cannot read yet
 * cannot answer it by counting or adding. Pure Java, tested in a plain JVM;
 * the desktop asks the same question.
 */
public final class GrownUpsQuestion {
    /** Digits per question: 1 in 1000 for a guess. */
    public static final int DIGITS = 3;

    private static final String[] WORDS = {"zero", "one", "two", "three", "four", "five", "six", "seven",
                                           "eight", "nine"};

    private final String mDigits;

    /** A question with these digits (each '0'..'9'). */
    public GrownUpsQuestion(String digits) { mDigits = digits; }

    /** A fresh question, every digit 0..9 uniformly. */
    public static GrownUpsQuestion random(Random random) {
        StringBuilder digits = new StringBuilder();
        for (int i = 0; i < DIGITS; ++i) digits.append((char) ('0' + random.nextInt(10)));
        return new GrownUpsQuestion(digits.toString());
    }

    /** The expected answer. */
    public String digits() { return mDigits; }

    /** Title of the dialog. */
    public static String title(StringsTable table) { return table.valueFor("Ask a grown-up"); }

    /** The number in words, e.g. "seven, two, nine". */
    public String words(StringsTable table) {
        StringBuilder text = new StringBuilder();
        String separator = table.valueFor(", ");
        for (int i = 0; i < mDigits.length(); ++i) {
            if (i > 0) text.append(separator);
            text.append(table.valueFor(WORDS[mDigits.charAt(i) - '0']));
        }
        return text.toString();
    }

    /** The whole question as shown: the instruction, a new line, the words. */
    public String text(StringsTable table) {
        return table.valueFor("For grown-ups: enter the digits of these numbers.") + "\n" + words(table);
    }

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
}
