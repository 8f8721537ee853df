#!/usr/bin/env python3
"""Review aid: assembles each patient's head from its part pictures at the
places the face scene puts them, in every expression, and renders PNGs.

    python3 -m art previews [--out DIR] [--pictures DIR]     (from resources/)

For each patient prefix P it writes DIR/P_neutral.png, P_blink.png,
P_smile.png, P_cheer.png (the result's happy face), P_pain.png, P_look.png (pupils turned toward a finger at the
lower left and upper right), P_scene.png (neutral face with every random
face blemish of the treatment scene, optional ones included, and the ear
endoscope's target) at artwork size, and DIR/P_sheet.png with all panels at
point size. Part SVGs are inlined into one SVG per panel (ids renamed per
copy) and rasterised with rsvg-convert. Pictures not drawn yet are shown as
small magenta crosses so a missing part is obvious.
"""
import math
import os
import re
import subprocess
import xml.etree.ElementTree as ET

from . import kit
from . import patients as data

PICTURES = os.path.join(kit.SOURCE_ROOT, "pictures")


def _down(pair):
    return (pair[0], -pair[1])


# The face scene's numbers (artwork pixels; Y measured down from the head's top).
FACES = {
    # prefix: head, left eye, right eye, left brow, right brow, mouth
    p["prefix"]: (p["head_picture"],) + tuple(_down(p["places"][k]) for k in (
        "eye_left", "eye_right", "brow_left", "brow_right", "mouth")) for p in data.PATIENTS
}
# freckles (Fx, Fy), k; red nose; patches 0..2; forehead marks (Y up from the bottom)
BLEMISHES = {
    p["prefix"]: (_down(p["places"]["freckles"]), p["freckle_k"], _down(p["places"]["red_nose"]),
                  [_down(x) for x in p["places"]["scalp_patches"]],
                  [tuple(x) for x in p["forehead_marks"] + p["optional_forehead_marks"]])
    for p in data.PATIENTS
}
PUPIL_X = {p["prefix"]: tuple(p["pupil_home"][:2]) for p in data.PATIENTS}
SMILE_BROWS = {p["prefix"]: tuple(p["smile_brows"]) for p in data.PATIENTS}
EAR_TARGET = {p["prefix"]: tuple(p["ear_target"]) for p in data.PATIENTS}
# Treatment-scene blemishes: picture, (X, Y) up from the head's bottom, +strip, rotation, anchor
SCENE = [
    ("nongpao", 404, 435, 0, 0, None), ("nongpao1", 532, 435, 1, 0, None),
    ("nongpao2", 190, 280, 1, 0, None), ("nongpao", 146, 405, 0, 0, None),
    ("dd_1", 186, 354, 1, 0, None), ("dd_2", 430, 320, 0, 0, None), ("dd_1", 522, 488, 0, 0, None),
    ("dd_2", 336, 600, 0, 0, None), ("dd_1", 524, 600, 0, 0, None), ("dd_2", 240, 465, 0, 0, None),
    ("sk_1", 463, 458, 0, -40, None), ("sk_2", 180, 457, 0, -20, None),
    ("sk_2", 515, 437, 0, 20, None), ("sk_1", 131, 472, 0, 30, None),
    ("zdx_1", 462, 410, 0, 0, None), ("zdx_2", 110, 451, 0, 0, None), ("zdx_3", 236, 425, 0, 0, None),
    ("zdx_4", 384, 322, 1, 0, None), ("zdx_5", 447, 354, 0, 0, None), ("zdx_6", 194, 402, 0, 0, None),
    ("zdx_7", 235, 310, 0, 80, None),
    ("water1", 213, 287, 0, 0, None), ("water2", 410, 286, 0, 0, None),
]
HAIRS = [("mao1", 156, 278, 0), ("mao2", 204, 254, 45), ("mao3", 433, 300, -50),
         ("mao2", 477, 288, -90), ("mao3", 432, 289, -130), ("mao1", 175, 299, -120)]
DEFAULT_STRIP_PX = 100  # height of the invisible top strip picture, artwork pixels


class Pictures:
    def __init__(self, folder):
        self.folder = folder
        self.cache = {}
        self.copies = 0

    def path(self, name):
        return os.path.join(self.folder, name + ".svg")

    def exists(self, name):
        return os.path.exists(self.path(name))

    def load(self, name):
        if name not in self.cache:
            root = ET.parse(self.path(name)).getroot()
            w, h = float(root.get("width")), float(root.get("height"))
            with open(self.path(name), encoding="utf-8") as f:
                text = f.read()
            body = re.sub(r"^.*?<svg[^>]*>", "", text, count=1, flags=re.S)
            body = body[:body.rfind("</svg>")]
            self.cache[name] = (w, h, body)
        return self.cache[name]

    def size(self, name):
        return self.load(name)[:2] if self.exists(name) else (24.0, 24.0)

    def inline(self, name, x, y, transform=None, opacity=None):
        """The picture with its top-left corner at (x, y) in the current space."""
        if not self.exists(name):
            return cross(x + 12, y + 12)
        w, h, body = self.load(name)
        self.copies += 1
        tag = "c%d_" % self.copies
        body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (tag, m.group(1)), body)
        body = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (tag, m.group(1)), body)
        body = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s%s"' % (tag, m.group(1)), body)
        svg = ('<svg x="%.2f" y="%.2f" width="%g" height="%g" viewBox="0 0 %g %g" '
               'overflow="visible">%s</svg>' % (x, y, w, h, w, h, body))
        attrs = ""
        if transform:
            attrs += ' transform="%s"' % transform
        if opacity is not None:
            attrs += ' opacity="%g"' % opacity
        return "<g%s>%s</g>" % (attrs, svg) if attrs else svg


def cross(x, y, col="#ff00ff"):
    return ('<path d="M%g %g l16 16 M%g %g l-16 16" stroke="%s" stroke-width="4"/>'
            % (x - 8, y - 8, x + 8, y - 8, col))


def sprite(pics, name, x, y_down, anchor=(0.0, 0.0), rot=0.0, sx=1.0, sy=1.0, opacity=None):
    """A sprite whose anchor point sits at (x, y_down) in head pixels (y down);
    rotation is clockwise degrees, flips mirror about the anchor."""
    w, h = pics.size(name)
    t = "translate(%.2f %.2f)" % (x, y_down)
    if rot:
        t += " rotate(%g)" % rot
    if sx != 1 or sy != 1:
        t += " scale(%g %g)" % (sx, sy)
    return pics.inline(name, -anchor[0] * w, -(1 - anchor[1]) * h, transform=t, opacity=opacity)


def follow(home, pupil_w, pupil_h, eye_origin, finger):
    """Pupil position (eye space, y up, px) turned toward finger (head space, y up, px)."""
    cx, cy = home[0] + 0.15 * pupil_w, home[1] + 0.15 * pupil_h
    wx, wy = eye_origin[0] + cx, eye_origin[1] + cy
    dx, dy = finger[0] - wx, finger[1] - wy
    ln = math.hypot(dx, dy)
    if ln == 0:
        return home
    return cx + dx * 6 / ln, cy + dy * 6 / ln


def face_parts(pics, p, expr, finger=None):
    head, eye_l, eye_r, brow_l, brow_r, mouth = FACES[p]
    hw, hh = pics.size(head)
    out = [pics.inline(head, 0, 0)]
    fx = PUPIL_X.get(p, (0.52, 0.48))
    eyes_n = {"blink": 2, "cheer": 3}.get(expr, 1)
    for side, (ex, ey), f in (("left", eye_l, fx[0]), ("right", eye_r, fx[1])):
        name = "%s_eye_%s_%d" % (p, side, eyes_n)
        ew, eh = pics.size("%s_eye_%s_1" % (p, side))
        top = -ey - eh
        parts = [pics.inline(name, 0, 0)]
        if expr not in ("blink", "cheer"):
            pw, ph = pics.size("%s_eyeb_%s" % (p, side))
            home = (ew * f, eh * 0.48)
            pos = home
            if finger is not None:
                pos = follow(home, pw, ph, (ex, hh + ey), finger)
            parts.append(pics.inline("%s_eyeb_%s" % (p, side), pos[0] - pw / 2,
                                     eh - pos[1] - ph / 2))
        out.append('<g transform="translate(%g %g)">%s</g>' % (ex, top, "".join(parts)))
    bl, br = 1, 1
    if expr in ("smile", "cheer"):
        bl, br = SMILE_BROWS.get(p, (2, 2))
    elif expr == "pain":
        bl, br = 4, 4
    for side, (bx, by), n in (("left", brow_l, bl), ("right", brow_r, br)):
        out.append(sprite(pics, "%s_brow_%s_%d" % (p, side, n), bx, -by))
    mn = {"smile": 5, "cheer": 5, "pain": 4}.get(expr, 1)
    out.append(sprite(pics, "%s_mouth_%d" % (p, mn), mouth[0], -mouth[1]))
    return out, hw, hh


def blemish_parts(pics, p, hh):
    (fx, fy), k, nose, patches, marks = BLEMISHES[p]
    fw, fh = pics.size("queban")
    z1, z2 = [], []
    layout = [(0, 0, 1, 1, 0), (1.8, 0.7, -1, 1, 0), (1.5, 1.9, 1, 1, 0), (2.2, 3.5, 1, -1, 0),
              (2.8, 1.9, 1, 1, 0), (3.4, 2.1, 1, -1, 20), (4.0, k, 1, 1, 0)]
    for a, b, sx, sy, rot in layout:
        z1.append(sprite(pics, "queban", fx + a * fw, -fy - b * fh, rot=rot, sx=sx, sy=sy))
    z1.append(sprite(pics, "jzb", nose[0], -nose[1]))
    for (mx, my), name in zip(marks, ("xian_1", "xian_2", "xian_1", "xian_2")):
        z1.append(sprite(pics, name, mx, hh - my, anchor=(0.5, 0.5)))
    for (px, py), suffix in zip(patches, ("bt", "bt1", "bt2")):
        z2.append(sprite(pics, "%s_%s_hz" % (p, suffix), px, -py))
    return z1, z2


def strip_px(pics):
    return pics.size("ui_ad")[1] if pics.exists("ui_ad") else DEFAULT_STRIP_PX


def scene_parts(pics, p, hh):
    strip = 0.6 * strip_px(pics)
    z1, z3 = [], []
    for name, x, y, plus, rot, anchor in SCENE:
        op = 0.6 if name.startswith("water") else None
        z1.append(sprite(pics, name, x, hh - y - plus * strip, anchor=(0.5, 0.5), rot=rot,
                         opacity=op))
    for name, x, y, rot in HAIRS:
        anchor = (1, 0.96) if name == "mao3" else (0.5, 0.94)
        z3.append(sprite(pics, name, x, hh - y - strip, anchor=anchor, rot=rot))
    # the ear endoscope's target: marker centre, and the point its tip slides to
    # (both measured from the head's bottom-left corner, like the game does)
    mx, my = EAR_TARGET[p]
    marker = [sprite(pics, "tip", mx, hh - my, anchor=(0.5, 0.5))]
    tw = pics.size("tip")[0] if pics.exists("tip") else 0
    marker.append(cross(mx + tw / 2, hh - my, "#00c0ff"))
    return z1, z3, marker


def panel(pics, p, expr):
    finger = None
    if expr == "look":
        return None
    parts, hw, hh = face_parts(pics, p, "neutral" if expr == "scene" else expr, finger)
    z1, z2 = blemish_parts(pics, p, hh)
    body = parts + z1
    if expr == "scene":
        s1, s3, marker = scene_parts(pics, p, hh)
        body += s1 + z2 + s3 + marker
    else:
        body += z2
    return hw, hh, "".join(body)


def look_panel(pics, p):
    """Two faces side by side in one panel: finger at the lower left, then upper right."""
    halves = []
    for finger in ((0, 0), (640, 1000)):
        parts, hw, hh = face_parts(pics, p, "neutral", finger)
        z1, z2 = blemish_parts(pics, p, hh)
        halves.append("".join(parts + z1 + z2))
    return hw, hh, halves


def render(svg_text, out_png, width=None):
    tmp = out_png[:-4] + ".svg"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(svg_text)
    cmd = ["rsvg-convert", "-o", out_png]
    if width:
        cmd += ["-w", str(int(width))]
    subprocess.check_call(cmd + [tmp])
    os.remove(tmp)


def doc(w, h, body, bg="#e9f3f8"):
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%g" height="%g" viewBox="0 0 %g %g"><rect width="100%%" height="100%%" '
            'fill="%s"/>%s</svg>' % (w, h, w, h, bg, body))


EXPRESSIONS = ("neutral", "blink", "smile", "cheer", "pain", "look", "scene")


def main(out, pictures=None):
    pics = Pictures(pictures or PICTURES)
    os.makedirs(out, exist_ok=True)
    for p in FACES:
        if not pics.exists(FACES[p][0]):
            print("skip %s: no head picture" % p)
            continue
        tiles = []
        for expr in EXPRESSIONS:
            if expr == "look":
                hw, hh, halves = look_panel(pics, p)
                body = ('<g>%s</g><g transform="translate(%g 0)">%s</g>'
                        % (halves[0], hw, halves[1]))
                render(doc(2 * hw, hh, body), os.path.join(out, "%s_look.png" % p))
                tiles.append((2 * hw, body))
                continue
            hw, hh, body = panel(pics, p, expr)
            render(doc(hw, hh, body), os.path.join(out, "%s_%s.png" % (p, expr)))
            tiles.append((hw, body))
        x, sheet = 0, []
        for w, body in tiles:
            sheet.append('<g transform="translate(%g 0)">%s</g>' % (x, body))
            x += w + 20
        render(doc(x - 20, hh, "".join(sheet)), os.path.join(out, "%s_sheet.png" % p),
               width=(x - 20) / 2)
        print("wrote %s previews" % p)
    return 0
