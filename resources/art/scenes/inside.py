"""Inside-view pictures: ear canal frames, view mask, lens, joystick, tools, bugs, scars."""
import math
from .shapes import (Art, OUT, circle, ellipse, rect, path, group, gloss, rounded_star, round_button,
                    save_picture, fmt, poly)
from . import hints

# Lens: 280 points across, window radius 125 points.  The lens centre moves
# (joystick) between x 142.5..177.5 and y 142.5..290 in the 320x480 box.
LENS_PT = 280
HOLE_PT = 128          # mask window radius, hidden under the lens rim
MASK_W_PT, MASK_H_PT = 540, 1240


def canal(name, flesh_out, flesh_mid, flesh_in, drum, why):
    a = Art(320, 480)
    w, h = a.w, a.h
    cx, cy = 320, 460
    g = a.rad([(0, drum), (0.16, flesh_in), (0.55, flesh_mid), (1, flesh_out)], cx=0.5, cy=cy / h, r=0.75)
    a.add(rect(0, 0, w, h, fill=g, stroke="none", sw=0))
    # folds of the canal
    for i in range(9):
        ang = i * 40 + 10
        r1, r2 = 160, 420
        x1, y1 = cx + r1 * math.cos(math.radians(ang)), cy + r1 * math.sin(math.radians(ang))
        x2, y2 = cx + r2 * math.cos(math.radians(ang + 14)), cy + r2 * math.sin(math.radians(ang + 14))
        mx, my = cx + 300 * math.cos(math.radians(ang - 6)), cy + 300 * math.sin(math.radians(ang - 6))
        a.add(path("M%s %s Q%s %s %s %s" % (fmt(x1), fmt(y1), fmt(mx), fmt(my), fmt(x2), fmt(y2)),
                   stroke="#ffffff", sw=10, opacity=0.16))
        a.add(path("M%s %s Q%s %s %s %s" % (fmt(x1 + 6), fmt(y1 + 6), fmt(mx + 6), fmt(my + 6), fmt(x2 + 6), fmt(y2 + 6)),
                   stroke="#7a2a3a", sw=4, opacity=0.12))
    for r, op in ((120, 0.25), (200, 0.12), (300, 0.1)):
        a.add(ellipse(cx, cy, r, r * 0.92, fill="none", stroke="#ffffff", sw=6, opacity=op))
    # the eardrum, pearly and shiny
    a.add(ellipse(cx, cy, 62, 56, fill=a.rad([(0, "#ffffff"), (1, drum)], cx=0.4, cy=0.35, r=0.7), stroke="#b06a7a", sw=3,
                  opacity=0.9))
    a.add(path("M%d %d q18 -20 40 -8" % (cx - 30, cy - 18), stroke="#ffffff", sw=6, opacity=0.8))
    # little hairs near the edge and a few specks
    for i in range(26):
        ang = math.radians(i * 360 / 26 + 7)
        r = 380 + (i % 3) * 40
        x, y = cx + r * math.cos(ang), cy + r * math.sin(ang) * 1.1
        dx, dy = -math.cos(ang) * 22, -math.sin(ang) * 22
        a.add(path("M%s %s q%s %s %s %s" % (fmt(x), fmt(y), fmt(dx * 0.3 + 6), fmt(dy * 0.3 - 6), fmt(dx), fmt(dy)),
                   stroke="#6a3a3a", sw=2.5, opacity=0.5))
    for i in range(14):
        ang = math.radians(i * 360 / 14 + 20)
        r = 230 + (i * 37) % 140
        x, y = cx + r * math.cos(ang), cy + r * math.sin(ang)
        a.add(ellipse(x, y, 9 + i % 3 * 3, 6 + i % 2 * 3, fill="#ffe2a0", stroke="none", sw=0, opacity=0.45))
    a.add(rect(0, 0, w, h, fill=a.rad([(0, "#000000", 0), (0.6, "#000000", 0), (1, "#3a0a18", 0.45)], cx=0.5, cy=cy / h, r=0.8),
               stroke="none", sw=0))
    save_picture(a, name, "inside of the ear seen through the scope, full-screen for the 320x480 box and fill-scaled; the canal centre sits at (160,250) where the bugs circle; " + why)


def build_canals():
    canal("xwj", "#e4828a", "#f4a8a8", "#d86a7a", "#f6dce0", "frame of boy 1, the girl, the old man and boy 2")
    canal("xwj2", "#b89ac8", "#dcc8ea", "#b07ab8", "#f2ecf8", "the vampire boy's paler ear")
    canal("xwj1", "#8cba78", "#b4d89c", "#7aa86a", "#e8f4dc", "the zombie boy's green ear")


def build_mask():
    a = Art(MASK_W_PT, MASK_H_PT)
    w, h = a.w, a.h
    cx, cy, r = w / 2, h / 2, HOLE_PT * 2
    d = "M0 0 H%d V%d H0 Z M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 -%s 0 Z" % (
        w, h, fmt(cx - r), fmt(cy), r, r, 2 * r, r, r, 2 * r)
    shade = a.rad([(0, "#3a2c3c"), (0.25, "#2a1f2c"), (1, "#1c141e")], cx=0.5, cy=0.5, r=0.6, units=None)
    a.add(path(d, fill=shade, stroke="none", sw=0, fill_rule="evenodd"))
    # the scope's dark housing: a soft glow round the window, brushed rings
    # and a ring of screws just outside the lens rim, so it reads as metal
    a.add(circle(cx, cy, r + 70, fill="none", stroke="#6a5a8a", sw=60, opacity=0.18))
    for rr, op in ((r + 40, 0.14), (r + 90, 0.1), (r + 160, 0.07), (r + 260, 0.05), (r + 400, 0.04)):
        a.add(circle(cx, cy, rr, fill="none", stroke="#ffffff", sw=6, opacity=op))
    for i in range(48):
        ang = math.radians(i * 7.5)
        a.add(path("M%s %s L%s %s" % (fmt(cx + (r + 110) * math.cos(ang)), fmt(cy + (r + 110) * math.sin(ang)),
                                      fmt(cx + (r + 230) * math.cos(ang)), fmt(cy + (r + 230) * math.sin(ang))),
                   stroke="#ffffff", sw=2, opacity=0.05))
    for i in range(12):
        ang = math.radians(i * 30 + 15)
        sx, sy = cx + (r + 52) * math.cos(ang), cy + (r + 52) * math.sin(ang)
        a.add(circle(sx, sy, 9, fill="#5a4e66", stroke="#140e16", sw=2.5))
        a.add(path("M%s %s L%s %s" % (fmt(sx - 5), fmt(sy), fmt(sx + 5), fmt(sy)), stroke="#140e16", sw=2))
        a.add(circle(sx - 3, sy - 3, 2.5, fill="#ffffff", stroke="none", sw=0, opacity=0.35))
    save_picture(a, "kuijing2", "opaque view mask with a round window of radius 128 at its centre (under the lens rim); the lens centre ranges over x 142.5..177.5 and y 142.5..290, so 540x1240 covers every screen from 1:1 to 9:21 around it")


def build_lens():
    a = Art(LENS_PT, LENS_PT)
    c = a.w / 2
    r_in, r_out = 250, 276
    a.add(circle(c, c, r_in, fill=a.rad([(0, "#000000", 0), (0.82, "#000000", 0), (1, "#1a0a10", 0.55)]), stroke="none", sw=0))
    metal = a.lin([(0, "#f2f6fa"), (0.5, "#a8b4c2"), (1, "#6a7686")], 0, 0, 1, 1)
    ring = "M%s %s a%d %d 0 1 0 %d 0 a%d %d 0 1 0 -%d 0 Z M%s %s a%d %d 0 1 0 %d 0 a%d %d 0 1 0 -%d 0 Z" % (
        fmt(c - r_out), fmt(c), r_out, r_out, 2 * r_out, r_out, r_out, 2 * r_out,
        fmt(c - r_in), fmt(c), r_in, r_in, 2 * r_in, r_in, r_in, 2 * r_in)
    a.add(path(ring, fill=metal, stroke=OUT, sw=4, fill_rule="evenodd"))
    a.add(circle(c, c, (r_in + r_out) / 2, fill="none", stroke="#ffffff", sw=2, opacity=0.6))
    for k in range(8):
        ang = math.radians(k * 45 + 22.5)
        x, y = c + 263 * math.cos(ang), c + 263 * math.sin(ang)
        a.add(circle(x, y, 6, fill="#d8e0e8", sw=2))
        a.add(path("M%s %s l6 0" % (fmt(x - 3), fmt(y)), sw=1.5))
    # glass glare
    a.add(path("M%s %s A200 200 0 0 1 %s %s" % (fmt(c - 180), fmt(c - 40), fmt(c - 40), fmt(c - 180)),
               stroke="#ffffff", sw=16, opacity=0.28))
    a.add(circle(c - 150, c - 150, 10, fill="#ffffff", stroke="none", sw=0, opacity=0.45))
    a.add(path("M%s %s A210 210 0 0 0 %s %s" % (fmt(c + 200), fmt(c + 60), fmt(c + 60), fmt(c + 200)),
               stroke="#ffffff", sw=6, opacity=0.15))
    save_picture(a, "jingtou2", "scope lens rim over the view, 280 points so its 125-point window shows most of the 120-point ring where things lie; the joystick moves it within 2.5 points of the sides")


def build_joystick():
    a = Art(90, 90)
    c = 90
    a.add(circle(c, c + 4, 86, fill="#000000", stroke="none", sw=0, opacity=0.2))
    a.add(circle(c, c, 84, fill=a.lin([(0, "#7a8aa0"), (1, "#46526a")]), sw=4))
    a.add(circle(c, c, 70, fill=a.rad([(0, "#2a3244"), (1, "#3e4a60")]), stroke="#ffffff", sw=2, opacity=1))
    for k in range(4):
        ang = k * 90
        a.add(group(path("M-12 0 L0 -16 L12 0 Z", fill="#ffe14d", sw=2.5),
                    transform="rotate(%d %d %d) translate(%d %d)" % (ang, c, c, c, c - 58)))
    save_picture(a, "anjian2", "joystick base pinned to the top-right; 90 points with a 40-point knob leaves the knob a 22.5-point travel circle")
    a = Art(40, 40)
    c = 40
    a.add(circle(c, c + 3, 36, fill="#000000", stroke="none", sw=0, opacity=0.25))
    a.add(circle(c, c, 35, fill=a.rad([(0, "#ff9aa8"), (0.5, "#ff4a5a"), (1, "#c0202e")], cx=0.38, cy=0.32, r=0.7), sw=4))
    a.add(gloss(c - 10, c - 14, 12, 7, 0.6))
    save_picture(a, "anjian1", "joystick knob at the centre of the base; 40 points is easy to grab")


def build_back():
    for name, pressed in (("back_1", False), ("back_2", True)):
        a = Art(50, 50)
        c = 50
        a.add(*round_button(a, c, c, 44, "#8fd8ff" if not pressed else "#5ab8f0", "#2f8ee0", pressed=pressed))
        a.add(path("M%d %d l-20 -20 l20 -20 v12 h20 v16 h-20 Z" % (c - 2, c + 20), fill="#ffffff", sw=3,
                   transform="translate(0 0)"))
        save_picture(a, name, "back button at the left edge, level with the joystick; 50 points (%s)" % ("pressed" if pressed else "normal"))


def build_helps():
    for name, left, right, why in (("help_14", hints.icon_lamp, hints.icon_bug, "lamp hint: burn the bugs"),
                                   ("help_15", hints.icon_tube, hints.icon_stone, "suction hint: suck up the bits"),
                                   ("help_16", hints.icon_ointment, hints.icon_scar, "ointment hint: heal the scars"),
                                   ("help_17", hints.icon_spray, hints.icon_bug, "insecticide hint: spray the bugs")):
        a = hints.help_picture(left, right, "right")
        save_picture(a, name, why + "; shown in the joystick's top-right corner while the tool is held, 120x80 like the other hint bubbles")


# ---------------------------------------------------------------- bugs
# A bug walks along its picture's downward axis, so its head is at the bottom.

def beetle(frame):
    """A beetle in a tripod walk: front-left, middle-right and back-left legs
    step together while the other three push back; the feelers wave in turn.
    The three frames run stance, mid-step, swap, so each frame differs."""
    a = Art(36, 40)
    cx = 36
    phase = (1, 0, -1)[frame]
    # hind legs (near the tail, at the top) fan back, front legs reach forward
    for i, (y, fan) in enumerate(((22, -8), (36, 2), (50, 10))):
        for s in (-1, 1):
            tripod = 1 if (i % 2 == 0) == (s < 0) else -1
            k = 8 * phase * tripod
            hip = (cx + s * 14, y)
            knee = (cx + s * 25, y - 3 + fan * 0.4 + k * 0.45)
            foot = (cx + s * 31, y + 3 + fan + k)
            a.add(path("M%d %d L%.1f %.1f L%.1f %.1f" % (hip + knee + foot), sw=4))
            a.add(circle(foot[0], foot[1], 2.6, fill=OUT, stroke="none", sw=0))
    body = a.rad([(0, "#d6a0ff"), (1, "#8a4ad8")], cx=0.4, cy=0.35, r=0.7)
    a.add(ellipse(cx, 32, 21, 25, fill=body, sw=3.5))
    a.add(path("M%d 9 V56" % cx, sw=2.5))
    for x, y in ((-10, 22), (10, 28), (-8, 40), (11, 44)):
        a.add(circle(cx + x, y, 4, fill="#ffe14d", stroke="none", sw=0))
    # feelers: one spread wide while the other reaches forward, then swapped
    wide, mid, fwd = (17, 71), (13, 74), (8, 76)
    for s in (-1, 1):
        dx, ty = mid if phase == 0 else wide if (phase > 0) == (s < 0) else fwd
        tx = cx + s * dx
        a.add(path("M%d 66 Q%.1f %.1f %.1f %.1f" % (cx + s * 5, cx + s * 7, ty - 2, tx, ty), sw=2.5))
        a.add(circle(tx, ty, 2.4, fill=OUT, stroke="none", sw=0))
    a.add(circle(cx, 58, 12, fill="#6a3ab8", sw=3.5))
    a.add(circle(cx - 5, 60, 4.5, fill="#ffffff", sw=1.5))
    a.add(circle(cx + 5, 60, 4.5, fill="#ffffff", sw=1.5))
    a.add(circle(cx - 5, 62, 2, fill=OUT, stroke="none", sw=0))
    a.add(circle(cx + 5, 62, 2, fill=OUT, stroke="none", sw=0))
    a.add(gloss(cx - 8, 18, 7, 4, 0.5))
    save_picture(a, "chongzi%d" % (frame + 1), "crawling bug, animation frame %d of 3 (legs and feelers move); head at the bottom because it walks along its picture's downward axis; 36x40 fits four bugs on the 15..110 point circles" % (frame + 1))


def caterpillar(frame):
    a = Art(40, 48)
    cx = 40
    stretch = (0, 4)[frame]
    ys = [[18, 38, 58], [15, 37, 59]][frame]
    for i, y in enumerate(ys):
        r = 14 - (0 if i else 2)
        a.add(path("M%d %d h-8 M%d %d h8" % (cx - r, y + 4, cx + r, y + 4), sw=3.5))
        a.add(circle(cx, y, r, fill=a.rad([(0, "#b8f07a"), (1, "#5ab02a")], cx=0.4, cy=0.35, r=0.7), sw=3.5))
        a.add(circle(cx + 4, y - 4, 3, fill="#ffffff", stroke="none", sw=0, opacity=0.6))
    hy = (76, 80)[frame]
    a.add(circle(cx, hy, 15, fill="#ffb84d", sw=3.5))
    a.add(circle(cx - 6, hy + 2, 4.5, fill="#ffffff", sw=1.5))
    a.add(circle(cx + 6, hy + 2, 4.5, fill="#ffffff", sw=1.5))
    a.add(circle(cx - 6, hy + 4, 2, fill=OUT, stroke="none", sw=0))
    a.add(circle(cx + 6, hy + 4, 2, fill=OUT, stroke="none", sw=0))
    a.add(path("M%d %d q4 3 8 0" % (cx - 4, hy + 9), sw=2))
    a.add(path("M%d %d l-4 8 M%d %d l4 8" % (cx - 8, hy + 12, cx + 8, hy + 12), sw=2.5))
    save_picture(a, "manchong" if frame == 0 else "manchong1", "slow bug, animation frame %d of 2 (the body squeezes and stretches); head at the bottom, the way it walks; 40x48" % (frame + 1))


def build_scars():
    a = Art(50, 26)
    a.add(path("M10 30 Q50 14 90 24", stroke=OUT, sw=12))
    a.add(path("M10 30 Q50 14 90 24", stroke="#e86a82", sw=7))
    a.add(path("M14 28 Q50 14 86 24", stroke="#ffb0c0", sw=2, opacity=0.8))
    for x in (28, 48, 68):
        a.add(path("M%d 12 L%d 38" % (x, x + 2), stroke=OUT, sw=3))
    save_picture(a, "bh1", "stitched scar lying on the 85..120 point ring, turned along its radius; 50x26")
    a = Art(50, 26)
    a.add(path("M10 26 Q22 10 34 24 Q46 40 58 24 Q70 8 90 22", stroke=OUT, sw=13))
    a.add(path("M10 26 Q22 10 34 24 Q46 40 58 24 Q70 8 90 22", stroke="#d84a6a", sw=8))
    a.add(path("M12 24 Q22 12 34 22 M58 22 Q70 10 86 20", stroke="#ff9ab0", sw=2.5))
    save_picture(a, "bh2", "red scratch, the second scar picture; same 50x26 size as the stitched scar")


def build_blob():
    a = Art(44, 36)
    cx = 44
    blob = "M10 56 Q4 36 22 32 Q20 12 40 14 Q48 0 60 12 Q80 12 74 32 Q86 40 78 58 Q44 68 10 56 Z"
    a.add(path(blob, fill=a.rad([(0, "#ffffff"), (1, "#ffc8dc")], cx=0.4, cy=0.35, r=0.7), sw=3.5))
    a.add(path("M30 30 Q40 22 52 28", stroke="#ffffff", sw=5))
    a.add(path(rounded_star(70, 16, 10, 4, 4), fill="#ffe14d", sw=2))
    save_picture(a, "yao3", "ointment dab that grows on a scar; its size is also the area where the tube's nozzle counts as on the scar, 44x36")


# ---------------------------------------------------------------- tools

def build_lamp():
    # anchor (0.615, 1): held from below, the head at the top edge
    a = Art(64, 240)
    w, h = a.w, a.h
    body = a.lin([(0, "#9a8af0"), (0.5, "#7a6ae0"), (1, "#4a3ab0")], 0, 0, 1, 0)
    a.add(rect(24, 70, 80, h - 72, rx=30, fill=body, sw=4))
    for y in range(200, h - 40, 26):
        a.add(path("M30 %d H98" % y, stroke="#5a4ac0", sw=3))
    a.add(rect(96, 120, 20, 46, rx=8, fill="#ff5a6a", sw=3))
    a.add(gloss(50, 200, 8, 60, 0.35))
    head = a.lin([(0, "#f4f8fc"), (0.6, "#c8d2dc"), (1, "#96a2b0")], 0, 0, 1, 0)
    a.add(path("M14 10 H114 Q120 10 118 18 L106 80 H22 L10 18 Q8 10 14 10 Z", fill=head, sw=4))
    a.add(ellipse(64, 14, 34, 8, fill="#ff6a8a", sw=3))
    a.add(ellipse(58, 12, 10, 3, fill="#ffffff", stroke="none", sw=0, opacity=0.8))
    save_picture(a, "ziwaideng2", "laser lamp held from below the screen by its top edge (anchor 0.615,1); it rests with 15% showing and lifts to 93% of its 240-point height, which with the beam reaches the whole bug circle")


def build_beam():
    # anchor (0.5, 0) at the lamp head; the burning point is at 82.2% of its height
    a = Art(40, 190)
    w, h = a.w, a.h
    cx = w / 2
    tip_y = h * (1 - 0.822)
    a.add(path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(cx - 10), fmt(h), fmt(cx - 5), fmt(tip_y), fmt(cx + 5), fmt(tip_y),
                                                fmt(cx + 10), fmt(h)),
               fill=a.lin([(0, "#ff3a6a", 0.85), (1, "#ff5a8a", 0.55)]), stroke="none", sw=0))
    a.add(path("M%s %s L%s %s" % (fmt(cx), fmt(h), fmt(cx), fmt(tip_y)), stroke="#ffffff", sw=4, opacity=0.9))
    a.add(circle(cx, tip_y, 36, fill=a.rad([(0, "#ffffff"), (0.3, "#fff08a", 0.9), (1, "#ff5a8a", 0)]), stroke="none", sw=0))
    a.add(path(rounded_star(cx, tip_y, 22, 8, 4), fill="#ffffff", stroke="#ff7a9a", sw=2))
    a.add(path("M%s %s L%s 0" % (fmt(cx), fmt(tip_y - 20), fmt(cx)), stroke="#ff8aaa", sw=3, opacity=0.3))
    save_picture(a, "ziwaideng2_1", "laser beam drawn up from the lamp head (anchor 0.5,0); its burning spot is at 82.2% of the height and its 40-point width is the width of the burn area")


def build_tube():
    # anchor (1, 0.945): the mouth at the right edge, 5.5% below the top
    a = Art(70, 420)
    w, h = a.w, a.h
    mouth_y = h * 0.055
    pipe_x = 40
    hose = "M%d %d V%d Q%d %d %d %s H%d" % (pipe_x, h, mouth_y + 40, pipe_x, mouth_y, pipe_x + 40, fmt(mouth_y), w - 30)
    a.add(path(hose, stroke=OUT, sw=30))
    a.add(path(hose, stroke="#7fd0f0", sw=23))
    a.add(path("M%d %d V%d" % (pipe_x - 5, h, mouth_y + 50), stroke="#ffffff", sw=5, opacity=0.6))
    for y in range(int(mouth_y) + 120, h, 22):
        a.add(path("M%d %d H%d" % (pipe_x - 11, y, pipe_x + 11), stroke="#4aa8d0", sw=3))
    # grip half way down
    a.add(rect(pipe_x - 22, 300, 44, 150, rx=18, fill=a.lin([(0, "#ffb04d"), (1, "#ff7a2e")], 0, 0, 1, 0), sw=4))
    for y in range(316, 440, 20):
        a.add(path("M%d %d H%d" % (pipe_x - 16, y, pipe_x + 16), stroke="#d0601a", sw=3))
    # the nozzle
    a.add(rect(w - 50, mouth_y - 18, 50, 36, rx=8, fill=a.lin([(0, "#ffffff"), (1, "#c8d2dc")]), sw=4))
    a.add(ellipse(w - 6, mouth_y, 5, 14, fill="#3a2a3a", stroke="none", sw=0))
    a.add(rect(w - 64, mouth_y - 22, 16, 44, rx=4, fill="#3a9ee8", sw=3))
    save_picture(a, "xiguan1", "suction tube held from below by its mouth at the right edge (anchor 1,0.945); it rests with its top showing and lifts until the mouth is at 86% of its 420-point height, enough to reach bits 120 points above the view centre")


def build_ointment():
    # anchor (0.5, 1): the nozzle tip is the top centre
    a = Art(50, 150)
    w, h = a.w, a.h
    cx = w / 2
    a.add(path("M%d 0 L%d 0 L%d 26 L%d 26 Z" % (cx - 5, cx + 5, cx + 10, cx - 10), fill="#f4f8fc", sw=3))
    a.add(rect(cx - 18, 24, 36, 20, rx=4, fill="#4ac0ff", sw=3))
    body = a.lin([(0, "#ffffff"), (0.6, "#f2f4f8"), (1, "#c8ccd8")], 0, 0, 1, 0)
    a.add(path("M%d 44 Q%d 40 %d 40 H%d Q%d 40 %d 44 L%d %d H%d Z" % (cx - 34, cx - 34, cx - 24, cx + 24, cx + 34, cx + 34,
                                                                   cx + 40, h - 26, cx - 40), fill=body, sw=4))
    a.add(rect(cx - 42, h - 30, 84, 22, rx=4, fill="#d8dce6", sw=3.5))
    for x in range(-34, 40, 10):
        a.add(path("M%d %d V%d" % (cx + x, h - 28, h - 10), stroke="#a0a6b6", sw=2))
    a.add(rect(cx - 36, 90, 72, 90, rx=10, fill="#ff7aa0", sw=3))
    a.add(path("M%d 120 h10 v-10 h10 v10 h10 v10 h-10 v10 h-10 v-10 h-10 Z" % (cx - 15), fill="#ffffff", sw=2.5))
    a.add(gloss(cx - 18, 80, 5, 24, 0.5))
    save_picture(a, "yaogao2", "ointment tube held nozzle up, the nozzle tip at the top centre (its anchor and working point); rests with its top 36 points showing; 50x150")


def can(pressed):
    # anchor (0, 0.89): the spray nozzle is at the left edge, 11% below the top
    a = Art(72, 150)
    w, h = a.w, a.h
    ny = h * 0.11
    dip = 6 if pressed else 0
    body = a.lin([(0, "#8ae07a"), (0.55, "#4ac05a"), (1, "#2a8a3a")], 0, 0, 1, 0)
    a.add(rect(30, 64, 104, h - 70, rx=18, fill=body, sw=4))
    a.add(rect(26, 60, 112, 18, rx=8, fill="#d8dde4", sw=3.5))
    a.add(rect(26, h - 22, 112, 18, rx=8, fill="#d8dde4", sw=3.5))
    # label: a crossed-out bug
    a.add(circle(82, 150, 32, fill="#ffffff", sw=3))
    a.add(ellipse(82, 154, 12, 15, fill="#b06ae0", sw=2.5))
    a.add(circle(82, 136, 7, fill="#8a4ad8", sw=2.5))
    a.add(path("M60 128 L104 172", stroke="#ff3a4a", sw=6))
    a.add(gloss(48, 160, 6, 60, 0.4))
    # cap and nozzle
    a.add(path("M44 62 Q44 28 82 26 Q120 28 120 62 Z", fill="#ff5a6a", sw=3.5))
    a.add(rect(46, 14 + dip, 44, 26, rx=6, fill="#f4f8fc", sw=3.5))
    a.add(rect(2, ny - 7 + dip, 50, 14, rx=5, fill="#c8d2dc", sw=3))
    if pressed:
        for x, y, r in ((-2, ny - 10, 4), (-4, ny + 14, 3), (6, ny - 20, 3)):
            a.add(circle(x + 8, y, r, fill="#d8f6ff", stroke="#7fc4e0", sw=1.5))
    save_picture(a, "shachong2" if pressed else "shachong1",
                 "insecticide can held from below, spraying to the left from its nozzle at the left edge 11%% below the top (anchor 0,0.89); 72x150%s" % (
                     "; second animation frame with the button pressed" if pressed else ""))


def build():
    build_canals()
    build_mask()
    build_lens()
    build_joystick()
    build_back()
    build_helps()
    for f in range(3):
        beetle(f)
    caterpillar(0)
    caterpillar(1)
    build_scars()
    build_blob()
    build_lamp()
    build_beam()
    build_tube()
    build_ointment()
    can(False)
    can(True)
