"""Blemishes the random set-up scatters over every face: pus blisters,
pimples and the marks they leave, cuts, nose hairs, dirt, water drops and the
ointment dab. Sized against the face tables (a face is about 300 pt wide)."""
import math

from .shapes import INK, Pic, path, rect, circle, ellipse, group, tr, shine, fmt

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
    """Pus blister: a small, tight dome rising out of sore red skin; its pus
    settles yellow at the bottom, the top is thin and glossy."""
    c = w / 2
    rx, ry = w * 0.27, w * 0.24
    cy = c + w * 0.03
    sore = p.rad([(0, "#e8604f", 0.85), (0.55, "#f08a78", 0.6), (1, "#f6a898", 0)])
    soft = p.blur(w * 0.025)
    dome = p.rad([(0, "#fffdf0"), (0.45, "#fcefb0"), (0.8, "#f3d46a"), (1, "#e2b440")],
                 cx=0.42, cy=0.3, r=0.75, fx=0.38, fy=0.25)
    # the dome: a high round top, a flatter foot where it grows out of the skin
    foot = cy + ry * 0.62
    k = 0.55
    side = cy + ry * 0.05
    pts = [(c - rx * 0.9, foot), (c - rx, side), (c, cy - ry), (c + rx, side), (c + rx * 0.9, foot)]
    dome_d = ("M%s %s Q%s %s %s %s" % (fmt(pts[0][0]), fmt(pts[0][1]), fmt(c - rx * 1.02), fmt(foot - ry * 0.2),
                                       fmt(pts[1][0]), fmt(pts[1][1]))
              + " C%s %s %s %s %s %s" % (fmt(c - rx), fmt(side - (ry * 1.05) * k), fmt(c - rx * k), fmt(cy - ry),
                                        fmt(c), fmt(cy - ry))
              + " C%s %s %s %s %s %s" % (fmt(c + rx * k), fmt(cy - ry), fmt(c + rx), fmt(side - (ry * 1.05) * k),
                                        fmt(pts[3][0]), fmt(pts[3][1]))
              + " Q%s %s %s %s" % (fmt(c + rx * 1.02), fmt(foot - ry * 0.2), fmt(pts[4][0]), fmt(pts[4][1]))
              + " Q%s %s %s %s Z" % (fmt(c), fmt(foot + ry * 0.32), fmt(pts[0][0]), fmt(pts[0][1])))
    collar = "M%s %s Q%s %s %s %s" % (fmt(c - rx * 1.08), fmt(foot - ry * 0.1), fmt(c), fmt(foot + ry * 0.75),
                                       fmt(c + rx * 1.08), fmt(foot - ry * 0.1))
    return [circle(c, c, c * 0.98, fill=sore, sw=0),
            '<g filter="%s">%s</g>' % (soft, path(blob(c, cy + 1, rx * 1.42, ry * 1.45, w * 0.07, bumps=6, depth=0.08),
                                                  fill="#e46a58", sw=0, opacity=0.5)),
            path(collar, stroke="#f2a08c", sw=w * 0.09, opacity=0.9),
            path(collar, stroke="#c95444", sw=w * 0.03, opacity=0.35),
            path(dome_d, fill=dome, stroke="#b8503e", sw=2),
            path("M%s %s Q%s %s %s %s" % (fmt(c - rx * 0.75), fmt(foot - ry * 0.2), fmt(c), fmt(foot + ry * 0.25),
                                        fmt(c + rx * 0.75), fmt(foot - ry * 0.2)),
                 stroke="#d9a23a", sw=w * 0.05, opacity=0.45),
            ellipse(c + rx * 0.08, cy - ry * 0.2, rx * 0.3, ry * 0.26, fill="#f5d66a", sw=0, opacity=0.55),
            path("M%s %s Q%s %s %s %s" % (fmt(c - rx * 0.7), fmt(cy + ry * 0.05), fmt(c - rx * 0.62),
                                        fmt(cy - ry * 0.7), fmt(c + rx * 0.05), fmt(cy - ry * 0.76)),
                 stroke="#ffffff", sw=w * 0.055, opacity=0.95),
            circle(c + rx * 0.38, cy - ry * 0.55, w * 0.028, fill="#ffffff", sw=0, opacity=0.95),
            path("M%s %s Q%s %s %s %s" % (fmt(c + rx * 0.15), fmt(foot - ry * 0.05), fmt(c + rx * 0.6),
                                        fmt(foot - ry * 0.2), fmt(c + rx * 0.78), fmt(cy + ry * 0.05)),
                 stroke="#fffbe0", sw=w * 0.03, opacity=0.8)]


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


def smooth_closed(pts):
    """A closed curve through every point (Catmull-Rom turned into cubic Beziers)."""
    n = len(pts)
    d = "M%s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%s %s %s %s %s %s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]), fmt(p2[0]), fmt(p2[1]))
    return d + " Z"


def splat_shapes(cx, cy, rx, ry, rng, lobes=7, arms=3):
    """A splash as overlapping round pieces: a body, lumpy lobes round its
    edge and a few short arms ending in a blob. Drawn all-outlines then
    all-fills they merge into one soft, irregular outline."""
    shapes = [ellipse(cx, cy, rx * 0.86, ry * 0.86)]
    turn = rng.random() * 6.3
    for i in range(lobes):
        a = turn + 2 * math.pi * (i + 0.3 * rng.random()) / lobes
        r = min(rx, ry) * (0.32 + 0.16 * rng.random())
        d = 0.6 + 0.1 * rng.random()
        shapes.append(circle(cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d, r))
    for i in range(arms):
        a = turn + math.pi / lobes + 2 * math.pi * (i + 0.2 * rng.random()) / arms
        ux, uy = math.cos(a), math.sin(a)
        tip = 1.12 + 0.1 * rng.random()
        neck = min(rx, ry) * 0.13
        x0, y0 = cx + ux * rx * 0.6, cy + uy * ry * 0.6
        x1, y1 = cx + ux * rx * tip, cy + uy * ry * tip
        shapes.append(path("M%s %s L%s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), stroke="#000", sw=neck * 2))
        shapes.append(circle(x1, y1, neck * 1.45))
    return shapes


def mud_drop(p, x, y, r):
    """A little flung droplet of mud with its own wet glint."""
    return [circle(x, y, r, fill="#7a4c2a", stroke="#4a2e1a", sw=1.2),
            circle(x - r * 0.35, y - r * 0.35, r * 0.32, fill="#ffffff", sw=0, opacity=0.7)]


def recolour(shape, fill, stroke, sw):
    """The same piece redrawn with its fill and outline swapped for new ones
    (arms are thick strokes, so their 'fill' is their stroke)."""
    import re
    if shape.startswith("<path"):
        w = float(re.search(r'stroke-width="([\d.]+)"', shape).group(1)) + (2 * sw if stroke != "none" else 0)
        col = stroke if stroke != "none" else fill
        return re.sub(r'stroke="[^"]*"', 'stroke="%s"' % col,
                      re.sub(r'stroke-width="[\d.]+"', 'stroke-width="%s"' % fmt(w), shape))
    st = 'fill="%s" stroke="%s"' % (fill, stroke) + (' stroke-width="%s"' % fmt(sw * 2) if stroke != "none" else "")
    return re.sub(r'fill="[^"]*" stroke="[^"]*"( stroke-width="[\d.]+")?', st, shape)


def dirt(p, w, h, seed, smear=False):
    """Mud splat: a wet, lumpy splash of dark mud that soaks softly into the
    skin at its edge, with lighter wet patches, a glossy glint and a few
    flung droplets. A smear is stretched and streaked along its length."""
    import random
    rng = random.Random(int(seed * 1000))
    cx, cy = w * 0.48, h * 0.5
    rx, ry = (w * 0.34, h * 0.2) if smear else (w * 0.3, h * 0.3)
    shapes = splat_shapes(cx, cy, rx, ry, rng, lobes=9 if smear else 7, arms=0 if smear else 3)
    mud = p.rad([(0, "#a8764a"), (0.55, "#8a5a34"), (1, "#603c22")], cx=cx * 0.92, cy=cy * 0.85,
                r=max(rx, ry) * 1.25, units="userSpaceOnUse")
    soak = p.blur(1.5)
    parts = ['<g filter="%s" opacity="0.4">%s</g>' % (soak, "".join(recolour(s, "#8a5a34", "#8a5a34", 2.2) for s in shapes))]
    parts += [recolour(s, "#4a2e1a", "#4a2e1a", 1.0) for s in shapes]
    parts += [recolour(s, mud, "none", 0) for s in shapes]
    clip = p.clip("".join(recolour(s, "#000", "none", 0) for s in shapes))
    inner = []
    for i in range(3):
        a = rng.random() * 6.3
        inner.append(ellipse(cx + math.cos(a) * rx * 0.45, cy + math.sin(a) * ry * 0.45,
                             rx * (0.22 + 0.1 * rng.random()), ry * (0.18 + 0.1 * rng.random()),
                             fill="#b98654" if i % 2 else "#5e3a20", sw=0, opacity=0.5))
    if smear:
        for k in (-0.5, 0.0, 0.45):
            y = cy + ry * k
            inner.append(path("M%s %s Q%s %s %s %s" % (fmt(cx - rx * 1.2), fmt(y), fmt(cx), fmt(y - 1.5),
                                                       fmt(cx + rx * 1.2), fmt(y + 1)),
                              stroke="#5e3a20", sw=1.5, opacity=0.55))
    parts.append(group(inner, clip=clip))
    parts.append(path("M%s %s Q%s %s %s %s" % (fmt(cx - rx * 0.55), fmt(cy - ry * 0.1), fmt(cx - rx * 0.45),
                                             fmt(cy - ry * 0.55), fmt(cx - rx * 0.05), fmt(cy - ry * 0.6)),
                      stroke="#ffffff", sw=2, opacity=0.75))
    parts.append(circle(cx + rx * 0.2, cy - ry * 0.55, 1.1, fill="#ffffff", sw=0, opacity=0.8))
    for i in range(3 if smear else 4):
        a = rng.random() * 6.3
        r = 1.2 + 1.0 * rng.random()
        dist = 1.3 + 0.12 * rng.random()
        x = min(max(cx + math.cos(a) * rx * dist, r + 2), w - r - 2)
        y = min(max(cy + math.sin(a) * ry * dist * (1.4 if smear else 1), r + 2), h - r - 2)
        parts += mud_drop(p, x, y, r)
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
        jobs["zdx_%d" % i] = (lambda w, h, s, sm: (lambda p: dirt(p, w, h, s, sm)))(w, h, i * 1.3, i == 7)
    out = []
    for name, fn in jobs.items():
        w, h = SIZES[name]
        p = Pic(w, h, prefix=name.replace("_", "")[:4])
        p.add(fn(p))
        out.append(p.save(name))
    return out
