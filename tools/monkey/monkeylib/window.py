"""The windowed monkey: the real desktop binary in an SDL window on a virtual X
display under a window manager, driven with real X input (XTest through
xdotool). Every run starts the game, answers the grown-ups' question on the
title (its digits follow from TINY_CLINIC_GATE_SEED), plays random input, then
leaves through the exit confirmation. A run fails as a headless one does
(crash, sanitizer report, leak, hang, a problem line on stderr) and also when
a tapped button did nothing: the question never opened the site, or Leave
never ended the game."""
import collections
import os
import re
import shutil
import signal
import stat
import subprocess
import time

from . import campaign, gate_question, reducer, runner

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
# Portrait phones whose design (320 points wide) is tall enough for the digit pad unscaled.
LAUNCH_SIZES = [(320, 533), (360, 640), (480, 800)]
RESIZES = [(320, 533), (300, 400), (640, 480), (420, 900), (500, 500), (240, 320), (700, 700)]
LANGUAGES = ["en", "ja", "de", "fr", "zh", "ko"]
PROMO = "https://tinyclinic.example/monkey"
LSAN_EXIT = 23
BADGE = (48, 48)  # the title's promotion badge: design points right of and below the top-left corner


# --- where things are: design points to window pixels --------------------------

class Fit:
    """The game's letterbox: its launch design shown at the largest scale that fits the window."""

    def __init__(self, launch, window):
        self.design_h = 320.0 * launch[1] / launch[0]
        self.window = window
        self.scale = min(window[0] / 320.0, window[1] / self.design_h)
        self.ox = (window[0] - 320.0 * self.scale) / 2
        self.oy = (window[1] - self.design_h * self.scale) / 2

    def pixel(self, x, y):
        """Window pixel (top-left origin) of design point (x, y) (bottom-left origin)."""
        return (int(self.ox + x * self.scale), int(self.window[1] - (self.oy + y * self.scale)))

    def centred(self, panel, x, y):
        """Window pixel of (x, y) inside a panel of size `panel` centred in the design."""
        return self.pixel((320 - panel[0]) / 2 + x, (self.design_h - panel[1]) / 2 + y)


def choice_button(fit, index):
    """Answer `index` of the two-answer exit confirmation (0 Stay, 1 Leave)."""
    width = (290 - 12 * 3) / 2
    return fit.centred((290, 210), 12 + width / 2 + index * (width + 12), 12 + 27)


def pad_key(fit, key):
    """A digit key or 'cancel' of the grown-ups' digit pad."""
    left, top = 150 - 84 - 9, 9 + 44 + 9 + 3 * 59 + 25
    if key == "cancel":
        return fit.centred((300, 452), 150, 9 + 22)
    if key == "0":
        return fit.centred((300, 452), 150, top - 3 * 59)
    d = int(key) - 1
    return fit.centred((300, 452), left + (d % 3) * 93, top - (d // 3) * 59)


# --- X input -------------------------------------------------------------------

def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True, encoding="utf-8",
                          timeout=30)


def window_size(window):
    out = xdotool("getwindowgeometry", "--shell", window).stdout
    values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    return int(values.get("WIDTH", 0)), int(values.get("HEIGHT", 0))


class Session:
    """One game process in its window, and what it was sent."""

    def __init__(self, binary, out, launch, lang, gate_seed):
        self.out, self.launch, self.lang, self.gate_seed = out, launch, lang, gate_seed
        self.calls_path = os.path.join(out, "calls.txt")
        self.stderr_path = os.path.join(out, "stderr.txt")
        self.log_path = os.path.join(out, "data", "tiny-clinic.log")  # information lines too
        self.journal = []  # what the monkey did, one line each: the failing run's record
        stubs = self._stubs()
        env = dict(os.environ, **runner.SANITIZER_ENV)
        env.update(SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", TINY_CLINIC_GATE_SEED=str(gate_seed),
                   PATH=stubs + os.pathsep + os.environ["PATH"], HOME=os.path.join(out, "home"),
                   XDG_CONFIG_HOME=os.path.join(out, "config"), XDG_DATA_HOME=os.path.join(out, "share"))
        # A leak report ends the game with LSAN_EXIT, not an abort, so the judge can tell it apart.
        env["ASAN_OPTIONS"] = env["ASAN_OPTIONS"] + ":abort_on_error=0"
        env["LSAN_OPTIONS"] = env["LSAN_OPTIONS"] + f":exitcode={LSAN_EXIT}"
        os.makedirs(env["HOME"], exist_ok=True)
        self.started = time.time()
        with open(self.stderr_path, "w", encoding="utf-8") as err:
            self.proc = subprocess.Popen(
                [binary, "--size", f"{launch[0]}x{launch[1]}", "--lang", lang, "--promo-url", PROMO,
                 "--data", os.path.dirname(self.log_path),
                 "--record", os.path.join(out, "session.script")],
                env=env, stdout=err, stderr=subprocess.STDOUT, start_new_session=True)
        self.window = None

    def _stubs(self):
        """xdg-open and xdg-email that only note what the game started."""
        stubs = os.path.join(self.out, "bin")
        os.makedirs(stubs, exist_ok=True)
        for program in ("xdg-open", "xdg-email"):
            path = os.path.join(stubs, program)
            with open(path, "w", encoding="utf-8") as f:
                f.write(f'#!/bin/sh\necho "$(basename "$0") $*" >> "{self.calls_path}"\n')
            os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
        return stubs

    def wait_for_window(self, seconds=60):
        deadline = time.time() + seconds
        while time.time() < deadline and self.alive():
            found = [w for w in xdotool("search", "--pid", self.proc.pid, "--name", "Tiny Clinic").stdout.split()]
            if found:
                self.window = found[0]
                return True
            time.sleep(0.2)
        return False

    def alive(self):
        return self.proc.poll() is None

    def note(self, line):
        self.journal.append(f"{time.time() - self.started:7.2f} {line}")

    def fit(self):
        return Fit(self.launch, window_size(self.window))

    def recorded_frames(self):
        """Frames the game ran, from the `wait` lines of its --record session (60 a second)."""
        path = os.path.join(self.out, "session.script")
        if not os.path.exists(path):
            return 0
        frames = 0
        for line in open(path, encoding="utf-8", errors="replace"):
            if line.startswith("wait "):
                frames += round(float(line.split()[1]) * 60)
        return frames

    def log_lines_matching(self, patterns):
        """Lines of the game's log file that one of `patterns` finds (none without patterns)."""
        if not patterns or not os.path.exists(self.log_path):
            return []
        lines = open(self.log_path, encoding="utf-8", errors="replace").read().splitlines()
        return [l for l in lines if any(p.search(l) for p in patterns)]

    def calls(self):
        if not os.path.exists(self.calls_path):
            return []
        return open(self.calls_path, encoding="utf-8").read().splitlines()

    # The monkey's hands.
    def click(self, point, settle=0.05):
        self.note(f"click {point[0]} {point[1]}")
        xdotool("mousemove", "--window", self.window, point[0], point[1], "click", "1")
        time.sleep(settle)

    def drag(self, start, end, steps):
        self.note(f"drag {start} -> {end} in {steps} steps")
        xdotool("mousemove", "--window", self.window, start[0], start[1], "mousedown", "1")
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i // steps
            y = start[1] + (end[1] - start[1]) * i // steps
            xdotool("mousemove", "--window", self.window, x, y)
            time.sleep(0.016)
        xdotool("mouseup", "1")

    def key(self, name):
        self.note(f"key {name}")
        xdotool("key", "--window", self.window, name)

    def press_and_hold(self, point):
        self.note(f"mousedown {point[0]} {point[1]}")
        xdotool("mousemove", "--window", self.window, point[0], point[1], "mousedown", "1")

    def release(self):
        self.note("mouseup")
        xdotool("mouseup", "1")

    def minimise_restore(self, away):
        self.note(f"minimise, {away:.1f} s away, restore")
        xdotool("windowminimize", self.window)
        time.sleep(away)
        xdotool("windowactivate", self.window)

    def resize(self, size):
        self.note(f"resize {size[0]}x{size[1]}")
        xdotool("windowsize", self.window, size[0], size[1])

    def toggle_fullscreen_by_wm(self):
        self.note("window manager full screen toggle")
        xdotool("windowstate", "--toggle", "FULLSCREEN", self.window)

    def focus_away(self, other, away):
        self.note(f"focus to another window for {away:.1f} s")
        xdotool("windowactivate", other)
        time.sleep(away)
        xdotool("windowactivate", self.window)

    def stop(self, timeout):
        """Waits for the game to end; asks the window to close (SDL_QUIT), then kills. Returns its status or None."""
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            pass
        self.note("SIGTERM: the window is asked to close")
        self.proc.send_signal(signal.SIGTERM)
        try:
            return self.proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            os.killpg(self.proc.pid, signal.SIGKILL)
            self.proc.wait()
            return None


class WindowMonkey:
    """Random input through X to one game process after another. Every action is
    first written as a line of the run's action list (`actions.txt`), then done
    from that line, so a run's list replays the run and the reducer can shorten it."""

    ACTIONS = [  # (weight, method name)
        (30, "tap_anywhere"), (10, "tap_dialog_button"), (14, "drag"), (8, "key"), (3, "f11"),
        (3, "wm_fullscreen"), (5, "resize"), (3, "minimise"), (3, "focus_loss"), (3, "held_through"),
        (4, "pause"),
    ]

    def __init__(self, rng, other_window):
        self.rng = rng
        self.other = other_window
        self.events = collections.Counter()

    def next_action(self, session):
        """The line of one random action for the window as it is now."""
        total = sum(w for w, _ in self.ACTIONS)
        pick = self.rng.uniform(0, total)
        for weight, name in self.ACTIONS:
            pick -= weight
            if pick <= 0:
                break
        self.events[name] += 1
        return getattr(self, name)(session)

    def act(self, session):
        line = self.next_action(session)
        perform(session, self.other, line)
        return line

    def _point(self, session):
        w, h = window_size(session.window)
        return (self.rng.randrange(max(1, w)), self.rng.randrange(max(1, h)))

    def tap_anywhere(self, s):
        x, y = self._point(s)
        return f"click {x} {y} {self.rng.choice([0, 0.02, 0.1, 0.3])}"

    def tap_dialog_button(self, s):
        """Where a dialog's answer or key would be: it may be open, or a scene's button may sit there."""
        fit = s.fit()
        x, y = (choice_button(fit, self.rng.randrange(2)) if self.rng.random() < 0.4
                else pad_key(fit, self.rng.choice("0123456789") if self.rng.random() < 0.9 else "cancel"))
        return f"click {x} {y} {self.rng.choice([0.02, 0.2, 0.5])}"

    def drag(self, s):
        (x0, y0), (x1, y1) = self._point(s), self._point(s)
        return f"drag {x0} {y0} {x1} {y1} {self.rng.randint(2, 25)}"

    def key(self, s):
        return f"key {self.rng.choice(['Escape', 'Escape', 'BackSpace', 'F1', 's'])} {self.rng.choice([0, 0.1, 0.4])}"

    def f11(self, s):
        return "key F11 0.3"

    def wm_fullscreen(self, s):
        return "fullscreen-wm"

    def resize(self, s):
        w, h = self.rng.choice(RESIZES)
        return f"resize {w} {h} {self.rng.choice([0.05, 0.3])}"

    def minimise(self, s):
        return f"minimise {self.rng.choice([0.1, 0.5, 1.5])}"

    def focus_loss(self, s):
        return f"focus-away {self.rng.choice([0.1, 0.6])}"

    def held_through(self, s):
        """A finger held while the window goes away: focus loss, minimise, a resize or a key."""
        x, y = self._point(s)
        w, h = self.rng.choice(RESIZES)
        return f"hold {x} {y} " + self.rng.choice(["focus-away 0.3", "minimise 0.3", f"resize {w} {h} 0",
                                                  "key Escape 0"])

    def pause(self, s):
        return f"wait {self.rng.choice([0.3, 1.0, 2.0])}"


def perform(session, other, line):
    """Does one line of an action list to the game's window (see WindowMonkey)."""
    verb, *args = line.split()
    if verb == "click":
        session.click((int(args[0]), int(args[1])), settle=float(args[2]))
    elif verb == "drag":
        session.drag((int(args[0]), int(args[1])), (int(args[2]), int(args[3])), int(args[4]))
    elif verb == "key":
        session.key(args[0])
        time.sleep(float(args[1]))
    elif verb == "fullscreen-wm":
        session.toggle_fullscreen_by_wm()
        time.sleep(0.3)
    elif verb == "resize":
        session.resize((int(args[0]), int(args[1])))
        time.sleep(float(args[2]))
    elif verb == "minimise":
        session.minimise_restore(float(args[0]))
    elif verb == "focus-away":
        session.focus_away(other, float(args[0]))
    elif verb == "hold":
        session.press_and_hold((int(args[0]), int(args[1])))
        time.sleep(0.1)
        perform(session, other, " ".join(args[2:]))
        time.sleep(0.1)
        session.release()
    elif verb == "wait":
        session.note(f"wait {args[0]}")
        time.sleep(float(args[0]))
    else:
        raise ValueError(f"not an action of the windowed monkey: {line!r}")


ACTION_ARGS = {"click": "iif", "drag": "iiiii", "key": "kf", "fullscreen-wm": "", "resize": "iif",
               "minimise": "f", "focus-away": "f", "wait": "f"}
HOLD_THEN = {"focus-away", "minimise", "resize", "key"}


def check_action(line):
    """Raises ValueError unless `line` is an action `perform` can do: an action
    list is checked whole before a game starts, not half way through a replay."""
    verb, *args = line.split()
    if verb == "hold":
        if len(args) < 3 or args[2] not in HOLD_THEN:
            raise ValueError(f"a hold needs X Y and one of {sorted(HOLD_THEN)}: {line!r}")
        check_action(f"click {args[0]} {args[1]} 0")
        return check_action(" ".join(args[2:]))
    kinds = ACTION_ARGS.get(verb)
    if kinds is None or len(args) != len(kinds):
        raise ValueError(f"not an action of the windowed monkey: {line!r}")
    for kind, arg in zip(kinds, args):
        {"i": int, "f": float, "k": str}[kind](arg)


# --- judging -------------------------------------------------------------------

LOG_INFO_CALL = re.compile(r'logInfo\(\s*"([^"]*)"\s*,\s*"((?:[^"\\]|\\.)*)"', re.S)
PRINTF_FIELD = re.compile(r"%[-+ #0]*\d*(?:\.\d+)?(?:hh|h|ll|l|z|j|t)?[diouxXfFeEgGcsp]")


def format_pattern(tag, text):
    """The lines a printf format can make, as a regular expression."""
    text = text.encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
    parts = [re.escape(piece.replace("%%", "%")) for piece in PRINTF_FIELD.split(text)]
    return re.compile("^" + (re.escape(tag + ": ") if tag else "") + ".*?".join(parts) + "$")


def load_info_lines(source_root=SOURCE_ROOT):
    """The information lines the game can write: every engine::logInfo call in the
    sources. The window's log is stderr alone, where information and problems
    meet; the sources are where the split is made, so no list is kept here."""
    patterns = []
    for folder in ("engine", "game", "hosts"):
        for root, _, files in os.walk(os.path.join(source_root, folder)):
            for name in files:
                if name.endswith(".cpp"):
                    text = open(os.path.join(root, name), encoding="utf-8", errors="replace").read()
                    patterns += [format_pattern(t, f) for t, f in LOG_INFO_CALL.findall(text)]
    return patterns


def problem_lines(stderr_text, info):
    """Lines on stderr that are neither information the game writes nor a sanitizer's report."""
    out = []
    for line in stderr_text.splitlines():
        if line.strip() and not any(p.search(line) for p in info):
            out.append(line)
    return out


def answer_question(session, digits):
    """Presses the badge on the title and enters `digits` on the pad."""
    fit = session.fit()
    session.click(fit.pixel(BADGE[0], fit.design_h - BADGE[1]), settle=0.8)
    for d in digits:
        session.click(pad_key(fit, d), settle=0.35)


def leave(session, attempts=5):
    """Back key and Leave until the game ends: a dialog or menu open first is closed by the back key."""
    for _ in range(attempts):
        if not session.alive():
            return True
        session.key("Escape")
        time.sleep(1.0)
        if not session.alive():
            return True
        session.click(choice_button(session.fit(), 1), settle=0)
        try:
            session.proc.wait(timeout=2.0)
            return True
        except subprocess.TimeoutExpired:
            continue
    return not session.alive()


LEAK_BLOCK = re.compile(r"^(Direct|Indirect) leak of .*?(?=^\S|\Z)", re.M | re.S)
OUR_CODE = re.compile(r"^\s*#\d+ 0x[0-9a-f]+ in .* /\S*/(engine|game|hosts)/", re.M)


def leaks_of_our_own(err):
    """The leak reports with a frame in our code. SDL's X11 and GL drivers are
    loaded and unloaded at run time, so what they keep at exit shows as leaks
    of unknown modules, or of libdbus, with no frame of ours: not the game's."""
    return [m.group(0) for m in LEAK_BLOCK.finditer(err) if OUR_CODE.search(m.group(0))]


def without_foreign_leaks(err):
    """stderr with a LeakSanitizer report dropped when none of its leaks is ours."""
    if "ERROR: LeakSanitizer: detected memory leaks" in err and not leaks_of_our_own(err):
        return re.sub(r"=+\n==\d+==ERROR: LeakSanitizer: detected memory leaks.*?SUMMARY: [^\n]*\n", "",
                      err, flags=re.S)
    return err


def judge(session, status, left, gate_ok, info, also_fail=()):
    """The run's failure (None when clean) and the telling detail."""
    raw = open(session.stderr_path, encoding="utf-8", errors="replace").read()
    err = without_foreign_leaks(raw)
    if err != raw and status == LSAN_EXIT:
        status = 0  # the exit status was LeakSanitizer's, for leaks that are not ours
    kind, at = runner._classify_stderr(err)
    if kind:
        return kind, err[max(0, at - 200):at + 1800]
    if status is None:
        return "hang", "no exit after the exit confirmation, nor after SIGTERM"
    if status != 0:
        return (f"signal {signal.Signals(-status).name}" if status < 0 else f"exit {status}"), err[-2000:]
    if not gate_ok:
        return "did-nothing question", f"the right answer did not open the promotion site: {session.calls()}"
    if not left:
        return "did-nothing leave", "back key and Leave did not end the game"
    odd = problem_lines(err, info) + session.log_lines_matching(also_fail)
    if odd:
        return "log", "\n".join(odd[:10])
    return None, ""


def signature(failure, detail):
    """What a reduction must keep of a failure: its family, and for a crash the
    first frame in our code, for a problem line the line with its numbers blurred."""
    if failure is None:
        return None
    if failure == "log":
        return "log " + re.sub(r"[0-9]+", "N", detail.splitlines()[0])
    if failure.startswith("did-nothing"):
        return failure
    top = runner._top_frame(detail)
    return runner._family(failure) + (f" in {top}" if top else "")


class RunOutcome:
    """One game process in the window: how it was started, what it was sent, how it ended."""

    def __init__(self, session, actions, failure, detail):
        self.session, self.actions, self.failure, self.detail = session, actions, failure, detail
        self.signature = signature(failure, detail)
        self.scene_frames = collections.Counter()
        self.replay_failure = None


def play_run(binary, out, launch, lang, gate_seed, info, other, next_action, also_fail=()):
    """One game process: question, the actions `next_action(session)` gives until it
    gives None, exit. Writes OUT/actions.txt (replayable) and OUT/journal.txt (timed)."""
    shutil.rmtree(out, ignore_errors=True)  # a reducer's tries share a folder: no stale calls or logs
    os.makedirs(out)
    session = Session(binary, out, launch, lang, gate_seed)
    session.note(f"start {launch[0]}x{launch[1]} {lang} gate seed {gate_seed}")
    done = []
    gate_ok, left = False, False
    try:
        if session.wait_for_window():
            time.sleep(4.0)  # the title's badge has come in
            answer_question(session, gate_question.digits_for(gate_seed))
            time.sleep(1.0)
            gate_ok = f"xdg-open {PROMO}" in session.calls()
            while session.alive():
                line = next_action(session)
                if line is None:
                    break
                done.append(line)
                perform(session, other, line)
            xdotool("mouseup", "1")
            time.sleep(1.5)
            # Leave is where the exit confirmation puts it: a game that ended on a random Leave left too.
            left = leave(session)
    finally:
        status = session.stop(timeout=30)
        session.note(f"exit status {status}")
        write_actions(os.path.join(out, "actions.txt"), launch, lang, gate_seed, done)
        with open(os.path.join(out, "journal.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(session.journal) + "\n")
    failure, detail = judge(session, status, left, gate_ok, info, also_fail)
    return RunOutcome(session, done, failure, detail)


# --- action lists: a run written down, replayed, reduced ----------------------

def write_actions(path, launch, lang, gate_seed, actions):
    with open(path, "w", encoding="utf-8") as f:
        f.write("# the windowed monkey's actions after the question; replay: tools/monkey/monkey "
                "window-replay THIS_FILE --binary B\n")
        f.write(f"start {launch[0]}x{launch[1]} {lang} gate-seed {gate_seed}\n")
        f.write("".join(line + "\n" for line in actions))


def read_actions(path):
    """(launch, lang, gate seed, action lines) of an action list; ValueError when it is not one."""
    start, actions = None, []
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for line in text.splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if start is None:
            words = line.split()
            if len(words) != 5 or words[0] != "start" or words[3] != "gate-seed":
                raise ValueError(f"{path}: the first line must be 'start WxH LANG gate-seed N', not {line!r}")
            w, h = words[1].split("x")
            start = ((int(w), int(h)), words[2], int(words[4]))
            continue
        check_action(line)
        actions.append(line)
    if start is None:
        raise ValueError(f"{path}: no 'start' line")
    return (*start, actions)


def replay(binary, actions_path, out, other, info, also_fail=()):
    """Plays an action list again in a new game process."""
    launch, lang, gate_seed, actions = read_actions(actions_path)
    todo = iter(actions)
    return play_run(binary, out, launch, lang, gate_seed, info, other, lambda s: next(todo, None), also_fail)


def reduce_actions(binary, actions_path, out, other, info, budget=80, also_fail=(), log=print):
    """Delta debugging over an action list: the shortest list whose replay fails as
    the first replay does. Writes OUT/reduced.txt; returns (first outcome, reduced lines, runs)
    or (outcome, None, 0) when the list replays clean."""
    launch, lang, gate_seed, actions = read_actions(actions_path)
    first = replay(binary, actions_path, os.path.join(out, "first"), other, info, also_fail)
    if not first.failure:
        return first, None, 0
    log(f"failure: {first.signature}")
    def fails(lines):
        todo = iter(lines)
        outcome = play_run(binary, os.path.join(out, "try"), launch, lang, gate_seed, info, other,
                           lambda s: next(todo, None), also_fail)
        return outcome.signature == first.signature

    red = reducer.Reducer(fails, budget=budget, log=lambda m: log("  reduce " + m))
    red.cache["\n".join(actions)] = True  # the first replay was that run
    short = red.reduce(actions)
    write_actions(os.path.join(out, "reduced.txt"), launch, lang, gate_seed, short)
    return first, short, red.runs


# --- frames per scene: the window's recording replayed headless ----------------

REPLAY_HEADER = re.compile(r"^# Replay: tiny-clinic --headless --size (\d+)x(\d+) --lang (\S+)")


def scene_frames_of_recording(binary, recording, work, timeout=600):
    """Frames per scene of a window session, from its --record script replayed
    headless (frames.csv names the scene of every frame). The window itself says
    nothing about its scenes, and its recording is made to replay the same frames.
    Returns (Counter, the replay's failure or None)."""
    if not os.path.exists(recording):
        return collections.Counter(), "no recording"
    with open(recording, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    header = next((m for m in map(REPLAY_HEADER.match, lines) if m), None)
    if not header:
        return collections.Counter(), "no replay line in the recording"
    size = (int(header.group(1)), int(header.group(2)))
    result = runner.run_script(binary, lines, size, header.group(3), work, timeout=timeout)
    shutil.rmtree(work, ignore_errors=True)
    return result.scene_frames, result.failure


def count_scenes(binary, outcome, work):
    outcome.scene_frames, outcome.replay_failure = scene_frames_of_recording(
        binary, os.path.join(outcome.session.out, "session.script"), work)


def scene_summary(scene_frames):
    return ", ".join(f"{k} {v}" for k, v in sorted(scene_frames.items(), key=lambda kv: (-kv[1], kv[0])))


# --- the display: Xvfb, a window manager and a second window to lose the focus to ---

def under_display(argv, screen="1024x1024x24"):
    """Runs the monkey's own command line again inside xvfb-run; returns its status."""
    return subprocess.run(["xvfb-run", "-a", "-s", f"-screen 0 {screen}", *argv, "--inner"]).returncode


class Desktop:
    """openbox and a bystander window on the current DISPLAY."""

    def __init__(self, out):
        log = open(os.path.join(out, "desktop.log"), "w", encoding="utf-8")
        self.wm = subprocess.Popen(["openbox"], stdout=log, stderr=subprocess.STDOUT)
        time.sleep(1.0)
        self.bystander = subprocess.Popen(["xmessage", "-geometry", "+700+20", "bystander"],
                                          stdout=log, stderr=subprocess.STDOUT)
        self.other = None
        for _ in range(50):
            found = xdotool("search", "--class", "Xmessage").stdout.split()
            if found:
                self.other = found[0]
                break
            time.sleep(0.1)

    def close(self):
        for proc in (self.bystander, self.wm):
            if proc.poll() is None:
                proc.terminate()
                proc.wait()


def run_chain(binary, seed, runs, actions, out, keep_going=False, also_fail=()):
    """`runs` game processes, each with `actions` random actions; prints totals, returns 1 on a failure."""
    import random
    rng = random.Random(seed)
    info = load_info_lines()
    desktop = Desktop(out)
    if desktop.other is None:
        print("the bystander window never showed up (xmessage)")
        desktop.close()
        return 1
    monkey = WindowMonkey(rng, desktop.other)
    frames, failures, number = 0, 0, 0
    scene_frames = collections.Counter()
    try:
        for number in range(runs):
            folder = os.path.join(out, f"run{number}")
            launch, lang = rng.choice(LAUNCH_SIZES), rng.choice(LANGUAGES)
            left = [actions]

            def next_action(session):
                left[0] -= 1
                return monkey.next_action(session) if left[0] >= 0 else None

            outcome = play_run(binary, folder, launch, lang, seed * 1000 + number * 10, info, desktop.other,
                               next_action, also_fail)
            session = outcome.session
            frames += session.recorded_frames()
            count_scenes(binary, outcome, os.path.join(out, "replay"))
            scene_frames.update(outcome.scene_frames)
            if not outcome.failure and outcome.replay_failure:
                # A clean session must replay clean: else the game or its recorder is at fault.
                outcome.failure = f"headless replay: {outcome.replay_failure}"
                outcome.detail = f"tools/monkey/monkey run {folder}/session.script --binary {binary} (see its header)"
            failure = outcome.failure
            print(f"run {number}: {launch[0]}x{launch[1]} {lang}, {len(outcome.actions)} actions -> "
                  f"{'FAIL ' + failure if failure else 'clean'}; frames per scene: "
                  f"{scene_summary(outcome.scene_frames) or '(none)'}", flush=True)
            if failure:
                failures += 1
                print(outcome.detail)
                print(f"what the monkey did: {folder}/journal.txt; its actions, to replay or reduce: "
                      f"tools/monkey/monkey window-reduce {folder}/actions.txt --binary {binary}; "
                      f"the session as a headless script: {folder}/session.script")
                print("\n".join("    " + l for l in session.journal[-25:]))
                if not keep_going:
                    break
    finally:
        desktop.close()
    print(f"runs {number + 1}; monkey actions {sum(monkey.events.values())} "
          f"({', '.join(f'{k} {v}' for k, v in sorted(monkey.events.items()))}); frames {frames}; "
          f"failures {failures}", flush=True)
    print(f"frames per scene (the recordings replayed headless): {sum(scene_frames.values())}")
    campaign.print_scene_frames(scene_frames)
    return 1 if failures else 0


def with_desktop(out, work):
    """Runs work(other window) with openbox and the bystander up; 1 when they never came."""
    desktop = Desktop(out)
    try:
        if desktop.other is None:
            print("the bystander window never showed up (xmessage)")
            return 1
        return work(desktop.other)
    finally:
        desktop.close()
