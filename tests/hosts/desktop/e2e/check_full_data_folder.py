#!/usr/bin/env python3
"""Plays to the result on a data folder with no room left and presses e-mail and album.

usage: check_full_data_folder.py TINY_CLINIC RESULT_SCRIPT OUT_DIR

The data folder is a 1 MB tmpfs, filled up, in a mount namespace of its own
(unshare -rm: no root needed, nothing mounted outside). Neither picture can
be written, so nothing may reach the platform: no e-mail and no album call.
The last e-mail's screen.png must keep its bytes and no album file appear.
"""
import hashlib
import os
import shutil
import subprocess
import sys

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def result_script(source):
    """The treatment up to the result from RESULT_SCRIPT, then e-mail and album."""
    lines = []
    with open(source, encoding="utf-8") as f:
        for line in f:
            lines.append(line)
            if line.startswith("dump result"):
                break
    return "".join(lines) + "gate-answer right\ntap 285 36.4\nwait 0.3\ntap 215 36.4\nwait 0.3\ndump end\n"


def main():
    binary, source, out = (os.path.abspath(a) for a in sys.argv[1:4])
    if not shutil.which("unshare"):
        print("FAIL: unshare (util-linux) is missing")
        return 1
    shutil.rmtree(out, ignore_errors=True)
    data, run_out = os.path.join(out, "data"), os.path.join(out, "out")
    os.makedirs(data)
    script = os.path.join(out, "full.script")
    with open(script, "w", encoding="utf-8") as f:
        f.write(result_script(source))
    old = b"the picture the last e-mail sent"
    # Inside the namespace: mount, leave the old picture, fill every block,
    # play, then report what the folder holds (it vanishes with the namespace).
    inner = f"""set -e
mount -t tmpfs -o size=1m tmpfs '{data}'
printf '%s' '{old.decode()}' > '{data}/screen.png'
dd if=/dev/zero of='{data}/filler' bs=4096 2>/dev/null || true
set +e
'{binary}' --headless --size 240x400 --data '{data}' --out '{run_out}' --script '{script}'
echo $? > '{out}/status.txt'
md5sum '{data}/screen.png' | cut -d' ' -f1 > '{out}/screen.md5'
ls '{data}' > '{out}/listing.txt'
"""
    env = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
    done = subprocess.run(["unshare", "-rm", "sh", "-c", inner], env=env, capture_output=True, text=True,
                          encoding="utf-8", errors="replace", timeout=240)
    if not check(done.returncode == 0 and os.path.exists(os.path.join(out, "status.txt")),
                 f"the namespace run failed ({done.returncode}): {done.stderr}"):
        return report()
    read = lambda name: open(os.path.join(out, name), encoding="utf-8", errors="replace").read()
    check(read("status.txt").strip() == "0", f"tiny-clinic exited {read('status.txt').strip()}: {done.stderr}")
    bridge, log = read("out/bridge.log"), read("out/log.txt")
    check("ResultScene" in read("out/result.json"), "the script did not reach the result")
    check("shareByEmailWithFile" not in bridge, f"the e-mail got a picture that was not written:\n{bridge}")
    check("saveToAlbumWithFile" not in bridge, f"the album got a picture that was not written:\n{bridge}")
    check("the picture for the e-mail was not written" in log, "no line says the e-mail picture was not written")
    check(f"cannot write '{data}/0.png'" in log, "no line says the album picture was not written")
    check(read("screen.md5").strip() == hashlib.md5(old).hexdigest(), "the old screen.png was changed")
    listing = read("listing.txt").split()
    check(sorted(listing) == ["filler", "screen.png"], f"the data folder holds {listing}")
    return report()


def report():
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
