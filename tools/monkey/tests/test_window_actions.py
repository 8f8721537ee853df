"""The windowed monkey's action lists without a display: what each line does to
the window, which lines are refused, the file a run writes, the reducer over
replays, and the frames-per-scene totals of the JVM monkey."""
import collections
import os
import random
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from monkeylib import campaign, window  # noqa: E402


class FakeSession:
    """Takes the hands' calls instead of xdotool."""

    def __init__(self):
        self.calls = []
        self.launch = (320, 533)
        self.window = "1"

    def fit(self):
        return window.Fit(self.launch, (320, 533))

    def __getattr__(self, name):
        if name in ("click", "drag", "key", "press_and_hold", "release", "minimise_restore", "resize",
                    "toggle_fullscreen_by_wm", "focus_away", "note"):
            return lambda *args, **kw: self.calls.append((name, *args, *kw.values()))
        raise AttributeError(name)


def performed(line):
    session = FakeSession()
    with mock.patch.object(window.time, "sleep"):
        window.perform(session, "other", line)
    return [c for c in session.calls if c[0] != "note"]


class ActionLineTest(unittest.TestCase):
    def test_each_line_does_its_action(self):
        cases = [
            ("click 10 20 0.3", [("click", (10, 20), 0.3)]),
            ("drag 1 2 30 40 5", [("drag", (1, 2), (30, 40), 5)]),
            ("key Escape 0.1", [("key", "Escape")]),
            ("fullscreen-wm", [("toggle_fullscreen_by_wm",)]),
            ("resize 240 320 0.05", [("resize", (240, 320))]),
            ("minimise 1.5", [("minimise_restore", 1.5)]),
            ("focus-away 0.6", [("focus_away", "other", 0.6)]),
            ("hold 5 6 resize 500 500 0", [("press_and_hold", (5, 6)), ("resize", (500, 500)), ("release",)]),
            ("hold 5 6 key Escape 0", [("press_and_hold", (5, 6)), ("key", "Escape"), ("release",)]),
            ("wait 2.0", []),
        ]
        for line, calls in cases:
            with self.subTest(line):
                window.check_action(line)
                self.assertEqual(performed(line), calls)

    def test_lines_that_are_not_actions_are_refused(self):
        for line in ["tap 1 2", "click 1 2", "click 1 two 0", "drag 1 2 3 4", "key", "hold 1 2 wait 1",
                     "hold 1 2", "resize 10 10", "wait soon"]:
            with self.subTest(line):
                with self.assertRaises(ValueError):
                    window.check_action(line)

    def test_every_random_action_is_a_line_that_replays(self):
        session = FakeSession()
        monkey = window.WindowMonkey(random.Random(7), "other")
        with mock.patch.object(window, "window_size", return_value=(320, 533)):
            lines = [monkey.next_action(session) for _ in range(400)]
        self.assertEqual(set(monkey.events), {name for _, name in monkey.ACTIONS})
        for line in lines:
            window.check_action(line)
            self.assertTrue(performed(line) or line.startswith("wait"), line)


class ActionFileTest(unittest.TestCase):
    def test_a_written_list_reads_back(self):
        path = os.path.join(tempfile.mkdtemp(), "actions.txt")
        actions = ["click 1 2 0.1", "hold 3 4 minimise 0.3", "wait 1.0"]
        window.write_actions(path, (360, 640), "ja", 1010, actions)
        self.assertEqual(window.read_actions(path), ((360, 640), "ja", 1010, actions))

    def test_a_bad_file_is_refused_before_any_game_starts(self):
        cases = [("no start line", "click 1 2 0\n"), ("no start at all", "# only a comment\n"),
                 ("a line that is no action", "start 320x533 en gate-seed 3\nclick here\n")]
        for name, text in cases:
            with self.subTest(name):
                path = os.path.join(tempfile.mkdtemp(), "actions.txt")
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                with self.assertRaises(ValueError):
                    window.read_actions(path)


class WindowReducerTest(unittest.TestCase):
    """reduce_actions over replays that a stand-in judges: the fault is a click at
    (10, 10) followed, at any distance, by the F1 key."""

    def fake_play_run(self, binary, out, launch, lang, gate_seed, info, other, next_action, also_fail=()):
        self.replays += 1
        self.starts.add((launch, lang, gate_seed))
        done = []
        while (line := next_action(None)) is not None:
            done.append(line)
        clicked = "click 10 10 0" in done
        fails = clicked and "key F1 0" in done[done.index("click 10 10 0"):]
        outcome = window.RunOutcome(None, done, "signal SIGSEGV" if fails else None,
                                    "    #0 0x1 in KVFault::step() /src/game/x.cpp:1" if fails else "")
        return outcome

    def test_the_two_actions_of_the_fault_are_left(self):
        self.replays, self.starts = 0, set()
        noise = [f"click {x} 300 0" for x in range(100, 106)]
        actions = noise[:2] + ["click 10 10 0"] + noise[2:4] + ["key F1 0", "wait 1.0"] + noise[4:]
        folder = tempfile.mkdtemp()
        path = os.path.join(folder, "actions.txt")
        window.write_actions(path, (480, 800), "de", 77, actions)
        with mock.patch.object(window, "play_run", self.fake_play_run):
            first, short, runs = window.reduce_actions("bin", path, folder, "other", [], log=lambda m: None)
        self.assertEqual(first.signature, "crash in KVFault::step")
        self.assertEqual(short, ["click 10 10 0", "key F1 0"])
        self.assertEqual(window.read_actions(os.path.join(folder, "reduced.txt")), ((480, 800), "de", 77, short))
        self.assertEqual(self.starts, {((480, 800), "de", 77)})
        self.assertEqual(runs + 1, self.replays)

    def test_a_list_that_replays_clean_is_not_reduced(self):
        self.replays, self.starts = 0, set()
        folder = tempfile.mkdtemp()
        path = os.path.join(folder, "actions.txt")
        window.write_actions(path, (480, 800), "en", 1, ["key F1 0", "click 10 10 0"])
        with mock.patch.object(window, "play_run", self.fake_play_run):
            first, short, runs = window.reduce_actions("bin", path, folder, "other", [], log=lambda m: None)
        self.assertIsNone(first.failure)
        self.assertIsNone(short)
        self.assertEqual(self.replays, 1)

    def test_signatures_keep_what_a_reduction_must_keep(self):
        cases = [
            (None, "", None),
            ("asan heap-use-after-free", "    #0 0x1 in KVA::b() /src/engine/a.cpp:3", "crash in KVA::b"),
            ("signal SIGSEGV", "no stack", "crash"),
            ("log", "GATE: wrong answer 3 of 12\nother", "log GATE: wrong answer N of N"),
            ("did-nothing leave", "back key and Leave did not end the game", "did-nothing leave"),
            ("hang", "no exit", "hang"),
        ]
        for failure, detail, expected in cases:
            with self.subTest(failure):
                self.assertEqual(window.signature(failure, detail), expected)


class SceneFramesTest(unittest.TestCase):
    def test_the_jvm_monkeys_lines_are_summed_per_scene(self):
        text = ("I/TinyClinic: x\nJniMonkeyTest: frames per scene {=2, KVStartScene=10, KVEarScene=5}\n"
                "JniMonkeyTest: frames per scene {KVStartScene=1}\nJniMonkeyTest: frames per scene {}\n")
        self.assertEqual(campaign.jni_scene_frames(text),
                         collections.Counter({"KVStartScene": 11, "KVEarScene": 5, "(before the first scene)": 2}))

    def test_a_recording_without_its_replay_line_counts_nothing(self):
        folder = tempfile.mkdtemp()
        path = os.path.join(folder, "session.script")
        with open(path, "w", encoding="utf-8") as f:
            f.write("# Tiny Clinic session\nwait 1.0\n")
        self.assertEqual(window.scene_frames_of_recording("bin", path, folder),
                         (collections.Counter(), "no replay line in the recording"))
        self.assertEqual(window.scene_frames_of_recording("bin", os.path.join(folder, "none"), folder)[1],
                         "no recording")


if __name__ == "__main__":
    unittest.main()
