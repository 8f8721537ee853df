"""The patient data file's checks, and that the ear target lies on each drawn ear."""
import copy
import json
import os
import subprocess
import tempfile
import unittest

from . import kit, patients


def render_png(svg, width, height, out):
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", out, svg], check=True)


def read_rgba(png):
    """Pixels of an RGBA PNG written by rsvg-convert, via our own reader."""
    import sys
    sys.path.insert(0, os.path.join(kit.SOURCE_ROOT, "..", "tools", "resources"))
    import pngfile
    return pngfile.read_rgba(png)


class PatientData(unittest.TestCase):
    def bad(self, change):
        data = copy.deepcopy(patients.DATA)
        change(data)
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False, encoding="utf-8") as f:
            json.dump(data, f)
        try:
            with self.assertRaises(patients.PatientDataError):
                patients.load(f.name)
        finally:
            os.remove(f.name)

    def test_faults_are_refused_with_the_patient_named(self):
        cases = [
            lambda d: d["patients"].pop(),
            lambda d: d["patients"].reverse(),
            lambda d: d["patients"][2]["places"].pop("mouth"),
            lambda d: d["patients"][4].update(ear_target=[10]),
            lambda d: d["patients"][1]["places"]["scalp_patches"].pop(),
            lambda d: d["patients"][0].update(prefix=""),
            lambda d: d["patients"][5]["forehead_marks"].append([1, 2]),
            lambda d: d["patients"][3].pop("look"),
            lambda d: d["patients"][2]["look"].pop("hair"),
        ]
        for i, change in enumerate(cases):
            with self.subTest(case=i):
                self.bad(change)

    def test_the_committed_file_is_accepted(self):
        self.assertEqual([p["id"] for p in patients.load()["patients"]], [1, 2, 3, 4, 5, 6])


class PatientLooks(unittest.TestCase):
    """Each patient's look names drawing styles that exist, and only patients.json lists the patients."""

    def test_every_style_name_is_drawn_by_some_function(self):
        from .faces import heads, parts
        from .scenes import cards
        registries = [("hair", heads.HAIR), ("collar", heads.COLLARS), ("nose", heads.NOSES),
                      ("portrait", cards.PORTRAITS), ("behind", heads.BEHIND), ("over_face", heads.OVER_FACE)]
        for p in patients.PATIENTS:
            look = p["look"]
            with self.subTest(patient=p["prefix"]):
                for key, registry in registries:
                    if key in look:
                        self.assertIn(look[key], registry, key)
                self.assertIn(look["brow"]["draw"], parts.BROW_DRAW)
                for key in ("under", "over", "closed_under"):
                    for name in look.get("eyes", {}).get(key, []):
                        self.assertIn(name, parts.EYE_EXTRAS, key)

    def test_no_generator_spells_out_every_patient(self):
        import re
        roots = [os.path.dirname(os.path.abspath(__file__)),
                 os.path.join(kit.SOURCE_ROOT, "..", "tools", "resources")]
        for root in roots:
            for folder, _, names in os.walk(root):
                for name in (n for n in names if n.endswith(".py")):
                    path = os.path.join(folder, name)
                    with open(path, encoding="utf-8") as f:
                        text = f.read()
                    named = [pre for pre in patients.PREFIXES if re.search(r"\b%s\b" % re.escape(pre), text)]
                    with self.subTest(file=os.path.relpath(path, root)):
                        self.assertLess(len(named), len(patients.PREFIXES), "names every patient: " + ", ".join(named))


class EarTarget(unittest.TestCase):
    def test_each_target_is_on_the_heads_drawn_ear(self):
        # The ear sticks out beside the face: at the target the head picture is
        # opaque, and a little further out (towards the picture's edge) it is not.
        with tempfile.TemporaryDirectory() as tmp:
            for p in patients.PATIENTS:
                with self.subTest(patient=p["prefix"]):
                    png = os.path.join(tmp, p["prefix"] + ".png")
                    # A quarter of the artwork size keeps the pure-Python reader quick.
                    render_png(kit.picture_path(p["head_picture"]), patients.HEAD_W // 4, patients.HEAD_H // 4, png)
                    w, h, rows = read_rgba(png)
                    x, y = p["ear_target"][0] // 4, h - 1 - p["ear_target"][1] // 4

                    def alpha(px, py):
                        return rows[py][px * 4 + 3]
                    self.assertGreater(alpha(x, y), 200, "the target is on the drawing")
                    self.assertEqual(alpha(0, y), 0, "beside the ear the picture is empty")
                    self.assertLess(x, 0.2 * w, "on the left side of the head")


if __name__ == "__main__":
    unittest.main()
