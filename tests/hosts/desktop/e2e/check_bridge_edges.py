#!/usr/bin/env python3
"""The desktop bridge at its edges, through the real binary in a real window:
the result scene's album button with the Pictures folder missing, read-only,
a file or full, and the data folder read-only; the e-mail and the promotion
site with no xdg-email / xdg-open or one that fails. In every case the game
keeps running (and leaves when asked), tells the player what became of a
save or that the mail program or the page did not open, leaves no partial
file and keeps every earlier picture.

Read-only and full folders are real mounts (a read-only tmpfs, a 64 KB one)
in a mount namespace of the game's own (`unshare -rm`), so no privilege is
needed and nothing outside the test's folder changes.

usage: check_bridge_edges.py TINY_CLINIC OUT_DIR
"""
import os
import shutil
import stat
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_dialogs  # noqa: E402  (the question's digits, the pad's keys)
import check_run  # noqa: E402  (the PNG reader and the failure list)

check = check_run.check
WIDTH, HEIGHT = 320, 533  # one window pixel per design point
SEED = 5200
PROMO = "https://tinyclinic.example/edges"
EARLIER = b"\x89PNG\r\n\x1a\n an earlier picture, kept whatever happens"
# The soft panel of a failed save (SaveNotice) and of a way out that did not open
# (GentleNotice), as the window shows it: its shaded blue at two points clear of
# its words, and its dark outline on the left edge. The title's sky is a blue close
# to the panel's, so one point alone cannot tell them apart.
PANEL = [((45, 355), (195, 215, 241)), ((160, 360), (199, 221, 247)), ((31, 320), (74, 52, 40))]

# Title -> play -> boy 2 -> three tray pages -> the ear -> next: the result scene (design points, waits in s).
ROUTE = [("wait", 4.0), ("tap", 160, 192), ("wait", 2.0), ("tap", 236, 219), ("wait", 2.0),
         ("tap", 290, 468), ("wait", 1.2), ("tap", 290, 468), ("wait", 1.2), ("tap", 290, 468), ("wait", 2.0),
         ("tap", 290, 473), ("wait", 3.5)]
ALBUM, EMAIL = (215, 36.4), (285, 36.4)


def window_pixel(point):
    return int(point[0]), int(HEIGHT - point[1])


class Game:
    """The game in its window, in a folder of its own, with the mounts a case asks for."""

    def __init__(self, binary, folder, mounts, programs):
        self.folder = folder
        self.home = os.path.join(folder, "home")
        self.pictures = os.path.join(self.home, "Pictures")
        self.album = os.path.join(self.pictures, "Tiny Clinic")
        self.data = os.path.join(folder, "data")
        self.calls = os.path.join(folder, "calls.txt")
        self.shot = os.path.join(folder, "last.png")
        for d in (self.home, self.data):
            os.makedirs(d, exist_ok=True)
        stubs = self._programs(programs)
        env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", HOME=self.home,
                   XDG_CONFIG_HOME=os.path.join(folder, "config"), TINY_CLINIC_GATE_SEED=str(SEED),
                   PATH=stubs + os.pathsep + "/usr/sbin:/usr/bin:/sbin:/bin", XDG_PICTURES_DIR=self.pictures)
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"  # SDL's X11 drivers, see check_window
        # --verbose: the information lines this test waits for reach the terminal too.
        game = [binary, "--verbose", "--size", f"{WIDTH}x{HEIGHT}", "--lang", "en", "--data", self.data, "--promo-url", PROMO,
                "--screenshot", self.shot]
        shell = "".join(f"{m} && " for m in mounts) + 'exec "$@"'
        self.log_path = os.path.join(folder, "game.log")
        with open(self.log_path, "w", encoding="utf-8") as log:
            self.proc = subprocess.Popen(["unshare", "-rm", "sh", "-c", shell, "sh", *game], env=env,
                                         stdout=log, stderr=subprocess.STDOUT)
        self.window = None

    def _programs(self, programs):
        """xdg-open / xdg-email as the case wants them: 'ok' notes the call, 'fails' exits 3, None is missing."""
        stubs = os.path.join(self.folder, "bin")
        os.makedirs(stubs, exist_ok=True)
        for name, kind in programs.items():
            if kind is None:
                continue
            path = os.path.join(stubs, name)
            with open(path, "w", encoding="utf-8") as f:
                f.write(f'#!/bin/sh\necho "{name} $*" >> "{self.calls}"\n' + ("exit 3\n" if kind == "fails" else ""))
            os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
        return stubs

    def wait_for_window(self):
        for _ in range(300):
            found = check_dialogs.windows_named("Tiny Clinic")
            if found:
                self.window = found[0]
                return True
            if self.proc.poll() is not None:
                return False
            time.sleep(0.1)
        return False

    def tap(self, point, settle=0.3):
        check_dialogs.click(self.window, window_pixel(point), settle)

    def play(self, steps):
        for step in steps:
            if step[0] == "wait":
                time.sleep(step[1])
            else:
                self.tap(step[1:], 0.05)

    def answer_question(self, seed):
        for d in check_dialogs.digits_for(seed):
            check_dialogs.click(self.window, check_dialogs.pad_key(d), 0.35)

    def wait_for_log(self, text, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if text in self.log():
                return True
            time.sleep(0.1)
        return False

    def alive(self):
        return self.proc.poll() is None

    def close(self):
        """Asks the window to close (SDL_QUIT); the last frame is the screenshot."""
        if self.alive():
            self.proc.terminate()  # unshare passes it on: sh was replaced by the game
        try:
            return self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            return self.proc.wait()

    def log(self):
        return open(self.log_path, encoding="utf-8", errors="replace").read()


def pixel(png_path, point):
    if not os.path.exists(png_path):
        return None
    _, _, channels, rows = check_run.read_png(png_path)
    x, y = window_pixel(point)
    return tuple(rows[y][x * channels:x * channels + 3])


def near(colour, target, tolerance=12):
    return colour is not None and all(abs(int(c) - t) <= tolerance for c, t in zip(colour[:3], target))


def panel_shown(png_path):
    """Whether the last frame shows the soft panel; its pixels, for the message."""
    colours = [pixel(png_path, point) for point, _ in PANEL]
    return all(near(c, target) for c, (_, target) in zip(colours, PANEL)), colours


def files_in(folder):
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


# --- the cases -----------------------------------------------------------------

def tmpfs(path, size="1m", readonly=False):
    return f"mount -t tmpfs -o size={size}{',ro' if readonly else ''} tmpfs '{path}'"


def album_case(binary, out, name, prepare, mounts, saved):
    folder = os.path.join(out, name)
    os.makedirs(folder)
    home = os.path.join(folder, "home")
    pictures, data = os.path.join(home, "Pictures"), os.path.join(folder, "data")
    os.makedirs(data)
    earlier = prepare(pictures, data)
    game = Game(binary, folder, [m(pictures, data) for m in mounts], {"xdg-open": "ok", "xdg-email": "ok"})
    if not check(game.wait_for_window(), f"{name}: the window never showed up"):
        game.close()
        return
    game.play(ROUTE)
    # A loaded machine may still be bringing the result's buttons in: press again until the album answers.
    for _ in range(8):
        game.tap(ALBUM, 0.2)
        if game.wait_for_log("ALBUM: ", 2.0):
            break
    time.sleep(0.5)
    check(game.alive(), f"{name}: the game ended after the album button")
    status = game.close()
    log = game.log()
    check(status == 0, f"{name}: the game ended with {status}: {log[-1500:]}")
    album = os.path.join(pictures, "Tiny Clinic")
    pictures_now = files_in(album)
    if saved:
        check("ALBUM: saved" in log, f"{name}: the picture was not saved: {log[-1500:]}")
        check(any(f.startswith("tiny-clinic-") and f.endswith(".png") for f in pictures_now),
              f"{name}: no picture in the album: {pictures_now}")
    else:
        check("ALBUM: saved" not in log, f"{name}: a save was reported where none can be")
        shown, colours = panel_shown(game.shot)
        check(shown, f"{name}: the player is not told the picture was not saved (pixels {colours})")
    partial = [f for f in pictures_now if not (f.startswith("tiny-clinic-") and f.endswith(".png"))
               and f != "earlier.png"]
    check(not partial, f"{name}: partial files left in the album: {partial}")
    for f in pictures_now:
        path = os.path.join(album, f)
        if f.startswith("tiny-clinic-"):
            check(os.path.getsize(path) > 1000, f"{name}: a short picture was left: {f}")
    for path, content in earlier.items():
        check(os.path.exists(path) and open(path, "rb").read() == content, f"{name}: an earlier picture was lost: {path}")


def with_earlier(pictures, data):
    album = os.path.join(pictures, "Tiny Clinic")
    os.makedirs(album)
    path = os.path.join(album, "earlier.png")
    with open(path, "wb") as f:
        f.write(EARLIER)
    return {path: EARLIER}


def nothing(pictures, data):
    return {}


def pictures_a_file(pictures, data):
    os.makedirs(os.path.dirname(pictures))
    with open(pictures, "wb") as f:
        f.write(b"not a folder")
    return {pictures: b"not a folder"}


def fill_album(pictures, data):
    """A 64 KB album with most of it taken and the earlier picture in it: the new one cannot fit."""
    album = os.path.join(pictures, "Tiny Clinic")
    return (f"{tmpfs(album, '64k')} && cp '{album}.earlier' '{album}/earlier.png' && "
            f"head -c 40000 /dev/zero > '{album}/filler'")


def prepare_full(pictures, data):
    album = os.path.join(pictures, "Tiny Clinic")
    os.makedirs(album)
    with open(album + ".earlier", "wb") as f:
        f.write(EARLIER)
    return {}


ALBUM_CASES = [  # name, prepare(pictures, data) -> earlier files, mounts (pictures, data) -> shell, saved
    ("pictures-missing", nothing, [], True),
    ("album-has-earlier", with_earlier, [], True),
    ("album-read-only", with_earlier, [lambda p, d: f"mount --bind '{p}/Tiny Clinic' '{p}/Tiny Clinic' && "
                                                    f"mount -o remount,bind,ro '{p}/Tiny Clinic'"], False),
    ("pictures-a-file", pictures_a_file, [], False),
    ("album-full", prepare_full, [fill_album], False),
    ("data-read-only", with_earlier, [lambda p, d: tmpfs(d, readonly=True)], False),
]


def program_case(binary, out, name, programs, button, purpose, told):
    """The e-mail or the site with its program missing or failing: the game keeps
    running, and the player is told (the soft panel is in the last frame)."""
    folder = os.path.join(out, name)
    os.makedirs(folder)
    game = Game(binary, folder, [], programs)
    if not check(game.wait_for_window(), f"{name}: the window never showed up"):
        game.close()
        return
    if button == "badge":
        time.sleep(4.0)
        game.tap(check_dialogs.BADGE, 0.8)
        game.answer_question(SEED)
    else:
        game.play(ROUTE)
        # Until the question opens on the result (a loaded machine may still be bringing its buttons in),
        # each press answers the question its seed asks; a press the scene did not take asks none.
        for _ in range(6):
            game.tap(EMAIL, 0.8)
            game.answer_question(SEED + game.log().count("GATE: "))
            if game.wait_for_log("GATE: answered", 1.0):
                break
    time.sleep(1.0)
    check(game.alive(), f"{name}: the game ended")
    game.tap((160, 100), 0.3)  # and still takes input
    status = game.close()
    log = game.log()
    check(status == 0, f"{name}: the game ended with {status}: {log[-1500:]}")
    check(f"GATE: answered; opening the {purpose}" in log, f"{name}: the question was not answered: {log[-1500:]}")
    shown, colours = panel_shown(game.shot)
    if told:
        check(shown, f"{name}: the player is not told it did not open (pixels {colours})")
        tag = "EMAIL" if button == "email" else "PROMO"
        check(f"{tag}: no " in log or "failed after" in log, f"{name}: the failure is not in the log: {log[-1500:]}")
    else:
        check(not shown, f"{name}: a notice shows though it opened (pixels {colours})")


PROGRAM_CASES = [  # name, programs, button, the way out, whether the player is told it did not open
    ("xdg-open-works", {"xdg-open": "ok", "xdg-email": "ok"}, "badge", "promotion site", False),
    ("no-xdg-open", {"xdg-open": None, "xdg-email": "ok"}, "badge", "promotion site", True),
    ("failing-xdg-open", {"xdg-open": "fails", "xdg-email": "ok"}, "badge", "promotion site", True),
    ("no-xdg-email", {"xdg-open": "ok", "xdg-email": None}, "email", "mail composer", True),
    ("failing-xdg-email", {"xdg-open": "ok", "xdg-email": "fails"}, "email", "mail composer", True),
]


def inner(binary, out, only):
    for name, prepare, mounts, saved in ALBUM_CASES:
        if not only or name in only:
            album_case(binary, out, name, prepare, mounts, saved)
    for name, programs, button, purpose, told in PROGRAM_CASES:
        if not only or name in only:
            program_case(binary, out, name, programs, button, purpose, told)


def main():
    binary, out = sys.argv[1:3]
    if "--inner" in sys.argv:
        inner(binary, out, [a for a in sys.argv[3:] if a != "--inner"])
        for failure in check_run.failures:
            print("FAIL:", failure)
        return 1 if check_run.failures else 0
    for tool in ("xvfb-run", "xdotool", "unshare"):
        if not shutil.which(tool):
            print(f"{tool} is not installed (tools/setup.sh installs it)")
            return 1
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    return subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 640x640x24", sys.executable, os.path.abspath(__file__),
                           binary, out, *sys.argv[3:], "--inner"], timeout=1200).returncode


if __name__ == "__main__":
    sys.exit(main())
