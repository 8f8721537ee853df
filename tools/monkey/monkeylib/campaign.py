"""The long campaign: episodes on every window size and language, side by side."""
import collections
import concurrent.futures
import os
import random
import shutil
import signal
import sys
import time

from . import episodes

# Phones, tablets, a square and a landscape surface; the big ones are drawn less often.
SIZES = [((480, 800), 4), ((320, 480), 3), ((360, 640), 3), ((540, 960), 2), ((480, 854), 2),
         ((600, 1024), 2), ((768, 1024), 2), ((400, 600), 2), ((600, 600), 1), ((800, 480), 1),
         ((720, 1280), 1), ((800, 1280), 1)]
LANGUAGES = [("en", 5), ("ja", 4), ("fr", 1)]  # fr: a language without a table falls back


class Totals:
    """Runs, events, frames per scene and failures of a chain or campaign."""

    def __init__(self):
        self.runs = 0
        self.fresh_events = 0
        self.replayed_events = 0
        self.delivered = 0
        self.fresh_delivered = 0
        self.scene_frames = collections.Counter()
        self.failures = collections.Counter()
        self.tool_errors = 0
        self.started = time.time()

    def add(self, outcome):
        self.runs += 1
        self.fresh_events += outcome["fresh_events"]
        self.replayed_events += outcome["replayed_events"]
        self.delivered += outcome["fresh_delivered"] + outcome["replayed_delivered"]
        self.fresh_delivered += outcome["fresh_delivered"]
        self.scene_frames.update(outcome["result"].scene_frames)
        if outcome["result"].failure:
            self.failures[outcome["result"].signature] += 1

    def print(self, atlases=None):
        minutes = (time.time() - self.started) / 60
        print(f"runs {self.runs}; input events delivered {self.delivered} ({self.fresh_delivered} new); "
              f"script input lines {self.fresh_events + self.replayed_events} "
              f"({self.fresh_events} new, {self.replayed_events} replayed on routes); "
              f"frames {sum(self.scene_frames.values())}; {minutes:.1f} min", flush=True)
        print_scene_frames(self.scene_frames)
        if atlases is not None:
            reached = sorted({s for a in atlases.values() for s in a.scenes()})
            print(f"  scenes with places: {', '.join(reached)}")
        if self.tool_errors:
            print(f"monkey errors (not the game's) {self.tool_errors}")
        print(f"failures {sum(self.failures.values())}" + ("" if self.failures else " (none)"))
        for signature, count in self.failures.most_common():
            print(f"  {count:5d}  {signature}")


def print_scene_frames(scene_frames):
    """Frames per scene, most first: a scene a run never reached is missing here."""
    for scene, frames in sorted(scene_frames.items(), key=lambda kv: (-kv[1], kv[0])):
        print(f"  {scene:28s} {frames} frames")


def jni_scene_frames(text):
    """The JVM monkey's "frames per scene {A=1, B=2}" lines, summed."""
    counts = collections.Counter()
    for line in text.splitlines():
        if line.startswith("JniMonkeyTest: frames per scene {"):
            for pair in filter(None, line.split("{", 1)[1].rstrip("}").split(", ")):
                scene, frames = pair.rsplit("=", 1)
                counts[scene or "(before the first scene)"] += int(frames)
    return counts


def _weighted(rng, table):
    return rng.choices([v for v, _ in table], weights=[w for _, w in table])[0]


def _job(args, key, place, seed, count, slot):
    # The campaign's process id in the folder: a second campaign on the same OUT cannot clash.
    out = os.path.join(args.out, "work", f"{os.getppid()}-slot{slot}")
    outcome = episodes.play_episode(args.binary, place, key[0], key[1], seed, count, out, args.timeout)
    if outcome["result"].failure:
        folder = os.path.join(args.out, "failures", f"{seed:010d}")
        episodes.save_failure(outcome, key[0], key[1], folder)
        outcome["folder"] = folder
    shutil.rmtree(out, ignore_errors=True)
    outcome["result"].out_dir = outcome.get("folder", "")
    return outcome


def _worker_start():
    # A stopped worker unwinds, so the runner can end the game it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))


def run_campaign(args):
    """Runs episodes until `args.events` input events are delivered; prints totals as it goes."""
    rng = random.Random(args.seed)
    atlases = collections.defaultdict(episodes.Atlas)
    totals = Totals()
    first_of_kind = {}
    slots = list(range(args.jobs))
    # SIGTERM ends the workers too; otherwise they would finish their runs orphaned.
    signal.signal(signal.SIGTERM, lambda *_: (_ for _ in ()).throw(KeyboardInterrupt()))
    pool = concurrent.futures.ProcessPoolExecutor(args.jobs, initializer=_worker_start)
    try:
        _drive(args, pool, rng, atlases, totals, first_of_kind, slots)
    except KeyboardInterrupt:
        for process in list(pool._processes.values()):
            process.terminate()
        print("campaign stopped", flush=True)
    finally:
        pool.shutdown(wait=False, cancel_futures=True)
    totals.print(atlases)
    for signature, (folder, key) in first_of_kind.items():
        print(f"reduce {signature}: tools/monkey/monkey reduce {folder}/monkey.script --binary {args.binary} "
              f"--size {key[0][0]}x{key[0][1]} --lang {key[1]}")
    return 1 if totals.failures else 0


def _drive(args, pool, rng, atlases, totals, first_of_kind, slots):
    """Keeps every slot busy until enough events are delivered."""
    running = {}
    last_print = time.time()
    while totals.delivered < args.events or running:
        while slots and totals.delivered + len(running) * args.episode_events * 2 < args.events:
            key = (_weighted(rng, SIZES), _weighted(rng, LANGUAGES))
            atlas = atlases[key]
            probing = not atlas.places
            place = episodes.root_place() if probing else atlas.pick(rng)
            count = 0 if probing else args.episode_events
            slot = slots.pop()
            future = pool.submit(_job, args, key, place, rng.randrange(1 << 30), count, slot)
            running[future] = (key, slot, count)
        done, _ = concurrent.futures.wait(running, return_when=concurrent.futures.FIRST_COMPLETED)
        for future in done:
            key, slot, count = running.pop(future)
            slots.append(slot)
            try:
                outcome = future.result()
            except Exception as error:  # the monkey's own fault (disk full...): say so, go on
                totals.tool_errors += 1
                print(f"monkey error: {error!r}", flush=True)
                continue
            totals.add(outcome)
            for p in outcome["places"]:
                atlases[key].add(p, rng)
            result = outcome["result"]
            if result.failure:
                print(f"FAIL {result.signature} ({key[0][0]}x{key[0][1]} {key[1]}): "
                      f"{result.out_dir}/monkey.script", flush=True)
                first_of_kind.setdefault(result.signature, (result.out_dir, key))
        if time.time() - last_print > 300:
            last_print = time.time()
            totals.print(atlases)
