"""Cartoon portraits of the six patients, used on the selection cards. Their
colours are the heads' own (patients.json), so card and head agree."""
import math
from .shapes import OUT, circle, ellipse, path, group, rect, fmt
from .. import patients as data


def _card_colours(p):
    pal = p["palette"]
    return dict(name=p["name"], skin=pal["skin"][1], shade=pal["skin"][2], hair=pal["hair"][1],
                card=tuple(pal["card"]), shirt=tuple(pal["clothes"]))


IRIS = {p["id"]: p["palette"]["iris"][1] for p in data.PATIENTS}
PATIENTS = {p["id"]: _card_colours(p) for p in data.PATIENTS}


CURRENT_IRIS = ["#3b2a26"]


def eye(x, y, rx=15, ry=18, look=(1, 2), lid=None):
    parts = [ellipse(x, y, rx, ry, fill="#ffffff", sw=2.5)]
    px, py = x + look[0], y + look[1]
    parts.append(circle(px, py, rx * 0.66, fill=CURRENT_IRIS[0], stroke="none", sw=0))
    parts.append(circle(px, py, rx * 0.36, fill="#2a1a18", stroke="none", sw=0))
    parts.append(circle(px + 3, py - 4, rx * 0.22, fill="#ffffff", stroke="none", sw=0))
    if lid:
        parts.append(path("M%s %s Q%s %s %s %s" % (fmt(x - rx), fmt(y - 2), fmt(x), fmt(y - ry - 6),
                                                   fmt(x + rx), fmt(y - 2)) + " Z",
                          fill=lid, sw=2.5))
    return parts


def head(a, p, ear=True):
    skin = a.rad([(0, "#ffffff", 0.0), (0, p["skin"]), (1, p["shade"])], cx=0.45, cy=0.38, r=0.7)
    parts = []
    if ear:
        for s in (-1, 1):
            parts.append(circle(s * 76, 8, 17, fill=p["skin"], sw=3))
            parts.append(path("M%s 2 Q%s 8 %s 16" % (s * 80, s * 72, s * 79), sw=2))
    parts.append(ellipse(0, 0, 78, 74, fill=skin, sw=3.5))
    return parts


def basic_face(p, mouth="smile", cheeks=True):
    parts = []
    parts += eye(-28, 0)
    parts += eye(28, 0)
    parts.append(path("M-40 -26 Q-28 -33 -16 -27", sw=3.5))
    parts.append(path("M16 -27 Q28 -33 40 -26", sw=3.5))
    parts.append(ellipse(0, 20, 8, 6, fill=p["shade"], stroke="none", sw=0))
    parts.append(path("M-6 22 Q0 26 6 22", sw=2))
    if mouth == "smile":
        parts.append(path("M-22 36 Q0 60 22 36 Q0 44 -22 36 Z", fill="#c4374a", sw=3))
        parts.append(path("M-9 47 Q0 44 9 47 Q0 52 -9 47 Z", fill="#ff8a96", stroke="none", sw=0))
    if cheeks:
        parts.append(ellipse(-50, 26, 12, 8, fill="#ff8aa0", stroke="none", sw=0, opacity=0.55))
        parts.append(ellipse(50, 26, 12, 8, fill="#ff8aa0", stroke="none", sw=0, opacity=0.55))
    return parts


def spots(pts):
    return [circle(x, y, r, fill="#ff5a6e", stroke="#c23448", sw=1.5) for x, y, r in pts]


def torso(a, p, collar=None):
    g = a.lin([(0, p["shirt"][0]), (1, p["shirt"][1])])
    parts = [path("M-95 150 Q-92 78 -30 66 L30 66 Q92 78 95 150 Z", fill=g, sw=3.5)]
    parts.append(rect(-16, 52, 32, 22, rx=8, fill=p["shade"], sw=3))
    return parts


def _portrait_spiky(a, p, parts, front):
    parts += torso(a, p)
    parts.append(path("M-50 70 L-40 150 M50 70 L40 150", stroke="#ffffff", sw=6, opacity=0.6))
    parts += head(a, p)
    parts += basic_face(p)
    hair = a.lin([(0, "#a8693a"), (1, p["hair"])])
    front.append(path("M-78 -8 Q-86 -70 -20 -82 Q40 -92 74 -52 Q84 -30 78 -6 Q66 -34 50 -38 "
                      "L44 -22 L30 -44 L16 -26 L4 -48 L-12 -28 L-24 -50 L-40 -28 L-50 -46 Q-66 -30 -78 -8 Z",
                      fill=hair, sw=3.5))
    front.append(path("M-20 -82 Q-6 -104 8 -86 Q18 -102 30 -84", fill=hair, sw=3.5))
    front += spots([(-44, 12, 4), (46, 14, 3.5), (38, 22, 3)])


def _portrait_bangs(a, p, parts, front):
    back = []
    hair = a.lin([(0, "#7a3a26"), (1, p["hair"])])
    for s in (-1, 1):
        back.append(path("M%s -20 Q%s 30 %s 100 L%s 100 Q%s 40 %s -10 Z" % (
            s * 64, s * 104, s * 100, s * 60, s * 84, s * 70), fill=hair, sw=3.5))
    parts += back
    parts += torso(a, p)
    parts.append(path("M-30 66 Q0 90 30 66", fill="#ffffff", sw=3))
    parts += head(a, p)
    parts += basic_face(p)
    for s in (-1, 1):
        parts.append(path("M%s -12 L%s -20 M%s -8 L%s -14" % (s * 40, s * 44, s * 34, s * 36), sw=2))
    front.append(path("M-80 10 Q-92 -80 0 -86 Q92 -80 80 10 Q78 -24 70 -36 L62 -26 L54 -40 L44 -28 L34 -42 L24 -30 "
                      "L12 -44 L0 -30 L-12 -44 L-24 -30 L-34 -42 L-44 -28 L-54 -40 L-62 -26 L-70 -36 Q-78 -24 -80 10 Z",
                      fill=hair, sw=3.5))
    for k in range(5):
        ang = math.radians(k * 72 - 90)
        front.append(circle(-58 + 9 * math.cos(ang), -46 + 9 * math.sin(ang), 7, fill="#ff86b6", sw=2.5))
    front.append(circle(-58, -46, 5, fill="#ffe14d", sw=2))
    front.append(circle(0, 20, 9, fill="#ff5a5a", stroke="#c23448", sw=2))


def _portrait_bald_crown(a, p, parts, front):
    parts += torso(a, p)
    parts.append(path("M-30 66 L0 100 L30 66", fill="#fff6e6", sw=3))
    parts.append(path("M-16 78 L0 86 L-16 94 Z M16 78 L0 86 L16 94 Z", fill="#d8313f", sw=2.5))
    parts += head(a, p)
    dome = a.rad([(0, "#ffffff", 0.0), (0, "#fff1e4"), (1, p["skin"])], cx=0.4, cy=0.3, r=0.6)
    parts.append(path("M-70 -20 Q-70 -80 0 -80 Q70 -80 70 -20 Q0 -40 -70 -20 Z", fill=dome,
                      stroke="none", sw=0))
    parts.append(ellipse(-24, -56, 16, 8, fill="#ffffff", stroke="none", sw=0, opacity=0.7))
    parts.append(path("M-20 -44 Q0 -50 20 -44 M-14 -36 Q0 -40 14 -36", sw=2, opacity=0.6))
    for s in (-1, 1):
        parts.append(path("M%s -30 Q%s -40 %s -12 Q%s 6 %s 22 Q%s 4 %s -30 Z" % (
            s * 70, s * 96, s * 92, s * 98, s * 76, s * 66, s * 70), fill=p["hair"], sw=3))
    parts += basic_face(p, mouth=None)
    parts.append(path("M-14 44 Q0 52 14 44", sw=3))
    parts.append(path("M0 30 Q-22 22 -40 40 Q-26 46 -4 38 Z M0 30 Q22 22 40 40 Q26 46 4 38 Z",
                      fill="#ffffff", sw=3))
    for sx in (-1, 1):
        for k in range(4):
            parts.append(circle(sx * (16 + k * 9), -28 - (k % 2) * 3, 7, fill="#ffffff", sw=2.5))
    front += spots([(-52, 28, 3), (54, 30, 3.5)])


def _portrait_wavy(a, p, parts, front):
    parts += torso(a, p)
    for y, half in ((92, 64), (108, 76), (124, 82), (140, 86)):
        parts.append(path("M-%d %d H%d" % (half, y, half), stroke="#b8f0b0", sw=6))
    parts += head(a, p)
    parts += basic_face(p)
    bumps = []
    for i in range(9):
        x = -72 + i * 18
        bumps.append((x, -52 - (18 if 1 < i < 7 else 4)))
    d = "M-80 -6 Q-92 -50 -66 -66"
    for x, y in bumps:
        d += " Q%d %d %d %d" % (x + 9, y - 22, x + 18, y)
    d += " Q92 -40 80 -6 Q70 -40 40 -44 Q0 -30 -40 -44 Q-70 -40 -80 -6 Z"
    front.append(path(d, fill=p["hair"], sw=3.5))
    front.append(path("M-30 -66 Q-20 -74 -10 -66 M10 -70 Q20 -78 30 -70", stroke="#ffb060", sw=3))
    front.append(path("M0 -84 Q-4 -104 10 -104 Q20 -102 14 -92", stroke=OUT, sw=7))
    front.append(path("M0 -84 Q-4 -104 10 -104 Q20 -102 14 -92", stroke=p["hair"], sw=3.5))
    front += spots([(-46, 16, 3), (44, 18, 3), (36, 26, 2.5)])
    front += [circle(x, y, 1.8, fill="#c07040", stroke="none", sw=0) for x, y in ((-36, 12), (-30, 18), (32, 12), (26, 18))]


def _portrait_slicked_back(a, p, parts, front):
    cape = a.lin([(0, "#3a2040"), (1, "#1e1024")])
    parts.append(path("M-96 150 L-100 40 L-40 70 L40 70 L100 40 L96 150 Z", fill=cape, sw=3.5))
    parts.append(path("M-88 140 L-90 56 L-40 74 L40 74 L90 56 L88 140 Z", fill="#d8313f", stroke="none", sw=0))
    parts += torso(a, dict(p, shirt=("#ffffff", "#e2dcea")))
    parts.append(path("M-14 70 L0 84 L14 70 L0 100 Z", fill="#5a2a7a", sw=2.5))
    parts += head(a, p, ear=False)
    for s in (-1, 1):
        parts.append(path("M%s 0 L%s -20 L%s 18 Z" % (s * 74, s * 100, s * 76), fill=p["skin"], sw=3))
    parts += eye(-28, 0, look=(1, 2))
    parts += eye(28, 0, look=(1, 2))
    parts.append(path("M-42 -22 Q-30 -30 -16 -28 M16 -28 Q30 -30 42 -22", sw=4))
    parts.append(ellipse(0, 20, 7, 5, fill=p["shade"], stroke="none", sw=0))
    parts.append(path("M-24 34 Q0 54 24 34 Q0 42 -24 34 Z", fill="#7a2030", sw=3))
    parts.append(path("M-14 37 L-10 48 L-6 38 Z M14 37 L10 48 L6 38 Z", fill="#ffffff", sw=2))
    parts.append(ellipse(-50, 26, 12, 8, fill="#c8a0ff", stroke="none", sw=0, opacity=0.55))
    parts.append(ellipse(50, 26, 12, 8, fill="#c8a0ff", stroke="none", sw=0, opacity=0.55))
    hair = a.lin([(0, "#4a3a5c"), (1, p["hair"])])
    front.append(path("M-80 0 Q-86 -78 0 -82 Q86 -78 80 0 Q72 -40 40 -46 L0 -22 L-40 -46 Q-72 -40 -80 0 Z",
                      fill=hair, sw=3.5))
    front.append(path("M-40 -66 Q-10 -78 20 -70", stroke="#7a6a90", sw=4, opacity=0.8))
    front += spots([(48, 10, 3.5)])


def _portrait_messy_sprout(a, p, parts, front):
    parts += torso(a, p)
    parts.append(path("M-70 150 L-60 126 L-50 150 M40 150 L52 128 L62 150", fill=p["card"][0], sw=3))
    parts.append(path("M-40 100 L-30 110 M-34 98 L-44 112", sw=2.5))
    parts += head(a, p)
    parts += eye(-28, 2, look=(-1, 3), lid=p["shade"])
    parts += eye(28, 0, rx=13, ry=15, look=(2, 1))
    parts.append(path("M-40 -24 Q-28 -28 -16 -22", sw=3.5))
    parts.append(path("M16 -30 Q28 -36 40 -28", sw=3.5))
    parts.append(ellipse(0, 22, 7, 5, fill=p["shade"], stroke="none", sw=0))
    parts.append(path("M-24 40 Q-4 56 22 34 Q0 44 -24 40 Z", fill="#6a3040", sw=3))
    parts.append(rect(-6, 40, 9, 8, rx=2, fill="#ffffff", sw=2))
    parts.append(ellipse(-50, 28, 12, 8, fill="#ff9a9a", stroke="none", sw=0, opacity=0.4))
    # stitches on the forehead
    parts.append(path("M6 -46 Q30 -50 52 -40", sw=3))
    for x in (14, 26, 38, 48):
        parts.append(path("M%d -54 L%d -38" % (x, x - 2), sw=2.5))
    d = ("M-80 0 Q-88 -70 -30 -82 Q30 -94 70 -64 Q86 -44 80 -4 L70 -30 L62 -10 L54 -40 "
         "Q20 -60 -10 -54 L-22 -36 L-30 -56 L-48 -34 L-54 -52 Q-74 -30 -80 0 Z")
    hair = a.lin([(0, "#3a5a30"), (1, "#24381e")])
    front.append(path(d, fill=hair, sw=3.5))
    front.append(path("M4 -86 Q2 -100 8 -108", stroke=OUT, sw=3))
    front.append(path("M8 -106 Q20 -116 30 -106 Q18 -100 8 -106 Z", fill="#7ad04a", sw=2.5))
    # plaster on the cheek
    front.append(group([rect(-13, -6, 26, 12, rx=5, fill="#ffe0b0", sw=2.5),
                        rect(-4, -5, 8, 10, rx=2, fill="#f5c890", stroke="none", sw=0)],
                       transform="translate(48 30) rotate(-30)"))

# The portraits, by look.portrait in patients.json: body, head and face into
# `parts`, what lies over the face (hair, spots, plasters) into `front`.
PORTRAITS = {"spiky": _portrait_spiky, "bangs": _portrait_bangs, "bald_crown": _portrait_bald_crown,
             "wavy": _portrait_wavy, "slicked_back": _portrait_slicked_back, "messy_sprout": _portrait_messy_sprout}


def portrait(a, pid):
    """Head and shoulders centred on (0, 0) at the head centre; about 200 px wide."""
    p = PATIENTS[pid]
    CURRENT_IRIS[0] = IRIS[pid]
    parts, front = [], []
    PORTRAITS[data.BY_ID[pid]["look"]["portrait"]](a, p, parts, front)
    return parts + front


def card(a, pid, pressed=False):
    """A 300 x 276 px selection card for the patient."""
    p = PATIENTS[pid]
    w, h = a.w, a.h
    clip = a.uid("c")
    a.raw_def('<clipPath id="%s"><rect x="10" y="8" width="%d" height="%d" rx="26"/></clipPath>'
              % (clip, w - 20, h - 20))
    bg = a.lin([(0, p["card"][0]), (1, p["card"][1])])
    parts = []
    parts.append('<rect x="10" y="14" width="%d" height="%d" rx="26" fill="#000000" opacity="0.2"/>'
                 % (w - 20, h - 20))
    parts.append(rect(10, 8, w - 20, h - 20, rx=26, fill=bg, sw=0, stroke="none"))
    inner = []
    inner.append(circle(w / 2, 120, 112, fill="#ffffff", stroke="none", sw=0, opacity=0.45))
    for i, (x, y, r) in enumerate([(40, 40, 7), (262, 54, 5), (250, 200, 6), (34, 190, 5), (60, 110, 4)]):
        inner.append(circle(x, y, r, fill="#ffffff", stroke="none", sw=0, opacity=0.7))
    inner.append(group(portrait(a, pid), transform="translate(%d 132) scale(0.98)" % (w / 2)))
    inner.append(rect(10, h - 44, w - 20, 32, fill="#ffffff", stroke="none", sw=0, opacity=0.35))
    if pressed:
        inner.append(rect(0, 0, w, h, fill="#3a2050", stroke="none", sw=0, opacity=0.22))
    parts.append(group(inner, clip_path="url(#%s)" % clip))
    ring = "#ffd23a" if pressed else "#ffffff"
    parts.append(rect(10, 8, w - 20, h - 20, rx=26, fill="none", stroke=OUT, sw=10))
    parts.append(rect(10, 8, w - 20, h - 20, rx=26, fill="none", stroke=ring, sw=5))
    # red cross badge: this card is a patient file
    parts.append(group([circle(0, 0, 18, fill="#ffffff", sw=3),
                        path("M-5 -12 H5 V-5 H12 V5 H5 V12 H-5 V5 H-12 V-5 H-5 Z", fill="#ff4a5a", sw=2)],
                       transform="translate(%d 34)" % (w - 36)))
    if pressed:
        a.add(group(parts, transform="translate(%s %s) scale(0.96)" % (fmt(w * 0.02), fmt(h * 0.02))))
    else:
        a.add(*parts)
