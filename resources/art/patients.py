"""The patient data file (resources/patients.json), read once and checked.

Generators, previews and the game's C++ table all take the patients from
here, so a face part drawn for a place is placed there by the game.
"""
import json
import os

from . import kit

PATH = os.path.join(kit.SOURCE_ROOT, "patients.json")
POINT_KEYS = ("eye_left", "eye_right", "brow_left", "brow_right", "mouth", "freckles", "red_nose")
# How each patient is drawn: the drawing styles the generators pick by name,
# and the words the tool pictures' descriptions use for the patient.
LOOK_KEYS = ("described_as", "hair", "portrait", "collar", "nose", "nose_shine", "cheek_opacity", "brow", "mouth")


class PatientDataError(ValueError):
    pass


def _pair(v, what):
    if not (isinstance(v, list) and len(v) == 2 and all(isinstance(x, (int, float)) for x in v)):
        raise PatientDataError("%s: expected [x, y], got %r" % (what, v))
    return tuple(v)


def _check(data):
    pats = data.get("patients")
    if not isinstance(pats, list) or [p.get("id") for p in pats] != [1, 2, 3, 4, 5, 6]:
        raise PatientDataError("patients must be the six ids 1..6 in order")
    for p in pats:
        who = "patient %s" % p.get("id")
        for key in ("prefix", "name", "head_picture"):
            if not isinstance(p.get(key), str) or not p[key]:
                raise PatientDataError("%s: %s missing" % (who, key))
        places = p.get("places", {})
        for key in POINT_KEYS:
            _pair(places.get(key), "%s places.%s" % (who, key))
        if len(places.get("scalp_patches", [])) != 3:
            raise PatientDataError("%s: three scalp patches expected" % who)
        for key in ("forehead_marks", "optional_forehead_marks"):
            if len(p.get(key, [])) != 2:
                raise PatientDataError("%s: two %s expected" % (who, key))
            for i, v in enumerate(p[key]):
                _pair(v, "%s %s[%d]" % (who, key, i))
        _pair(p.get("ear_target"), who + " ear_target")
        if len(p.get("pupil_home", [])) != 3:
            raise PatientDataError("%s: pupil_home is [left x, right x, y]" % who)
        if len(p.get("smile_brows", [])) != 2:
            raise PatientDataError("%s: smile_brows is [left, right]" % who)
        look = p.get("look", {})
        for key in LOOK_KEYS:
            if key not in look:
                raise PatientDataError("%s: look.%s missing" % (who, key))
    return data


def load(path=PATH):
    with open(path, encoding="utf-8") as f:
        return _check(json.load(f))


DATA = load()
HEAD_W, HEAD_H = DATA["head_size"]
PATIENTS = DATA["patients"]
BY_PREFIX = {p["prefix"]: p for p in PATIENTS}
BY_ID = {p["id"]: p for p in PATIENTS}
PREFIXES = [p["prefix"] for p in PATIENTS]
LOOK = {p["prefix"]: p["look"] for p in PATIENTS}
