"""Face scene furniture: clinic background, desk, tool tray, top strip and
arrows."""
from .. import kit
from .shapes import (INK, Pic, path, rect, circle, ellipse, poly, group, tr, shine)

SIZES = {
    "changj2": (640, 960), "zhuozi": (640, 200), "table": (600, 200), "ui_ad": (640, 100),
    "jiantou": (60, 88), "jiantou1": (120, 100), "jiantou2": (120, 100),
}


def background(p):
    """Clinic room: pastel wall with a soft pattern, a window, a shelf with a
    first-aid box, a floor line low down behind the desk."""
    wall = p.lin([(0, "#dff4ff"), (1, "#bfe5f7")])
    floor = p.lin([(0, "#f6d9b4"), (1, "#e8bd8c")])
    sky = p.lin([(0, "#8fd3ff"), (1, "#d8f3ff")])
    parts = [rect(0, 0, 640, 960, fill=wall, sw=0)]
    for i in range(0, 640, 64):
        parts.append(rect(i, 0, 32, 760, fill="#ffffff", sw=0, opacity=0.25))
    for x, y in [(90, 120), (560, 300), (40, 520), (600, 640), (320, 60)]:
        parts.append(path("M%d %d l0 -14 l10 0 l0 14 l14 0 l0 10 l-14 0 l0 14 l-10 0 l0 -14 l-14 0 l0 -10 Z"
                          % (x, y), fill="#ffffff", sw=0, opacity=0.7))
    # window on the upper left, shelf on the upper right: inside the part
    # every screen shape shows (on tall phones above the patient's head)
    kit.keep_visible("changj2", "window", 110, 60, 280, 260)
    parts += [
        rect(110, 60, 170, 200, rx=18, fill="#ffffff", sw=4),
        rect(124, 74, 142, 172, rx=10, fill=sky, sw=3),
        ellipse(170, 210, 50, 18, fill="#ffffff", sw=0, opacity=0.9),
        ellipse(210, 202, 36, 16, fill="#ffffff", sw=0, opacity=0.9),
        circle(230, 116, 20, fill="#ffe066", sw=2.5),
        path("M195 74 L195 246 M124 160 L266 160", stroke="#ffffff", sw=8),
        path("M195 74 L195 246 M124 160 L266 160", stroke=INK, sw=2, opacity=0.3),
    ]
    kit.keep_visible("changj2", "shelf", 356, 110, 536, 196)
    parts += [
        rect(356, 180, 180, 16, rx=6, fill="#f2b880", sw=3),
        rect(372, 110, 80, 70, rx=10, fill="#ffffff", sw=3),
        path("M412 124 L412 166 M391 145 L433 145", stroke="#ff5a5a", sw=10),
        rect(464, 126, 26, 54, rx=8, fill="#9fe6a0", sw=3),
        rect(468, 116, 18, 12, rx=3, fill="#ffffff", sw=2.5),
        rect(498, 140, 24, 40, rx=8, fill="#ffc46b", sw=3),
        rect(501, 130, 18, 12, rx=3, fill="#ffffff", sw=2.5),
    ]
    # floor and skirting board low down (mostly hidden behind the desk)
    parts += [rect(0, 760, 640, 200, fill=floor, sw=0), rect(0, 748, 640, 18, fill="#ffffff", sw=3)]
    for x in range(0, 640, 80):
        parts.append(path("M%d 766 L%d 960" % (x, x - 40), stroke="#d9a877", sw=3, opacity=0.6))
    return parts


def desk(p):
    """Wooden desk across the screen bottom, its top surface along the upper edge."""
    top = p.lin([(0, "#ffd9a6"), (1, "#f2b672")])
    front = p.lin([(0, "#e89a52"), (1, "#c97636")])
    parts = [
        rect(-4, 26, 648, 178, fill=front, sw=3.5),
        path("M-4 8 L644 8 L644 40 L-4 40 Z", fill=top, sw=3.5),
        path("M0 16 L640 16", stroke="#ffffff", sw=5, opacity=0.5),
    ]
    for x in (70, 250, 430, 600):
        parts.append(path("M%d 60 Q%d 120 %d 190" % (x, x + 30, x - 10), stroke="#b96a2c", sw=4, opacity=0.55))
    return parts


def tray(p):
    """Tool tray for one page of the tray: a white, rimmed tray seen from the
    front; the tools stand in it."""
    back = p.lin([(0, "#f1fbff"), (1, "#cfeaf7")])
    lip = p.lin([(0, "#7fd0f0"), (1, "#3ea2d6")])
    return [
        path("M20 60 Q20 20 60 20 L540 20 Q580 20 580 60 L580 150 L20 150 Z", fill=back, sw=3.5),
        path("M40 50 Q40 38 56 38 L544 38 Q560 38 560 50", stroke="#ffffff", sw=6, opacity=0.8),
        path("M6 130 L594 130 Q598 130 596 140 L584 190 Q582 196 576 196 L24 196 Q18 196 16 190 L4 140 "
             "Q2 130 6 130 Z", fill=lip, sw=3.5),
        path("M20 146 L580 146", stroke="#bfeaff", sw=5),
        rect(270, 156, 60, 26, rx=10, fill="#ffffff", sw=3),
        path("M300 160 L300 178 M291 169 L309 169", stroke="#ff5a5a", sw=5),
    ]


def strip(p):
    """Banner strip kept free at the top; the game hides it, only its height counts."""
    g = p.lin([(0, "#ffffff"), (1, "#e8f4ff")])
    return [rect(2, 2, 636, 96, rx=12, fill=g, sw=3), path("M20 80 L620 80", stroke="#c8e2f6", sw=4)]


def hint_arrow(p):
    """Pointing up; the arrow's tip is at the top centre (its anchor)."""
    g = p.lin([(0, "#ffef7a"), (1, "#ffb020")])
    return [path("M30 2 L58 40 L42 40 L42 84 L18 84 L18 40 L2 40 Z", fill=g, sw=3.5),
            path("M30 14 L46 36", stroke="#ffffff", sw=4, opacity=0.7)]


def page_arrow(p, pressed):
    """Big round 'next' button pointing right (the back button mirrors it)."""
    g = p.lin([(0, "#ffd86a"), (1, "#ff9a2e")]) if not pressed else p.lin([(0, "#ffb347"), (1, "#e66a1a")])
    dy = 4 if pressed else 0
    parts = []
    if not pressed:
        parts.append(path("M10 34 Q10 20 24 20 L66 20 L66 6 L114 50 L66 94 L66 80 L24 80 Q10 80 10 66 Z",
                          fill="#c8701c", sw=0, extra=dict(transform="translate(0 5)")))
    parts += [
        path("M10 34 Q10 20 24 20 L66 20 L66 6 L114 50 L66 94 L66 80 L24 80 Q10 80 10 66 Z",
             fill=g, sw=4, extra=dict(transform="translate(0 %d)" % dy)),
        path("M22 32 L62 32", stroke="#ffffff", sw=6, opacity=0.65, extra=dict(transform="translate(0 %d)" % dy)),
    ]
    return parts


def build():
    jobs = [("changj2", background), ("zhuozi", desk), ("table", tray), ("ui_ad", strip),
            ("jiantou", hint_arrow), ("jiantou2", lambda p: page_arrow(p, False)),
            ("jiantou1", lambda p: page_arrow(p, True))]
    out = []
    for name, fn in jobs:
        w, h = SIZES[name]
        p = Pic(w, h, prefix=name[:3])
        p.add(fn(p))
        out.append(p.save(name))
    return out
