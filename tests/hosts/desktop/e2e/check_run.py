#!/usr/bin/env python3
"""Runs tiny-clinic --headless and checks what it leaves in its output folder.

usage: check_run.py TINY_CLINIC SCRIPT OUT_DIR
"""
import csv
import json
import os
import shutil
import struct
import subprocess
import sys
import zlib

WIDTH, HEIGHT = 360, 640
NODE_KEYS = {"class", "tag", "z", "pos", "anchor", "size", "scale", "rotation", "visible",
             "opacity", "color", "texture", "world", "actions", "children"}
STATE_KEYS = {"patientId", "musicOn", "patientNode", "insideViewNode", "albumCounter"}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def read_png(path):
    """Returns (width, height, channels, rows of bytes); every chunk's CRC is checked."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("no PNG signature")
    pos, chunks = 8, []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(kind + body) != crc:
            raise ValueError("bad CRC in " + kind.decode())
        chunks.append((kind, body))
        pos += 12 + length
    if chunks[0][0] != b"IHDR" or chunks[-1][0] != b"IEND":
        raise ValueError("IHDR/IEND missing")
    width, height, depth, colour = struct.unpack(">IIBB", chunks[0][1][:10])
    channels = {2: 3, 6: 4}[colour]
    raw = zlib.decompress(b"".join(b for k, b in chunks if k == b"IDAT"))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1: line[i] = (line[i] + left) & 255
            elif kind == 2: line[i] = (line[i] + up) & 255
            elif kind == 3: line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def check_png(path):
    try:
        width, height, channels, rows = read_png(path)
    except (OSError, ValueError, KeyError, zlib.error) as error:
        check(False, f"{path}: not a valid PNG ({error})")
        return None
    check((width, height) == (WIDTH, HEIGHT), f"{path}: {width}x{height}, expected {WIDTH}x{HEIGHT}")
    colours = {row[i:i + 3] for row in rows[::16] for i in range(0, len(row), channels * 16)}
    check(len(colours) > 8, f"{path}: only {len(colours)} colours, the picture is blank")
    return rows


def check_node(node, where):
    if not check(isinstance(node, dict) and NODE_KEYS <= set(node), f"{where}: node keys {sorted(node)}"):
        return
    check(len(node["world"]) == 4 and len(node["pos"]) == 2 and len(node["color"]) == 3, f"{where}: array sizes")
    for i, child in enumerate(node["children"]):
        check_node(child, f"{where}/{i}")


def check_dump(path, frame):
    try:
        dump = json.load(open(path, encoding="utf-8"))
    except (OSError, ValueError) as error:
        check(False, f"{path}: {error}")
        return
    check({"time", "frame", "window", "sceneStack", "state", "scene"} <= set(dump), f"{path}: keys {sorted(dump)}")
    check(dump["frame"] == frame, f"{path}: frame {dump['frame']}, expected {frame}")
    check(abs(dump["time"] - frame / 60) < 1e-6, f"{path}: time {dump['time']}")
    w, h = dump["window"]
    check(w == 320 and abs(h - 320 * HEIGHT / WIDTH) < 0.01, f"{path}: window {dump['window']}")
    check(STATE_KEYS <= set(dump["state"]), f"{path}: state keys {sorted(dump['state'])}")
    check(len(dump["sceneStack"]) >= 1, f"{path}: empty scene stack")
    check_node(dump["scene"], path + ":scene")


def run(binary, args, out):
    shutil.rmtree(out, ignore_errors=True)
    return subprocess.run([binary, "--headless", "--size", f"{WIDTH}x{HEIGHT}", "--out", out] + args,
                          capture_output=True, text=True, timeout=60, encoding="utf-8")


def main():
    binary, script, out = sys.argv[1:4]
    done = run(binary, ["--script", script], out)
    if not check(done.returncode == 0, f"run failed ({done.returncode}): {done.stderr}"):
        return
    first = check_png(os.path.join(out, "first.png"))
    after = check_png(os.path.join(out, "after-lost.png"))
    if first and after:
        # The same scene before and after the lost context: textures came back.
        diff = sum(abs(a - b) for ra, rb in zip(first[::8], after[::8]) for a, b in zip(ra[::8], rb[::8]))
        count = sum(len(r[::8]) for r in first[::8])
        check(diff / count < 25, f"after-lost.png differs from first.png by {diff / count:.1f} per channel")
    check_dump(os.path.join(out, "first.json"), 15)
    check_dump(os.path.join(out, "after-lost.json"), 28)
    with open(os.path.join(out, "frames.csv"), encoding="utf-8") as f:
        rows = list(csv.reader(f))
    check(rows[0] == ["frame", "scene", "update_ms", "draw_ms", "event_ms", "overdraw", "texture_bytes", "target_bytes",
                       "rss_bytes"],
          f"frames.csv header {rows[0]}")
    check([int(r[0]) for r in rows[1:]] == list(range(1, 29)), "frames.csv: frames 1..28, one row each")
    check(all(r[1] and float(r[2]) >= 0 and float(r[3]) > 0 for r in rows[1:]), "frames.csv: scene and times")
    check(all(float(r[4]) >= 0 and float(r[5]) > 0 for r in rows[1:]), "frames.csv: event time and overdraw")
    check(all(int(r[6]) > 0 and int(r[7]) >= 0 for r in rows[1:]), "frames.csv: texture and render target bytes")
    # Resident memory holds at least the textures it counts (software GL keeps them in the process).
    check(all(int(r[8]) > int(r[6]) for r in rows[1:]), "frames.csv: resident bytes")
    check(any(float(r[4]) > 0 for r in rows[1:]), "frames.csv: the script's touches show as event time")
    for name in ("log.txt", "bridge.log", "audio.log", "warnings.txt"):
        check(os.path.isfile(os.path.join(out, name)), f"{name} missing")
    # A run that logged a problem and carried on is not a clean run.
    with open(os.path.join(out, "warnings.txt"), encoding="utf-8") as f:
        problems = f.read().splitlines()
    check(not problems, f"problem lines in log.txt: {problems}")
    bridge = open(os.path.join(out, "bridge.log"), encoding="utf-8").read().split("\n")
    check("showExitConfirmDlg" in bridge, f"bridge.log lacks the back key's exit confirmation: {bridge}")

    bad_script = os.path.join(out + "-bad.script")
    with open(bad_script, "w", encoding="utf-8") as f:
        f.write("wait 0.1\n# fine so far\ntap 10 ten\n")
    done = run(binary, ["--script", bad_script], out + "-bad")
    check(done.returncode != 0 and "line 3" in done.stderr, f"bad script: rc {done.returncode}, {done.stderr!r}")
    check(not os.path.exists(os.path.join(out + "-bad", "frames.csv")), "a bad script starts nothing")

    done = run(binary, ["--frames", "5"], out + "-frames")
    with open(os.path.join(out + "-frames", "frames.csv"), encoding="utf-8") as f:
        check(done.returncode == 0 and len(f.readlines()) == 6, "--frames 5 without a script runs 5 frames")


if __name__ == "__main__":
    main()
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)
