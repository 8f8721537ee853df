#!/usr/bin/env python3
"""Checks the built resource root against resources/manifest/*.tsv.

    check.py --src resources --root BUILD/resources/root

Fails (exit 1, one line per fault) when a file a manifest names is missing,
has the wrong pixel size at a density, is not in its atlas at the right size,
or when a sound, particle definition, strings table or font is not what the
game needs. Built pictures that no manifest names are reported as notes.
"""

import argparse
import json
import math
import os
import plistlib
import re
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import atlas  # noqa: E402
import fontcmap  # noqa: E402
import music  # noqa: E402
import pngfile  # noqa: E402
import sounds  # noqa: E402
import strings  # noqa: E402
import synth  # noqa: E402

HEADER = ["name", "kind", "width_pt", "height_pt", "reason"]
KINDS = {"picture", "frame:common", "frame:draw", "frame:stamp", "sound", "particle", "strings", "font"}
DENSITIES = (1, 2, 3)
TOLERANCE_PX = 1

# The texts the program looks up in the strings tables (the doodle menus).
STRING_KEYS = ("Pencil", "Color Pen", "Highlighter", "Two-color pen", "Two-color Pen", "Chalk", "Stamp",
               # The grown-ups' question of the hosts.
               "Ask a grown-up", "For grown-ups: enter the answer in digits.", "What is %1 times %2?",
               "six", "seven", "eight", "nine",
               "Entered so far:", "OK", "Cancel",
               # The lettering pictures the art pipeline draws per language.
               "Tiny", "Clinic", "Who is sick?", "Draw!",
               # The game's name (the dialogs' title), the exit confirmation,
               # the answers to a save, the e-mail.
               "Tiny Clinic", "Do you want to leave the clinic?", "Stay", "Leave",
               "Saved!", "The picture could not be saved.",
               "A picture from Tiny Clinic", "Here is a patient I treated in Tiny Clinic.",
               # The pause after three wrong answers to the grown-ups' question.
               "Three wrong answers: wait a few seconds, then try again.",
               # The desktop's word when the mail composer or the web page did not open.
               "No mail program could be opened.", "The web page could not be opened.")

PARTICLE_KEYS = (
    "emitterType maxParticles duration particleLifespan particleLifespanVariance angle angleVariance "
    "speed speedVariance gravityx gravityy radialAcceleration radialAccelVariance tangentialAcceleration "
    "tangentialAccelVariance startParticleSize startParticleSizeVariance finishParticleSize "
    "finishParticleSizeVariance rotationStart rotationStartVariance rotationEnd rotationEndVariance "
    "sourcePositionx sourcePositiony sourcePositionVariancex sourcePositionVariancey maxRadius "
    "maxRadiusVariance minRadius rotatePerSecond rotatePerSecondVariance blendFuncSource "
    "blendFuncDestination textureFileName").split() + [
    f"{c}{ch}" for c in ("startColor", "startColorVariance", "finishColor", "finishColorVariance")
    for ch in ("Red", "Green", "Blue", "Alpha")]

# The face the doodle menus set their titles in.
MENU_FONT = "ChalkboardSE-Bold"

# The hose's water runs while the hose is held and is removed by the game;
# every other system is "removed automatically when finished", so it must end.
ENDLESS_PARTICLES = {"shuiguan_water.plist"}

RECT = re.compile(r"^\{\{(-?\d+),(-?\d+)\},\{(\d+),(\d+)\}\}$")
PAIR = re.compile(r"^\{(\d+),(\d+)\}$")


class Checker:
    """Collects faults while walking the manifests."""

    def __init__(self, src, root):
        self.src, self.root = src, root
        self.faults, self.notes, self.info = [], [], []
        self._plists = {}

    def fault(self, text):
        self.faults.append(text)

    # --- manifests -------------------------------------------------------------

    def rows(self):
        """[(file, line number, fields)] of every manifest, format-checked."""
        folder = os.path.join(self.src, "manifest")
        out, seen = [], {}
        for f in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            if not f.endswith(".tsv"):
                continue
            with open(os.path.join(folder, f), encoding="utf-8") as fh:
                lines = fh.read().splitlines()
            if not lines or lines[0].split("\t") != HEADER:
                self.fault(f"{f}: first line must be the header {'<TAB>'.join(HEADER)}")
                continue
            for number, line in enumerate(lines[1:], 2):
                if not line.strip():
                    continue
                row = self.parse_row(f, number, line)
                if row is None:
                    continue
                key = (row[0], row[1])
                if key in seen:
                    self.fault(f"{f}:{number}: {row[0]} ({row[1]}) is listed already in {seen[key]}")
                    continue
                seen[key] = f"{f}:{number}"
                out.append((f, number, row))
        return out

    def parse_row(self, f, number, line):
        fields = line.split("\t")
        if len(fields) < 4:
            self.fault(f"{f}:{number}: needs name, kind, width_pt, height_pt, reason (tab-separated)")
            return None
        name, kind, w, h = (x.strip() for x in fields[:4])
        if kind not in KINDS:
            self.fault(f"{f}:{number}: unknown kind '{kind}'")
            return None
        sized = kind == "picture" or kind.startswith("frame:")
        try:
            size = (float(w), float(h)) if sized else None
        except ValueError:
            self.fault(f"{f}:{number}: {name}: width_pt/height_pt must be numbers, not '{w}', '{h}'")
            return None
        if sized and (size[0] <= 0 or size[1] <= 0):
            self.fault(f"{f}:{number}: {name}: sizes must be positive")
            return None
        return name, kind, size

    # --- pictures and frames ---------------------------------------------------

    @staticmethod
    def expected_px(pt, d):
        return pt * d

    def size_ok(self, got, pt, d):
        return all(abs(g - self.expected_px(p, d)) <= TOLERANCE_PX for g, p in zip(got, pt))

    def check_picture(self, where, name, pt):
        for d in DENSITIES:
            path = os.path.join(self.root, f"{d}x", png_name(name))
            if not os.path.exists(path):
                self.fault(f"{where}: {png_name(name)} missing at {d}x ({path})")
                continue
            got = pngfile.size(path)
            if not self.size_ok(got, pt, d):
                self.fault(f"{where}: {png_name(name)} at {d}x is {got[0]}x{got[1]} px, "
                           f"expected {pt[0] * d:g}x{pt[1] * d:g}")

    def sheet(self, atlas_name, d):
        """(frames dict, sheet size) of an atlas plist, checked once; None if unusable."""
        key = (atlas_name, d)
        if key not in self._plists:
            self._plists[key] = self.load_sheet(atlas_name, d)
        return self._plists[key]

    def load_sheet(self, atlas_name, d):
        base = os.path.join(self.root, f"{d}x", atlas.ATLASES[atlas_name])
        try:
            with open(base + ".plist", "rb") as f:
                data = plistlib.load(f)
            meta = data["metadata"]
            size = tuple(int(v) for v in PAIR.match(meta["size"]).groups())
            png = os.path.join(os.path.dirname(base), meta["textureFileName"])
        except (OSError, KeyError, AttributeError, ValueError, plistlib.InvalidFileException) as err:
            self.fault(f"atlas {atlas_name} {d}x: no readable plist at {base}.plist ({err})")
            return None
        if not os.path.exists(png) or pngfile.size(png) != size:
            self.fault(f"atlas {atlas_name} {d}x: sheet {png} missing or not {size[0]}x{size[1]}")
        rects = {}
        for name, fr in data["frames"].items():
            m = RECT.match(str(fr.get("frame", "")))
            if not m or fr.get("rotated") is not False or fr.get("offset") != "{0,0}":
                self.fault(f"atlas {atlas_name} {d}x: frame {name} has a malformed entry")
                continue
            x, y, w, h = (int(v) for v in m.groups())
            if fr.get("sourceSize") != f"{{{w},{h}}}":
                self.fault(f"atlas {atlas_name} {d}x: frame {name} sourceSize differs from its frame")
            if x < 0 or y < 0 or x + w > size[0] or y + h > size[1]:
                self.fault(f"atlas {atlas_name} {d}x: frame {name} lies outside the {size} sheet")
            rects[name] = (x, y, w, h)
        for a, b in overlaps(rects):
            self.fault(f"atlas {atlas_name} {d}x: frames {a} and {b} overlap")
        return rects, size

    def check_frame(self, where, name, atlas_name, pt):
        for d in DENSITIES:
            sheet = self.sheet(atlas_name, d)
            if sheet is None:
                continue
            rect = sheet[0].get(png_name(name))
            if rect is None:
                self.fault(f"{where}: frame {png_name(name)} missing from the {atlas_name} atlas at {d}x")
            elif not self.size_ok(rect[2:], pt, d):
                self.fault(f"{where}: frame {png_name(name)} at {d}x is {rect[2]}x{rect[3]} px, "
                           f"expected {pt[0] * d:g}x{pt[1] * d:g}")

    # --- sounds ----------------------------------------------------------------

    def recipes(self):
        with open(os.path.join(self.src, "sounds", "sounds.json"), encoding="utf-8") as f:
            return json.load(f)["sounds"]

    def check_sound(self, where, name):
        path = os.path.join(self.root, name)
        recipe = self.recipes().get(name)
        if not os.path.exists(path):
            self.fault(f"{where}: sound {name} missing ({path})")
            return
        if recipe is None:
            self.fault(f"{where}: sound {name} has no recipe in sounds/sounds.json")
            return
        try:
            rate, channels, sig = sounds.decode(path)
        except (OSError, ValueError, subprocess.CalledProcessError) as err:
            self.fault(f"{where}: sound {name} cannot be decoded: {err}")
            return
        self.check_levels(where, name, recipe["check"], rate, channels, sig)
        if recipe["check"].get("loop"):
            self.check_loop(where, name, recipe, sig)

    def check_levels(self, where, name, rules, rate, channels, sig):
        seconds = len(sig) / channels / rate
        top = synth.peak(sig)
        level = 20.0 * math.log10(top) if top > 0 else -math.inf
        self.info.append(f"{name}: {seconds:.3f} s, peak {level:.2f} dBFS")
        if not rules["min_s"] <= seconds <= rules["max_s"]:
            self.fault(f"{where}: {name} lasts {seconds:.3f} s, not {rules['min_s']}..{rules['max_s']} s")
        if top >= 32767 / 32768:
            self.fault(f"{where}: {name} clips (peak at full scale)")
        elif not rules["min_peak"] <= level <= rules["max_peak"]:
            self.fault(f"{where}: {name} peaks at {level:.2f} dBFS, not {rules['min_peak']}..{rules['max_peak']}")

    def check_loop(self, where, name, recipe, sig):
        """The decoded loop has exactly the score's length and no step at the seam."""
        with open(os.path.join(self.src, "sounds", recipe["score"]), encoding="utf-8") as f:
            expected = music.Score(f.read()).length
        if len(sig) != expected:
            self.fault(f"{where}: {name} decodes to {len(sig)} samples, the loop is {expected}: "
                       "encoder delay/padding not removed, the loop would gap")
            return
        step = seam_step(sig)
        self.info.append(f"{name}: {len(sig)} samples decoded = loop length; seam step {step:.2f}x the local slope")
        if step > 4.0:
            self.fault(f"{where}: {name} jumps at the loop seam ({step:.1f}x the local slope)")

    # --- particles, strings, fonts ---------------------------------------------

    def check_particle(self, where, name):
        path = os.path.join(self.root, name)
        try:
            with open(path, "rb") as f:
                data = plistlib.load(f)
        except (OSError, plistlib.InvalidFileException, ValueError) as err:
            self.fault(f"{where}: particle {name} missing or unreadable: {err}")
            return
        missing = [k for k in PARTICLE_KEYS if k not in data]
        if missing:
            self.fault(f"{where}: particle {name} lacks {', '.join(missing)}")
            return
        endless = data["duration"] == -1
        if endless != (name in ENDLESS_PARTICLES) or (not endless and data["duration"] <= 0):
            self.fault(f"{where}: particle {name} has duration {data['duration']}, "
                       f"{'-1 (runs until removed)' if name in ENDLESS_PARTICLES else 'a positive time'} needed")
        if data["maxParticles"] <= 0 or data["particleLifespan"] <= 0:
            self.fault(f"{where}: particle {name} emits nothing (maxParticles/particleLifespan)")
        for d in DENSITIES:
            if not os.path.exists(os.path.join(self.root, f"{d}x", data["textureFileName"])):
                self.fault(f"{where}: particle {name}: texture {data['textureFileName']} missing at {d}x")

    def check_strings(self, where, name):
        path = os.path.join(self.root, name)
        try:
            with open(path, "rb") as f:
                raw = f.read()
            table = strings.parse(raw)
        except OSError as err:
            self.fault(f"{where}: strings table {name} missing: {err}")
            return
        for key in STRING_KEYS:
            if not table.get(key):
                self.fault(f"{where}: {name} has no text for \"{key}\"")
        if strings.longest_entry(raw) > strings.ENTRY_LIMIT:
            self.fault(f"{where}: {name} has an entry longer than {strings.ENTRY_LIMIT} bytes")

    def font_table(self):
        """Font name -> file, plus "fallback" -> the list of fallback files in order."""
        path = os.path.join(self.root, "fonts", "fonts.txt")
        table = {"fallback": []}
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                for line in f.read().splitlines():
                    parts = [p.strip() for p in line.split("\t")]
                    if len(parts) < 2 or line.startswith("#"):
                        continue
                    if parts[0] == "fallback":
                        table["fallback"].append(parts[1])
                    else:
                        table.setdefault(parts[0], parts[1])
        return table

    def check_font(self, where, name):
        found = self.font_table().get(name)
        files = found if isinstance(found, list) else [found] if found else []
        if not files:
            self.fault(f"{where}: fonts/fonts.txt maps no file to '{name}'")
        for file in files:
            path = os.path.join(self.root, "fonts", file)
            try:
                with open(path, "rb") as f:
                    magic = f.read(4)
            except OSError:
                self.fault(f"{where}: font file {path} missing")
                continue
            if magic not in (b"OTTO", b"\x00\x01\x00\x00", b"true", b"ttcf"):
                self.fault(f"{where}: {path} is not a TrueType/OpenType font")

    def check_coverage(self):
        """Every character of every strings table must have a glyph in the
        menu font or in one of the fallback faces, or the child sees empty boxes."""
        table = self.font_table()
        faces = [os.path.join(self.root, "fonts", f)
                 for f in ([table[MENU_FONT]] if MENU_FONT in table else []) + table["fallback"]]
        try:
            have = set().union(*(fontcmap.characters(f) for f in faces))
        except (OSError, ValueError, IndexError, struct.error) as err:
            self.fault(f"fonts: cannot read the character maps of {faces}: {err}")
            return
        folder = os.path.join(self.src, "strings")
        tables = sorted(f for f in os.listdir(folder) if f.endswith(".txt")) if os.path.isdir(folder) else []
        for name in tables:
            try:
                with open(os.path.join(self.root, name), "rb") as f:
                    texts = "".join(strings.parse(f.read()).values())
            except OSError as err:
                self.fault(f"{name}: strings table missing from the root: {err}")
                continue
            lacking = sorted({c for c in texts if not c.isspace() and ord(c) not in have})
            if lacking:
                self.fault(f"{name}: no font has a glyph for {' '.join(lacking)}")

    # --- the whole run ---------------------------------------------------------

    def run(self):
        listed = set()
        for f, number, (name, kind, size) in self.rows():
            where = f"{f}:{number}"
            if kind == "picture":
                self.check_picture(where, name, size)
                listed.add(png_name(name))
            elif kind.startswith("frame:"):
                self.check_frame(where, name, kind.split(":", 1)[1], size)
                listed.add((kind.split(":", 1)[1], png_name(name)))
            else:
                getattr(self, "check_" + kind)(where, name)
        self.note_unlisted(listed)
        self.check_coverage()
        if not os.path.exists(os.path.join(self.root, "LICENSES.txt")):
            self.fault("LICENSES.txt missing from the root")
        return not self.faults

    def note_unlisted(self, listed):
        top = os.path.join(self.root, "1x")
        sheets = {path + ".png" for path in atlas.ATLASES.values()}
        for base, _dirs, files in os.walk(top):
            for f in files:
                rel = os.path.relpath(os.path.join(base, f), top).replace(os.sep, "/")
                if f.endswith(".png") and rel not in listed and rel not in sheets:
                    self.notes.append(f"{rel} is built but no manifest lists it")
        for atlas_name in atlas.ATLASES:
            if os.path.exists(os.path.join(self.root, "1x", atlas.ATLASES[atlas_name] + ".plist")):
                sheet = self.sheet(atlas_name, 1)
                for frame in sorted(sheet[0] if sheet else []):
                    if (atlas_name, frame) not in listed:
                        self.notes.append(f"frame {frame} of the {atlas_name} atlas is built but no manifest lists it")


def png_name(name):
    return name if name.endswith(".png") else name + ".png"


def overlaps(rects):
    """Pairs of frame names whose rectangles share a pixel."""
    items = sorted(rects.items(), key=lambda kv: kv[1][0])
    out = []
    for i, (a, (ax, ay, aw, ah)) in enumerate(items):
        for b, (bx, by, bw, bh) in items[i + 1:]:
            if bx >= ax + aw:
                break
            if by < ay + ah and ay < by + bh:
                out.append((a, b))
    return out


def seam_step(sig, span=2048):
    """The jump from the last sample to the first, in units of the RMS of the
    sample-to-sample steps around the seam (about 1 for a continuous loop)."""
    around = sig[-span:] + sig[:span]
    steps = [b - a for a, b in zip(around, around[1:])]
    rms = math.sqrt(sum(s * s for s in steps) / len(steps)) or 1e-9
    return abs(sig[0] - sig[-1]) / rms


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--src", required=True)
    ap.add_argument("--root", required=True)
    args = ap.parse_args()
    checker = Checker(os.path.abspath(args.src), os.path.abspath(args.root))
    ok = checker.run()
    for n in checker.info:
        print(n)
    for n in checker.notes:
        print(f"note: {n}")
    for fault in checker.faults:
        print(f"FAULT: {fault}")
    print(f"resources: {len(checker.faults)} faults, {len(checker.notes)} notes")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
