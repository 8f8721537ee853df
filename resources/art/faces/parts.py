"""Face parts of the six patients: eyes, pupils, eyebrows, mouths, scalp
swellings, and the shared freckle, red nose and forehead mark pictures."""
import math

from .shapes import (INK, Pic, path, poly, line, ellipse, circle, group, mirror_x, qcurve,
                    qpoints, num)
from . import layout as L
from .palette import PALETTE
from ..patients import LOOK


def _mirror_if_right(side, w, parts):
    return group(parts, transform=mirror_x(w)) if side == "right" else group(parts)


# ---------------------------------------------------------------- eyes

def _eye_geom(p, side):
    """Eyeball in 'left eye' drawing space: right-eye drawings are made as
    a left eye and mirrored, so the eyeball centre is mirrored back here."""
    ew, eh = L.eye_size(p)
    cx, cy, rx, ry = L.eyeball(p, side)
    if side == "right":
        cx = ew - cx
    return ew, eh, cx, cy, rx, ry


def _tired_rings(cx, cy, rx, ry):
    """Tired purple rings around the eye."""
    return [ellipse(cx, cy + 4, rx + 13, ry + 12, fill="#9a86c8", stroke=None, sw=0, opacity=0.35)]


def _crease(cx, cy, rx, ry):
    """A crease above the eye."""
    return [path(qcurve((cx - rx - 4, cy - ry + 2), (cx, cy - ry - 14), (cx + rx + 4, cy - ry + 2)),
                 sw=3, opacity=0.5)]


def _outer_lashes(cx, cy, rx, ry):
    """Three lashes at the outer corner."""
    out = []
    for k, (a, ln) in enumerate([(205, 20), (222, 22), (240, 18)]):
        r = math.radians(a)
        x0, y0 = cx + rx * math.cos(r), cy + ry * math.sin(r)
        x1, y1 = x0 + ln * math.cos(r - 0.35), y0 + ln * math.sin(r - 0.35)
        out.append(path("M%s %s Q%s %s %s %s" % (num(x0), num(y0), num(x0 - 4), num(y1 + 6),
                                                  num(x1), num(y1)), sw=5))
    return out


def _eyeliner_flick(cx, cy, rx, ry):
    """A little flick of eyeliner at the outer corner."""
    r = math.radians(195)
    x0, y0 = cx + rx * math.cos(r), cy + ry * math.sin(r)
    return [path("M%s %s L%s %s" % (num(x0 + 4), num(y0 - 2), num(x0 - 16), num(y0 - 14)), sw=6)]


def _rim_stitches(cx, cy, rx, ry):
    """Two tiny stitches on the lower rim give it a patched-up look."""
    return [path(qcurve((cx - rx * 0.6, cy + ry + 8), (cx, cy + ry + 14), (cx + rx * 0.6, cy + ry + 8)),
                 sw=3, opacity=0.55)]


# Each patient's eyes (look.eyes in patients.json): the eyeball's white
# (gradient stops), the upper lid's width, what is drawn under the eyeball and
# over it (open eyes: names in EYE_EXTRAS) and under the closed eyes, the closed
# eyes' lashes (how many, how thick), and slit pupils (a thin cat-like slit:
# funny, not scary).
DEFAULT_WHITE = [(0, "#dde4ef"), (0.38, "#ffffff"), (1, "#f7f9fc")]
DEFAULT_CLOSED_LASHES = (2, 3.5)
EYE_EXTRAS = {"tired_rings": _tired_rings, "crease": _crease, "outer_lashes": _outer_lashes,
              "eyeliner_flick": _eyeliner_flick, "rim_stitches": _rim_stitches}


def _eyes(p):
    return LOOK[p].get("eyes", {})


def _extras(p, key):
    return [EYE_EXTRAS[name] for name in _eyes(p).get(key, [])]


def eye_open(p, side):
    name = "%s_eye_%s_1" % (p, side)
    ew, eh, cx, cy, rx, ry = _eye_geom(p, side)
    pic = Pic(name, ew, eh)
    white = pic.lin(DEFAULT_WHITE)
    if "white" in _eyes(p):
        white = pic.lin([tuple(stop) for stop in _eyes(p)["white"]])
    parts = []
    for extra in _extras(p, "under"):
        parts += extra(cx, cy, rx, ry)
    parts.append(ellipse(cx, cy, rx, ry, fill=white, sw=3.5))
    # upper lid: a thicker line over the top of the eyeball
    lid = []
    for i in range(25):
        a = math.radians(200 + 140 * i / 24.0)
        lid.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    parts.append(line(lid, sw=_eyes(p).get("lid_width", 5.5)))
    for extra in _extras(p, "over"):
        parts += extra(cx, cy, rx, ry)
    pic.add(_mirror_if_right(side, ew, parts))
    return pic


def eye_closed(p, side):
    name = "%s_eye_%s_2" % (p, side)
    ew, eh, cx, cy, rx, ry = _eye_geom(p, side)
    pic = Pic(name, ew, eh)
    skin = PALETTE[p]["skin"]
    lidfill = pic.lin([(0, skin[1]), (1, skin[2])])
    parts = []
    for extra in _extras(p, "closed_under"):
        parts += extra(cx, cy, rx, ry)
    # the shut lid: skin-coloured half-moon with the lash line below
    top = [(cx + rx * math.cos(math.radians(a)), cy + ry * 0.55 * math.sin(math.radians(a)))
           for a in range(180, 361, 10)]
    low = qpoints((cx + rx, cy), (cx, cy + ry * 0.55), (cx - rx, cy), 16)
    parts.append(poly(top + low, fill=lidfill, stroke=None, sw=0, opacity=0.9))
    parts.append(path(qcurve((cx - rx, cy), (cx, cy + ry * 0.55), (cx + rx, cy)), sw=6))
    lashes, lash_width = _eyes(p).get("closed_lashes", DEFAULT_CLOSED_LASHES)
    for k in range(lashes):
        t = 0.18 + 0.16 * k
        x0 = cx - rx + 2 * rx * t
        y0 = cy + ry * 0.55 * math.sin(math.pi * t) * 1.0
        parts.append(path("M%s %s L%s %s" % (num(x0), num(y0), num(x0 - 8), num(y0 + 14)),
                          sw=lash_width))
    pic.add(_mirror_if_right(side, ew, parts))
    return pic


def eye_happy(p, side):
    """Laughing eyes for the result's cheer: shut in an upward arch, the
    cartoon sign of a big smile. The head's own skin shows round it."""
    name = "%s_eye_%s_3" % (p, side)
    ew, eh, cx, cy, rx, ry = _eye_geom(p, side)
    pic = Pic(name, ew, eh)
    parts = []
    for extra in CLOSED_UNDER.get(p, []):
        parts += extra(cx, cy, rx, ry)
    arch = ((cx - rx * 0.9, cy + ry * 0.3), (cx, cy - ry * 0.75), (cx + rx * 0.9, cy + ry * 0.3))
    parts.append(path(qcurve(*arch), sw=7))
    lashes, lash_width = CLOSED_LASHES.get(p, DEFAULT_CLOSED_LASHES)
    for k in range(lashes):
        # lashes stand up from the outer half of the arch
        t = 0.12 + 0.14 * k
        x0 = (1 - t) ** 2 * arch[0][0] + 2 * t * (1 - t) * arch[1][0] + t * t * arch[2][0]
        y0 = (1 - t) ** 2 * arch[0][1] + 2 * t * (1 - t) * arch[1][1] + t * t * arch[2][1]
        parts.append(path("M%s %s L%s %s" % (num(x0), num(y0), num(x0 - 10), num(y0 - 9)),
                          sw=lash_width))
    pic.add(_mirror_if_right(side, ew, parts))
    return pic


def pupil(p, side):
    name = "%s_eyeb_%s" % (p, side)
    s = L.pupil_size(p)
    pic = Pic(name, s, s)
    light, dark = PALETTE[p]["iris"]
    c = s / 2.0
    iris = pic.rad([(0, light), (0.65, dark), (1, dark)], cx=0.45, cy=0.6, r=0.55)
    r = c - 2
    parts = [circle(c, c, r, fill=iris, sw=2.5),
             circle(c, c, r * 0.48, fill="#1f1416", stroke=None, sw=0),
             circle(c - r * 0.36, c - r * 0.38, r * 0.27, fill="#ffffff", stroke=None, sw=0),
             circle(c + r * 0.32, c + r * 0.34, r * 0.12, fill="#ffffff", stroke=None, sw=0,
                    opacity=0.85)]
    if _eyes(p).get("slit_pupils"):
        parts[1] = ellipse(c, c, r * 0.2, r * 0.52, fill="#1f1416", stroke=None, sw=0)
    pic.add(parts)
    return pic


# ---------------------------------------------------------------- eyebrows

# (outer end, middle, inner end) heights above the picture's bottom, by picture number
BROW_SHAPES = {
    1: ((20, 34, 22), 0),
    2: ((26, 46, 30), 0),
    3: ((30, 56, 34), 6),
    4: ((16, 36, 48), -4),
}


# Each patient's brows (look.brow): how they are drawn (a name in
# BROW_DRAW), raised by (outer, middle, inner), the margin at the ends, the gap
# left at the inner end, the stroke width, a peak (middle at this share of the
# width, raised by this much), a tuft.


def _brow_curve(p, n, bw, bh):
    (ho, hm, hi), shift = BROW_SHAPES[n]
    style = LOOK[p]["brow"]
    lo, lm, li = style.get("lift", (0, 0, 0))
    ho, hm, hi = ho + lo, hm + lm, hi + li
    m = style.get("margin", 18)
    inner_pad = style.get("inner_pad", 0)
    p0 = (m, bh - ho)
    mid = (bw * 0.45 + shift, bh - hm)
    p2 = (bw - m - inner_pad, bh - hi)
    if "peak" in style:
        share, rise = style["peak"]
        mid = (bw * share + shift, bh - hm - rise)
    return p0, mid, p2


def _bushy_brow(style, col, p0, mid, p2):
    """Round white tufts of hair along the curve."""
    parts = []
    pts = qpoints(p0, mid, p2, 8)
    radii = [12, 16, 19, 21, 21, 20, 18, 15, 12]
    for (x, y), r in zip(pts, radii):
        parts.append(circle(x, y, r + 3, fill=INK, stroke=None, sw=0))
    for (x, y), r in zip(pts, radii):
        parts.append(circle(x, y, r, fill=col, stroke=None, sw=0))
    for (x, y), r in zip(pts[1:-1:2], radii[1:-1:2]):
        parts.append(path("M%s %s q8 -6 16 0" % (num(x - 8), num(y + 2)), stroke="#c9c9d6",
                          sw=2.5))
    return parts


def _peaked_brow(style, col, p0, mid, p2):
    """A sharp peaked brow of two straight strokes."""
    d = "M%s %s L%s %s L%s %s" % (num(p0[0]), num(p0[1]), num(mid[0]), num(mid[1]),
                                   num(p2[0]), num(p2[1]))
    return [path(d, sw=20), path(d, stroke=col, sw=14)]


def _curved_brow(style, col, p0, mid, p2):
    w = style.get("width", 14)
    d = qcurve(p0, mid, p2)
    parts = [path(d, sw=w + 6), path(d, stroke=col, sw=w)]
    if style.get("tuft"):  # a scruffy tuft at the outer end
        parts.append(path("M%s %s l-10 -12 M%s %s l-4 -16" % (
            num(p0[0] + 6), num(p0[1] - 4), num(p0[0] + 18), num(p0[1] - 8)), sw=4))
    return parts


BROW_DRAW = {"bushy": _bushy_brow, "peaked": _peaked_brow, "curve": _curved_brow}


def brow(p, side, n):
    name = "%s_brow_%s_%d" % (p, side, n)
    bw, bh = L.brow_size(p)
    pic = Pic(name, bw, bh)
    col = PALETTE[p]["brow"]
    p0, mid, p2 = _brow_curve(p, n, bw, bh)
    style = LOOK[p]["brow"]
    parts = BROW_DRAW[style["draw"]](style, col, p0, mid, p2)
    pic.add(_mirror_if_right(side, bw, parts))
    return pic


# ---------------------------------------------------------------- mouths

def _mouth_fangs(fangs, n, cx, y0):
    """The fangs of mouth picture n, when the patient has them there."""
    if n not in fangs:
        return []
    size, gap, dy = fangs[n]
    return _fangs(cx, y0 + dy, size=size, gap=gap)


def _fangs(cx, y, size=11, gap=24):
    out = []
    for sx in (-1, 1):
        x = cx + sx * gap
        out.append(poly([(x - size * 0.55, y), (x + size * 0.55, y), (x, y + size * 1.3)],
                        fill="#ffffff", sw=2.5))
    return out


def _mustache(pic, cx, y, mood):
    """The old man's big white mustache; mood lifts or droops its ends."""
    lift = {1: 0, 5: -14, 4: 12}[mood]
    fill = pic.lin([(0, "#ffffff"), (1, "#d9d9e4")])
    parts = []
    for sx in (-1, 1):
        def X(v):
            return cx + sx * v
        d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s "
             "C%s %s %s %s %s %s Z") % (
            num(X(0)), num(y - 20),
            num(X(40)), num(y - 44), num(X(100)), num(y - 30 + lift * 0.3), num(X(140)), num(y - 6 + lift),
            num(X(150)), num(y + 8 + lift), num(X(130)), num(y + 22 + lift), num(X(104)), num(y + 20 + lift * 0.8),
            num(X(80)), num(y + 34 + lift * 0.5), num(X(40)), num(y + 34), num(X(10)), num(y + 20),
            num(X(4)), num(y + 10), num(X(0)), num(y), num(X(0)), num(y - 20))
        parts.append(path(d, fill=fill, sw=3.5))
        parts.append(path("M%s %s q%s 8 %s 26" % (num(X(60)), num(y - 12), num(sx * 22), num(sx * 34)),
                          stroke="#b9b9c9", sw=2.5))
    return parts


# Each patient's mouth (look.mouth): the lip line's height (absent: 0.42 of the picture),
# half its width, fangs (their size and gap in the normal, smile and pain
# mouths), a lopsided grin with a tooth for the normal mouth, a gap in the
# smile's teeth, the teeth colour, a mustache over it.


def mouth(p, n):
    name = "%s_mouth_%d" % (p, n)
    mw, mh = L.mouth_size(p)
    pic = Pic(name, mw, mh)
    pal = PALETTE[p]
    style = LOOK[p]["mouth"]
    fangs = {int(n): fang for n, fang in style.get("fangs", {}).items()}
    cx = mw / 2.0
    y0 = mh * 0.42
    if style.get("lip") is not None:
        y0 = style["lip"]
    half = style.get("half", 50)
    parts = []
    inside = pal["mouth_in"]
    if n == 1:
        if style.get("grin"):  # lopsided grin with one tooth poking out
            parts.append(poly([(cx + 6, y0 + 6), (cx + 22, y0 + 7), (cx + 16, y0 - 10)],
                              fill="#fffbe6", sw=2.5))
            parts.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (
                num(cx - half), num(y0 - 6), num(cx - 20), num(y0 + 18), num(cx + 8), num(y0 + 8),
                num(cx + 30), num(y0 + 2), num(cx + half - 6), num(y0 + 10)), sw=5.5))
        else:
            parts.append(path(qcurve((cx - half, y0 - 4), (cx, y0 + 14), (cx + half, y0 - 4)), sw=5.5))
            parts.append(path("M%s %s q-7 -2 -10 -9 M%s %s q7 -2 10 -9" % (
                num(cx - half + 2), num(y0 - 4), num(cx + half - 2), num(y0 - 4)), sw=4))
            parts += _mouth_fangs(fangs, 1, cx, y0)
    elif n == 5:
        w = half + 14
        top = qpoints((cx - w, y0 - 12), (cx, y0 - 6), (cx + w, y0 - 12), 10)
        bot = qpoints((cx + w, y0 - 12), (cx, y0 + 50), (cx - w, y0 - 12), 14)
        shape = top + bot[1:]
        clip = pic.clip(poly(shape, fill="#000", stroke=None, sw=0))
        inner = [poly(shape, fill=inside, stroke=None, sw=0),
                 ellipse(cx, y0 + 42, w * 0.55, 22, fill=pal["tongue"], stroke=None, sw=0),
                 path("M%s %s q0 -8 0 -14" % (num(cx), num(y0 + 40)), stroke="#d46a7a", sw=3)]
        if style.get("tooth_gap"):  # a gap where a tooth fell out
            inner += [path("M%s %s L%s %s" % (num(cx - w), num(y0 - 8), num(cx - 12), num(y0 - 6)),
                           stroke="#fffbe6", sw=16, cap="butt"),
                      path("M%s %s L%s %s" % (num(cx + 12), num(y0 - 6), num(cx + w), num(y0 - 8)),
                           stroke="#fffbe6", sw=16, cap="butt")]
        else:
            inner.append(path("M%s %s Q%s %s %s %s" % (num(cx - w), num(y0 - 10), num(cx), num(y0 + 2),
                                                        num(cx + w), num(y0 - 10)),
                              stroke="#ffffff", sw=16))
        parts.append(group(inner, clip=clip))
        parts.append(poly(shape, sw=5))
        parts += _mouth_fangs(fangs, 5, cx, y0)
        parts.append(path("M%s %s q-8 0 -12 -10 M%s %s q8 0 12 -10" % (
            num(cx - w - 1), num(y0 - 11), num(cx + w + 1), num(y0 - 11)), sw=4))
    else:  # pain: a wide, wobbly "ouch" with clenched teeth, plain at a glance
        w = half + 8
        top = [(cx - w, y0 + 6), (cx - w * 0.6, y0 - 14), (cx - w * 0.2, y0 - 6), (cx + w * 0.2, y0 - 15),
               (cx + w * 0.6, y0 - 6), (cx + w, y0 + 6)]
        bot = [(cx + w * 0.75, y0 + 36), (cx + w * 0.3, y0 + 28), (cx - w * 0.1, y0 + 38),
               (cx - w * 0.5, y0 + 29), (cx - w * 0.85, y0 + 36)]
        shape = top + bot
        clip = pic.clip(poly(shape, fill="#000", stroke=None, sw=0))
        teeth = style.get("teeth", "#ffffff")
        inner = [poly(shape, fill=inside, stroke=None, sw=0),
                 path("M%s %s L%s %s" % (num(cx - w), num(y0 - 2), num(cx + w), num(y0 - 2)),
                      stroke=teeth, sw=18, cap="butt"),
                 path("M%s %s L%s %s" % (num(cx - w), num(y0 + 32), num(cx + w), num(y0 + 32)),
                      stroke=teeth, sw=16, cap="butt")]
        for k in range(-3, 4):
            x = cx + k * w / 4.0
            inner.append(path("M%s %s L%s %s" % (num(x), num(y0 - 16), num(x), num(y0 + 42)),
                              stroke="#b5a8a8", sw=2.5))
        parts.append(group(inner, clip=clip))
        parts.append(poly(shape, sw=6))
        parts += _mouth_fangs(fangs, 4, cx, y0)
    if style.get("mustache"):
        parts = parts + _mustache(pic, cx, 74, n)
    pic.add(parts)
    return pic


# ---------------------------------------------------------------- blemishes

def scalp_patch(p, idx):
    """A sore patch on the scalp: a soft, rosy bump with a shine, light
    enough to look like a boo-boo to kiss better rather than a wound, and
    nothing on it that could read as a face."""
    names = ["%s_bt_hz", "%s_bt1_hz", "%s_bt2_hz"]
    name = names[idx] % p
    w, h = L.PATCH
    pic = Pic(name, w, h)
    tilt = {0: 16, 1: -16, 2: 0}[idx]
    glow = pic.blur(6)
    swell = pic.rad([(0, "#ffe3dc"), (0.6, "#ffb4aa"), (1, "#f58e8a")], cx=0.42, cy=0.38, r=0.62)
    cx, cy = w / 2.0, h / 2.0 + 2
    parts = [group([ellipse(cx, cy, 54, 40, rot=tilt, fill="#ff8c8c", stroke=None, sw=0,
                            opacity=0.4)], filt=glow),
             ellipse(cx, cy, 44, 31, rot=tilt, fill=swell, stroke="#d9696e", sw=3),
             ellipse(cx - 12, cy - 11, 16, 8, rot=tilt - 20, fill="#ffffff", stroke=None, sw=0,
                     opacity=0.8),
             circle(cx + 14, cy - 14, 3, fill="#ffffff", stroke=None, sw=0, opacity=0.8)]
    pic.add(parts)
    return pic


def freckle():
    w, h = L.FRECKLE
    pic = Pic("queban", w, h)
    dot = pic.rad([(0, "#9a5a2e"), (0.7, "#b06a38"), (1, "#c98250", 0)])
    pic.add(circle(6.5, 9.5, 5.2, fill=dot, stroke=None, sw=0),
            circle(14, 5.5, 4.2, fill=dot, stroke=None, sw=0),
            circle(15, 12.5, 3.2, fill=dot, stroke=None, sw=0))
    return pic


def red_nose():
    w, h = L.RED_NOSE
    pic = Pic("jzb", w, h)
    glow = pic.blur(7)
    bulb = pic.rad([(0, "#ffc4ba"), (0.5, "#ff8478"), (1, "#ec5f60")], cx=0.4, cy=0.35, r=0.65)
    cx, cy = w / 2.0, h / 2.0 + 4
    parts = [group([ellipse(cx, cy, 52, 34, fill="#ff4d4d", stroke=None, sw=0, opacity=0.55)],
                   filt=glow),
             ellipse(cx, cy, 42, 33, fill=bulb, stroke="#c8505a", sw=3.5),
             ellipse(cx - 14, cy - 13, 13, 8, rot=-25, fill="#ffffff", stroke=None, sw=0,
                     opacity=0.75),
             circle(cx - 12, cy + 18, 4, fill="#b0404a", stroke=None, sw=0),
             circle(cx + 12, cy + 18, 4, fill="#b0404a", stroke=None, sw=0)]
    pic.add(parts)
    return pic


def forehead_mark(n):
    w, h = L.MARK
    pic = Pic("xian_%d" % n, w, h)
    glow = pic.blur(4)
    parts = [group([ellipse(w / 2.0, h / 2.0, 26, 11, fill="#ff7a7a", stroke=None, sw=0,
                            opacity=0.45)], filt=glow)]
    if n == 1:  # three worry lines stacked like ripples
        for k, (x0, x1, y) in enumerate([(12, 52, 9), (8, 56, 17), (14, 50, 25)]):
            parts.append(path("M%d %d q%s -6 %s 0 t%s 0" % (x0, y, num((x1 - x0) / 4.0),
                                                             num((x1 - x0) / 2.0),
                                                             num((x1 - x0) / 2.0)),
                              stroke="#b9474a", sw=3.5))
    else:  # three short strokes fanning out like squint lines
        for (x0, y0, x1, y1) in [(18, 8, 46, 12), (16, 17, 48, 17), (18, 26, 46, 22)]:
            parts.append(path("M%d %d Q%s %s %d %d" % (x0, y0, num((x0 + x1) / 2.0),
                                                       num((y0 + y1) / 2.0 - 4), x1, y1),
                              stroke="#b9474a", sw=3.5))
    pic.add(parts)
    return pic
