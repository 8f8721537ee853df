"""Where the game puts each face part on a patient's head, and the sizes we
give the part pictures so that those places fall on the face.

Numbers are artwork pixels (2 x points). Part positions are the game's own:
a part's bottom-left corner, measured right from the head's left edge and
down from its top edge. The head pictures are HEAD_W x HEAD_H; the face's
middle line is x = 320.
"""

HEAD_W, HEAD_H = 640, 1000

# The game's placements (bottom-left corners, down from the top edge).
PLACES = {
    "boy1": dict(eye_l=(105, 512), eye_r=(324, 521), brow_l=(123, 360), brow_r=(374, 358),
                 mouth=(230, 667), freckles=(205, 507), nose=(255, 549),
                 patches=[(415, 185), (112, 172), (255, 144)]),
    "girl": dict(eye_l=(116, 526), eye_r=(323, 525), brow_l=(125, 368), brow_r=(373, 371),
                 mouth=(227, 668), freckles=(205, 507), nose=(256, 555),
                 patches=[(419, 185), (117, 175), (249, 150)]),
    "old": dict(eye_l=(103, 500), eye_r=(327, 501), brow_l=(116, 349), brow_r=(320, 347),
                mouth=(99, 728), freckles=(205, 487), nose=(256, 521),
                patches=[(419, 187), (108, 173), (244, 144)]),
    "boy2": dict(eye_l=(110, 515), eye_r=(325, 518), brow_l=(130, 370), brow_r=(364, 367),
                 mouth=(227, 677), freckles=(205, 507), nose=(255, 549),
                 patches=[(417, 190), (112, 183), (241, 162)]),
    "xxg": dict(eye_l=(107, 522), eye_r=(319, 533), brow_l=(128, 362), brow_r=(324, 374),
                mouth=(208, 679), freckles=(205, 507), nose=(256, 560),
                patches=[(422, 183), (117, 174), (241, 137)]),
    "js": dict(eye_l=(112, 518), eye_r=(328, 525), brow_l=(113, 371), brow_r=(346, 366),
               mouth=(195, 696), freckles=(205, 507), nose=(256, 550),
               patches=[(412, 192), (112, 177), (250, 157)]),
}

# Pupil home as a fraction of the eye picture (x of left eye, x of right eye, y up).
PUPIL_FACTORS = {"old": (0.51, 0.49, 0.48)}
DEFAULT_PUPIL_FACTORS = (0.52, 0.48, 0.48)

# Eye picture height and the white eyeball's radii. The eye picture is tall
# enough that the eyeball sits above the freckle cluster under the left eye
# and below the eyebrows; its width makes both pupils symmetric about x=320.
EYES = {
    "boy1": dict(eh=206, rx=60, ry=46),
    "girl": dict(eh=240, rx=58, ry=46),
    "old": dict(eh=200, rx=46, ry=36),
    "boy2": dict(eh=210, rx=58, ry=44),
    "xxg": dict(eh=230, rx=54, ry=46),
    "js": dict(eh=216, rx=60, ry=44),
}

PUPIL_SIZE = {"old": 36}
DEFAULT_PUPIL = 48

BROW_H = {"old": 92}
DEFAULT_BROW_H = 72
MOUTH_H = {"old": 170}
DEFAULT_MOUTH_H = 110

# Shared blemish pictures.
FRECKLE = (20, 16)
RED_NOSE = (130, 96)
MARK = (64, 34)
PATCH = (120, 96)


def _even(v):
    """Sizes stay even in artwork pixels so every picture is whole points."""
    return v + (v % 2)


def pupil_factors(p):
    return PUPIL_FACTORS.get(p, DEFAULT_PUPIL_FACTORS)


def eye_size(p):
    pl = PLACES[p]
    return _even(HEAD_W - pl["eye_l"][0] - pl["eye_r"][0]), EYES[p]["eh"]


def brow_size(p):
    pl = PLACES[p]
    return _even(HEAD_W - pl["brow_l"][0] - pl["brow_r"][0]), BROW_H.get(p, DEFAULT_BROW_H)


def mouth_size(p):
    return HEAD_W - 2 * PLACES[p]["mouth"][0], MOUTH_H.get(p, DEFAULT_MOUTH_H)


def pupil_size(p):
    return PUPIL_SIZE.get(p, DEFAULT_PUPIL)


def pupil_home(p, side):
    """Pupil home inside the eye picture, svg coordinates (y down)."""
    ew, eh = eye_size(p)
    fl, fr, fy = pupil_factors(p)
    return (ew * (fl if side == "left" else fr), eh * (1 - fy))


def eyeball(p, side):
    """(cx, cy, rx, ry) of the white eyeball inside the eye picture. The pupils
    drift up and right when they follow the finger, so the eyeball's centre sits
    a little up-right of the pupil's home."""
    hx, hy = pupil_home(p, side)
    shift = 3 if p == "old" else 4
    e = EYES[p]
    rx, ry = e["rx"], e["ry"]
    if p == "js" and side == "right":
        rx, ry = rx - 8, ry - 5
    return hx + shift, hy - shift, rx, ry


def eye_centre_on_head(p, side):
    """Eyeball centre in head coordinates (y down from the top)."""
    x0, yb = PLACES[p]["eye_" + side[0]]
    ew, eh = eye_size(p)
    cx, cy, rx, ry = eyeball(p, side)
    return x0 + cx, yb - eh + cy, rx, ry


def nose_centre(p):
    x, yb = PLACES[p]["nose"]
    return x + RED_NOSE[0] / 2.0, yb - RED_NOSE[1] / 2.0 + 4
