"""The application icon for the desktop: hicolor PNGs and the scalable SVG.

    OUT/icons/hicolor/<n>x<n>/apps/<app-id>.png   for every size in SIZES
    OUT/icons/hicolor/scalable/apps/<app-id>.svg

rendered by rsvg-convert from resources/pictures/<app-id>.svg, the drawing the
window shows as its icon too (as a picture of the resource root). They sit
beside the resource root, not in it: the install puts them where the desktop
looks for icons.
"""

import os
import shutil

import pictures

SIZES = (16, 32, 48, 64, 128, 256, 512)


def outputs(out, app_id):
    """{path: size or None for the SVG} of every icon file."""
    base = os.path.join(out, "icons", "hicolor")
    files = {os.path.join(base, f"{n}x{n}", "apps", f"{app_id}.png"): n for n in SIZES}
    files[os.path.join(base, "scalable", "apps", f"{app_id}.svg")] = None
    return files


def build(src, out, app_id):
    """Renders what is out of date; returns (number of files made, [problems])."""
    source = os.path.join("pictures", f"{app_id}.svg")
    svg = os.path.join(src, source)
    if not os.path.exists(svg):
        return 0, [f"{source}: missing, no application icon"]
    made, problems = 0, []
    for path, size in outputs(out, app_id).items():
        if not pictures.stale(path, [svg, __file__]):
            continue
        if size is None:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            shutil.copyfile(svg, path + ".tmp")
            os.replace(path + ".tmp", path)
        else:
            err = pictures.render(svg, path, size, size)
            if err:
                problems.append(f"{svg}: {err}")
                continue
        made += 1
    return made, problems
