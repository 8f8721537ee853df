"""Draws the review contact sheet: every picture and atlas frame at 1x (one
pixel per point) on a checkerboard, labelled with its name and point size.

The sheet is an SVG that references the 1x PNGs, rendered by rsvg-convert,
so it needs no image library.
"""

import os
import subprocess
from urllib.parse import quote
from xml.sax.saxutils import escape, quoteattr

import pictures
import pngfile

WIDTH = 1800
MARGIN = 16
GAP = 14
FONT = 11
CHAR_W = 6.4          # average glyph advance of the label font at FONT px
LABEL_H = 2 * FONT + 8
HEADER_H = 34


def items(out_dir, picture_outputs, atlas_names):
    """[(section, name, png path, (w pt, h pt))] sorted for display."""
    found = []
    frames_top = os.path.join(out_dir, "work", "1x", "atlases")
    for path, (name, d, art) in picture_outputs.items():
        if d != 1 or not os.path.exists(path):
            continue
        if path.startswith(frames_top + os.sep):
            atlas = os.path.relpath(path, frames_top).split(os.sep)[0]
            section = f"atlas {atlas}" if atlas in atlas_names else None
        else:
            section = "pictures/" + name.split("/")[0] if "/" in name else "pictures"
        if section:
            found.append((section, name, path, pictures.points(*art)))
    return sorted(found, key=lambda i: (i[0].startswith("atlas"), i[0], i[1]))


def _label_width(name, size_text):
    return int(CHAR_W * max(len(name), len(size_text))) + 4


def layout(entries):
    """Shelf layout: [(entry, x, y, w, h)] and the total height."""
    placed, x, y, row_h, section = [], MARGIN, MARGIN, 0, None
    for entry in entries:
        w, h = pngfile.size(entry[2])
        if entry[0] != section:           # close the row, start a section
            y += row_h + (GAP if section else 0)
            section = entry[0]
            placed.append((("header", section), MARGIN, y, 0, 0))
            x, y, row_h = MARGIN, y + HEADER_H, 0
        cell_w = max(w, _label_width(entry[1], _size_text(entry[3])))
        if x + cell_w > WIDTH - MARGIN and x > MARGIN:
            x, y, row_h = MARGIN, y + row_h + GAP, 0
        placed.append((entry, x, y, w, h))
        x += cell_w + GAP
        row_h = max(row_h, h + LABEL_H)
    return placed, y + row_h + MARGIN


def _size_text(pt):
    return f"{pt[0]:g} x {pt[1]:g} pt"


def svg(out_dir, entries):
    placed, height = layout(entries)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'width="{WIDTH}" height="{height}" viewBox="0 0 {WIDTH} {height}">',
           '<defs><pattern id="ck" width="16" height="16" patternUnits="userSpaceOnUse">'
           '<rect width="16" height="16" fill="#f4f4f4"/><rect width="8" height="8" fill="#dcdcdc"/>'
           '<rect x="8" y="8" width="8" height="8" fill="#dcdcdc"/></pattern></defs>',
           f'<rect width="{WIDTH}" height="{height}" fill="#ffffff"/>',
           f'<g font-family="DejaVu Sans, sans-serif" font-size="{FONT}" fill="#333">']
    for entry, x, y, w, h in placed:
        if entry[0] == "header":
            out.append(f'<text x="{x}" y="{y + 22}" font-size="18" font-weight="bold">{escape(entry[1])}</text>')
            continue
        href = quote(os.path.relpath(entry[2], out_dir).replace(os.sep, "/"))
        out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#ck)"/>')
        out.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" xlink:href={quoteattr(href)}/>')
        out.append(f'<text x="{x}" y="{y + h + FONT + 2}">{escape(entry[1])}</text>')
        out.append(f'<text x="{x}" y="{y + h + 2 * FONT + 4}" fill="#777">{_size_text(entry[3])}</text>')
    out.append("</g></svg>")
    return "\n".join(out) + "\n"


def build(out_dir, root, picture_outputs, atlas_names):
    """Redraws OUT/contact-sheet.png when a picture changed or the set did.
    Returns True when it drew."""
    entries = items(out_dir, picture_outputs, atlas_names)
    png = os.path.join(out_dir, "contact-sheet.png")
    listing_path = os.path.join(out_dir, "work", "contact-sheet.list")
    listing = "\n".join(f"{e[0]}\t{e[1]}" for e in entries)
    try:
        with open(listing_path, encoding="utf-8") as f:
            same = f.read() == listing
    except OSError:
        same = False
    deps = [e[2] for e in entries] + [os.path.abspath(__file__)]
    if same and not pictures.stale(png, deps):
        return False
    svg_path = os.path.join(out_dir, "contact-sheet.svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(svg(out_dir, entries))
    subprocess.run(["rsvg-convert", "-f", "png", "-o", png + ".tmp", svg_path], check=True)
    os.replace(png + ".tmp", png)
    os.makedirs(os.path.dirname(listing_path), exist_ok=True)
    with open(listing_path, "w", encoding="utf-8") as f:
        f.write(listing)
    return True
