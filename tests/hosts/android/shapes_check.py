#!/usr/bin/env python3
"""Launches the Android mode's library in a JVM at a window shape (and
turns it), after the headless game has laid the title out for that same
shape: its dump gives the box and where the music switch, the more-games
plate and the play button sit in it, which ShapesAppTest taps through the
fit.

  shapes_check.py TINY_CLINIC OUT_DIR LAUNCH TURN -- JAVA ARGS...
      LAUNCH and TURN are WxH (TURN "-" for none); JAVA ARGS is the java
      command up to and including ShapesAppTest's first four arguments.
"""
import json
import subprocess
import sys
from pathlib import Path


def centre(world):
    x, y, w, h = world
    return f"{x + w / 2:.2f},{y + h / 2:.2f}"


def buttons(node, found):
    texture = node.get("texture") or ""
    kinds = [child["class"] for child in node.get("children", [])]
    if texture == "sound_1.png" and node.get("visible"):
        found.setdefault("music", node["world"])
    if node["class"] == "ControlButton" and "PromotionBadge" in kinds:
        found.setdefault("promo", node["world"])
    if texture == "stare1.png" and node.get("visible"):
        found.setdefault("play", node["world"])
    for child in node.get("children", []):
        buttons(child, found)
    return found


def main(argv):
    if "--" not in argv or len(argv) < 7:
        sys.exit(__doc__)
    split = argv.index("--")
    binary, out, launch, turn = argv[1:split]
    java = argv[split + 1:]
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    script = out / "title.script"
    script.write_text("wait 3\ndump title\n", encoding="utf-8")
    subprocess.run([binary, "--headless", "--size", launch, "--script", str(script), "--out", str(out / "headless")],
                   check=True, capture_output=True)
    dump = json.loads((out / "headless" / "title.json").read_text(encoding="utf-8"))
    if dump["sceneStack"] != ["TitleScene"]:
        sys.exit(f"the headless game is not on the title: {dump['sceneStack']}")
    found = buttons(dump["scene"], {})
    missing = {"music", "promo", "play"} - set(found)
    if missing:
        sys.exit(f"the title's dump has no {sorted(missing)}")
    box = "x".join(f"{v:.3f}" for v in dump["window"])
    result = subprocess.run(java + [launch, turn, box, centre(found["music"]), centre(found["promo"]),
                                    centre(found["play"])])
    sys.exit(result.returncode)


if __name__ == "__main__":
    main(sys.argv)
