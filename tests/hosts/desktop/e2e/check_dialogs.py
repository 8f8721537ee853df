#!/usr/bin/env python3
"""The game's own dialogs in the real window on a virtual X display, pressed
with real mouse clicks (XTest through xdotool): the grown-ups' question in
front of the promotion site (Cancel, a wrong answer, the right one) and the
exit confirmation (Stay, then Leave). A stub xdg-open on PATH records what
the game started; no other window may appear (no system message box). The
session is recorded with --record, and its headless replay must reach the
same end: the same answers in the same order, the site opened once, both
exit questions, and Leave ending the replay.

usage: check_dialogs.py TINY_CLINIC OUT_DIR
"""
import os
import shutil
import stat
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_run  # noqa: E402  (the failure list)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "tools", "monkey"))
from monkeylib.gate_question import digits_for  # noqa: E402  (the answer the game expects for a seed)

check = check_run.check
WIDTH, HEIGHT = 320, 533          # one window pixel per design point
SEED = 4100                       # TINY_CLINIC_GATE_SEED: the questions of seeds 4100, 4101, ...
PROMO = "https://tinyclinic.example/games"
BADGE = (48, 485)                 # the title's promotion badge (top left), design points


# --- where the dialogs' buttons are (DigitPadDialog, ChoiceDialog layouts) -----

def pad_key(key):
    """Window pixel of a digit key or 'cancel' on the 300 x 452 pad centred in the window."""
    origin_x, origin_y = (WIDTH - 300) / 2, (HEIGHT - 452) / 2
    left, top = 150 - 84 - 9, 9 + 44 + 9 + 3 * 59 + 25
    if key == "cancel":
        x, y = 150, 9 + 22
    elif key == "0":
        x, y = 150, top - 3 * 59
    else:
        d = int(key) - 1
        x, y = left + (d % 3) * 93, top - (d // 3) * 59
    return origin_x + x, HEIGHT - (origin_y + y)


def choice_button(index):
    """Window pixel of answer `index` of a two-answer 290 x 210 dialog."""
    origin_x, origin_y = (WIDTH - 290) / 2, (HEIGHT - 210) / 2
    width = (290 - 12 * 3) / 2
    return origin_x + 12 + width / 2 + index * (width + 12), HEIGHT - (origin_y + 12 + 27)


# --- the window --------------------------------------------------------------

def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, encoding="utf-8")


def windows_named(name):
    return [w for w in xdotool("search", "--name", name).stdout.split() if w]


def click(window, point, settle=0.35):
    x, y = point
    xdotool("mousemove", "--window", window, str(int(x)), str(int(y)), "click", "1")
    time.sleep(settle)


def calls(path):
    return open(path, encoding="utf-8").read().splitlines() if os.path.exists(path) else []


def inner(binary, out):
    stubs = os.path.join(out, "bin")
    os.makedirs(stubs)
    recorded = os.path.join(out, "calls.txt")
    for program in ("xdg-open", "xdg-email"):
        path = os.path.join(stubs, program)
        with open(path, "w", encoding="utf-8") as f:
            f.write(f'#!/bin/sh\necho "$(basename "$0") $*" >> "{recorded}"\n')
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", TINY_CLINIC_GATE_SEED=str(SEED),
               PATH=stubs + os.pathsep + os.environ["PATH"], XDG_CONFIG_HOME=os.path.join(out, "config"))
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    log_path = os.path.join(out, "game.log")
    recording = os.path.join(out, "session.script")
    with open(log_path, "w", encoding="utf-8") as log:
        game = subprocess.Popen([binary, "--data", os.path.join(out, "data"), "--size", f"{WIDTH}x{HEIGHT}",
                                 "--lang", "en", "--promo-url", PROMO, "--record", recording],
                                env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        window = None
        for _ in range(300):
            found = windows_named("Tiny Clinic")
            if found:
                window = found[0]
                break
            time.sleep(0.1)
        check(window is not None, "the game window never showed up")
        if window is None:
            return
        time.sleep(5.0)  # the title's badge has come in (recording, the game steps whole frames)
        badge = (BADGE[0], HEIGHT - BADGE[1])

        # 1. Cancel: nothing opens.
        click(window, badge, 0.6)
        check(not windows_named("Ask a grown-up"), "the question is drawn in the game window, not a box of its own")
        click(window, pad_key("cancel"))
        # 2. A wrong answer (the right one with its first digit changed): nothing opens.
        right = digits_for(SEED + 1)
        click(window, badge, 0.6)
        for d in str((int(right[0]) + 1) % 10) + right[1:]:
            click(window, pad_key(d))
        check(calls(recorded) == [], f"nothing may open without the right answer: {calls(recorded)}")
        # 3. The right answer opens the site, once.
        click(window, badge, 0.6)
        for d in digits_for(SEED + 2):
            click(window, pad_key(d))
        time.sleep(1.0)
        check(calls(recorded) == [f"xdg-open {PROMO}"], f"the right answer opens the site: {calls(recorded)}")

        # 4. The exit confirmation: Stay keeps the game, Leave ends it.
        xdotool("key", "--window", window, "Escape")
        time.sleep(0.6)
        check(windows_named("Tiny Clinic") == [window], "the exit question is no window of its own")
        click(window, choice_button(0))
        check(game.poll() is None, "Stay keeps the game running")
        xdotool("key", "--window", window, "Escape")
        time.sleep(0.6)
        click(window, choice_button(1), 0.1)
        try:
            game.wait(timeout=20)
        except subprocess.TimeoutExpired:
            check(False, "Leave did not end the game")
        check(game.returncode == 0, f"the game ended with {game.returncode}")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    # The terminal gets problems only; every line is in the data folder's log.
    game_log = os.path.join(out, "data", "tiny-clinic.log")
    text = open(log_path, encoding="utf-8").read() + open(game_log, encoding="utf-8").read()
    for line in ("GATE: question closed; the promotion site stays closed",
                 "GATE: wrong answer; the promotion site stays closed",
                 "GATE: answered; opening the promotion site"):
        check(line in text, f"log line missing: {line}")
    check("DIALOG" not in text and "message box" not in text.lower(), f"no system dialog was tried: {text}")
    check(calls(recorded) == [f"xdg-open {PROMO}"], f"nothing else was started: {calls(recorded)}")
    check_replay(binary, out, recording, gate_lines(text))


GATE_ENDS = ("GATE: question closed", "GATE: wrong answer", "GATE: answered")


def gate_lines(text):
    """How each grown-ups' question ended, in order."""
    return [end for line in text.splitlines() for end in GATE_ENDS if end in line]


def check_replay(binary, out, recording, window_gate):
    """The recording, replayed headless, answers the same questions alike and ends where the window ended."""
    script = open(recording, encoding="utf-8").read()
    replies = [line for line in script.splitlines() if line.startswith(("gate-", "exit-"))]
    check(replies == ["gate-answer wait", "gate-reply close", "gate-reply wrong", "gate-reply right",
                      "exit-reply stay", "exit-reply leave"], f"the dialogs' answers in the recording: {replies}")
    replay = os.path.join(out, "replay")
    run = subprocess.run([binary, "--headless", "--size", f"{WIDTH}x{HEIGHT}", "--lang", "en", "--script", recording,
                          "--out", replay], capture_output=True, text=True, encoding="utf-8", timeout=300)
    check(run.returncode == 0, f"the replay failed: {run.stdout}{run.stderr}")
    bridge = calls(os.path.join(replay, "bridge.log"))
    check(bridge == ["openVeltoUrl", "showExitConfirmDlg", "showExitConfirmDlg"],
          f"the replay opens the site once and asks both exit questions: {bridge}")
    log = open(os.path.join(replay, "log.txt"), encoding="utf-8").read()
    check(gate_lines(log) == window_gate == list(GATE_ENDS), f"questions ended alike: {gate_lines(log)} / {window_gate}")
    check("the exit question was answered Leave" in log, "Leave ends the replay")
    warnings = open(os.path.join(replay, "warnings.txt"), encoding="utf-8").read()
    check(warnings == "", f"the replay kept to its recording: {warnings}")


def main():
    binary, out = sys.argv[1:3]
    if len(sys.argv) > 3 and sys.argv[3] == "--inner":
        inner(binary, out)
        for failure in check_run.failures:
            print("FAIL:", failure)
        return 1 if check_run.failures else 0
    for tool in ("xvfb-run", "xdotool"):
        if not shutil.which(tool):
            print(f"{tool} is not installed (tools/setup.sh installs it)")
            return 1
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    return subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 640x640x24", sys.executable,
                           os.path.abspath(__file__), binary, out, "--inner"], timeout=600).returncode


if __name__ == "__main__":
    sys.exit(main())
