"""Regenerates every scene picture and atlas frame and the scenes manifest.

Run from anywhere: python3 resources/generators/scenes/make_all.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import svgkit  # noqa: E402
import menus  # noqa: E402

FAMILIES = [menus]
for extra in ("ear", "inside", "result", "doodle"):
    try:
        FAMILIES.append(__import__(extra))
    except ImportError:
        pass


def write_manifest():
    path = os.path.join(svgkit.ROOT, "manifest", "scenes.tsv")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("name\tkind\twidth_pt\theight_pt\treason\n")
        for name, kind, w, h, reason in svgkit.MANIFEST:
            f.write("%s\t%s\t%s\t%s\t%s\n" % (name, kind, svgkit.fmt(float(w)), svgkit.fmt(float(h)), reason))


if __name__ == "__main__":
    for fam in FAMILIES:
        fam.build()
    write_manifest()
    print("%d pictures and frames" % len(svgkit.MANIFEST))
