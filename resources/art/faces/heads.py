"""The six head pictures: hair, face, ears, nose, neck and shoulders.

Eyes, brows and mouth are separate sprites laid over the head by the game,
so the head carries plain skin where they go. Everything the game lays on
the face (blemishes, patches, marks) lands on skin or hair as drawn here;
`python3 -m art previews` shows the assembled faces.
"""
import math

from .shapes import (INK, Pic, path, poly, line, ellipse, circle, group, superellipse, qcurve,
                    qpoints, num)
from . import layout as L
from .palette import PALETTE, CLOTHES
from ..patients import LOOK

CX = 320


def face_points(top=150, y0=500, hw=244, chin=786, n_top=2.4, p_jaw=3.1):
    return (superellipse(CX, y0, hw, y0 - top, n_top, 180, 360, 80)
            + superellipse(CX, y0, hw, chin - y0, p_jaw, 0, 180, 80)[1:])


def mirror_points(points):
    return [(2 * CX - x, y) for x, y in reversed(points)]


# ---------------------------------------------------------------- body



def shoulders(pic, p):
    light, dark = CLOTHES[p]
    cloth = pic.lin([(0, light), (1, dark)])
    d = ("M0 1000 L0 930 C8 880 90 856 200 846 C236 843 262 852 %d 868 C378 852 404 843 440 846 "
         "C550 856 632 880 640 930 L640 1000 Z" % CX)
    parts = [path(d, fill=cloth, sw=3.5)]
    if LOOK[p].get("striped_shirt"):
        clip = pic.clip(path(d, fill="#000", stroke=None, sw=0))
        stripes = [path("M0 %d L640 %d" % (y, y - 10), stroke="#ffffff", sw=12, opacity=0.55)
                   for y in range(900, 1010, 34)]
        parts.append(group(stripes, clip=clip))
    return parts


def neck(pic, p):
    skin = PALETTE[p]["skin"]
    fill = pic.lin([(0, skin[2]), (0.35, skin[1]), (1, skin[1])])
    d = "M262 730 L258 870 Q%d 905 382 870 L378 730 Z" % CX
    return [path(d, fill=fill, sw=3.5)]


def _collar_white_band(pic, light, dark):
    out = []
    out.append(path("M236 850 Q%d 920 404 850" % CX, fill="none", stroke="#ffffff", sw=16))
    out.append(path("M228 846 Q%d 930 412 846" % CX, fill="none", sw=3))
    out.append(path("M244 858 Q%d 912 396 858" % CX, fill="none", sw=3))
    return out


def _collar_round_with_button(pic, light, dark):
    out = []
    for sx in (-1, 1):
        d = "M%d 850 Q%d 850 %d 880 Q%d 930 %d 915 Q%d 885 %d 850 Z" % (
            CX + sx * 8, CX + sx * 40, CX + sx * 10, CX + sx * 60, CX + sx * 118,
            CX + sx * 130, CX + sx * 88)
        out.append(path(d, fill="#ffffff", sw=3))
    out.append(circle(CX, 900, 9, fill="#ff6fa0", sw=2.5))
    return out


def _collar_bow_tie(pic, light, dark):
    out = []
    for sx in (-1, 1):
        out.append(poly([(CX + sx * 62, 838), (CX + sx * 8, 882), (CX + sx * 78, 900)],
                        fill="#ffffff", sw=3))
    out.append(poly([(CX, 880), (CX - 42, 862), (CX - 42, 902)], fill="#e0414f", sw=3))
    out.append(poly([(CX, 880), (CX + 42, 862), (CX + 42, 902)], fill="#e0414f", sw=3))
    out.append(ellipse(CX, 880, 11, 10, fill="#c92f3f", sw=3))
    out.append(path("M248 900 L268 1000 M392 900 L372 1000", stroke=dark, sw=6))
    for y in (950, 985):
        out.append(circle(CX, y, 6, fill="#f5e3b5", sw=2.5))
    return out


def _collar_crew_neck(pic, light, dark):
    out = []
    out.append(path("M240 850 Q%d 915 400 850" % CX, fill="none", stroke=dark, sw=14))
    out.append(path("M232 846 Q%d 925 408 846" % CX, fill="none", sw=3))
    return out


def _collar_jewel(pic, light, dark):
    out = []
    out.append(poly([(262, 850), (CX, 905), (378, 850), (390, 880), (CX, 940), (250, 880)],
                    fill="#ffffff", sw=3))
    out.append(ellipse(CX, 918, 14, 12, fill="#e0334a", sw=3))
    out.append(ellipse(CX - 4, 914, 5, 4, fill="#ffffff", stroke=None, sw=0, opacity=0.8))
    return out


def _collar_torn(pic, light, dark):
    out = []
    out.append(path("M238 850 L262 884 L280 866 L300 896 L320 872 L340 900 L360 866 L378 886 L402 850",
                    fill="none", stroke=dark, sw=8))
    out.append(path("M230 846 L262 890 L280 872 L300 902 L320 878 L340 906 L360 872 L378 892 L410 846",
                    fill="none", sw=3))
    out.append(path("M470 930 l40 -6 l4 34 l-40 6 Z", fill="#c9a46a", sw=3))
    out.append(path("M478 936 l8 8 M492 934 l8 8 M480 952 l10 -6", stroke=INK, sw=2.5))
    out.append(path("M120 960 l14 -22 l10 18 l12 -16", fill="none", sw=3))
    return out

# The necklines, by the style name patients.json gives (look.collar).
COLLARS = {"white_band": _collar_white_band, "round_with_button": _collar_round_with_button,
           "bow_tie": _collar_bow_tie, "crew_neck": _collar_crew_neck, "jewel": _collar_jewel, "torn": _collar_torn}


def collar(pic, p):
    """The neckline drawn over the neck's lower end."""
    light, dark = CLOTHES[p]
    return COLLARS[LOOK[p]["collar"]](pic, light, dark)


def vampire_cape(pic, p):
    outer = pic.lin([(0, "#3a2f55"), (1, "#17121f")])
    inner = pic.lin([(0, "#ff5a6a"), (1, "#a3182c")])
    parts = []
    for sx in (-1, 1):
        def X(v):
            return CX + sx * v
        back = [(X(70), 1000), (X(320), 1000), (X(320), 650), (X(300), 560), (X(250), 700),
                (X(170), 820), (X(90), 880)]
        lining = [(X(90), 880), (X(170), 820), (X(250), 700), (X(300), 560), (X(270), 720),
                  (X(200), 850), (X(110), 900)]
        parts.append(poly(back, fill=outer, sw=3.5))
        parts.append(poly(lining, fill=inner, sw=3))
    return parts


# ---------------------------------------------------------------- ears

# Ears (look.ears) differ from the common round ones when they are bigger
# (size: x radius, y radius, centre height), pointed, or carry a plaster on
# one side (plaster: 1 = the right).


def ears(pic, p):
    skin = PALETTE[p]["skin"]
    fill = pic.rad([(0, skin[1]), (1, skin[2])], cx=0.6, cy=0.5, r=0.6)
    inner = skin[2]
    parts = []
    style = LOOK[p].get("ears", {})
    rx, ry, cy = style.get("size", (42, 66, 532))
    for side in (-1, 1):
        ex = CX + side * 236
        if style.get("pointed"):  # pointed elf ears
            d = ("M%s 470 C%s 455 %s 410 %s 378 C%s 460 %s 560 %s 600 C%s 614 %s 604 %s 590 Z" % (
                num(ex - side * 2), num(ex + side * 36), num(ex + side * 66), num(ex + side * 78),
                num(ex + side * 62), num(ex + side * 58), num(ex + side * 30), num(ex + side * 10),
                num(ex - side * 4), num(ex - side * 6)))
            parts.append(path(d, fill=fill, sw=3.5))
            parts.append(path("M%s 480 Q%s 440 %s 420 Q%s 520 %s 575" % (
                num(ex + side * 10), num(ex + side * 45), num(ex + side * 68), num(ex + side * 52),
                num(ex + side * 16)), fill="none", stroke=inner, sw=7))
            continue
        parts.append(ellipse(ex + side * 18, cy, rx, ry, fill=fill, sw=3.5))
        parts.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (
            num(ex + side * 4), num(cy - ry * 0.55), num(ex + side * 46), num(cy - ry * 0.7),
            num(ex + side * 42), num(cy), num(ex + side * 38), num(cy + ry * 0.55),
            num(ex + side * 8), num(cy + ry * 0.5)), fill="none", stroke=inner, sw=7))
        parts.append(path("M%s %s q%s 6 %s 26" % (num(ex + side * 14), num(cy - 14),
                                                 num(side * 12), num(side * 4)), sw=3))
        if style.get("plaster") == side:  # a sticking plaster on one ear
            parts.append(group([path("M-18 -8 L18 -8 L18 8 L-18 8 Z", fill="#f3d2a2", sw=3),
                                path("M-4 -4 l0 8 M4 -4 l0 8", stroke="#c9a46a", sw=2.5)],
                               transform="translate(%s %s) rotate(-60)" % (num(ex + 40), num(cy - 30))))
    return parts


# ---------------------------------------------------------------- face

# Face outlines that differ from the common one (the old man's is taller,
# from his bald crown). Every face is widest low and full at the jaw, round
# like the selection cards' faces rather than egg-shaped.
# look.face_shape: face_points() arguments for a face unlike the common one;
# look.cheek_opacity: the blush's strength, null for none.


def face(pic, p):
    skin = PALETTE[p]["skin"]
    fill = pic.rad([(0, skin[0]), (0.6, skin[1]), (1, skin[2])], cx=0.5, cy=0.42, r=0.62)
    return [poly(face_points(**LOOK[p].get("face_shape", {})), fill=fill, sw=3.5)]


def cheeks(pic, p):
    col = PALETTE[p]["cheek"]
    op = LOOK[p]["cheek_opacity"]
    if op is None:
        return []
    blur = pic.blur(8)
    return [group([ellipse(CX - 150, 612, 44, 24, fill=col, stroke=None, sw=0),
                   ellipse(CX + 150, 612, 44, 24, fill=col, stroke=None, sw=0)],
                  opacity=op, filt=blur)]


def _round_nose(pic, cx, cy, skin, shine):
    fill = pic.rad([(0, "#ffd2b8"), (1, "#eea58a")], cx=0.4, cy=0.35, r=0.7)
    return [ellipse(cx, cy + 2, 34, 28, fill=fill, sw=3.5),
            ellipse(cx - 10, cy - 8, 9, 6, fill="#ffffff", stroke=None, sw=0, opacity=0.6)]


def _hooked_nose(pic, cx, cy, skin, shine):
    return [path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (
        num(cx - 6), num(cy - 24), num(cx + 4), num(cy + 6), num(cx + 14), num(cy + 14),
        num(cx), num(cy + 22), num(cx - 14), num(cy + 14)), fill="none", sw=3.5)]


def _button_nose(pic, cx, cy, skin, shine):
    shade = ellipse(cx, cy + 2, 26, 20, fill=skin[2], stroke=None, sw=0, opacity=0.45)
    arc = path(qcurve((cx - 22, cy + 6), (cx, cy + 18), (cx + 22, cy + 6)), sw=3.5)
    parts = [shade, arc,
             ellipse(cx - 9, cy + 9, 4, 3, fill=INK, stroke=None, sw=0, opacity=0.7),
             ellipse(cx + 9, cy + 9, 4, 3, fill=INK, stroke=None, sw=0, opacity=0.7)]
    if shine:
        parts.append(ellipse(cx - 6, cy - 4, 7, 5, fill="#ffffff", stroke=None, sw=0, opacity=0.5))
    return parts


# The noses, by look.nose; look.nose_shine says whether it shines.
NOSES = {"button": _button_nose, "round": _round_nose, "hooked": _hooked_nose}


def nose(pic, p):
    cx, cy = L.nose_centre(p)
    draw, shine = NOSES[LOOK[p]["nose"]], LOOK[p]["nose_shine"]
    return draw(pic, cx, cy, PALETTE[p]["skin"], shine)


def chin_details(pic, p):
    out = [path(qcurve((CX - 26, 772), (CX, 780), (CX + 26, 772)), sw=3, opacity=0.35)]
    return out


# ---------------------------------------------------------------- hair

def _tri(a, start, step):
    f = ((a - start) / step) % 1.0
    return 1.0 - 2.0 * abs(f - 0.5)


def hair_shape(cx, cy, a, b, n, hairline, bump=None, steps=120, start=180):
    """Closed outline: the dome over the top from the left side to the right
    side, then the hairline (listed right to left) back."""
    dome = superellipse(cx, cy, a, b, n, start, 540 - start, steps, bump)
    return dome + hairline


def sideburn(x_out, y_top, x_tip, y_tip, x_in, right):
    """Tapered side lock from the dome's end down to a tip and back up the
    face edge; listed in hairline order (right side first, left side last)."""
    pts = qpoints((x_out, y_top), (x_out + 6 + (x_tip - x_out) * 0.25, (y_top + y_tip) / 2.0),
                  (x_tip, y_tip), 6)
    pts += qpoints((x_tip, y_tip), (x_in - 2, (y_top + y_tip) / 2.0 + 10), (x_in, y_top), 6)[1:]
    if right:
        return [(2 * CX - x, y) for x, y in pts]
    return list(reversed(pts))


def locks(x_right, x_left, count, notch_y, tip_y, sweep=10):
    """Rounded pointed locks of a fringe, right to left."""
    w = (x_right - x_left) / float(count)
    out = []
    for i in range(count):
        xa = x_right - i * w
        xb = xa - w
        tx = (xa + xb) / 2.0 - sweep
        out += qpoints((xa, notch_y), (xa - w * 0.12, (notch_y + tip_y) / 2.0 + 4), (tx, tip_y), 5)[:-1]
        out += qpoints((tx, tip_y), (xb + w * 0.25, (notch_y + tip_y) / 2.0 - 2), (xb, notch_y), 5)[:-1]
    out.append((x_left, notch_y))
    return out


def hair_fill(pic, p):
    light, base, dark = PALETTE[p]["hair"]
    return pic.rad([(0, light), (0.55, base), (1, dark)], cx=0.45, cy=0.25, r=0.8)


def fringe(points_right_to_left):
    return points_right_to_left


def hair_spiky(pic, p):
    def spikes(a):
        if 205 <= a <= 335:
            return 0.05 * _tri(a, 205, 16.25) ** 2.5
        return 0.0
    line_ = sideburn(62, 300, 84, 440, 98, True)
    line_ += [(528, 286)] + locks(516, 124, 6, 212, 266, sweep=16) + [(112, 286)]
    line_ += sideburn(62, 300, 84, 440, 98, False)
    pts = hair_shape(CX, 440, 272, 400, 2.7, line_, spikes, start=194)
    parts = [poly(pts, fill=hair_fill(pic, p), sw=3.5)]
    for x0, y0, x1, y1 in [(200, 90, 240, 170), (300, 60, 320, 160), (420, 80, 400, 170),
                           (150, 200, 180, 240), (470, 190, 490, 240)]:
        parts.append(path("M%d %d Q%d %d %d %d" % (x0, y0, (x0 + x1) // 2 + 14, (y0 + y1) // 2,
                                                   x1, y1), stroke="#5a3416", sw=3, opacity=0.5))
    parts.append(path("M230 80 Q300 50 380 70", stroke="#ffffff", sw=8, opacity=0.35))
    return parts


def long_hair_back(pic, p):
    light, base, dark = PALETTE[p]["hair"]
    fill = pic.lin([(0, base), (1, dark)])
    dome = superellipse(CX, 460, 296, 430, 2.4, 180, 360, 100)
    right = (qpoints((616, 470), (628, 650), (604, 790), 8)
             + qpoints((604, 790), (560, 840), (500, 812), 6)[1:]
             + qpoints((500, 812), (470, 770), (452, 700), 5)[1:])
    lower = right + mirror_points(right)
    return [poly(dome + lower, fill=fill, sw=3.5)]


def hair_bangs(pic, p):
    line_ = [(592, 450), (556, 452), (556, 380), (540, 300)]
    # rounded bangs: scallops between the temples
    xs = [540, 488, 436, 384, 332, 280, 228, 176, 124, 100]
    for i in range(len(xs) - 1):
        x0, x1 = xs[i], xs[i + 1]
        bottom = 264 if i not in (0, len(xs) - 2) else 290
        line_ += qpoints((x0, 228 if i else 300), ((x0 + x1) / 2.0, bottom), (x1, 228), 6)[1:]
    line_ += [(100, 300), (84, 380), (84, 452), (48, 450)]
    pts = hair_shape(CX, 450, 274, 414, 2.5, line_)
    parts = [poly(pts, fill=hair_fill(pic, p), sw=3.5),
             path("M200 84 Q300 48 400 70", stroke="#ffffff", sw=9, opacity=0.3)]
    # flower clip at the left side, clear of the scalp patches
    for k in range(5):
        a = math.radians(90 + 72 * k)
        parts.append(circle(92 + 15 * math.cos(a), 250 - 15 * math.sin(a), 12, fill="#ff7fb0", sw=3))
    parts.append(circle(92, 250, 9, fill="#ffe066", sw=3))
    return parts


def hair_bald_crown(pic, p):
    light, base, dark = PALETTE[p]["hair"]
    fill = pic.rad([(0, light), (1, base)])
    parts = []
    for sx in (-1, 1):
        blobs = [(80, 318, 26), (64, 352, 30), (56, 392, 30), (60, 432, 27), (78, 462, 22),
                 (92, 340, 20), (84, 420, 20)]
        outline = [circle(CX + sx * (CX - x), y, r + 3.5, fill=INK, stroke=None, sw=0)
                   for x, y, r in blobs]
        body = [circle(CX + sx * (CX - x), y, r, fill=fill, stroke=None, sw=0) for x, y, r in blobs]
        curls = [path("M%s %s q%s -10 %s 0" % (num(CX + sx * (CX - x) - 10), num(y + 6), num(10),
                                                num(20)), stroke="#b9b9c9", sw=2.5)
                 for x, y, r in blobs[1:4]]
        parts += outline + body + curls
    # shine on the bald crown, between the patches
    parts.append(ellipse(392, 52, 22, 10, rot=-15, fill="#ffffff", stroke=None, sw=0, opacity=0.6))
    parts.append(ellipse(420, 74, 7, 4, rot=-15, fill="#ffffff", stroke=None, sw=0, opacity=0.5))
    return parts


def hair_wavy(pic, p):
    def wavy(a):
        return 0.025 * math.sin(math.radians(a) * 14)
    line_ = sideburn(60, 300, 86, 436, 100, True)
    line_ += [(530, 284), (496, 246), (452, 244), (430, 226), (380, 236), (330, 228), (290, 236),
              (240, 232), (196, 248), (160, 270), (130, 262), (110, 290)]
    line_ += sideburn(60, 300, 86, 436, 100, False)
    pts = hair_shape(CX, 442, 270, 402, 2.6, line_, wavy, start=194)
    light, base, dark = PALETTE[p]["hair"]
    parts = [poly(pts, fill=hair_fill(pic, p), sw=3.5)]
    # the cowlick on top
    parts.append(path("M292 52 C276 14 336 -2 364 22 C350 18 336 20 330 30 C344 34 348 46 340 54 Z",
                      fill=light, sw=3.5))
    for x0, y0, x1, y1 in [(180, 110, 210, 200), (280, 70, 300, 150), (460, 110, 440, 190),
                           (400, 236, 470, 200), (250, 232, 320, 200), (140, 250, 200, 215)]:
        parts.append(path("M%d %d Q%d %d %d %d" % (x0, y0, (x0 + x1) // 2 + 12, (y0 + y1) // 2,
                                                   x1, y1), stroke="#b8561a", sw=3, opacity=0.55))
    return parts


def hair_slicked_back(pic, p):
    line_ = sideburn(58, 300, 80, 420, 94, True)
    line_ += [(504, 252), (440, 200), (380, 204), (346, 214), (320, 234), (294, 214), (260, 204),
              (200, 200), (136, 252)]
    line_ += sideburn(58, 300, 80, 420, 94, False)
    pts = hair_shape(CX, 440, 270, 404, 2.6, line_, start=194)
    light, base, dark = PALETTE[p]["hair"]
    parts = [poly(pts, fill=hair_fill(pic, p), sw=3.5)]
    # slicked-back strands sweeping from the widow's peak over the crown
    for x0, y0, x1, y1, bend, w in [(320, 226, 300, 60, -10, 4), (300, 206, 230, 70, -10, 4),
                                    (350, 206, 410, 70, -10, 4), (230, 204, 150, 130, -10, 4),
                                    (410, 204, 500, 140, -10, 4), (270, 204, 190, 96, -14, 3),
                                    (380, 206, 460, 100, 8, 3), (190, 220, 112, 190, -6, 3),
                                    (456, 222, 530, 196, 6, 3), (336, 212, 356, 52, 6, 3)]:
        parts.append(path("M%d %d Q%d %d %d %d" % (x0, y0, (x0 + x1) // 2 + bend, (y0 + y1) // 2,
                                                   x1, y1), stroke=light, sw=w, opacity=0.75))
    # one soft crescent of shine over the crown, following its curve, with a
    # brighter core and a glint: slicked hair shines in one band, not in teeth
    parts.append(path("M186 132 Q300 30 454 128 Q440 112 424 104 Q300 52 204 112 Q194 120 186 132 Z",
                      fill="#ffffff", stroke="none", sw=0, opacity=0.22))
    parts.append(path("M228 104 Q310 58 404 96 Q396 88 386 84 Q310 60 240 94 Z",
                      fill="#ffffff", stroke="none", sw=0, opacity=0.4))
    parts.append(ellipse(300, 72, 14, 5, rot=-6, fill="#ffffff", stroke="none", sw=0, opacity=0.75))
    parts.append(path("M150 170 Q170 140 196 124", stroke=light, sw=6, opacity=0.6))
    parts.append(path("M490 170 Q470 140 444 124", stroke=light, sw=6, opacity=0.6))
    return parts


def hair_messy_sprout(pic, p):
    tufts = {210: 0.07, 232: 0.05, 255: 0.08, 282: 0.06, 305: 0.08, 330: 0.05}

    def messy(a):
        return sum(h * max(0.0, 1 - abs(a - c) / 9.0) ** 2 for c, h in tufts.items())
    line_ = sideburn(60, 300, 78, 446, 96, True)
    line_ += [(520, 272), (476, 244), (440, 262), (404, 226), (352, 238), (302, 226), (262, 250),
              (220, 228), (172, 252), (124, 278)]
    line_ += sideburn(60, 300, 78, 446, 96, False)
    pts = hair_shape(CX, 442, 268, 396, 2.6, line_, messy, start=194)
    parts = [poly(pts, fill=hair_fill(pic, p), sw=3.5)]
    for x0, y0, x1, y1 in [(200, 110, 230, 200), (330, 80, 320, 180), (450, 120, 430, 210)]:
        parts.append(path("M%d %d Q%d %d %d %d" % (x0, y0, (x0 + x1) // 2 + 12, (y0 + y1) // 2,
                                                   x1, y1), stroke="#26331f", sw=3, opacity=0.5))
    # a little sprout growing on top
    parts.append(path("M392 48 Q388 28 398 14", fill="none", stroke="#3f8a3a", sw=6))
    parts.append(path("M398 16 C412 0 436 4 440 12 C428 24 410 26 398 16 Z", fill="#7cd36b", sw=3))
    parts.append(path("M396 20 C384 6 366 8 362 16 C372 26 388 28 396 20 Z", fill="#9be38a", sw=3))
    return parts


def forehead_stitches(pic, p):
    d = "M142 282 Q176 270 212 284"
    parts = [path(d, stroke="#6e8a55", sw=6), path(d, sw=2.5)]
    for x in (152, 168, 184, 200):
        parts.append(path("M%d 268 l6 24" % x, sw=2.5))
    return parts


# The hair styles, by look.hair.
HAIR = {"spiky": hair_spiky, "bangs": hair_bangs, "bald_crown": hair_bald_crown, "wavy": hair_wavy,
        "slicked_back": hair_slicked_back, "messy_sprout": hair_messy_sprout}

HEAD_NAMES = {p["prefix"]: p["head_picture"] for p in L.data.PATIENTS}


# What some heads have besides the common parts: drawn behind the neck, or
# over the face before the hair.
# (look.behind, look.over_face).
BEHIND = {"long_hair": long_hair_back, "cape": vampire_cape}
OVER_FACE = {"forehead_stitches": forehead_stitches}


def head(p):
    pic = Pic(HEAD_NAMES[p], L.HEAD_W, L.HEAD_H)
    look = LOOK[p]
    if "behind" in look:
        pic.add(BEHIND[look["behind"]](pic, p))
    pic.add(neck(pic, p))
    pic.add(shoulders(pic, p))
    pic.add(collar(pic, p))
    pic.add(ears(pic, p))
    pic.add(face(pic, p))
    pic.add(cheeks(pic, p))
    pic.add(nose(pic, p))
    pic.add(chin_details(pic, p))
    if "over_face" in look:
        pic.add(OVER_FACE[look["over_face"]](pic, p))
    pic.add(HAIR[look["hair"]](pic, p))
    return pic
