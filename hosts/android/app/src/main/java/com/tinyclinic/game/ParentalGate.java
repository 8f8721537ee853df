package com.tinyclinic.game;

import android.app.Activity;
import android.app.AlertDialog;
import android.text.InputType;
import android.util.Log;
import android.widget.EditText;
import java.io.IOException;
import java.security.SecureRandom;
import java.util.Locale;

/**
 * The grown-ups' question (GrownUpsQuestion) asked before the game sends
 * anyone out of the app. A wrong answer or Cancel closes it and nothing else
 * happens; there is no retry and no hint.
 */
final class ParentalGate {
    private static final String TAG = "ParentalGate";
    private static final SecureRandom sRandom = new SecureRandom();

    private ParentalGate() {}

    /** UI thread. Runs `onPassed` only after the right digits. */
    static void ask(Activity activity, Runnable onPassed) {
        final StringsTable table = table(activity);
        final GrownUpsQuestion question = GrownUpsQuestion.random(sRandom);
        final EditText answer = new EditText(activity);
        answer.setInputType(InputType.TYPE_CLASS_NUMBER);
        new AlertDialog.Builder(activity)
                .setTitle(GrownUpsQuestion.title(table))
                .setMessage(question.text(table))
                .setView(answer)
                .setCancelable(true)
                .setPositiveButton(table.valueFor("OK"), (dialog, which) -> {
                    if (question.opens(answer.getText().toString())) onPassed.run();
                })
                .setNegativeButton(table.valueFor("Cancel"), null)
                .show();
    }

    /** The game's strings table for the device language, packaged under assets/game/. */
    private static StringsTable table(Activity activity) {
        String file = "game/" + StringsTable.fileFor(Locale.getDefault().getLanguage());
        try {
            return StringsTable.read(activity.getAssets().open(file));
        } catch (IOException e) {
            Log.w(TAG, "cannot read " + file + ": " + e);
            return StringsTable.empty();
        }
    }
}
