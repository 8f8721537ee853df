"""Scalp patch art: the stage pictures that replace a wiped swelling and grow
back into hair under the tonic, the round close-up the cotton swab wipes, and
the shake hint the tweezers show."""
import math

from .. import patients as data
from .shapes import INK, Pic, path, rect, circle, ellipse, group, tr, shine, fmt

PREFIXES = data.PREFIXES
PATCH_W, PATCH_H = 120, 96          # same box as the swelling pictures they lie under
TILT = {0: 16, 1: -16, 2: 0}        # each patch's swelling is turned this way
STAGE_STEMS = {0: "_bt_", 1: "_bt1_", 2: "_bt2_"}

def palette():
    """Skin and hair (light, base, shade) of the six patients, so the patches match the heads."""
    return {p["prefix"]: dict(skin=tuple(p["palette"]["skin"]), hair=tuple(p["palette"]["hair"]))
            for p in data.PATIENTS}


def stage_names():
    return ["%s%s%d" % (p, STAGE_STEMS[i], s) for p in PREFIXES for i in range(3) for s in range(1, 5)]


SIZES = {n: (PATCH_W, PATCH_H) for n in stage_names()}
SIZES.update({"tt_1": (520, 520), "tt_hz": (260, 200), "tip1": (240, 240), "tip2": (320, 80)})
SIZES.update({"tt_%s" % p: (464, 464) for p in PREFIXES})


def rot(dx, dy, deg):
    a = math.radians(deg)
    return dx * math.cos(a) - dy * math.sin(a), dx * math.sin(a) + dy * math.cos(a)


def strands(cx, cy, rx, ry, tilt, n, length, seed, col, sw, bend=6.0):
    """n short hair strokes spread over an ellipse, leaning with the tilt."""
    out = []
    golden = 2.399963
    for k in range(n):
        r = math.sqrt((k + 0.5) / n)
        a = k * golden + seed
        dx, dy = rot(r * rx * math.cos(a), r * ry * math.sin(a), tilt)
        x, y = cx + dx, cy + dy
        lean = math.radians(tilt - 90 + 25 * math.sin(a * 3))
        ex, ey = x + length * math.cos(lean), y + length * math.sin(lean)
        mx, my = (x + ex) / 2 + bend * math.sin(a), (y + ey) / 2
        out.append(path("M%s %s Q%s %s %s %s" % (fmt(x), fmt(y), fmt(mx), fmt(my), fmt(ex), fmt(ey)),
                        stroke=col, sw=sw))
    return out


def patch_stage(p, pal, idx, stage):
    skin, hair = pal["skin"], pal["hair"]
    tilt = TILT[idx]
    cx, cy = PATCH_W / 2, PATCH_H / 2 + 2
    g = p.rad([(0, skin[0]), (0.7, skin[1]), (1, skin[2])], cx=0.42, cy=0.38, r=0.62)
    base = ellipse(cx, cy, 46, 33, fill=g, stroke=hair[2], sw=2.5,
                   extra=dict(transform="rotate(%d %s %s)" % (tilt, fmt(cx), fmt(cy))))
    parts = [base]
    if stage == 1:
        parts.append(ellipse(cx + 4, cy + 4, 22, 13, fill="#ffb8a8", sw=0, opacity=0.35,
                             extra=dict(transform="rotate(%d %s %s)" % (tilt, fmt(cx), fmt(cy)))))
        for dx, dy in [(-24, -6), (-8, 10), (10, -12), (24, 6), (2, 2), (-16, 16)]:
            x, y = rot(dx, dy, tilt)
            parts.append(circle(cx + x, cy + y, 1.6, fill=hair[2], sw=0, opacity=0.7))
        parts.append(shine(cx - 14, cy - 12, 10, 5, rot=tilt - 15, opacity=0.6))
    elif stage == 2:
        parts += strands(cx, cy, 40, 27, tilt, 26, 7, 0.3, hair[1], 2.6, bend=1.5)
        parts.append(shine(cx - 14, cy - 12, 9, 4, rot=tilt - 15, opacity=0.5))
    elif stage == 3:
        parts += strands(cx, cy, 40, 27, tilt, 30, 18, 0.7, hair[1], 3.2, bend=4)
        parts += strands(cx, cy, 30, 20, tilt, 12, 14, 1.9, hair[0], 2.2, bend=3)
    else:
        tuft = p.rad([(0, hair[0]), (0.6, hair[1]), (1, hair[2])], cx=0.4, cy=0.35, r=0.65)
        parts.append(ellipse(cx, cy, 50, 37, fill=tuft, stroke=hair[2], sw=2.5,
                             extra=dict(transform="rotate(%d %s %s)" % (tilt, fmt(cx), fmt(cy)))))
        parts += strands(cx, cy + 4, 40, 24, tilt, 22, 20, 1.1, hair[2], 2.8, bend=5)
        parts += strands(cx, cy, 32, 18, tilt, 14, 16, 2.6, hair[0], 2.4, bend=4)
        parts.append(shine(cx - 16, cy - 14, 12, 5, rot=tilt - 15, opacity=0.55))
    return parts


def panel(p):
    """Round close-up frame: a soft white lens with a thick blue ring."""
    ring = p.lin([(0, "#bfe8ff"), (0.5, "#58b6ee"), (1, "#2f86c8")], 0, 0, 1, 1)
    lens = p.rad([(0, "#ffffff"), (1, "#e6f4ff")])
    shadow = p.blur(8)
    handle = p.lin([(0, "#ffd86a"), (1, "#f08a1c")], 0, 0, 1, 1)
    return [path("M430 452 L452 430 L512 490 Q516 506 506 512 Q496 516 490 512 Z", fill=handle, sw=5),
            circle(262, 266, 250, fill="#2a4a6a", sw=0, opacity=0.3, extra=dict(filter=shadow)),
            circle(260, 260, 252, fill=ring, sw=5),
            circle(260, 260, 236, fill=lens, sw=4),
            path("M92 120 Q150 50 250 40", stroke="#ffffff", sw=10, opacity=0.8),
            circle(440, 420, 8, fill="#ffffff", sw=0, opacity=0.9)]


def combed_hair(c, spot_rx, spot_ry, tilt, seed):
    """Where the hair strands of a close-up grow: a jittered grid over the
    lens, leaving the sore spot in the middle bare. Each is (x, y, lean)."""
    import random
    rng = random.Random(seed)
    out = []
    for row in range(-8, 9):
        for col in range(-8, 9):
            x = c + col * 30 + (row % 2) * 15 + rng.uniform(-7, 7)
            y = c + row * 30 + rng.uniform(-7, 7)
            if ((x - c) / spot_rx) ** 2 + ((y - c) / spot_ry) ** 2 < 1.0:
                continue
            out.append((x, y, tilt + rng.uniform(-12, 12)))
    return out


def hair_stroke(x, y, lean, length, col, sw):
    a = math.radians(lean - 90)
    ex, ey = x + length * math.cos(a), y + length * math.sin(a)
    mx, my = (x + ex) / 2 + 6 * math.cos(a + 1.2), (y + ey) / 2 + 6 * math.sin(a + 1.2)
    return path("M%s %s Q%s %s %s %s" % (fmt(x), fmt(y), fmt(mx), fmt(my), fmt(ex), fmt(ey)), stroke=col, sw=sw)


def closeup(p, pal, who):
    """The patient's scalp seen close through the lens: pale skin with hair
    growing out of it in combed strands, so it reads as a head seen close,
    and a bare, clean spot in the middle where the sore patch was, soft at
    its edge rather than ringed like a hole."""
    skin, hair = pal["skin"], pal["hair"]
    c = 232
    clip = p.clip(circle(c, c, 230))
    skin_g = p.rad([(0, skin[0]), (0.7, skin[1]), (1, skin[2])], cx=0.45, cy=0.4, r=0.6)
    inner = [circle(c, c, 232, fill=skin_g, sw=0)]
    scalp = data.LOOK[who].get("scalp_closeup", {})
    thin = scalp.get("thin_hair", False)    # a few thin white hairs on a mostly bare scalp
    roots = combed_hair(c, 130, 100, -20, 7)[::3 if thin else 1]
    length, width = (44, 4) if thin else (80, 6)
    inner += [hair_stroke(x, y, lean, length, hair[2], width + 2) for x, y, lean in roots]
    inner += [hair_stroke(x, y, lean, length, hair[1], width) for x, y, lean in roots]
    inner += [hair_stroke(x + 1, y - 1, lean, length * 0.7, hair[0], width * 0.4) for x, y, lean in roots]
    spot = p.rad([(0, skin[0]), (0.75, skin[0]), (1, skin[1], 0)])
    inner.append(ellipse(c, c + 6, 118, 90, fill=spot, sw=0))
    inner.append(shine(c - 40, c - 30, 34, 14, rot=-15, opacity=0.6))
    if scalp.get("stitches"):
        inner.append(path("M300 340 L380 300 M316 314 L326 336 M340 302 L350 324 M362 292 L372 314",
                          stroke="#6a3a4a", sw=5))
    return [group(inner, clip=clip), circle(c, c, 230, fill="none", sw=5)]


def swelling_big(p):
    """The swelling as the lens shows it: pink, puffy, shiny, and cute."""
    glow = p.blur(10)
    swell = p.rad([(0, "#ffe3dc"), (0.6, "#ffb4aa"), (1, "#f58e8a")], cx=0.42, cy=0.38, r=0.62)
    return [ellipse(130, 104, 118, 82, fill="#ff8c8c", sw=0, opacity=0.4, extra=dict(filter=glow)),
            ellipse(130, 104, 100, 70, fill=swell, stroke="#d9696e", sw=4),
            ellipse(96, 80, 32, 14, fill="#ffffff", sw=0, opacity=0.8,
                    extra=dict(transform="rotate(-20 96 80)")),
            circle(150, 72, 6, fill="#ffffff", sw=0, opacity=0.8)]


def shake_phone(p):
    """The phone rocking from side to side, with motion arcs: shake it."""
    body = p.lin([(0, "#8fdcff"), (1, "#3a9ee0")])
    screen = p.lin([(0, "#ffffff"), (1, "#e6f6ff")])

    def phone(opacity):
        return [rect(-50, -84, 100, 168, rx=20, fill=body, sw=5, opacity=opacity),
                rect(-37, -64, 74, 112, rx=8, fill=screen, sw=3, opacity=opacity),
                circle(0, 66, 7, fill="#ffffff", sw=3, opacity=opacity)]

    face = [circle(-14, -18, 6, fill=INK, sw=0), circle(14, -18, 6, fill=INK, sw=0),
            path("M-16 8 Q0 24 16 8", stroke=INK, sw=4), ellipse(-24, 0, 6, 4, fill="#ff9ab0", sw=0),
            ellipse(24, 0, 6, 4, fill="#ff9ab0", sw=0)]
    arcs = [path("M34 58 Q12 120 34 182", stroke="#ff7043", sw=8), path("M16 84 Q4 120 16 156",
                                                                       stroke="#ffb199", sw=6),
            path("M206 58 Q228 120 206 182", stroke="#ff7043", sw=8), path("M224 84 Q236 120 224 156",
                                                                          stroke="#ffb199", sw=6)]
    ghosts = [group(phone(0.25), transform=tr(104, 122, rot=-22)), group(phone(0.25), transform=tr(136, 122, rot=22))]
    return arcs + ghosts + [group(phone(1) + face, transform=tr(120, 120, rot=-8))]


def shake_arrows(p):
    """Back-and-forth arrow under the phone: shake it."""
    g = p.lin([(0, "#ffd86a"), (1, "#ff9a2e")])
    return [path("M6 40 L46 8 L46 26 L110 26 Q130 12 160 26 Q190 40 210 26 L274 26 L274 8 L314 40 L274 72 "
                 "L274 54 L210 54 Q190 68 160 54 Q130 40 110 54 L46 54 L46 72 Z", fill=g, sw=5),
            path("M56 36 L104 36", stroke="#ffffff", sw=5, opacity=0.7)]


def build():
    pal = palette()
    out = []

    def save(name, fn):
        w, h = SIZES[name]
        p = Pic(w, h, prefix=name.replace("_", "")[:6])
        p.add(fn(p))
        out.append(p.save(name))

    for who in PREFIXES:
        for i in range(3):
            for s in range(1, 5):
                save("%s%s%d" % (who, STAGE_STEMS[i], s),
                     (lambda w, i, s: (lambda p: patch_stage(p, pal[w], i, s)))(who, i, s))
        save("tt_%s" % who, (lambda w: (lambda p: closeup(p, pal[w], w)))(who))
    save("tt_1", panel)
    save("tt_hz", swelling_big)
    save("tip1", shake_phone)
    save("tip2", shake_arrows)
    return out
