"""Tiny SVG writing helpers for the patient faces.

Pictures are drawn in artwork pixels (2 x points), origin top left, y down.
Every gradient/filter id carries the picture's own prefix, so part pictures
can be inlined side by side into one composed preview without clashes.
"""
import math

from .. import kit
from ..kit import INK


def num(v):
    return kit.fmt(float(v))


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


def style(fill="none", stroke=INK, sw=3.0, opacity=None, cap="round", extra=""):
    s = 'fill="%s"' % fill
    if stroke and sw:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="%s"' % (
            stroke, num(sw), cap)
    if opacity is not None:
        s += ' opacity="%s"' % num(opacity)
    return s + ((" " + extra) if extra else "")


def path(d, **st):
    return '<path d="%s" %s/>' % (d, style(**st))


def poly(points, **st):
    return '<polygon points="%s" %s/>' % (pts(points), style(**st))


def line(points, **st):
    st.setdefault("fill", "none")
    return '<polyline points="%s" %s/>' % (pts(points), style(**st))


def ellipse(cx, cy, rx, ry, rot=0, **st):
    t = ' transform="rotate(%s %s %s)"' % (num(rot), num(cx), num(cy)) if rot else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s %s/>' % (
        num(cx), num(cy), num(rx), num(ry), t, style(**st))


def circle(cx, cy, r, **st):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (num(cx), num(cy), num(r), style(**st))


def group(parts, transform=None, opacity=None, clip=None, filt=None):
    a = ""
    if transform:
        a += ' transform="%s"' % transform
    if opacity is not None:
        a += ' opacity="%s"' % num(opacity)
    if clip:
        a += ' clip-path="url(#%s)"' % clip
    if filt:
        a += ' filter="%s"' % filt
    return "<g%s>%s</g>" % (a, "".join(parts))


def mirror_x(width):
    """Transform that mirrors a drawing left-right inside a box of width."""
    return "translate(%s 0) scale(-1 1)" % num(width)


def quad_through(p0, mid, p2):
    """Control point of the quadratic curve p0 -> p2 that passes through mid at t=0.5."""
    return (2 * mid[0] - (p0[0] + p2[0]) / 2.0, 2 * mid[1] - (p0[1] + p2[1]) / 2.0)


def qcurve(p0, mid, p2):
    c = quad_through(p0, mid, p2)
    return "M%s %s Q%s %s %s %s" % (num(p0[0]), num(p0[1]), num(c[0]), num(c[1]),
                                     num(p2[0]), num(p2[1]))


def qpoints(p0, mid, p2, n=12):
    c = quad_through(p0, mid, p2)
    out = []
    for i in range(n + 1):
        t = i / float(n)
        a, b, d = (1 - t) ** 2, 2 * (1 - t) * t, t * t
        out.append((a * p0[0] + b * c[0] + d * p2[0], a * p0[1] + b * c[1] + d * p2[1]))
    return out


def superellipse(cx, cy, a, b, n, a0, a1, steps=90, bump=None):
    """Points of |x/a|^n + |y/b|^n = 1 from angle a0 to a1 (degrees, screen
    angles: 180 = left, 270 = top). bump(angle) adds to the radius scale."""
    out = []
    for i in range(steps + 1):
        ang = math.radians(a0 + (a1 - a0) * i / float(steps))
        c, s = math.cos(ang), math.sin(ang)
        x = a * math.copysign(abs(c) ** (2.0 / n), c)
        y = b * math.copysign(abs(s) ** (2.0 / n), s)
        k = 1.0 + (bump(math.degrees(ang)) if bump else 0.0)
        out.append((cx + x * k, cy + y * k))
    return out


class Pic(kit.Picture):
    """One picture of the faces: named, ids prefixed by its name."""

    def __init__(self, name, w, h):
        super().__init__(w, h, name.replace("/", "_").replace("-", "_") + "_")
        self.name = name

    def save(self):
        return kit.write_text(kit.picture_path(self.name), self.text())
