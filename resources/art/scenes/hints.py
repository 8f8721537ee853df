"""Hint bubbles: a tool, an arrow and what the tool is for."""
from .shapes import Art, OUT, circle, ellipse, rect, path, group, fmt, rounded_star

W_PT, H_PT = 120, 80


def bubble(a, tail_side):
    w, h = a.w, a.h
    body = "M24 8 H%d Q%d 8 %d 32 V%d Q%d %d %d %d" % (w - 24, w - 6, w - 6, h - 44, w - 6, h - 20, w - 30, h - 20)
    if tail_side == "right":
        body += " H%d L%d %d L%d %d" % (w - 40, w - 34, h - 4, w - 70, h - 20)
    body += " H%d" % (70 if tail_side == "left" else 30)
    if tail_side == "left":
        body += " L34 %d L40 %d H30" % (h - 4, h - 20)
    body += " Q6 %d 6 %d V32 Q6 8 24 8 Z" % (h - 20, h - 44)
    a.add(path(body, fill="#000000", stroke="none", sw=0, opacity=0.15, transform="translate(0 3)"))
    a.add(path(body, fill=a.lin([(0, "#ffffff"), (1, "#fff3d6")]), sw=4))


def arrow(cx, cy):
    return path("M%d %d h22 v-10 l20 18 l-20 18 v-10 h-22 Z" % (cx - 21, cy - 8), fill="#ffb020", sw=3)


def help_picture(icon_left, icon_right, tail_side):
    a = Art(W_PT, H_PT)
    bubble(a, tail_side)
    cy = (a.h - 20) / 2 + 4
    a.add(group(icon_left(a), transform="translate(60 %s)" % fmt(cy)))
    a.add(arrow(a.w / 2, cy))
    a.add(group(icon_right(a), transform="translate(%d %s)" % (a.w - 60, fmt(cy))))
    return a


# --- small icons centred on (0, 0), about 80 px across ---

def icon_endoscope(a):
    return [path("M-40 -30 Q-30 -6 -10 -12", stroke=OUT, sw=7), path("M-40 -30 Q-30 -6 -10 -12", stroke="#6a7480", sw=3.5),
            group([rect(-16, -10, 34, 20, rx=8, fill="#e8eef4", sw=3), rect(-6, -10, 10, 20, fill="#4a9be6", sw=2.5)],
                  transform="translate(0 -8) rotate(30)"),
            path("M10 4 L34 30", stroke=OUT, sw=8), path("M10 4 L34 30", stroke="#c8d2dc", sw=4),
            circle(35, 31, 5, fill="#fff48a", sw=2.5)]


def icon_ear(a):
    return [path("M-10 -36 Q24 -40 28 -6 Q30 20 8 28 Q-4 34 -8 20 Q-10 10 -2 6 Q8 0 6 -10 Q2 -20 -10 -18"
                 " Q-18 -16 -20 -8 Q-30 -30 -10 -36 Z", fill="#ffd2b0", sw=3.5),
            path("M-4 -22 Q12 -26 14 -8 Q14 4 4 8", stroke="#e09a7a", sw=3),
            circle(-20, 8, 10, fill="none", stroke="#ff3a4a", sw=3, stroke_dasharray="5 4")]


def icon_bug(a):
    return [ellipse(0, 6, 20, 24, fill="#b07ae8", sw=3), circle(0, -20, 12, fill="#6a3ab8", sw=3),
            circle(-8, 2, 3.5, fill="#ffe14d", stroke="none", sw=0), circle(8, 12, 3.5, fill="#ffe14d", stroke="none", sw=0),
            path("M-20 -4 L-32 -10 M-20 10 L-34 12 M20 -4 L32 -10 M20 10 L34 12", sw=3),
            circle(-5, -22, 3.5, fill="#ffffff", stroke="none", sw=0), circle(5, -22, 3.5, fill="#ffffff", stroke="none", sw=0),
            path("M0 -14 V28", sw=2, opacity=0.6)]


def icon_lamp(a):
    return [rect(-12, -14, 24, 50, rx=8, fill="#7a6ae0", sw=3), rect(-16, -30, 32, 18, rx=6, fill="#d8dde4", sw=3),
            path("M0 -30 L0 -44", stroke="#ff4a6a", sw=8, opacity=0.8), circle(0, -44, 6, fill="#fff0a0", stroke="#ff4a6a", sw=2)]


def icon_tube(a):
    return [path("M8 40 V-16 Q8 -30 22 -30 H34", stroke=OUT, sw=14), path("M8 40 V-16 Q8 -30 22 -30 H34", stroke="#8fe0ff", sw=8),
            rect(30, -38, 12, 16, rx=3, fill="#ffffff", sw=3), path("M0 10 H16 M0 22 H16", stroke="#ffffff", sw=2, opacity=0.6)]


def icon_stone(a):
    return [path("M-22 4 Q-26 -18 -4 -20 Q20 -24 22 -2 Q24 18 2 20 Q-20 22 -22 4 Z", fill="#c8a068", sw=3),
            circle(-6, -6, 4, fill="#e8c890", stroke="none", sw=0), path("M-30 24 Q-10 10 20 30", stroke="#6a4a2a", sw=3)]


def icon_ointment(a):
    return [path("M-14 36 V-10 Q-14 -18 -6 -20 H6 Q14 -18 14 -10 V36 Z", fill="#ffffff", sw=3),
            rect(-14, 0, 28, 20, fill="#ff7aa0", sw=2.5), rect(-6, -32, 12, 12, rx=2, fill="#4ac0ff", sw=2.5),
            path("M-6 -34 Q0 -46 8 -40", stroke="#ffe0ec", sw=6)]


def icon_scar(a):
    return [path("M-30 0 Q0 -10 30 0", stroke="#c8506a", sw=8), path("M-18 -12 L-14 8 M-2 -14 L0 6 M14 -12 L12 8", sw=3),
            path(rounded_star(26, -22, 10, 4, 4), fill="#ffe14d", sw=2)]


def icon_spray(a):
    return [rect(-14, -16, 28, 52, rx=6, fill="#5ac06a", sw=3), rect(-8, -26, 16, 10, fill="#d8dde4", sw=2.5),
            path("M-8 -22 H-18", sw=4), circle(-26, -24, 3, fill="#bff0ff", stroke="none", sw=0),
            circle(-32, -16, 3, fill="#bff0ff", stroke="none", sw=0), circle(-30, -32, 2.5, fill="#bff0ff", stroke="none", sw=0),
            path("M-8 4 L0 12 L8 4", stroke="#ffffff", sw=2.5)]
