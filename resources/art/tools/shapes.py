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


class Pic(kit.Picture):
    """One picture of the face scene's tools and furniture."""

    def __init__(self, w, h, prefix="g"):
        super().__init__(w, h, prefix)

    def save(self, name):
        return kit.write_text(kit.picture_path(name), self.text())


def shine(cx, cy, rx, ry, rot=0, opacity=0.55):
    """A soft white highlight ellipse."""
    return '<ellipse %s fill="%s" opacity="%s"/>' % (
        attrs(cx=cx, cy=cy, rx=rx, ry=ry, transform=("rotate(%s %s %s)" % (rot, cx, cy)) if rot else None),
        SHINE, fmt(opacity))
