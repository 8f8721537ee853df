package com.tinyclinic.game;

import android.app.Activity;
import android.app.AlertDialog;
import android.text.InputType;
import android.widget.EditText;
import java.util.Random;

/** A sum a grown-up answers before the game sends anyone out of the app. */
final class ParentalGate {
    private static final Random sRandom = new Random();

    private ParentalGate() {}

    /** UI thread. Runs `onPassed` only after a right answer. */
    static void ask(Activity activity, Runnable onPassed) {
        final int a = 11 + sRandom.nextInt(9);
        final int b = 3 + sRandom.nextInt(7);
        final EditText answer = new EditText(activity);
        answer.setInputType(InputType.TYPE_CLASS_NUMBER);
        new AlertDialog.Builder(activity)
                .setTitle(R.string.gate_title)
                .setMessage(activity.getString(R.string.gate_question, a, b))
                .setView(answer)
                .setPositiveButton(R.string.gate_ok, (dialog, which) -> {
                    if (answer.getText().toString().trim().equals(Integer.toString(a + b))) onPassed.run();
                })
                .setNegativeButton(R.string.gate_cancel, null)
                .show();
    }
}
