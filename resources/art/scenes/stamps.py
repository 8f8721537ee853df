"""The 24 doodle stamps: hearts, stars, animals, plasters, sweets and doctor's things."""
import math
from .shapes import Art, OUT, circle, ellipse, rect, path, group, gloss, rounded_star, poly, fmt

C = 72  # centre of the 144 px stamp


def heart_d(cx, cy, s):
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(cx), fmt(cy + 40 * s), fmt(cx - 70 * s), fmt(cy - 10 * s), fmt(cx - 30 * s), fmt(cy - 62 * s),
        fmt(cx), fmt(cy - 26 * s), fmt(cx + 30 * s), fmt(cy - 62 * s), fmt(cx + 70 * s), fmt(cy - 10 * s),
        fmt(cx), fmt(cy + 40 * s)))


def face(cx, cy, s=1.0, blush=True):
    p = [circle(cx - 12 * s, cy - 4 * s, 5 * s, fill=OUT, stroke="none", sw=0),
         circle(cx + 12 * s, cy - 4 * s, 5 * s, fill=OUT, stroke="none", sw=0),
         circle(cx - 10.5 * s, cy - 6 * s, 1.8 * s, fill="#ffffff", stroke="none", sw=0),
         circle(cx + 13.5 * s, cy - 6 * s, 1.8 * s, fill="#ffffff", stroke="none", sw=0),
         path("M%s %s q%s %s %s 0" % (fmt(cx - 8 * s), fmt(cy + 6 * s), fmt(8 * s), fmt(8 * s), fmt(16 * s)), sw=3)]
    if blush:
        p += [ellipse(cx - 22 * s, cy + 6 * s, 6 * s, 4 * s, fill="#ff7a9a", stroke="none", sw=0, opacity=0.6),
              ellipse(cx + 22 * s, cy + 6 * s, 6 * s, 4 * s, fill="#ff7a9a", stroke="none", sw=0, opacity=0.6)]
    return p


def s_heart(a):
    a.add(path(heart_d(C, C + 8, 1.2), fill=a.lin([(0, "#ff7a8a"), (1, "#e8304a")]), sw=5))
    a.add(gloss(C - 28, C - 22, 12, 7, 0.6))


def s_star(a):
    a.add(path(rounded_star(C, C + 4, 64, 28), fill=a.lin([(0, "#fff07a"), (1, "#ffb020")]), sw=5))
    a.add(*face(C, C + 10, 0.9))


def s_plaster(a):
    g = [rect(-60, -22, 120, 44, rx=22, fill="#ffd8a8", sw=5), rect(-20, -18, 40, 36, rx=6, fill="#f5b880", stroke="none", sw=0)]
    g += [circle(x, y, 3, fill="#e0945a", stroke="none", sw=0) for x in (-42, -32, 32, 42) for y in (-8, 8)]
    a.add(group(g, transform="translate(%d %d) rotate(-30)" % (C, C)))


def s_lollipop(a):
    a.add(rect(C - 5, C + 10, 10, 58, rx=4, fill="#ffffff", sw=4))
    a.add(circle(C, C - 12, 44, fill="#ff7ab8", sw=5))
    a.add(path("M%d %d a30 30 0 1 1 -4 -20 a20 20 0 1 0 -16 18 a10 10 0 1 1 8 -10" % (C + 30, C - 12), stroke="#ffffff", sw=7))


def animal(a, fur, inner, ears):
    if ears == "cat":
        a.add(path(poly([(C - 52, C - 14), (C - 46, C - 66), (C - 12, C - 42)]), fill=fur, sw=5))
        a.add(path(poly([(C + 52, C - 14), (C + 46, C - 66), (C + 12, C - 42)]), fill=fur, sw=5))
        a.add(path(poly([(C - 44, C - 26), (C - 42, C - 54), (C - 22, C - 40)]), fill=inner, stroke="none", sw=0))
        a.add(path(poly([(C + 44, C - 26), (C + 42, C - 54), (C + 22, C - 40)]), fill=inner, stroke="none", sw=0))
    elif ears == "dog":
        a.add(ellipse(C - 50, C - 6, 18, 34, fill="#a0643a", sw=5, transform="rotate(20 %d %d)" % (C - 50, C - 6)))
        a.add(ellipse(C + 50, C - 6, 18, 34, fill="#a0643a", sw=5, transform="rotate(-20 %d %d)" % (C + 50, C - 6)))
    elif ears == "bunny":
        for s in (-1, 1):
            a.add(ellipse(C + s * 20, C - 50, 14, 34, fill=fur, sw=5))
            a.add(ellipse(C + s * 20, C - 50, 6, 24, fill=inner, stroke="none", sw=0))
    elif ears == "bear":
        for s in (-1, 1):
            a.add(circle(C + s * 40, C - 36, 18, fill=fur, sw=5))
            a.add(circle(C + s * 40, C - 36, 8, fill=inner, stroke="none", sw=0))
    cy = C + (12 if ears == "bunny" else 6)
    a.add(ellipse(C, cy, 52, 46, fill=fur, sw=5))
    a.add(*face(C, cy - 2, 1.0))
    if ears in ("dog", "bear"):
        a.add(ellipse(C, cy + 14, 18, 12, fill=inner, sw=3))
        a.add(ellipse(C, cy + 8, 7, 5, fill=OUT, stroke="none", sw=0))
    elif ears == "cat":
        a.add(path("M%d %d l-28 -4 M%d %d l-28 6 M%d %d l28 -4 M%d %d l28 6" % (C - 26, cy + 6, C - 26, cy + 10, C + 26, cy + 6, C + 26, cy + 10), sw=2.5))
        a.add(path(poly([(C - 5, cy + 2), (C + 5, cy + 2), (C, cy + 7)]), fill="#ff7a9a", sw=2))
    else:
        a.add(path(poly([(C - 5, cy + 2), (C + 5, cy + 2), (C, cy + 7)]), fill="#ff7a9a", sw=2))


def s_cat(a): animal(a, "#ffb04d", "#ffd8b0", "cat")
def s_dog(a): animal(a, "#f0d0a0", "#ffffff", "dog")
def s_bunny(a): animal(a, "#ffffff", "#ffb8cc", "bunny")
def s_bear(a): animal(a, "#c88a50", "#f0c890", "bear")


def s_flower(a):
    for k in range(6):
        ang = math.radians(k * 60)
        a.add(circle(C + 34 * math.cos(ang), C + 34 * math.sin(ang), 24, fill="#ff8ab8", sw=5))
    a.add(circle(C, C, 26, fill="#ffd23a", sw=5))
    a.add(*face(C, C + 2, 0.7, blush=False))


def s_rainbow(a):
    cols = ["#ff4a5a", "#ffa020", "#ffe040", "#5ac060", "#3aa8f0", "#9a6ae0"]
    for i, col in enumerate(cols):
        r = 62 - i * 9
        a.add(path("M%d %d A%d %d 0 0 1 %d %d" % (C - r, C + 26, r, r, C + r, C + 26), stroke=col, sw=9))
    a.add(path("M%d %d A62 62 0 0 1 %d %d" % (C - 66, C + 26, C + 66, C + 26), stroke=OUT, sw=3))
    for s in (-1, 1):
        a.add(path("M%d %d q-10 -16 8 -20 q6 -14 22 -6 q16 -4 16 12 q10 10 -4 16 h-38 q-12 -2 -4 -2 Z" % (C + s * 44 - 20, C + 36),
                   fill="#ffffff", sw=4))


def s_sun(a):
    for k in range(12):
        ang = math.radians(k * 30)
        a.add(path(poly([(C + 40 * math.cos(ang - 0.2), C + 40 * math.sin(ang - 0.2)), (C + 66 * math.cos(ang), C + 66 * math.sin(ang)),
                         (C + 40 * math.cos(ang + 0.2), C + 40 * math.sin(ang + 0.2))]), fill="#ffb020", sw=4))
    a.add(circle(C, C, 40, fill=a.lin([(0, "#fff07a"), (1, "#ffc020")]), sw=5))
    a.add(*face(C, C + 2, 0.9))


def s_cloud(a):
    a.add(path("M30 104 Q6 100 12 78 Q14 60 36 60 Q40 30 70 32 Q96 30 102 56 Q130 52 132 80 Q134 104 108 104 Z",
               fill=a.lin([(0, "#ffffff"), (1, "#d8ecff")]), sw=5))
    a.add(*face(C, C + 14, 0.8))


def s_candy(a):
    a.add(path(poly([(C - 34, C), (C - 66, C - 24), (C - 66, C + 24)]), fill="#ffd23a", sw=4))
    a.add(path(poly([(C + 34, C), (C + 66, C - 24), (C + 66, C + 24)]), fill="#ffd23a", sw=4))
    a.add(ellipse(C, C, 40, 30, fill="#3ac0a0", sw=5))
    for x in (-18, 0, 18):
        a.add(path("M%d %d q8 30 0 54" % (C + x, C - 27), stroke="#ffffff", sw=5, opacity=0.8))


def s_cupcake(a):
    a.add(path("M%d %d L%d %d H%d L%d %d Z" % (C - 42, C + 6, C - 30, C + 62, C + 30, C + 42, C + 6), fill="#7fc8ff", sw=5))
    for x in (-22, -6, 10, 24):
        a.add(path("M%d %d L%d %d" % (C + x, C + 10, C + x * 0.8, C + 58), stroke="#4a98d0", sw=3))
    a.add(path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (C - 50, C + 10, C - 56, C - 26, C - 14, C - 30, C, C - 60, C + 14, C - 30,
                                                                 C + 56, C - 26, C + 50, C + 10), fill="#ffb8d8", sw=5))
    a.add(circle(C, C - 48, 11, fill="#ff3a5a", sw=4))
    for x, y, col in ((-24, -8, "#ffe040"), (8, -14, "#5ac060"), (26, -2, "#3aa8f0"), (-8, -2, "#ffffff")):
        a.add(rect(C + x - 5, C + y - 2, 10, 4, rx=2, fill=col, stroke="none", sw=0, transform="rotate(30 %d %d)" % (C + x, C + y)))


def s_icecream(a):
    a.add(path(poly([(C - 32, C), (C + 32, C), (C, C + 66)]), fill="#f0b060", sw=5))
    a.add(path("M%d %d L%d %d M%d %d L%d %d" % (C - 20, C + 6, C + 6, C + 44, C + 20, C + 6, C - 6, C + 44), stroke="#c07a30", sw=3))
    a.add(circle(C - 16, C - 12, 24, fill="#ffb8d8", sw=5))
    a.add(circle(C + 16, C - 12, 24, fill="#fff4d0", sw=5))
    a.add(circle(C, C - 36, 24, fill="#a0e0a0", sw=5))
    a.add(circle(C + 2, C - 62, 9, fill="#ff3a5a", sw=4))


def s_balloon(a):
    a.add(path("M%d %d q-12 16 4 30 q10 12 -2 22" % (C, C + 34), stroke=OUT, sw=3))
    a.add(ellipse(C, C - 12, 40, 48, fill=a.lin([(0, "#ff8a9a"), (1, "#e8304a")]), sw=5))
    a.add(path(poly([(C - 8, C + 42), (C + 8, C + 42), (C, C + 34)]), fill="#e8304a", sw=4))
    a.add(gloss(C - 16, C - 34, 9, 14, 0.6))


def s_butterfly(a):
    for s in (-1, 1):
        a.add(ellipse(C + s * 30, C - 20, 30, 26, fill="#9a6ae0", sw=5))
        a.add(ellipse(C + s * 26, C + 24, 22, 20, fill="#ff8ab8", sw=5))
        a.add(circle(C + s * 32, C - 22, 9, fill="#ffe040", stroke="none", sw=0))
    a.add(ellipse(C, C, 9, 36, fill="#5a3a2a", sw=3))
    a.add(path("M%d %d q-10 -20 -20 -22 M%d %d q10 -20 20 -22" % (C - 3, C - 34, C + 3, C - 34), sw=3))


def s_fish(a):
    a.add(path(poly([(C + 34, C), (C + 66, C - 28), (C + 66, C + 28)]), fill="#ffa020", sw=5))
    a.add(ellipse(C - 6, C, 48, 34, fill=a.lin([(0, "#ffd040"), (1, "#ff9020")]), sw=5))
    a.add(circle(C - 30, C - 6, 7, fill="#ffffff", sw=3))
    a.add(circle(C - 31, C - 6, 3.5, fill=OUT, stroke="none", sw=0))
    a.add(path("M%d %d q-6 6 0 12" % (C - 48, C + 4), sw=3))
    for x in (-4, 12):
        a.add(path("M%d %d q10 20 0 40" % (C + x, C - 20), stroke="#ffffff", sw=4, opacity=0.7))


def s_crown(a):
    a.add(path(poly([(C - 56, C + 34), (C - 60, C - 30), (C - 28, C), (C, C - 44), (C + 28, C), (C + 60, C - 30), (C + 56, C + 34)]),
               fill=a.lin([(0, "#fff07a"), (1, "#ffb020")]), sw=5))
    for x, y, col in ((-60, -34, "#ff4a6a"), (0, -48, "#3aa8f0"), (60, -34, "#5ac060")):
        a.add(circle(C + x, C + y, 9, fill=col, sw=3.5))
    a.add(circle(C, C + 14, 10, fill="#ff4a6a", sw=3))


def s_smiley(a):
    a.add(circle(C, C, 60, fill=a.lin([(0, "#fff07a"), (1, "#ffc020")]), sw=5))
    a.add(*face(C, C, 1.5))


def s_capsule(a):
    g = [rect(-62, -24, 124, 48, rx=24, fill="#ffffff", sw=5),
         path("M0 -24 H-38 A24 24 0 0 0 -38 24 H0 Z", fill="#ff5a78", sw=5),
         gloss(-30, -10, 18, 5, 0.6)]
    a.add(group(g, transform="translate(%d %d) rotate(-35)" % (C, C)))


def s_kit(a):
    a.add(rect(C - 42, C - 44, 84, 20, rx=8, fill="none", sw=8))
    a.add(rect(C - 58, C - 30, 116, 86, rx=16, fill=a.lin([(0, "#ffffff"), (1, "#e4eaf2")]), sw=5))
    a.add(path("M%d %d h16 v16 h16 v16 h-16 v16 h-16 v-16 h-16 v-16 h16 Z" % (C - 8, C - 14), fill="#ff4a5a", sw=3.5))


def s_strawberry(a):
    a.add(path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (C - 46, C - 22, C - 50, C + 30, C, C + 62, C + 50, C + 30, C + 46, C - 22,
                                                                 C, C - 36, C - 46, C - 22), fill=a.lin([(0, "#ff6a6a"), (1, "#e02a3a")]), sw=5))
    for x, y in ((-24, -4), (0, -10), (24, -4), (-14, 18), (14, 18), (0, 40), (-30, 18), (30, 18)):
        a.add(ellipse(C + x, C + y, 3, 4.5, fill="#ffe880", stroke="none", sw=0))
    a.add(path(poly([(C - 36, C - 28), (C - 12, C - 34), (C, C - 52), (C + 12, C - 34), (C + 36, C - 28), (C, C - 20)]), fill="#5ac060", sw=4))


def s_heart_plaster(a):
    a.add(path(heart_d(C, C + 6, 1.0), fill=a.lin([(0, "#ffb8d0"), (1, "#ff7aa8")]), sw=5))
    g = [rect(-34, -11, 68, 22, rx=10, fill="#ffe0b8", sw=3.5), rect(-10, -9, 20, 18, rx=3, fill="#f5c090", stroke="none", sw=0)]
    a.add(group(g, transform="translate(%d %d) rotate(-25)" % (C + 6, C - 2)))


STAMPS = [s_heart, s_star, s_plaster, s_lollipop, s_cat, s_dog, s_bunny, s_bear, s_flower, s_rainbow, s_sun, s_cloud,
          s_candy, s_cupcake, s_icecream, s_balloon, s_butterfly, s_fish, s_crown, s_smiley, s_capsule, s_kit,
          s_heart_plaster, s_strawberry]


def make(i):
    a = Art(72, 72)
    STAMPS[i](a)
    # a small margin keeps every outline inside the frame
    a.body = [group(a.body, transform="translate(72 72) scale(0.9) translate(-72 -72)")]
    return a, STAMPS[i].__name__[2:]
