#!/usr/bin/env python3
"""The windowed monkey's reducer on the real binary in a real window: the
fixture's action list fails only through the badge and two digit keys (a
wrong answer, made a failure with --also-fail); the reduction must leave those
three actions, in order, and write them as a list that replays to the same failure.

usage: check_window_reduce.py TINY_CLINIC OUT_DIR
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MONKEY = os.path.join(os.path.dirname(HERE), "monkey")
binary, out = sys.argv[1], os.path.abspath(sys.argv[2])
fail_on = os.path.join(HERE, "fail-on-wrong-answer.txt")


def monkey(*args):
    proc = subprocess.run([sys.executable, MONKEY, *args, "--binary", binary, "--also-fail", fail_on],
                          capture_output=True, text=True, encoding="utf-8")
    print(proc.stdout[-4000:], proc.stderr[-2000:])
    return proc


reduced_path = os.path.join(out, "reduce", "reduced.txt")
proc = monkey("window-reduce", os.path.join(HERE, "window_reduce_fixture.txt"), "--out", os.path.join(out, "reduce"),
              "--budget", "40")
if proc.returncode != 0:
    sys.exit(f"window-reduce exited {proc.returncode}")
problems = []
if "failure: log GATE: wrong answer" not in proc.stdout:
    problems.append("the failure was not named from the game's log file")
reduced = [l for l in open(reduced_path, encoding="utf-8").read().splitlines() if not l.startswith("#")]
expected = ["start 320x533 en gate-seed 4242", "click 48 48 0.8", "click 67 228 0.35", "click 67 228 0.35"]
if reduced != expected:
    problems.append(f"reduced to {reduced}, expected {expected}")
again = monkey("window-replay", reduced_path, "--out", os.path.join(out, "replay"))
if again.returncode != 1 or "FAIL log (log GATE: wrong answer" not in again.stdout:
    problems.append("the reduced list does not replay to the same failure")
if problems:
    sys.exit("; ".join(problems))
print(f"reduced to {reduced[1:]}")
