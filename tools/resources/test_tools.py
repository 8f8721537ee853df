"""Tests of the resource pipeline's own pieces, on small real fixtures."""

import math
import os
import plistlib
import random
import re
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import atlas  # noqa: E402
import build  # noqa: E402
import check  # noqa: E402
import fontcmap  # noqa: E402
import icons  # noqa: E402
import music  # noqa: E402
import packer  # noqa: E402
import pictures  # noqa: E402
import pngfile  # noqa: E402
import strings  # noqa: E402
import synth  # noqa: E402


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def svg(w, h, colour="#e05030", opacity=0.6):
    """A frame with a solid, a half-transparent and an empty region."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect width="{w / 2}" height="{h}" fill="{colour}"/>'
            f'<circle cx="{w * 0.7}" cy="{h / 2}" r="{min(w, h) / 4}" fill="#3070e0" fill-opacity="{opacity}"/>'
            '</svg>')


class PackerTest(unittest.TestCase):
    def test_random_sets_keep_padding_and_bounds(self):
        for seed, count, biggest in [(1, 1, 50), (2, 40, 120), (3, 120, 60), (4, 15, 700)]:
            rnd = random.Random(seed)
            sizes = [(rnd.randint(1, biggest), rnd.randint(1, biggest)) for _ in range(count)]
            (w, h), places = packer.pack(sizes)
            self.assertEqual(w & (w - 1), 0, "sheet sides are powers of two")
            self.assertEqual(h & (h - 1), 0)
            p = packer.PADDING
            for (x, y), (sw, sh) in zip(places, sizes):
                self.assertTrue(x >= p and y >= p and x + sw + p <= w and y + sh + p <= h, (seed, x, y))
            # Frames grown by the padding on one side still never touch: a gap of
            # PADDING pixels lies between any two frames.
            padded = {i: (x, y, sw + p, sh + p) for i, ((x, y), (sw, sh)) in enumerate(zip(places, sizes))}
            self.assertEqual(check.overlaps(padded), [], seed)

    def test_too_big_fails(self):
        with self.assertRaises(packer.PackError):
            packer.pack([(packer.MAX_SIDE, 10)])


class AtlasTest(unittest.TestCase):
    def test_sheet_holds_each_frame_pixel_for_pixel_and_rebuilds_on_change(self):
        with tempfile.TemporaryDirectory() as tmp:
            frames_dir = os.path.join(tmp, "work", "atlases", "common")
            pngs = {}
            for name, (w, h) in {"btn_a": (30, 20), "btn_b": (17, 41), "sub/c": (9, 9)}.items():
                src = os.path.join(tmp, "src", name + ".svg")
                write(src, svg(w, h))
                pngs[name] = os.path.join(frames_dir, name + ".png")
                self.assertIsNone(pictures.render(src, pngs[name], w, h))
            base = os.path.join(tmp, "root", "DrawResources", "ui", "common")
            work = os.path.dirname(frames_dir)
            self.assertTrue(atlas.build("common", pngs, base, work, []))
            with open(base + ".plist", "rb") as f:
                data = plistlib.load(f)
            self.assertEqual(data["metadata"]["textureFileName"], "common.png")
            self.assertEqual(data["metadata"]["format"], 2)
            sw, sh, sheet = pngfile.read_rgba(base + ".png")
            self.assertEqual(data["metadata"]["size"], f"{{{sw},{sh}}}")
            for name, png in pngs.items():
                entry = data["frames"][name + ".png"]
                x, y, w, h = map(int, re.findall(r"\d+", entry["frame"]))
                fw, fh, rows = pngfile.read_rgba(png)
                self.assertEqual((w, h), (fw, fh))
                self.assertEqual(entry["sourceSize"], f"{{{w},{h}}}")
                for r in range(h):
                    self.assertEqual(sheet[y + r][4 * x:4 * (x + w)], rows[r], f"{name} row {r}")
            self.assertFalse(atlas.build("common", pngs, base, work, []), "unchanged: no work")
            del pngs["btn_b"]
            self.assertTrue(atlas.build("common", pngs, base, work, []), "a frame went away")
            with open(base + ".plist", "rb") as f:
                self.assertEqual(set(plistlib.load(f)["frames"]), {"btn_a.png", "sub/c.png"})


class PipelineTest(unittest.TestCase):
    def test_densities_pruning_and_broken_sources(self):
        with tempfile.TemporaryDirectory() as tmp:
            src, out = os.path.join(tmp, "res"), os.path.join(tmp, "out")
            write(os.path.join(src, "pictures", "Velto", "3.svg"), svg(31, 40))
            write(os.path.join(src, "pictures", "gone.svg"), svg(10, 10))
            write(os.path.join(src, "atlases", "stamp", "s1.svg"), svg(20, 20))
            b = build.Build(src, out, 2)
            b.run()
            self.assertEqual(b.problems, [])
            for d, expected in [(1, (16, 20)), (2, (31, 40)), (3, (47, 60))]:
                self.assertEqual(pngfile.size(os.path.join(out, "root", f"{d}x", "Velto", "3.png")), expected)
                self.assertTrue(os.path.exists(os.path.join(out, "root", f"{d}x", "DrawResources/stamp/stamp.plist")))
            write(os.path.join(src, "pictures", "Velto", "3.svg"), svg(31, 40))
            b = build.Build(src, out, 2)
            b.run()
            self.assertNotIn("pictures rendered", b.counts, "same text rewritten: nothing to do")
            os.remove(os.path.join(src, "pictures", "gone.svg"))
            write(os.path.join(src, "pictures", "broken.svg"), "<svg xmlns=")
            time.sleep(0.01)
            b = build.Build(src, out, 2)
            b.run()
            self.assertFalse(os.path.exists(os.path.join(out, "root", "1x", "gone.png")), "pruned")
            self.assertTrue(any("broken.svg" in p for p in b.problems), b.problems)
            self.assertTrue(os.path.exists(os.path.join(out, "root", "1x", "Velto", "3.png")))
            self.assertTrue(os.path.exists(os.path.join(out, "contact-sheet.png")))
            write(os.path.join(src, "pictures", "Velto", "3.svg"), svg(31, 40, colour="#20a020"))
            b = build.Build(src, out, 2)
            b.run()
            self.assertEqual(b.counts.get("pictures rendered"), 3, "changed drawing: all densities again")

    def test_svg_size_forms(self):
        with tempfile.TemporaryDirectory() as tmp:
            cases = [('width="300" height="276"', (300.0, 276.0)),
                     ('width="30px" height="20.5px"', (30.0, 20.5)),
                     ('width="100%" height="100%" viewBox="0 0 64 48"', (64.0, 48.0)),
                     ('viewBox="0,0,12,8"', (12.0, 8.0))]
            for attrs, expected in cases:
                path = os.path.join(tmp, "a.svg")
                write(path, f'<svg xmlns="http://www.w3.org/2000/svg" {attrs}/>')
                self.assertEqual(pictures.svg_size(path), expected, attrs)
            write(path, '<svg xmlns="http://www.w3.org/2000/svg" width="10em" height="2em"/>')
            with self.assertRaises(ValueError):
                pictures.svg_size(path)
        self.assertEqual(pictures.pixel_size(301, 1, 1), (151, 1))


class StringsTest(unittest.TestCase):
    def test_parsing_rules(self):
        cases = [
            (b'"Pencil" = "P1";', {"Pencil": "P1"}),
            (b'"Pencil" = "a";\n"Pencil" = "b";', {"Pencil": "b"}),
            (b'"Pencil" = "";\n"Chalk" = "C";', {"Chalk": "C"}),
            (b'header line\n"Stamp" = "S";', {"Stamp": "S"}),
            (b'a "stray quote\n"Stamp" = "S";\n"Chalk" = "C";', {"stray quote\n": " = ", "Chalk": "C"}),
            (b'"Chalk" = "C"', {"Chalk": "C"}),
            (b'";"Chalk" = "C";', {"Chalk": "C"}),
        ]
        for data, expected in cases:
            self.assertEqual(strings.parse(data), expected, data)
        self.assertEqual(strings.lookup({"Pencil": "P"}, "Chalk"), "Chalk")

    def test_shipped_tables_have_every_key(self):
        here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "strings")
        for name in ("en.txt", "jp.txt"):
            with open(os.path.join(here, name), "rb") as f:
                table = strings.parse(f.read())
            self.assertEqual(set(table), set(check.STRING_KEYS), name)


class MusicTest(unittest.TestCase):
    def test_score_errors(self):
        bad = ["chords C\nvoice a mallet 1 C5/3", "chords C\nvoice a harp 1 C5/4",
               "voice a mallet 1 C5/4", "chords C\nfoo 1", "chords C\nvoice a mallet 1 H5/4"]
        for text in bad:
            with self.assertRaises(music.ScoreError, msg=text):
                music.Score(text)
        self.assertEqual([music.midi_of(n) for n in ("C4", "A4", "F#4", "Bb3")], [60, 69, 66, 58])
        self.assertEqual(music.chord_tones("Am"), (9, [0, 3, 7]))

    def test_tail_of_last_note_wraps_to_the_start(self):
        text = "tempo 120\nmeter 4\nchords C\nvoice a mallet 1.0 - - - C5"
        sig = music.render(text)
        self.assertEqual(len(sig), 4 * 22050)
        self.assertGreater(synth.peak(sig[:2000]), 0.05, "ringing tail continues at the start")
        self.assertLess(check.seam_step(sig), 4.0)

    def test_seam_step_tells_a_cut_from_a_loop(self):
        n = 44100
        whole = [math.sin(2 * math.pi * 441 * i / n) for i in range(n)]       # 441 full cycles
        cut = [math.sin(2 * math.pi * 440.25 * i / n) for i in range(n)]      # ends at a crest
        self.assertLess(check.seam_step(whole), 2.0)
        self.assertGreater(check.seam_step(cut), 4.0)


if __name__ == "__main__":
    unittest.main()


class FontCoverageTest(unittest.TestCase):
    """Every character of every strings table needs a face of the chain."""
    FACES = {"ComicNeue-Bold.otf": "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
             "NanumSquareRoundB.ttf": "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf",
             "wqy-microhei.ttc": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}

    def setUp(self):
        missing = [p for p in self.FACES.values() if not os.path.exists(p)]
        if missing:
            self.fail(f"install the font packages (tools/setup.sh): {missing}")

    def test_collection_reads_its_first_face(self):
        han = fontcmap.characters(self.FACES["wqy-microhei.ttc"])
        self.assertTrue({ord("铅"), ord("笔"), ord("彩")} <= han)
        self.assertNotIn(ord("铅"), fontcmap.characters(self.FACES["ComicNeue-Bold.otf"]))

    def test_a_character_of_any_table_that_no_face_has_is_a_fault(self):
        with tempfile.TemporaryDirectory() as tmp:
            src, root = os.path.join(tmp, "src"), os.path.join(tmp, "root")
            fonts = "ChalkboardSE-Bold\tComicNeue-Bold.otf\nfallback\tNanumSquareRoundB.ttf\n" \
                    "fallback\twqy-microhei.ttc\tzh\n"
            write(os.path.join(root, "fonts", "fonts.txt"), fonts)
            for name, path in self.FACES.items():
                os.symlink(path, os.path.join(root, "fonts", name))
            tables = {"en.txt": "Chalk", "ko.txt": "분필", "zh.txt": "粉笔", "xx.txt": "ok ሀ"}
            for name, text in tables.items():
                write(os.path.join(src, "strings", name), f'"Chalk" = "{text}";\n')
                write(os.path.join(root, name), f'"Chalk" = "{text}";\n')
            checker = check.Checker(src, root)
            checker.check_coverage()
            self.assertEqual(checker.faults, ["xx.txt: no font has a glyph for ሀ"])
            os.remove(os.path.join(root, "fonts", "NanumSquareRoundB.ttf"))
            write(os.path.join(root, "fonts", "fonts.txt"), fonts.replace("NanumSquareRoundB", "Gone"))
            checker = check.Checker(src, root)
            checker.check_coverage()
            self.assertTrue(any("cannot read" in f for f in checker.faults), checker.faults)


class IconTest(unittest.TestCase):
    def test_every_size_and_the_svg_are_made_and_kept_when_current(self):
        with tempfile.TemporaryDirectory() as tmp:
            src, out = os.path.join(tmp, "src"), os.path.join(tmp, "out")
            write(os.path.join(src, "pictures", "org.example.Test.svg"), svg(64, 64))
            made, problems = icons.build(src, out, "org.example.Test")
            self.assertEqual((made, problems), (len(icons.SIZES) + 1, []))
            for path, size in icons.outputs(out, "org.example.Test").items():
                if size is None:
                    self.assertTrue(path.endswith("scalable/apps/org.example.Test.svg"))
                    continue
                width, height = pngfile.size(path)
                self.assertEqual((width, height), (size, size), path)
            self.assertEqual(icons.build(src, out, "org.example.Test"), (0, []))
