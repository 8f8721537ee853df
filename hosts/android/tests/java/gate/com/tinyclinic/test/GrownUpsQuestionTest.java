package com.tinyclinic.test;

import com.tinyclinic.game.GrownUpsQuestion;
import com.tinyclinic.game.StringsTable;
import java.io.FileInputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.HashSet;
import java.util.Random;
import java.util.Set;

/**
 * The Android side's grown-ups' question in a plain JVM: the shipped strings
 * tables read the native way, the calculation in words, only the right
 * digits open, and the seeds of the table the desktop and the monkey also
 * read ask its questions.
 *
 * Usage: GrownUpsQuestionTest RESOURCE_ROOT QUESTIONS_TABLE (the folder
 * holding en.txt and jp.txt; tests/hosts/gate_questions.tsv).
 */
public final class GrownUpsQuestionTest {
    private static int sFailures = 0;

    private GrownUpsQuestionTest() {}

    public static void main(String[] args) throws Exception {
        Path root = Paths.get(args[0]);
        StringsTable en = StringsTable.read(new FileInputStream(root.resolve(StringsTable.fileFor("en")).toFile()));
        StringsTable ja = StringsTable.read(new FileInputStream(root.resolve(StringsTable.fileFor("ja")).toFile()));
        theCalculationIsWrittenInWords(en, ja);
        onlyTheProductOpens();
        everySeedAsksFactorsFromSixToNine();
        theSeedsOfTheSharedTableAskItsQuestions(Paths.get(args[1]), en, ja);
        tablesParseAsTheNativeSideParsesThem();
        if (sFailures > 0) {
            System.out.println(sFailures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("GrownUpsQuestionTest: all checks passed");
    }

    private static void theCalculationIsWrittenInWords(StringsTable en, StringsTable ja) {
        GrownUpsQuestion q = new GrownUpsQuestion(7, 8);
        expect("What is seven times eight?".equals(q.words(en)), "en words: " + q.words(en));
        expect(q.text(en).equals("For grown-ups: enter the answer in digits.\nWhat is seven times eight?"), q.text(en));
        expect("七掛ける八は？".equals(q.words(ja)), "ja words: " + q.words(ja));
        expect("おうちの方へ".equals(GrownUpsQuestion.title(ja)), "ja title");
        expect("What is eight times seven?".equals(new GrownUpsQuestion(8, 7).words(en)), "the first factor first");
        for (StringsTable table : new StringsTable[] {en, ja}) {
            String text = q.text(table);
            expect(!text.matches("(?s).*[0-9].*"), "no digit gives the answer away: " + text);
        }
        expect("jp.txt".equals(StringsTable.fileFor("ja")) && "en.txt".equals(StringsTable.fileFor("de")),
               "table files");
    }

    private static void onlyTheProductOpens() {
        GrownUpsQuestion q = new GrownUpsQuestion(7, 8);
        String[] right = {"56", " 56 ", "5 6", "5,6"};
        String[] wrong = {"65", "5", "566", "", "15", "5-6", "fifty", "56x", null};
        for (String typed : right) expect(q.opens(typed), "should open: '" + typed + "'");
        for (String typed : wrong) expect(!q.opens(typed), "should stay closed: '" + typed + "'");
    }

    private static void everySeedAsksFactorsFromSixToNine() {
        Random random = new Random(5);
        Set<String> seen = new HashSet<>();
        for (int i = 0; i < 300; ++i) {
            GrownUpsQuestion q = GrownUpsQuestion.random(random);
            expect(q.first() >= 6 && q.first() <= 9 && q.second() >= 6 && q.second() <= 9,
                   "factors: " + q.first() + "x" + q.second());
            expect(q.digits().equals(Integer.toString(q.first() * q.second()))
                   && q.digits().length() == GrownUpsQuestion.DIGITS, "digits: " + q.digits());
            seen.add(q.first() + "x" + q.second());
        }
        expect(seen.size() == 16, "every pair of factors is asked: " + seen.size() + " of 16");
    }

    private static void theSeedsOfTheSharedTableAskItsQuestions(Path file, StringsTable en, StringsTable ja)
        throws Exception {
        int rows = 0;
        for (String line : Files.readAllLines(file, StandardCharsets.UTF_8)) {
            if (line.isEmpty() || line.startsWith("#")) continue;
            String[] cells = line.split("\t");
            GrownUpsQuestion q = GrownUpsQuestion.forSeed((int) Long.parseLong(cells[0]));
            String seed = "seed " + cells[0] + ": ";
            expect((q.first() + "x" + q.second()).equals(cells[1] + "x" + cells[2]),
                   seed + q.first() + "x" + q.second());
            expect(q.digits().equals(cells[3]), seed + q.digits());
            expect(q.words(en).equals(cells[4]), seed + q.words(en));
            expect(q.words(ja).equals(cells[5]), seed + q.words(ja));
            ++rows;
        }
        expect(rows > 0, "the table has rows");
    }
    private static void tablesParseAsTheNativeSideParsesThem() {
        String text = "/* a comment */\n\"a\" = \"x\";\n\"\";\"b\" = \"\";\n\"a\" = \"y\";\n\"broken\" = ;\n\"c\"=\"z\"";
        StringsTable table = StringsTable.parse(text.getBytes(StandardCharsets.UTF_8));
        expect("y".equals(table.valueFor("a")), "a later entry wins");
        expect("b".equals(table.valueFor("b")), "an empty value answers its key");
        expect("broken".equals(table.valueFor("broken")), "an entry without a value answers its key");
        expect("z".equals(table.valueFor("c")), "the last entry may lack its semicolon");
        expect("missing".equals(StringsTable.empty().valueFor("missing")), "empty table");
    }

    private static void expect(boolean ok, String what) {
        if (ok) return;
        ++sFailures;
        System.out.println("FAILED: " + what);
    }
}
