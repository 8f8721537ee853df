"""Result scene pictures: the three bottom buttons, the doodle button with its halo, the star."""
import math
from .shapes import (Art, OUT, circle, ellipse, rect, path, group, gloss, rounded_star, round_button,
                    save_picture, fmt, poly)


def envelope(a, c):
    a.add(rect(c - 30, c - 20, 60, 42, rx=6, fill="#ffffff", sw=3.5))
    a.add(path("M%d %d L%d %d L%d %d" % (c - 28, c - 18, c, c + 4, c + 28, c - 18), stroke=OUT, sw=3.5, fill="#f0f4fa"))
    a.add(path("M%d %d L%d %d M%d %d L%d %d" % (c - 28, c + 20, c - 8, c - 2, c + 28, c + 20, c + 8, c - 2), sw=2.5))
    a.add(path("M%d %d c-4 -6 -12 -2 -8 4 l8 8 l8 -8 c4 -6 -4 -10 -8 -4 Z" % (c + 22, c - 26), fill="#ff4a6a", sw=2.5))


def camera_album(a, c):
    a.add(rect(c - 32, c - 18, 64, 44, rx=10, fill="#ffffff", sw=3.5))
    a.add(rect(c - 14, c - 28, 28, 14, rx=4, fill="#ffffff", sw=3.5))
    a.add(circle(c, c + 4, 15, fill="#7fc8ff", sw=3.5))
    a.add(circle(c - 4, c, 4, fill="#ffffff", stroke="none", sw=0))
    a.add(circle(c + 22, c - 8, 4, fill="#ff4a6a", stroke="none", sw=0))


def replay_arrow(a, c):
    r = 21
    s_ang, e_ang = math.radians(-40), math.radians(-140)
    p0 = (c + r * math.cos(s_ang), c + r * math.sin(s_ang))
    p1 = (c + r * math.cos(e_ang), c + r * math.sin(e_ang))
    arc = "M%s %s A%d %d 0 1 1 %s %s" % (fmt(p0[0]), fmt(p0[1]), r, r, fmt(p1[0]), fmt(p1[1]))
    t = (-math.sin(e_ang), math.cos(e_ang))
    n = (math.cos(e_ang), math.sin(e_ang))
    # A big, bold head (it is what says "again"), joined to the arc: both
    # outlines first, then both fills, so no line runs across the join.
    tip = (p1[0] + 22 * t[0], p1[1] + 22 * t[1])
    b1 = (p1[0] + 17 * n[0] - 3 * t[0], p1[1] + 17 * n[1] - 3 * t[1])
    b2 = (p1[0] - 17 * n[0] - 3 * t[0], p1[1] - 17 * n[1] - 3 * t[1])
    head = poly([tip, b1, b2])
    a.add(path(arc, stroke=OUT, sw=14))
    a.add(path(head, fill=OUT, stroke=OUT, sw=7))
    a.add(path(arc, stroke="#ffffff", sw=8))
    a.add(path(head, fill="#ffffff", stroke="#ffffff", sw=1))


def bottom_button(name, colours, icon, pressed, why):
    a = Art(70, 70)
    c = 70
    top, bottom = colours
    a.add(*round_button(a, c, c, 62 if not pressed else 59, top, bottom, pressed=pressed))
    icon(a, c)
    save_picture(a, name, why + " (%s); 70 points, three of them share the bottom edge" % ("pressed" if pressed else "normal"))


def build_bottom():
    for pressed in (False, True):
        sfx = "a" if pressed else ""
        bottom_button("ui_button_yj" + sfx, ("#ffd05a", "#ff9a2e") if not pressed else ("#f0b030", "#e07a10"), envelope, pressed,
                      "e-mail button touching the bottom-right corner")
        bottom_button("ui_button_xc" + sfx, ("#8fd8ff", "#2f8ee0") if not pressed else ("#5ab8f0", "#1a6ec0"), camera_album, pressed,
                      "photo album button one e-mail width to the left")
        bottom_button("ui_rep" + ("_1" if pressed else ""), ("#8ef06a", "#2fb04a") if not pressed else ("#6ad04a", "#1a9030"),
                      replay_arrow, pressed, "replay button touching the bottom-left corner")


def build_doodle():
    for name, pressed in (("ui_draw_button1", False), ("ui_draw_button2", True)):
        a = Art(80, 80)
        c = 80
        a.add(*round_button(a, c, c, 70 if not pressed else 66, "#ffb0d0" if not pressed else "#ff90b8", "#ff5a9a", pressed=pressed))
        # palette
        a.add(path("M%d %d q-10 -34 24 -40 q36 -6 40 22 q2 14 -12 14 q-12 0 -10 10 q2 14 -16 14 q-20 0 -26 -20 Z" % (c - 34, c + 6),
                   fill="#fff4e0", sw=3.5))
        for (dx, dy, col) in ((-20, -8, "#ff4a5a"), (-6, -22, "#ffd23a"), (12, -22, "#3ac060"), (22, -6, "#3aa8f0")):
            a.add(circle(c + dx, c + dy, 6, fill=col, sw=2))
        # brush
        a.add(group([rect(-5, -34, 10, 40, rx=4, fill="#b07a4a", sw=3), rect(-6, 4, 12, 8, fill="#d8dde4", sw=2.5),
                     path("M-6 12 Q0 32 6 12 Z", fill="#a070ff", sw=2.5)],
                    transform="translate(%d %d) rotate(35)" % (c + 10, c + 10)))
        save_picture(a, name, "doodle button at the left edge at 80%% height, on its turning halo (%s); 80 points" % ("pressed" if pressed else "normal"))
    a = Art(124, 124)
    c = 124
    rays = []
    for k in range(16):
        a1 = math.radians(k * 22.5 - 5)
        a2 = math.radians(k * 22.5 + 5)
        rays.append(path(poly([(c + 60 * math.cos(a1), c + 60 * math.sin(a1)), (c + 120 * math.cos(a1 + 0.04), c + 120 * math.sin(a1 + 0.04)),
                               (c + 120 * math.cos(a2 - 0.04), c + 120 * math.sin(a2 - 0.04)), (c + 60 * math.cos(a2), c + 60 * math.sin(a2))]),
                         fill="#ffffff", stroke="none", sw=0, opacity=0.85))
    a.add(*rays)
    a.add(circle(c, c, 88, fill=a.rad([(0, "#ffffff", 1), (0.7, "#ffffff", 0.7), (1, "#ffffff", 0)]), stroke="none", sw=0))
    save_picture(a, "ui_draw_button_bg", "white sunburst halo behind the doodle button, tinted pink by the scene and turned forever; 124 points frames the 80-point button")


def build_star():
    a = Art(40, 40)
    c = 40
    a.add(circle(c, c, 30, fill=a.rad([(0, "#fff8c0", 0.9), (1, "#fff8c0", 0)]), stroke="none", sw=0))
    a.add(path(rounded_star(c, c, 36, 10, 4), fill="#fff6a0", stroke="#f0b020", sw=3))
    a.add(path(rounded_star(c, c, 18, 5, 4), fill="#ffffff", stroke="none", sw=0))
    save_picture(a, "ui_gy", "twinkling star dropped at random over the result; 40 points")


def build():
    build_bottom()
    build_doodle()
    build_star()
