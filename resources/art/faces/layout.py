"""Where the game puts each face part on a patient's head, and the sizes we
give the part pictures so that those places fall on the face.

Numbers are artwork pixels (2 x points). Part positions are the game's own:
a part's bottom-left corner, measured right from the head's left edge and
down from its top edge. The head pictures are HEAD_W x HEAD_H; the face's
middle line is x = 320.
"""

from .. import patients as data

HEAD_W, HEAD_H = data.HEAD_W, data.HEAD_H


def _places(p):
    pl = p["places"]
    return dict(eye_l=pl["eye_left"], eye_r=pl["eye_right"], brow_l=pl["brow_left"],
                brow_r=pl["brow_right"], mouth=pl["mouth"], freckles=pl["freckles"],
                nose=pl["red_nose"], patches=[tuple(x) for x in pl["scalp_patches"]])


# The game's placements (bottom-left corners, down from the top edge).
PLACES = {p["prefix"]: _places(p) for p in data.PATIENTS}
# Eye picture height and the white eyeball's radii. The eye picture is tall
# enough that the eyeball sits above the freckle cluster under the left eye
# and below the eyebrows; its width makes both pupils symmetric about x=320.
EYES = {p["prefix"]: dict(eh=p["sizes"]["eye_height"], rx=p["sizes"]["eyeball"][0],
                          ry=p["sizes"]["eyeball"][1]) for p in data.PATIENTS}


def _size(p, key):
    return data.BY_PREFIX[p]["sizes"][key]


# Shared blemish pictures.
FRECKLE = (20, 16)
RED_NOSE = (130, 96)
MARK = (64, 34)
PATCH = (120, 96)


def _even(v):
    """Sizes stay even in artwork pixels so every picture is whole points."""
    return v + (v % 2)


def pupil_factors(p):
    """Pupil home as a fraction of the eye picture (x of left eye, x of right eye, y up)."""
    return tuple(data.BY_PREFIX[p]["pupil_home"])


def eye_size(p):
    pl = PLACES[p]
    return _even(HEAD_W - pl["eye_l"][0] - pl["eye_r"][0]), EYES[p]["eh"]


def brow_size(p):
    pl = PLACES[p]
    return _even(HEAD_W - pl["brow_l"][0] - pl["brow_r"][0]), _size(p, "brow_height")


def mouth_size(p):
    return HEAD_W - 2 * PLACES[p]["mouth"][0], _size(p, "mouth_height")


def pupil_size(p):
    return _size(p, "pupil")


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
    sizes = data.BY_PREFIX[p]["sizes"]
    shift = sizes.get("eyeball_shift", 4)
    rx, ry = sizes["eyeball"]
    if side == "right":  # a patient may have one eye smaller (the zombie)
        rx, ry = sizes.get("right_eyeball", (rx, ry))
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
