"""Writes every face-scene tool, furniture, blemish, hint and close-up
picture as SVG and the manifest resources/manifest/face-tools.tsv.
Run: python3 resources/generators/face_tools/gen.py"""
import os
import re

import kit
import reasons
import blemishes
import closeups
import helps
import scene
import tools

MODULES = [(tools, reasons.TOOLS), (scene, reasons.SCENE), (blemishes, reasons.BLEMISHES),
           (helps, reasons.HELPS),
           (closeups, reasons.CLOSEUPS)]


def point_size(name):
    with open(os.path.join(kit.PICTURES, name + ".svg")) as f:
        m = re.search(r'width="([\d.]+)" height="([\d.]+)"', f.read())
    return kit.fmt(float(m.group(1)) / 2), kit.fmt(float(m.group(2)) / 2)


def main():
    rows = []
    for mod, why in MODULES:
        mod.build()
        for name in mod.SIZES:
            w, h = point_size(name)
            rows.append("%s.png\tpicture\t%s\t%s\t%s" % (name, w, h, why[name]))
    out = os.path.join(kit.ROOT, "manifest", "face-tools.tsv")
    with open(out, "w") as f:
        f.write("name\tkind\twidth_pt\theight_pt\treason\n")
        f.write("\n".join(rows) + "\n")
    print("%d pictures, manifest %s" % (len(rows), out))


if __name__ == "__main__":
    main()
