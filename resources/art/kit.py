"""The one house style of every drawing, and where drawings are written.

Every picture is drawn in artwork pixels (2 x points), origin top left, y
down, outlined in one dark ink. The shape helpers of each picture family
(faces/shapes.py, tools/shapes.py, scenes/shapes.py) take their ink, line
width, font and number format from here, so a change of style is one edit.
"""
import os

INK = "#3a2a2a"        # the outline of every drawing
LW = 3                 # standard outline width, artwork pixels
FONT = "Comic Neue"    # lettering inside pictures
SHINE = "#ffffff"      # soft highlights on glossy surfaces

# A full-window background (640 x 960 artwork pixels, fill-scaled) loses its
# sides on tall phones (20:9 keeps x 104..536) and its top and bottom on 3:4
# tablets (y 54..906 stay). Everything that means something lives in here.
BACKGROUND_SAFE = (104, 54, 536, 906)


def keep_visible(picture, what, x0, y0, x1, y1):
    """Fails the generator when a background's decoration would be cut on some screen."""
    sx0, sy0, sx1, sy1 = BACKGROUND_SAFE
    if x0 < sx0 or y0 < sy0 or x1 > sx1 or y1 > sy1:
        raise ValueError("%s: %s (%g, %g)-(%g, %g) leaves the part every screen shows %r"
                         % (picture, what, x0, y0, x1, y1, BACKGROUND_SAFE))


SOURCE_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
_out_root = [SOURCE_ROOT]


def fmt(v):
    """Numbers with at most two decimals and no trailing zeros (1.50 -> 1.5, 2.0 -> 2)."""
    if isinstance(v, (int, float)) and not isinstance(v, bool):
        s = "%.2f" % v
        return s.rstrip("0").rstrip(".")
    return str(v)


def set_out_root(root):
    """Writes go below `root` (pictures/, atlases/, manifest/) instead of resources/."""
    _out_root[0] = os.path.abspath(root)


def out_path(*rel):
    return os.path.join(_out_root[0], *rel)


def picture_path(name):
    return out_path("pictures", name + ".svg")


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    return path
