"""Blemishes the random set-up scatters over every face: pus blisters,
pimples and the marks they leave, cuts, nose hairs, dirt, water drops and the
ointment dab. Sized against the face tables (a face is about 300 pt wide)."""
import math

from kit import INK, Pic, path, rect, circle, ellipse, group, tr, shine, fmt

SIZES = {
    "nongpao": (60, 60), "nongpao1": (52, 52), "nongpao2": (56, 56),
    "dd_1": (48, 48), "dd_2": (42, 42), "dd_1bh": (48, 48), "dd_2bh": (42, 42),
    "sk_1": (80, 28), "sk_2": (68, 26),
    "mao1": (24, 64), "mao2": (24, 64), "mao3": (48, 60),
    "zdx_1": (52, 42), "zdx_2": (44, 38), "zdx_3": (48, 42), "zdx_4": (40, 36),
    "zdx_5": (50, 40), "zdx_6": (42, 42), "zdx_7": (56, 34),
    "water1": (100, 84), "water2": (100, 84),
    "yao1": (56, 56),
}


def blob(cx, cy, rx, ry, seed, bumps=7, depth=0.18):
    """A closed, gently irregular blob outline (deterministic per seed)."""
    pts = []
    n = bumps * 2
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + depth * math.sin(seed * 1.7 + i * 2.3) * (1 if i % 2 else -0.6)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = "M%s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))
    for i in range(n):
        p0, p1 = pts[i], pts[(i + 1) % n]
        mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
        d += " Q%s %s %s %s" % (fmt(p0[0]), fmt(p0[1]), fmt(mx), fmt(my))
    return d + " Z"


def blister(p, w):
    """Pus blister: pink halo, a shiny yellow-white dome."""
    c = w / 2
    halo = p.rad([(0, "#ff9a8a", 0.9), (0.7, "#ffb0a0", 0.6), (1, "#ffb0a0", 0)])
    dome = p.rad([(0, "#fffbe0"), (0.6, "#f8e98a"), (1, "#e8c650")], cx=0.4, cy=0.35, r=0.65)
    r = w * 0.3
    return [circle(c, c, c, fill=halo, sw=0),
            circle(c, c + 1, r, fill=dome, stroke="#e07a5a", sw=2.2),
            circle(c + r * 0.15, c + r * 0.2, r * 0.35, fill="#e8d060", sw=0, opacity=0.6),
            shine(c - r * 0.35, c - r * 0.35, r * 0.3, r * 0.2, rot=-30, opacity=0.9)]


def pimple(p, w):
    """Red pimple with a small white head."""
    c = w / 2
    halo = p.rad([(0, "#ff6b6b", 0.8), (0.65, "#ff8a80", 0.5), (1, "#ff8a80", 0)])
    bump = p.rad([(0, "#ff8f8f"), (1, "#e0454f")], cx=0.4, cy=0.35, r=0.7)
    r = w * 0.26
    return [circle(c, c, c, fill=halo, sw=0),
            circle(c, c, r, fill=bump, stroke="#b8323c", sw=2),
            circle(c, c - r * 0.15, r * 0.38, fill="#fff8e8", stroke="#e8c8a0", sw=1),
            shine(c - r * 0.5, c - r * 0.5, r * 0.18, r * 0.12, opacity=0.9)]


def scar(p, w, seed):
    """The flat pink mark a popped pimple leaves behind."""
    c = w / 2
    mark = p.rad([(0, "#e59a8a", 0.9), (0.7, "#efb3a0", 0.7), (1, "#f4c2ae", 0)])
    return [ellipse(c, c, c * 0.95, c * 0.8, fill=mark, sw=0),
            path(blob(c, c, w * 0.2, w * 0.16, seed, bumps=5, depth=0.2), fill="#d98070", stroke="#c06858", sw=1.5,
                 opacity=0.85)]


def cut(p, w, h):
    """A red scratch with a pink edge and three tiny stitches of light."""
    y = h / 2
    return [path("M9 %s Q%s %s %s %s" % (fmt(y + 2), fmt(w / 2), fmt(y - 7), fmt(w - 9), fmt(y + 1)),
                 stroke="#ffb0a8", sw=h * 0.42, opacity=0.85),
            path("M7 %s Q%s %s %s %s" % (fmt(y + 2), fmt(w / 2), fmt(y - 7), fmt(w - 7), fmt(y + 1)),
                 stroke="#c8323c", sw=h * 0.24),
            path("M9 %s Q%s %s %s %s" % (fmt(y + 1), fmt(w / 2), fmt(y - 7.5), fmt(w - 9), fmt(y)),
                 stroke="#ff7a7a", sw=h * 0.08, opacity=0.9)]


def hair_down(curl):
    """A single nose hair hanging from its root near the top centre."""
    d = "M12 3.8 Q%s 20 12 32 Q%s 44 12 60" % (12 + 9 * curl, 12 - 10 * curl)
    return [path(d, stroke="#ffffff", sw=6, opacity=0.5), path(d, stroke="#2e2220", sw=3.2),
            circle(12, 3.8, 3, fill="#2e2220", sw=0)]


def hair_curl():
    """A hair whose root is at the top-right corner, curling down-left."""
    d = "M46.5 2.4 Q30 4 22 18 Q14 32 24 40 Q30 46 20 52 Q12 56 5 55"
    return [path(d, stroke="#ffffff", sw=6, opacity=0.5), path(d, stroke="#2e2220", sw=3.2),
            circle(46, 2.6, 2.4, fill="#2e2220", sw=0)]


def dirt(p, w, h, seed):
    """Mud smudge: brown blob, darker core, a few specks."""
    mud = p.rad([(0, "#8a5a34"), (0.7, "#a0703f"), (1, "#b98a55")], cx=0.45, cy=0.4, r=0.6)
    parts = [path(blob(w / 2, h / 2, w * 0.42, h * 0.38, seed), fill=mud, stroke="#7a5030", sw=1.8, opacity=0.88),
             path(blob(w * 0.47, h * 0.5, w * 0.18, h * 0.16, seed + 3, bumps=5), fill="#6e4526", sw=0,
                  opacity=0.8)]
    for i in range(4):
        a = seed + i * 1.9
        parts.append(circle(w / 2 + math.cos(a) * w * 0.4, h / 2 + math.sin(a) * h * 0.38, 2 + (i % 2),
                            fill="#8a5a34", sw=0))
    parts.append(shine(w * 0.36, h * 0.34, w * 0.08, h * 0.05, opacity=0.35))
    return parts


def drop(p, x, y, s):
    g = p.lin([(0, "#e6f7ff", 0.95), (1, "#7cc8f2", 0.85)])
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(x), fmt(y - 14 * s), fmt(x + 11 * s), fmt(y - 2 * s), fmt(x + 10 * s), fmt(y + 6 * s),
        fmt(x), fmt(y + 17 * s), fmt(x - 10 * s), fmt(y + 6 * s), fmt(x - 11 * s), fmt(y - 2 * s), fmt(x), fmt(y - 14 * s))
    return [path(d, fill=g, stroke="#3f8fc4", sw=2.2),
            ellipse(x - 4 * s, y + 2 * s, 2.5 * s, 4.5 * s, fill="#ffffff", sw=0, opacity=0.9)]


def water(p, mirror):
    """A cheek's worth of water drops; the right cluster mirrors the left."""
    drops = [(30, 30, 1.25), (62, 22, 0.9), (74, 52, 1.1), (42, 62, 0.8), (16, 58, 0.6), (88, 28, 0.55)]
    parts = []
    for x, y, s in drops:
        parts += drop(p, 100 - x if mirror else x, y, s)
    return parts


def ointment_dab(p):
    cream = p.rad([(0, "#ffffff"), (0.7, "#f2fbf8"), (1, "#bfe6dc")], cx=0.4, cy=0.35, r=0.65)
    return [path(blob(28, 30, 22, 18, 4.0, bumps=6, depth=0.14), fill=cream, stroke="#7fbfb0", sw=2.5),
            path("M16 30 Q22 20 32 24 Q40 28 34 34 Q28 38 24 32", stroke="#9fd6c8", sw=2.5),
            shine(20, 22, 5, 3, opacity=0.9)]


def build():
    jobs = {
        "nongpao": lambda p: blister(p, 60), "nongpao1": lambda p: blister(p, 52),
        "nongpao2": lambda p: blister(p, 56),
        "dd_1": lambda p: pimple(p, 48), "dd_2": lambda p: pimple(p, 42),
        "dd_1bh": lambda p: scar(p, 48, 1.0), "dd_2bh": lambda p: scar(p, 42, 2.5),
        "sk_1": lambda p: cut(p, 80, 28), "sk_2": lambda p: cut(p, 68, 26),
        "mao1": lambda p: hair_down(0.6), "mao2": lambda p: hair_down(-0.9), "mao3": lambda p: hair_curl(),
        "water1": lambda p: water(p, False), "water2": lambda p: water(p, True),
        "yao1": ointment_dab,
    }
    for i in range(1, 8):
        w, h = SIZES["zdx_%d" % i]
        jobs["zdx_%d" % i] = (lambda w, h, s: (lambda p: dirt(p, w, h, s)))(w, h, i * 1.3)
    out = []
    for name, fn in jobs.items():
        w, h = SIZES[name]
        p = Pic(w, h, prefix=name.replace("_", "")[:4])
        p.add(fn(p))
        out.append(p.save(name))
    return out


if __name__ == "__main__":
    build()
