"""Review aid: lays the face scene's tray pages out the way the game places
them (anchors, tray positions, decorations), so sizes and working points can
be checked by eye. Writes PNGs to the directory given (default /tmp)."""
import base64
import os
import re
import subprocess
import sys

from .. import kit
from .. import patients

PICTURES = kit.out_path("pictures")

STRIP = 50.0  # top strip height in points
# The patient whose head the tray pages stand over: the first one.
STAND_IN = patients.PATIENTS[0]["prefix"]


def size_of(name):
    with open(os.path.join(PICTURES, name + ".svg"), encoding="utf-8") as f:
        m = re.search(r'width="([\d.]+)" height="([\d.]+)"', f.read())
    return float(m.group(1)) / 2, float(m.group(2)) / 2


def png64(name, tmp):
    out = os.path.join(tmp, "_cell.png")
    subprocess.run(["rsvg-convert", "-o", out, os.path.join(PICTURES, name + ".svg")], check=True)
    with open(out, "rb") as f:
        return base64.b64encode(f.read()).decode()


class Stage:
    def __init__(self, tmp):
        self.tmp, self.parts = tmp, []

    def put(self, name, x, y, ax=0.5, ay=0.5, sx=1.0, sy=None, rot=0.0, opacity=1.0):
        sy = sx if sy is None else sy
        w, h = size_of(name)
        t = "translate(%f %f) rotate(%f) scale(%f %f) translate(%f %f)" % (
            2 * x, 960 - 2 * y, rot, sx, sy, -ax * 2 * w, -(1 - ay) * 2 * h)
        self.parts.append('<image transform="%s" width="%f" height="%f" opacity="%f" href="data:image/png;base64,%s"/>'
                          % (t, 2 * w, 2 * h, opacity, png64(name, self.tmp)))

    def mark(self, x, y, col="#ff00ff"):
        self.parts.append('<circle cx="%f" cy="%f" r="5" fill="none" stroke="%s" stroke-width="2"/>'
                          % (2 * x, 960 - 2 * y, col))

    def box(self, x, y, w, h, col="#00aa00"):
        self.parts.append('<rect x="%f" y="%f" width="%f" height="%f" fill="none" stroke="%s" stroke-width="2" '
                          'stroke-dasharray="6 4"/>' % (2 * x, 960 - 2 * (y + h), 2 * w, 2 * h, col))

    def save(self, path):
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="640" height="960">%s</svg>' % "".join(self.parts))
        tmp = os.path.join(self.tmp, "_stage.svg")
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(svg)
        subprocess.run(["rsvg-convert", "-o", path, tmp], check=True)


def tools_of_page(st, page, head_name=None):
    ox = -320.0 * page            # tray slides left by one page width per page
    ty = -0.3 * STRIP             # tray origin in the desk layer
    tw, th = size_of("table")
    for q in range(3):
        st.put("table", ox + 320 * (q + 0.5), ty + 0.6 * th)

    def T(name, px, py, ax, ay, **kw):
        st.put(name, ox + px, ty + py, ax, ay, **kw)
        st.mark(ox + px, ty + py)

    w, h = size_of("zhenguan2"); T("zhenguan2", 0.25 * 320, 1.1 * h, 0.5, 1)
    w, h = size_of("mianbang"); T("mianbang", 0.5 * 320, 1.1 * h, 0.5, 1)
    w, h = size_of("shengfaye1"); T("shengfaye1", 0.8 * 320, 1.15 * h, 0.758, 0.863)
    w, h = size_of("penhu1"); T("penhu1", 1.25 * 320, h, 0.927, 0.711)
    T("qudou1", 1.4 * 320, 1.22 * th, 0.5, 0.925)
    ow, oh = size_of("yaogao1"); T("yaogao1", 1.6 * 320, 1.25 * oh, 0.5, 1)
    lw, lh = size_of("jiguan1"); T("jiguan1", 1.85 * 320, 1.25 * oh, 0.5, 1)
    bw, bh = size_of("jiguan3")
    lx, ly = ox + 1.85 * 320 - 0.5 * lw, ty + 1.25 * oh - lh  # pen's bottom-left
    st.put("jiguan3", lx + 0.49 * lw, ly + 0.99 * lh + bh, 0.5, 1)
    st.put("jiguan2", lx + 21, ly + 432)
    st.mark(lx + 0.49 * lw, ly + 0.99 * lh + bh, "#00ffff")
    T("chuangketie", 2.2 * 320, 0.55 * th, 0.5, 0.5)
    hw, hh = size_of("penshui"); T("penshui", 2.35 * 320, 1.05 * th, 0, 0.965)
    hx, hy = ox + 2.35 * 320, ty + 1.05 * th - 0.965 * hh       # hose's bottom-left
    gw = size_of("hongwaideng1")[0]
    st.box(hx - 0.45 * hw, hy + 0.97 * hh, 0.7 * gw, 0.4 * gw)
    st.mark(hx + 10.5, hy + 451, "#00ffff")
    w, h = size_of("maojin"); T("maojin", 2.65 * 320, 0.9 * h, 0.5, 0.98)
    w, h = size_of("niezi2"); T("niezi2", 2.85 * 320, 1.25 * h, 0.5, 1)


def lamp(st, x_right, y, lit):
    w, h = size_of("hongwaideng")
    gw, gh = size_of("hongwaideng1")
    lx, ly = x_right - w, y - 0.5 * h                   # lamp's bottom-left
    gx, gy = lx + w - 0.43 * gw, ly - 0.6 * gh          # glow anchor (0.5, 0)
    if lit:
        st.put("hongwaideng1", gx, gy, 0.5, 0)
    st.put("hongwaideng", x_right, y, 1, 0.5)
    hb = (gx - 0.5 * gw + 0.15 * gw, gy + 0.15 * gw)    # hit box origin
    st.box(hb[0] - 0.35 * gw, hb[1] - 0.2 * gw, 0.7 * gw, 0.4 * gw, "#ff0000")


BLEMISHES = [  # picture, X, Y (art px from the head's bottom-left), + strip, rotation, anchor
    ("nongpao", 404, 435, 0, 0), ("nongpao1", 532, 435, 1, 0), ("nongpao2", 190, 280, 1, 0), ("nongpao", 146, 405, 0, 0),
    ("dd_1", 186, 354, 1, 0), ("dd_2", 430, 320, 0, 0), ("dd_1", 522, 488, 0, 0), ("dd_2", 336, 600, 0, 0),
    ("dd_1", 524, 600, 0, 0), ("dd_2", 240, 465, 0, 0),
    ("sk_1", 463, 458, 0, -40), ("sk_2", 180, 457, 0, -20), ("sk_2", 515, 437, 0, 20), ("sk_1", 131, 472, 0, 30),
    ("mao1", 156, 278, 1, 0), ("mao2", 204, 254, 1, 45), ("mao3", 433, 300, 1, -50), ("mao2", 477, 288, 1, -90),
    ("mao3", 432, 289, 1, -130), ("mao1", 175, 299, 1, -120),
    ("zdx_1", 462, 410, 0, 0), ("zdx_2", 110, 451, 0, 0), ("zdx_3", 236, 425, 0, 0), ("zdx_4", 384, 322, 1, 0),
    ("zdx_5", 447, 354, 0, 0), ("zdx_6", 194, 402, 0, 0), ("zdx_7", 235, 310, 0, 80),
    ("water1", 213, 287, 0, 0), ("water2", 410, 286, 0, 0),
]
HAIR_ANCHOR = {"mao1": (0.5, 0.94), "mao2": (0.5, 0.94), "mao3": (1, 0.96)}


def face(outdir, who=STAND_IN, head_w=320.0, head_h=500.0):
    """All blemishes (optional ones too) and scalp stage 1 on a stand-in head."""
    st = Stage(outdir)
    st.put("changj2", 160, 240)
    hx, hy = (320 - head_w) / 2, -0.6 * STRIP
    head = os.path.join(PICTURES, "%s.svg" % who)
    if os.path.exists(head):
        st.put(who, hx, hy, 0, 0)
    else:
        st.parts.append('<ellipse cx="%f" cy="%f" rx="%f" ry="%f" fill="#ffd9b8" stroke="#3a2a2a" stroke-width="3"/>'
                        % (2 * (hx + head_w / 2), 960 - 2 * (hy + head_h * 0.45), head_w, head_h * 0.9))
    for name, x, y, strip, r in BLEMISHES:
        ax, ay = HAIR_ANCHOR.get(name, (0.5, 0.5))
        st.put(name, hx + 0.5 * x, hy + 0.5 * y + strip * 0.6 * STRIP, ax, ay, rot=r)
    patches = [(x, -y) for x, y in patients.BY_PREFIX[who]["places"]["scalp_patches"]]
    for i, (x, y) in enumerate(patches):
        st.put("%s%s1" % (who, ["_bt_", "_bt1_", "_bt2_"][i]), hx + 0.5 * x, hy + head_h + 0.5 * y, 0, 0)
    st.put("zhuozi", 0, -0.3 * STRIP, 0, 0)
    st.save(os.path.join(outdir, "face_%s.png" % who))
    st = Stage(outdir)
    st.put("changj2", 160, 240)
    st.put("tt_1", 160, 0.45 * 480)
    st.put("tt_%s" % who, 160, 0.45 * 480)
    st.put("tt_hz", 160, 0.45 * 480, opacity=0.6)
    pw = size_of("tt_1")[0]
    st.put("mianbang", 160 - pw / 2 + 0.7 * pw, 216 - pw / 2 + 0.7 * pw, 0.5, 1, opacity=0.6)
    st.put("tip1", 160, 100)
    t1 = size_of("tip1")[1]
    st.put("tip2", 160, 100 - 0.8 * t1 - 0.5 * size_of("tip2")[1])
    st.save(os.path.join(outdir, "closeup_%s.png" % who))


def main(outdir):
    face(outdir)
    tmp = outdir
    for page in range(3):
        st = Stage(tmp)
        st.put("changj2", 160, 240)
        st.put("zhuozi", 0, -1.4 * STRIP, 0, 0)
        if os.path.exists(os.path.join(PICTURES, "%s.svg" % STAND_IN)):
            st.put(STAND_IN, (320 - size_of(STAND_IN)[0]) / 2, -0.6 * STRIP, 0, 0)
        else:
            st.parts.append('<ellipse cx="320" cy="%f" rx="300" ry="440" fill="#ffd9b8" stroke="#3a2a2a" '
                            'stroke-width="3" opacity="0.85"/>' % (960 - 2 * (-0.6 * STRIP + 230)))
        hb = size_of("help_%d" % (page * 4))
        st.put("help_%d" % (page * 4), 320 - 0.5 * hb[0], 0.65 * 480)
        st.put("zhuozi", 0, -0.3 * STRIP, 0, 0)
        if page == 0:
            lamp(st, 0.2 * size_of("hongwaideng")[0], 0.7 * 480, False)
            lamp(st, size_of("hongwaideng")[0], 0.7 * 480 + 20, True)
        tools_of_page(st, page)
        aw, ah = size_of("jiantou2")
        st.put("jiantou2", 320 - 0.5 * aw, 480 - STRIP - 0.3 * ah)
        if page:
            st.put("jiantou2", 0.5 * aw, 480 - STRIP - 0.3 * ah, sx=-1, sy=1)
        st.save(os.path.join(outdir, "page%d.png" % page))
