"""Packs rendered frame PNGs into one sheet per atlas and density, with the
XML plist the sprite-frame cache reads.

The sheet is composed by rsvg-convert from an SVG that places every frame
PNG at its packed position at 1:1 scale; at integer offsets that copies the
pixels exactly, so no image library is needed.
"""

import os
import plistlib
import subprocess
from urllib.parse import quote
from xml.sax.saxutils import quoteattr

import packer
import pngfile

# Atlas folder under resources/atlases -> runtime path without extension.
ATLASES = {
    "common": "DrawResources/ui/common",
    "draw": "DrawResources/ui/draw",
    "stamp": "DrawResources/stamp/stamp",
}


def plist_data(frames, places, sheet_size, texture_name):
    """The plist dictionary for frames [(name, w, h)] at places [(x, y)]."""
    entries = {}
    for (name, w, h), (x, y) in zip(frames, places):
        entries[name + ".png"] = {
            "frame": f"{{{{{x},{y}}},{{{w},{h}}}}}",
            "offset": "{0,0}",
            "rotated": False,
            "sourceSize": f"{{{w},{h}}}",
        }
    return {
        "frames": entries,
        "metadata": {
            "format": 2,
            "textureFileName": texture_name,
            "size": f"{{{sheet_size[0]},{sheet_size[1]}}}",
        },
    }


def sheet_svg(frames, places, sheet_size, base_dir):
    """An SVG that draws each frame PNG (paths relative to base_dir) in place."""
    w, h = sheet_size
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">']
    for (_name, fw, fh, path), (x, y) in zip(frames, places):
        href = quote(os.path.relpath(path, base_dir).replace(os.sep, "/"))
        lines.append(f'<image x="{x}" y="{y}" width="{fw}" height="{fh}" xlink:href={quoteattr(href)}/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def current_frames(plist_path):
    """Frame names of an existing plist, or None when it cannot be read."""
    try:
        with open(plist_path, "rb") as f:
            return set(plistlib.load(f)["frames"])
    except (OSError, KeyError, plistlib.InvalidFileException, ValueError):
        return None


def build(atlas, frame_pngs, out_base, work_dir, deps):
    """Packs frame_pngs {frame name: png path} into out_base + '.png'/'.plist'.

    Skips the work when the plist is newer than every frame and lists the same
    frames. Returns True when something was written.
    """
    plist_path, png_path = out_base + ".plist", out_base + ".png"
    names = sorted(frame_pngs)
    fresh = os.path.exists(png_path) and current_frames(plist_path) == {n + ".png" for n in names}
    newest = [frame_pngs[n] for n in names] + deps
    if fresh and not any(os.path.getmtime(p) > os.path.getmtime(plist_path) for p in newest):
        return False
    frames = [(n,) + pngfile.size(frame_pngs[n]) + (frame_pngs[n],) for n in names]
    sheet, places = packer.pack([(f[1], f[2]) for f in frames])
    os.makedirs(work_dir, exist_ok=True)
    svg_path = os.path.join(work_dir, atlas + ".sheet.svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(sheet_svg(frames, places, sheet, work_dir))
    os.makedirs(os.path.dirname(out_base), exist_ok=True)
    subprocess.run(["rsvg-convert", "-f", "png", "-o", png_path + ".tmp", svg_path], check=True)
    os.replace(png_path + ".tmp", png_path)
    data = plist_data([f[:3] for f in frames], places, sheet, os.path.basename(png_path))
    with open(plist_path + ".tmp", "wb") as f:
        plistlib.dump(data, f)
    os.replace(plist_path + ".tmp", plist_path)
    return True
