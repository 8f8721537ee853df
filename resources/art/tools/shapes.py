"""Small SVG writing kit for the face-scene tool and blemish art.

Every picture is written in artwork pixels (2 x points). Shapes are plain
strings; a Pic collects gradient definitions and body elements and writes the
file. Outlines use one dark ink so every picture shares the same line.
"""
import math

from .. import kit
from ..kit import INK, LW, SHINE, fmt


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return " ".join(out)


def style(fill="none", stroke=INK, sw=LW, opacity=None, extra=None):
    kw = dict(fill=fill, stroke=stroke if sw else "none", stroke_width=sw if sw else None,
              stroke_linejoin="round", stroke_linecap="round", opacity=opacity)
    if extra:
        kw.update(extra)
    return attrs(**kw)


def path(d, **st):
    return '<path d="%s" %s/>' % (d, style(**st))


def rect(x, y, w, h, rx=0, **st):
    return '<rect %s %s/>' % (attrs(x=x, y=y, width=w, height=h, rx=rx or None), style(**st))


def circle(cx, cy, r, **st):
    return '<circle %s %s/>' % (attrs(cx=cx, cy=cy, r=r), style(**st))


def ellipse(cx, cy, rx, ry, **st):
    return '<ellipse %s %s/>' % (attrs(cx=cx, cy=cy, rx=rx, ry=ry), style(**st))


def poly(points, closed=True, **st):
    d = "M" + " L".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in points)
    return path(d + (" Z" if closed else ""), **st)


def group(parts, transform=None, opacity=None, clip=None):
    a = attrs(transform=transform, opacity=opacity,
              clip_path=("url(#%s)" % clip) if clip else None)
    return "<g %s>%s</g>" % (a, "".join(parts))


def tr(x=0, y=0, rot=0, sx=1, sy=None):
    sy = sx if sy is None else sy
    t = "translate(%s %s)" % (fmt(float(x)), fmt(float(y)))
    if rot:
        t += " rotate(%s)" % fmt(float(rot))
    if sx != 1 or sy != 1:
        t += " scale(%s %s)" % (fmt(float(sx)), fmt(float(sy)))
    return t


def wave(x0, y0, x1, y1, amp, n):
    """A wavy line from (x0, y0) to (x1, y1) with n half-waves."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / ln, dx / ln
    d = "M%s %s" % (fmt(float(x0)), fmt(float(y0)))
    for i in range(n):
        t0, t1 = i / n, (i + 1) / n
        tm = (t0 + t1) / 2
        s = amp if i % 2 == 0 else -amp
        cx, cy = x0 + dx * tm + nx * s * 2, y0 + dy * tm + ny * s * 2
        ex, ey = x0 + dx * t1, y0 + dy * t1
        d += " Q%s %s %s %s" % (fmt(cx), fmt(cy), fmt(ex), fmt(ey))
    return d


class Pic:
    """One picture: size in artwork pixels, defs and body."""

    def __init__(self, w, h, prefix="g"):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.prefix = prefix
        self.n = 0

    def _id(self):
        self.n += 1
        return "%s%d" % (self.prefix, self.n)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        gid = self._id()
        self.defs.append('<linearGradient id="%s" %s>%s</linearGradient>' % (
            gid, attrs(x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits=units), self._stops(stops)))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        gid = self._id()
        self.defs.append('<radialGradient id="%s" %s>%s</radialGradient>' % (
            gid, attrs(cx=cx, cy=cy, r=r, fx=fx, fy=fy, gradientUnits=units), self._stops(stops)))
        return "url(#%s)" % gid

    def clip(self, shape):
        gid = self._id()
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (gid, shape))
        return gid

    def blur(self, sd):
        gid = self._id()
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (gid, fmt(sd)))
        return "url(#%s)" % gid

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(float(off)), col, fmt(float(op))))
        return "".join(out)

    def add(self, *parts):
        for p in parts:
            if isinstance(p, (list, tuple)):
                self.body.extend(p)
            else:
                self.body.append(p)
        return self

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                '<defs>%s</defs>%s</svg>\n' % (self.w, self.h, self.w, self.h,
                                              "".join(self.defs), "".join(self.body)))

    def save(self, name):
        return kit.write_text(kit.picture_path(name), self.text())


def shine(cx, cy, rx, ry, rot=0, opacity=0.55):
    """A soft white highlight ellipse."""
    return '<ellipse %s fill="%s" opacity="%s"/>' % (
        attrs(cx=cx, cy=cy, rx=rx, ry=ry, transform=("rotate(%s %s %s)" % (rot, cx, cy)) if rot else None),
        SHINE, fmt(opacity))
