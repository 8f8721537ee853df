"""The reduction steps on failures whose cause is known: which lines must stay."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from monkeylib import reducer  # noqa: E402


def needs(*required):
    """Fails while every required line is present in that order, like a crash needing them."""
    def fails(lines):
        it = iter(lines)
        return all(any(line == r for line in it) for r in required)
    return fails


class ReducerTest(unittest.TestCase):
    LINES = [f"tap {i} {i}" for i in range(40)]

    def test_ddmin_keeps_exactly_the_lines_the_failure_needs(self):
        cases = [("one line", ["tap 7 7"]),
                 ("two far apart, in order", ["tap 3 3", "tap 31 31"]),
                 ("first and last", ["tap 0 0", "tap 39 39"]),
                 ("three neighbours", ["tap 10 10", "tap 11 11", "tap 12 12"])]
        for name, required in cases:
            with self.subTest(name):
                self.assertEqual(reducer.ddmin(self.LINES, needs(*required)), required)

    def test_prefix_cut_drops_everything_after_the_failure(self):
        fails = needs("tap 5 5", "tap 20 20")
        self.assertEqual(reducer.shortest_failing_prefix(self.LINES, fails), self.LINES[:21])

    def test_waits_shrink_only_while_the_failure_stays(self):
        def fails(lines):  # fails when the wait lasts at least a quarter second
            return any(l.startswith("wait") and float(l.split()[1]) >= 0.25 for l in lines)
        # 120 frames halve to 60, 30, 15; 7 frames (0.117 s) would be too short.
        self.assertEqual(reducer.shorten_waits(["tap 1 1", "wait 2.0"], fails), ["tap 1 1", "wait 0.2500"])

    def test_reducer_drops_dumps_and_stops_at_its_budget(self):
        lines = ["dump a"] + self.LINES + ["screenshot b"]
        full = reducer.Reducer(needs("tap 9 9", "tap 30 30"))
        self.assertEqual(full.reduce(lines), ["tap 9 9", "tap 30 30"])
        capped = reducer.Reducer(needs("tap 9 9", "tap 30 30"), budget=3)
        capped.reduce(lines)
        self.assertEqual(capped.runs, 3)


if __name__ == "__main__":
    unittest.main()
