"""Ear examination pictures: the room, the endoscope, the target marker and its hint."""
import math
from .shapes import (Art, OUT, circle, ellipse, rect, path, group, gloss, rounded_star, save_picture, fmt)
from .. import kit
from . import hints
from . import menus


def build_changj1():
    a = Art(320, 480)
    w, h = a.w, a.h
    a.add(rect(0, 0, w, h, fill=a.lin([(0, "#c9f0e6"), (1, "#9fdccc")]), stroke="none", sw=0))
    for x in range(0, w, 64):
        a.add(rect(x, 0, 32, h, fill="#ffffff", stroke="none", sw=0, opacity=0.16))
    # A window with its curtain drawn aside, an eye chart, a cross sign and a
    # lamp: inside the part every screen shape shows (x 104..536, y 54..906).
    kit.keep_visible("changj1", "window", 108, 54, 262, 330)
    menus.window(a, 128, 74, 114, 130)
    a.add(path("M104 18 H170 Q160 200 184 420 Q150 436 128 420 Q114 428 104 424 Z",
               fill=a.lin([(0, "#ffb0c8"), (1, "#ff8fb0")], 0, 0, 1, 0), sw=4))
    for x in (126, 150):
        a.add(path("M%d 18 Q%d 200 %d 420" % (x, x - 8, x + 4), stroke="#e8709a", sw=3))
    a.add(path("M100 24 H270", stroke="#c89a6a", sw=8))
    a.add(rect(0, 0, w, 18, fill="#e0e6ee", sw=3))
    # eye chart on the right
    kit.keep_visible("changj1", "eye chart", 416, 120, 526, 290)
    a.add(rect(420, 124, 110, 170, rx=10, fill="#000000", stroke="none", sw=0, opacity=0.12))
    a.add(rect(416, 120, 110, 170, rx=10, fill="#ffffff", sw=4))
    for i, (size, n) in enumerate([(30, 1), (18, 2), (12, 3), (8, 4)]):
        y = 160 + i * 34
        for k in range(n):
            x = 471 + (k - (n - 1) / 2) * (size + 8)
            a.add(path("M%s %s h-%s v%s h%s M%s %s h%s" % (fmt(x + size / 2), fmt(y - size / 2), fmt(size), fmt(size), fmt(size),
                                                           fmt(x - size / 2), fmt(y), fmt(size * 0.7)),
                       stroke="#3a2a2a", sw=max(2, size / 5)))
    # a lamp hanging from the ceiling
    kit.keep_visible("changj1", "lamp shade", 290, 54, 370, 120)
    a.add(path("M330 18 V70", sw=4))
    a.add(path("M290 110 Q330 50 370 110 Z", fill="#ffd24d", sw=4))
    a.add(ellipse(330, 112, 26, 8, fill="#fff8c0", sw=3))
    a.add(ellipse(330, 140, 60, 24, fill="#fff8c0", stroke="none", sw=0, opacity=0.35))
    # floor (mostly hidden behind the table)
    a.add(rect(0, 780, w, h - 780, fill=a.lin([(0, "#d8b88a"), (1, "#b8966a")]), stroke="none", sw=0))
    a.add(rect(0, 770, w, 16, fill="#ffffff", sw=3))
    kit.keep_visible("changj1", "cross", 460, 330, 536, 410)
    menus.cross_sign(a, 498, 370, 0.7)
    # a plant in a pot by the wall
    kit.keep_visible("changj1", "plant", 440, 600, 536, 780)
    for ang, ln in ((-30, 80), (-8, 100), (14, 90), (34, 70)):
        tip_x, tip_y = 488 + ln * math.sin(math.radians(ang)), 700 - ln * math.cos(math.radians(ang))
        a.add(path("M488 700 Q%s %s %s %s Q%s %s 488 700 Z" % (fmt(488 + ln * 0.6 * math.sin(math.radians(ang - 18))),
                                                              fmt(700 - ln * 0.6), fmt(tip_x), fmt(tip_y),
                                                              fmt(488 + ln * 0.6 * math.sin(math.radians(ang + 18))),
                                                              fmt(700 - ln * 0.5)),
                   fill=a.lin([(0, "#8ee07a"), (1, "#3aa84a")]), sw=3))
    a.add(path("M452 700 H524 L514 776 H462 Z", fill=a.lin([(0, "#ff9a6a"), (1, "#e0643a")]), sw=3.5))
    a.add(path("M456 716 H520", stroke="#ffffff", sw=4, opacity=0.5))
    for x, y in ((220, 380), (390, 60), (300, 520)):
        a.add(path(rounded_star(x, y, 14, 6, 4), fill="#ffffff", stroke="none", sw=0, opacity=0.7))
    save_picture(a, "changj1", "full-screen examination room for the 320x480 box, fill-scaled; the patient stands in the middle; the decoration stays in the part every screen shape from 3:4 to 20:9 shows (also the result backdrop)")


def build_endoscope():
    # Tip = bottom-right corner (the anchor).  Home tip x is 64 and the drag
    # clamp is 0.2..0.98 of the width, so the width must stay below 320 and
    # above ~200 for the tip to reach the ear marker at x 211.5.
    a = Art(230, 80)
    # cable coming in from the left
    cable = "M0 40 Q60 10 120 60 Q170 100 216 74"
    a.add(path(cable, stroke=OUT, sw=16))
    a.add(path(cable, stroke="#5a6470", sw=10))
    a.add(path(cable, stroke="#8a96a4", sw=3))
    # handle: one smooth body tapering into the probe, a single soft grip
    # sleeve and one light, so it reads at a glance
    body = a.lin([(0, "#ffffff"), (0.55, "#e4ebf2"), (1, "#b4c0cc")])
    turn = "rotate(8 280 72)"
    a.add(path("M214 52 Q214 44 232 44 H330 Q356 48 368 72 Q356 96 330 100 H232 Q214 100 214 92 Z",
               fill=body, sw=4, transform=turn))
    a.add(path("M250 44 H300 V100 H250 Z", fill=a.lin([(0, "#6cc0ff"), (1, "#2a86d8")]), sw=3, transform=turn))
    a.add(path("M256 52 H294", stroke="#ffffff", sw=4, opacity=0.45, transform=turn))
    a.add(circle(330, 66, 7, fill="#7ce37a", sw=3, transform=turn))
    a.add(gloss(236, 58, 12, 4, 0.7))
    # insertion probe down to the tip in the bottom-right corner
    probe = "M362 98 Q404 106 444 148"
    a.add(path(probe, stroke=OUT, sw=14))
    a.add(path(probe, stroke="#d4dde6", sw=8))
    a.add(path(probe, stroke="#ffffff", sw=2.5, opacity=0.8))
    a.add(circle(449, 151, 10, fill="#fff48a", sw=3))
    a.add(circle(449, 151, 4, fill="#ffffff", stroke="none", sw=0))
    save_picture(a, "xianweijin", "endoscope held by its tip in the bottom-right corner; the drag limits are 0.2 and 0.98 of its width and it rests with the tip at x=64, so 230 wide keeps the rest spot inside the limits and lets the tip reach the ear marker")


def build_tip():
    a = Art(40, 40)
    c = 40
    a.add(circle(c, c, 36, fill="#ffffff", stroke="none", sw=0, opacity=0.35))
    a.add(circle(c, c, 33, fill="none", stroke=OUT, sw=8))
    a.add(circle(c, c, 33, fill="none", stroke="#ff4a5a", sw=4.5))
    a.add(circle(c, c, 20, fill="none", stroke=OUT, sw=7))
    a.add(circle(c, c, 20, fill="none", stroke="#ffffff", sw=3.5))
    a.add(circle(c, c, 8, fill="#ff4a5a", sw=3))
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        a.add(path("M%d %d L%d %d" % (c + dx * 26, c + dy * 26, c + dx * 38, c + dy * 38), stroke=OUT, sw=5))
    save_picture(a, "tip", "pulsing target on the ear; 40 points makes a fair catch area between its 0.9 and 1.1 pulse scales")


def build_help12():
    a = hints.help_picture(hints.icon_endoscope, hints.icon_ear, "left")
    save_picture(a, "help_12", "endoscope hint shown just below the top strip at the left edge; 120x80 like the other hint bubbles")


def build():
    build_changj1()
    build_endoscope()
    build_tip()
    build_help12()
