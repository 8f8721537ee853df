"""Writes every patient face picture as an SVG source into pictures/ and the
size manifest manifest/face-patients.tsv (python3 -m art faces)."""
from .. import kit
from . import layout as L
from . import parts
from . import heads

from .. import patients as data

PATIENTS = data.PREFIXES
WHO = {p["prefix"]: p["name"] for p in data.PATIENTS}
BROWS = (1, 2, 3, 4)
MOUTHS = (1, 4, 5)


def reasons(p):
    """Manifest reasons for one patient's pictures, keyed by picture name."""
    who = WHO[p]
    pl = L.PLACES[p]
    ew, eh = L.eye_size(p)
    bw, bh = L.brow_size(p)
    mw, mh = L.mouth_size(p)
    out = {}
    out[heads.HEAD_NAMES[p]] = (
        "head of the %s with neck and shoulders; centred at the bottom of the screen and "
        "320 points wide so the face's middle line is x=160; the face parts sit 180-350 points "
        "below its top edge and the cheek blemishes 150-300 points above its bottom edge, "
        "which fixes the height at 500 points" % who)
    for side in ("left", "right"):
        x, y = pl["eye_" + side[0]]
        why = ("%s eye of the %s, lower-left corner placed at (%d, -%d) artwork pixels from the "
               "head's top; width 640-%d-%d keeps both pupils symmetric about the face's middle; "
               "tall enough that the eyeball sits between the brows and the freckles; open, "
               "closed and laughing share one size" % (side, who, x, y, pl["eye_l"][0], pl["eye_r"][0]))
        out["%s_eye_%s_1" % (p, side)] = why + " (open)"
        out["%s_eye_%s_2" % (p, side)] = why + " (closed)"
        out["%s_eye_%s_3" % (p, side)] = why + " (laughing, the result's cheer)"
        s = L.pupil_size(p)
        out["%s_eyeb_%s" % (p, side)] = (
            "%s pupil of the %s, centred on the eye at its home; %d points keeps it inside the "
            "eyeball while it follows the finger 3 points around a centre shifted by 15%% of its "
            "own size" % (side, who, s // 2))
        bx, by = pl["brow_" + side[0]]
        for n in BROWS:
            mood = {1: "normal", 2: "smile", 3: "smile (raised higher)", 4: "pain"}[n]
            out["%s_brow_%s_%d" % (p, side, n)] = (
                "%s eyebrow of the %s, %s; lower-left corner at (%d, -%d) from the head's top; "
                "width 640-%d-%d mirrors the two brows about the face's middle; all brow pictures "
                "share one size" % (side, who, mood, bx, by, pl["brow_l"][0], pl["brow_r"][0]))
    for n in MOUTHS:
        mood = {1: "normal", 4: "pain", 5: "smile"}[n]
        out["%s_mouth_%d" % (p, n)] = (
            "mouth of the %s, %s; lower-left corner at (%d, -%d) from the head's top, width "
            "640-2x%d centres it on the face; below the nose, all mouth pictures share one size"
            % (who, mood, pl["mouth"][0], pl["mouth"][1], pl["mouth"][0]))
    for idx, suffix in enumerate(("bt", "bt1", "bt2")):
        x, y = pl["patches"][idx]
        out["%s_%s_hz" % (p, suffix)] = (
            "swollen scalp patch %d of the %s, lower-left corner at (%d, -%d) from the head's top, "
            "on the hair of the crown; 60x48 points leaves the three patches apart; its growth "
            "stages sit under it at the same corner and share this size" % (idx, who, x, y))
    return out, {heads.HEAD_NAMES[p]: (L.HEAD_W, L.HEAD_H)}


def write_all():
    rows = []

    def emit(pic, why):
        pic.save()
        rows.append((pic.name + ".png", pic.w / 2.0, pic.h / 2.0, why))

    for p in PATIENTS:
        why, _ = reasons(p)
        emit(heads.head(p), why[heads.HEAD_NAMES[p]])
        for side in ("left", "right"):
            emit(parts.eye_open(p, side), why["%s_eye_%s_1" % (p, side)])
            emit(parts.eye_closed(p, side), why["%s_eye_%s_2" % (p, side)])
            emit(parts.eye_happy(p, side), why["%s_eye_%s_3" % (p, side)])
            emit(parts.pupil(p, side), why["%s_eyeb_%s" % (p, side)])
            for n in BROWS:
                emit(parts.brow(p, side, n), why["%s_brow_%s_%d" % (p, side, n)])
        for n in MOUTHS:
            emit(parts.mouth(p, n), why["%s_mouth_%d" % (p, n)])
        for idx, suffix in enumerate(("bt", "bt1", "bt2")):
            emit(parts.scalp_patch(p, idx), why["%s_%s_hz" % (p, suffix)])
    emit(parts.freckle(),
         "one of seven freckles laid out in steps of its own size (up to 5 wide, 3.5 high) from "
         "(205, -507) on the cheek under the left eye; 10x8 points keeps the cluster off the "
         "eyeball")
    emit(parts.red_nose(),
         "red nose laid over the patient's nose, lower-left corner at about (255, -550) from the "
         "head's top; 65 points wide centres it on the face's middle line")
    for n in (1, 2):
        emit(parts.forehead_mark(n),
             "forehead mark %d, centred between the brows or beside the eyes; 32x17 points fits "
             "between the brows and the hairline" % n)
    text = "name\tkind\twidth_pt\theight_pt\treason\n" + "".join(
        "%s\tpicture\t%s\t%s\t%s\n" % (name, _pt(w), _pt(h), why) for name, w, h, why in rows)
    kit.write_text(kit.out_path("manifest", "face-patients.tsv"), text)
    return rows


def _pt(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def build():
    return len(write_all())
