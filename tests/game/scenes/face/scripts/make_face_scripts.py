#!/usr/bin/env python3
"""Writes one headless script per patient that treats every kind of face blemish once and pages on to the ear scene.

Input: for each patient N a dump of the face scene right after it opened
(DUMPS/pN/start.json, from `start_pN.script`-like runs: title, play, card N,
wait 1, dump start). Only the blemishes every face always has are aimed at
(the first entry of each list), so the scripts hold whatever the random draws.

    make_face_scripts.py DUMPS OUTDIR
"""
import json
import sys
from pathlib import Path

HEADS = {1: "boy1.png", 2: "girl-hd.png", 3: "old-hd.png", 4: "boy2.png", 5: "xxg-hd.png", 6: "js-hd.png"}
PREFIX = {1: "boy1", 2: "girl", 3: "old", 4: "boy2", 5: "xxg", 6: "js"}
CARDS = {1: (84, 357), 2: (236, 357), 3: (84, 219), 4: (236, 219), 5: (84, 81), 6: (236, 81)}
PLAY = (160, 192)
PAGE = 320.0
# Offsets from a tool's anchor to the point its rule tests, in window points (the layers are unscaled at 480x800).
LAMP_LIGHT = (-93.6, -115.0)   # the lamp hit box's origin
LASER_TIP = (-0.42, 55.6)      # the beam's tip
HOSE_WATER = (10.5, 26.35)     # the middle of the water hit box


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def mid(node):
    x, y, w, h = node["world"]
    return (x + w / 2.0, y + h / 2.0)


def fmt(p):
    return "%.2f %.2f" % p


class Face:
    def __init__(self, dump, patient):
        scene = dump["scene"]
        self.head = next(n for n in walk(scene) if n.get("texture") == HEADS[patient])
        self.parts = self.head["children"]
        self.tools = {n["tag"]: n for n in walk(scene) if n["class"] == "TouchableSprite"}
        self.tray = next(n for n in walk(scene) if n["class"] == "Layer" and n["size"][0] > 900)

    def all(self, picture):
        return [n for n in self.parts if n.get("texture") == picture]

    def first(self, picture):
        return self.all(picture)[0]

    def anchor(self, tag):
        """World anchor of a tool at rest on page 0."""
        tool = self.tools[tag]
        origin = self.tray["world"][:2] if tag != 400 else (0.0, 0.0)
        return (origin[0] + tool["pos"][0], origin[1] + tool["pos"][1])


class Script:
    def __init__(self, face):
        self.face = face
        self.lines = []
        self.page = 0

    def add(self, *lines):
        self.lines.extend(lines)

    def rest(self, tag):
        ax, ay = self.face.anchor(tag)
        return (ax - PAGE * self.page if tag != 400 else ax, ay)

    def grab_point(self, tag):
        x, y, w, h = self.face.tools[tag]["world"]
        gx, gy = x + w / 2.0, y + h / 2.0
        if tag == 400:   # only its right fifth is on screen
            gx = x + 0.93 * w
        if tag == 409:   # only the grip, the left half, takes touches
            gx = x + 0.25 * w
        if tag in (407, 409):   # held from below the screen: take it low on the visible part
            gy = max(y, 0.0) + 30.0
        return (gx - PAGE * self.page if tag != 400 else gx, gy)

    def drag_tool(self, tag, targets, offset=(0.0, 0.0), hold=0.0):
        """Finger down on the tool, one move per target putting the tested point on it, waits between."""
        gx, gy = self.grab_point(tag)
        ax, ay = self.rest(tag)
        self.add("down 0 %s" % fmt((gx, gy)))
        finger = None
        for target, wait in targets:
            finger = (gx + target[0] - offset[0] - ax, gy + target[1] - offset[1] - ay)
            self.add("move 0 %s" % fmt(finger))
            if wait:
                self.add("wait %.2f" % wait)
        if hold:
            self.add("wait %.2f" % hold)
        self.add("up 0 %s" % fmt(finger), "wait 0.35")

    def next_page(self):
        self.add("tap 290 468", "wait 0.45")
        self.page += 1


def build(patient, dump):
    face = Face(dump, patient)
    p = PREFIX[patient]
    s = Script(face)
    s.add("# %s: every kind of blemish treated once, then on to the ear scene." % p,
          "# Written by make_face_scripts.py from a dump of the freshly opened face.",
          "wait 1", "tap %d %d" % PLAY, "wait 1.5", "tap %d %d" % CARDS[patient], "wait 1",
          "screenshot 00-start", "dump start")

    # Page 0: lamp on a forehead mark, syringe on a blister, swab close-up, tonic on the wiped patch.
    s.drag_tool(400, [(mid(face.first("xian_1.png")), 0.6)], LAMP_LIGHT)
    blister = mid(face.first("nongpao.png"))
    s.drag_tool(401, [(blister, 0.3)])
    s.add("tap %s" % fmt((blister[0], blister[1] - 70.0)), "wait 0.8")
    patch = mid(face.first("%s_bt_hz.png" % p))
    panel = (160.0, 216.0)
    gx, gy = s.grab_point(402)
    ax, ay = s.rest(402)
    s.add("down 0 %s" % fmt((gx, gy)),
          "move 0 %s" % fmt((gx + patch[0] - ax, gy + patch[1] - ay)), "wait 0.3",
          "move 0 %s" % fmt((gx + panel[0] - ax, gy + panel[1] - ay)), "wait 2.0",
          "screenshot 01-close-up", "wait 3.2",
          "up 0 %s" % fmt((gx + panel[0] - ax, gy + panel[1] - ay)), "wait 0.8")
    wiggle = (patch[0] + 0.5, patch[1])
    s.drag_tool(403, [(patch, 0.45), (wiggle, 0.45), (patch, 0.45), (wiggle, 0.1)])
    s.add("wait 0.5", "screenshot 02-page0-treated")
    s.next_page()

    # Page 1: spray the nose five times, pop a pimple, heal its scar, burn the freckles.
    nose = mid(face.first("jzb.png"))
    sprays = [((nose[0] + 0.5 * (i % 2), nose[1]), 0.55) for i in range(6)]
    s.drag_tool(404, sprays)
    pimple = mid(face.first("dd_1.png"))
    s.drag_tool(405, [(pimple, 0.1)], hold=0.8)
    s.drag_tool(406, [(pimple, 0.1), ((pimple[0] + 0.5, pimple[1]), 0.1)])
    freckles = [(mid(f), 0.05) for f in face.all("queban.png")]
    # Twice over: a tip on one freckle may burn an overlapping earlier one first.
    s.drag_tool(407, freckles + freckles, LASER_TIP, hold=0.6)
    s.add("wait 2.5", "screenshot 03-page1-treated")
    s.next_page()

    # Page 2: band-aid on a cut, hose over the dirt, towel over both drops, tweezers on a hair and a shake.
    s.drag_tool(408, [(mid(face.first("sk_1.png")), 0.1)], hold=0.6)
    dirt = [mid(face.first("zdx_%d.png" % i)) for i in range(1, 8)]
    s.drag_tool(409, [(d, 0.1) for d in dirt], HOSE_WATER, hold=1.1)
    s.add("screenshot 04-wet")
    drops = [mid(face.first("water1.png")), mid(face.first("water2.png"))]
    s.drag_tool(410, [(d, 0.1) for d in drops], hold=0.6)
    hair = face.first("mao1.png")
    x, y, w, h = hair["world"]
    s.drag_tool(411, [((x + 0.5 * w, y + 0.94 * h), 0.1)])
    s.add("wait 0.7", "screenshot 05-shake-hint", "shake 0.3", "wait 0.6",
          "screenshot 06-page2-treated", "dump treated")
    s.add("tap 290 468", "wait 0.6", "screenshot 07-ear", "dump ear")
    return "\n".join(s.lines) + "\n"


def main():
    dumps, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for patient in range(1, 7):
        dump = json.loads((dumps / ("p%d" % patient) / "start.json").read_text(encoding="utf-8"))
        (out / ("%s.script" % PREFIX[patient])).write_text(build(patient, dump), encoding="utf-8")


if __name__ == "__main__":
    main()
