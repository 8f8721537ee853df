#!/usr/bin/env python3
"""Builds the runtime resource root from the sources in resources/.

    build.py --src resources --out BUILD/resources [--jobs N]

Produces OUT/root (pictures at 1x/2x/3x, atlases, sounds, particles, strings,
fonts, licences) and OUT/contact-sheet.png; with --app-id also the desktop
icons in OUT/icons (see icons.py). Incremental: an output is remade
only when a source or the tool that makes it changed, and files in the root
that no source produces any more are removed. A source that cannot be built
is reported and skipped, so half-finished art never stops everyone's build;
the resource test then names what is missing.
"""

import argparse
import concurrent.futures as cf
import hashlib
import json
import os
import plistlib
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import atlas  # noqa: E402
import contact  # noqa: E402
import icons  # noqa: E402
import pictures  # noqa: E402
import sounds  # noqa: E402

FONT_DIRS = ("/usr/share/fonts", "/usr/local/share/fonts")


def read_json(path):
    """The JSON object in path, or {} when there is none (first build)."""
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        json.dump(data, f, indent=0, sort_keys=True)
    os.replace(path + ".tmp", path)


class Build:
    """One run of the pipeline: what it produced and what went wrong."""

    def __init__(self, src, out, jobs, app_id=None):
        self.src, self.out, self.jobs, self.app_id = src, out, jobs, app_id
        self.root = os.path.join(out, "root")
        self.work = os.path.join(out, "work")
        self.expected = set()
        self.problems = []
        self.counts = {}

    def note(self, what, n=1):
        self.counts[what] = self.counts.get(what, 0) + n

    def tool(self, name):
        return os.path.join(HERE, name)

    # --- pictures and atlas frames -------------------------------------------

    def picture_sets(self):
        """[(svgs, out_dir_of)] for standalone pictures, particle textures and
        each atlas's frames."""
        sets = []
        for folder in ("pictures", "particles"):
            svgs = pictures.sources(os.path.join(self.src, folder))
            sets.append((svgs, lambda d: os.path.join(self.root, f"{d}x")))
        for name in self.atlas_names():
            svgs = pictures.sources(os.path.join(self.src, "atlases", name))
            sets.append((svgs, lambda d, n=name: os.path.join(self.work, f"{d}x", "atlases", n)))
        return sets

    def atlas_names(self):
        folder = os.path.join(self.src, "atlases")
        found = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
        for name in found:
            if name not in atlas.ATLASES and os.path.isdir(os.path.join(folder, name)):
                self.problems.append(f"atlases/{name}: not an atlas the game reads (common, draw, stamp)")
        return [n for n in found if n in atlas.ATLASES]

    def render_pictures(self, pool):
        state = os.path.join(self.work, "picture-prints.json")
        prints = read_json(state)
        with open(self.tool("pictures.py"), "rb") as f:
            tool = hashlib.sha1(f.read()).hexdigest()
        todo, self.picture_outputs = [], {}
        for svgs, out_dir_of in self.picture_sets():
            jobs, outputs, problems = pictures.jobs(svgs, out_dir_of, prints, tool)
            todo += jobs
            self.picture_outputs.update(outputs)
            self.problems += problems
        futures = {pool.submit(pictures.render, *job[:4]): job for job in todo}
        for fut in cf.as_completed(futures):
            svg, out, _w, _h, fp = futures[fut]
            err = fut.result()
            if err:
                self.problems.append(f"{svg}: {err}")
                self.picture_outputs.pop(out, None)
                prints.pop(out, None)
                if os.path.exists(out):
                    os.remove(out)
            else:
                prints[out] = fp
                self.note("pictures rendered")
        write_json(state, {k: v for k, v in prints.items() if k in self.picture_outputs})
        self.expected.update(p for p in self.picture_outputs if p.startswith(self.root + os.sep))

    def pack_atlases(self):
        for name in self.atlas_names():
            for d in pictures.DENSITIES:
                frame_dir = os.path.join(self.work, f"{d}x", "atlases", name)
                frames = {n: p for p, (n, dd, _art) in self.picture_outputs.items()
                          if dd == d and p.startswith(frame_dir + os.sep) and os.path.exists(p)}
                base = os.path.join(self.root, f"{d}x", atlas.ATLASES[name])
                if not frames:
                    continue
                self.expected.update({base + ".png", base + ".plist"})
                try:
                    if atlas.build(name, frames, base, os.path.dirname(frame_dir),
                                   [self.tool("atlas.py"), self.tool("packer.py")]):
                        self.note("atlas sheets packed")
                except (ValueError, OSError) as err:
                    self.problems.append(f"atlas {name} {d}x: {err}")

    # --- copies ----------------------------------------------------------------

    def copy(self, src, dst):
        """Copies src to dst, keeping its time stamp, unless dst already has
        the same time and size (so a copy edited by hand is put back); records dst."""
        self.expected.add(dst)
        a = os.stat(src)
        try:
            b = os.stat(dst)
            if b.st_mtime_ns == a.st_mtime_ns and b.st_size == a.st_size:
                return
        except OSError:
            pass
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copy2(src, dst + ".tmp")
        os.replace(dst + ".tmp", dst)
        self.note("files copied")

    def copy_particles(self):
        folder = os.path.join(self.src, "particles")
        for f in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            if not f.endswith(".plist"):
                continue
            path = os.path.join(folder, f)
            try:
                with open(path, "rb") as fh:
                    plistlib.load(fh)
            except (plistlib.InvalidFileException, ValueError) as err:
                self.problems.append(f"{path}: not a readable plist: {err}")
                continue
            self.copy(path, os.path.join(self.root, f))

    def copy_strings(self):
        folder = os.path.join(self.src, "strings")
        for f in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            if f.endswith(".txt"):
                self.copy(os.path.join(folder, f), os.path.join(self.root, f))

    def find_font(self, filename):
        for top in FONT_DIRS:
            for base, _dirs, files in os.walk(top):
                if filename in files:
                    return os.path.join(base, filename)
        return None

    def copy_fonts(self):
        table = os.path.join(self.src, "fonts", "fonts.txt")
        if not os.path.exists(table):
            return
        with open(table, encoding="utf-8") as f:
            rows = [line.split("\t") for line in f.read().splitlines()
                    if line.strip() and not line.startswith("#")]
        for row in rows:
            found = self.find_font(row[1].strip()) if len(row) >= 2 else None
            if found is None:
                self.problems.append(f"fonts.txt: font file for '{row[0]}' not found under {FONT_DIRS}")
                continue
            self.copy(found, os.path.join(self.root, "fonts", os.path.basename(found)))
        self.copy(table, os.path.join(self.root, "fonts", "fonts.txt"))
        for src, name in self.licence_files():
            self.copy(src, os.path.join(self.root, "fonts", name))
        self.copy(os.path.join(self.src, "fonts", "LICENSES.md"), os.path.join(self.root, "LICENSES.txt"))

    @staticmethod
    def licence_files():
        """Full licence texts shipped beside the fonts, where the system has them."""
        pairs = [("/usr/share/doc/fonts-comic-neue/copyright", "ComicNeue-LICENSE.txt"),
                 ("/usr/share/doc/fonts-motoya-l-maruberi/copyright", "MotoyaLMaruberi-COPYRIGHT.txt"),
                 ("/usr/share/doc/fonts-comfortaa/copyright", "Comfortaa-LICENSE.txt"),
                 ("/usr/share/doc/fonts-nanum/copyright", "Nanum-LICENSE.txt"),
                 ("/usr/share/doc/fonts-wqy-microhei/copyright", "WenQuanYi-COPYRIGHT.txt"),
                 ("/usr/share/common-licenses/Apache-2.0", "Apache-2.0.txt")]
        return [(s, n) for s, n in pairs if os.path.exists(s)]

    # --- sounds --------------------------------------------------------------

    def submit_sounds(self, pool):
        path = os.path.join(self.src, "sounds", "sounds.json")
        if not os.path.exists(path):
            return []
        with open(path, encoding="utf-8") as f:
            recipes = json.load(f)["sounds"]
        work = os.path.join(self.work, "sounds")
        futures = []
        for name, recipe in recipes.items():
            out = os.path.join(self.root, name)
            self.expected.add(out)
            futures.append(pool.submit(sounds.build, name, recipe, os.path.join(self.src, "sounds"),
                                       out, work, HERE))
        return futures

    def collect_sounds(self, futures):
        for fut in futures:
            try:
                _name, built, err = fut.result()
            except Exception as crash:  # a bug in one recipe must not hide the others
                _name, built, err = None, False, f"sound job failed: {crash!r}"
            if err:
                self.problems.append(err)
            elif built:
                self.note("sounds synthesised")

    # --- the rest ------------------------------------------------------------

    def prune(self):
        """Removes files of the root that nothing produces any more."""
        for base, _dirs, files in os.walk(self.root, topdown=False):
            for f in files:
                path = os.path.join(base, f)
                if path not in self.expected:
                    os.remove(path)
                    self.note("stale files removed")
            if base != self.root and not os.listdir(base):
                os.rmdir(base)

    def run(self):
        os.makedirs(self.root, exist_ok=True)
        with cf.ProcessPoolExecutor(max_workers=self.jobs) as procs, \
                cf.ThreadPoolExecutor(max_workers=self.jobs) as threads:
            sound_futures = self.submit_sounds(procs)
            self.render_pictures(threads)
            self.pack_atlases()
            self.copy_particles()
            self.copy_strings()
            self.copy_fonts()
            self.collect_sounds(sound_futures)
        self.prune()
        if contact.build(self.out, self.root, self.picture_outputs, self.atlas_names()):
            self.note("contact sheet drawn")
        if self.app_id:
            made, problems = icons.build(self.src, self.out, self.app_id)
            self.problems += problems
            for _ in range(made):
                self.note("icon files made")
        for p in dict.fromkeys(self.problems):
            print(f"resources: warning: {p}", file=sys.stderr)
        if self.counts:
            print("resources: " + ", ".join(f"{n} {w}" for w, n in sorted(self.counts.items())))
        return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--src", required=True, help="the resources/ source folder")
    ap.add_argument("--out", required=True, help="output folder; the root is OUT/root")
    ap.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)),
                    help="parallel renders and sound jobs (default: the CPUs this process may use)")
    ap.add_argument("--strict", action="store_true", help="fail when any source could not be built")
    ap.add_argument("--app-id", help="application id: also render the desktop icons into OUT/icons")
    args = ap.parse_args()
    b = Build(os.path.abspath(args.src), os.path.abspath(args.out), max(1, args.jobs), args.app_id)
    b.run()
    return 1 if args.strict and b.problems else 0


if __name__ == "__main__":
    sys.exit(main())
