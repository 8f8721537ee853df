#!/usr/bin/env python3
"""Checks that each store screenshot shows what its caption promises.

usage: check_screenshots.py RUN_DIR NAME...

RUN_DIR is where the build's screenshot run wrote NAME.png and, taken in the
same frame, NAME.json (packaging/linux/screenshots.script). The dump says
which scene is on screen and in what state; each name has its own check:

  title      the title scene, its badge spelling its whole word
  treatment  the face scene with a treatment half done: the close-up open
             and the patch in it fading under the swab
  inside     the inside view with bugs crawling inside the lens
  result     the result scene with the treated patient (no blemish left
             untreated) and a drawing over the picture
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "hosts", "desktop", "e2e"))
import check_run  # noqa: E402  (the PNG reader and the failure list)

from check_run import check, failures  # noqa: E402

BADGE_LETTERS = 9             # the promotion badge's word, one picture per letter
MIN_BUGS = 3                  # a lens with fewer reads as empty in a store thumbnail
FACE_PARTS = ("_eye", "_brow", "_mouth")   # the patient's own face, not blemishes
TREATMENT_TRACES = ("chuangketie.png", "mianbang.png")  # band-aids over cuts, the swab


def walk(node):
    yield node
    for child in node["children"]:
        yield from walk(child)


def shown(node):
    return node["visible"] and node["opacity"] > 0 and node["scale"][0] != 0 and node["scale"][1] != 0


def inside(box, outer):
    x, y, w, h = box
    ox, oy, ow, oh = outer
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def with_texture(dump, name):
    return [n for n in walk(dump["scene"]) if n["texture"] == name]


def check_title(dump, where):
    letters = {"Velto/%d.png" % i: with_texture(dump, "Velto/%d.png" % i) for i in range(1, BADGE_LETTERS + 1)}
    for name, nodes in letters.items():
        full = [n for n in nodes if shown(n) and n["opacity"] == 255 and min(n["scale"]) >= 0.99]
        check(full, f"{where}: the badge's letter {name} is not fully there yet")
    check(any(shown(n) for n in with_texture(dump, "zi.png")), f"{where}: no title lettering")


def check_treatment(dump, where):
    lens = [n for n in with_texture(dump, "tt_1.png") if shown(n)]
    if not check(lens, f"{where}: the close-up is not open"):
        return
    fading = [n for n in walk(lens[0]) if n["texture"] and n["texture"].endswith("_hz.png")
              and shown(n) and 0 < n["opacity"] < 255 and n["actions"] > 0]
    check(fading, f"{where}: nothing in the close-up is being treated")


def check_inside(dump, where):
    lens = [n for n in with_texture(dump, "jingtou2.png") if shown(n)]
    if not check(lens, f"{where}: no lens"):
        return
    bugs = [n for n in walk(dump["scene"]) if n["class"] == "BugSprite" and shown(n)
            and inside(n["world"], lens[0]["world"])]
    check(len(bugs) >= MIN_BUGS, f"{where}: {len(bugs)} bugs inside the lens, at least {MIN_BUGS} wanted")


def patient_head(dump):
    prefixes = ("boy1", "girl", "old", "boy2", "xxg", "js")
    return [n for n in walk(dump["scene"]) if n["texture"] in {p + ".png" for p in prefixes}]


def check_result(dump, where):
    check(dump["state"]["patientNode"] and dump["state"]["patientNode"]["attached"],
          f"{where}: the treated patient is not on the picture")
    heads = patient_head(dump)
    if not check(len(heads) == 1, f"{where}: {len(heads)} patient heads"):
        return
    untreated = [n["texture"] for n in heads[0]["children"]
                 if not any(part in n["texture"] for part in FACE_PARTS)
                 and n["texture"] not in TREATMENT_TRACES and shown(n) and n["opacity"] == 255]
    check(not untreated, f"{where}: untreated blemishes on the result: {sorted(set(untreated))}")
    drawings = [n for n in walk(dump["scene"]) if n["class"] == "RenderTexture" and shown(n)]
    check(drawings, f"{where}: no drawing over the picture")


CHECKS = {"title": ("TitleScene", check_title), "treatment": ("FaceScene", check_treatment),
          "inside": ("InsideScene", check_inside), "result": ("ResultScene", check_result)}


def check_shot(run_dir, name):
    where = os.path.join(run_dir, name)
    if not check(name in CHECKS, f"{name}: no check says what this screenshot must show"):
        return
    check_run.check_png(where + ".png")
    try:
        with open(where + ".json", encoding="utf-8") as f:
            dump = json.load(f)
    except (OSError, ValueError) as error:
        check(False, f"{where}.json: no dump beside the screenshot ({error})")
        return
    scene, detail = CHECKS[name]
    if check(dump["sceneStack"][-1:] == [scene], f"{where}: scene {dump['sceneStack']}, expected {scene}"):
        detail(dump, where)


def main():
    run_dir, names = sys.argv[1], sys.argv[2:]
    check_run.WIDTH, check_run.HEIGHT = 480, 800
    for name in names:
        check_shot(run_dir, name)
    for failure in failures:
        print("FAIL:", failure)
    print("%d screenshots checked, %d problems" % (len(names), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
