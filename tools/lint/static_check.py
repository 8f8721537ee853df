#!/usr/bin/env python3
"""clang-tidy or cppcheck over engine/ and game/, held to a baseline.

    static_check.py tidy|cppcheck --build BUILD_DIR [--jobs N] [--baseline FILE]

The sources are those of BUILD_DIR/compile_commands.json that lie under
FOLDERS, compiled with the flags the build uses. clang-tidy takes its checks
from .clang-tidy; cppcheck runs its warning, performance and portability
checks. Every finding in a file under FOLDERS counts (a header's finding
once, however many sources include it).

The baseline (tools/lint/static_baseline.txt) lists the findings the tree is
known to have, as counts per tool, check and folder, so that it survives
files being renamed inside a folder. The run fails on any finding beyond it,
and also when a folder has fewer than it allows: a fixed finding leaves the
baseline with it, so the allowance cannot hide a new one later.
"""
import argparse
import collections
import concurrent.futures
import json
import os
import pathlib
import re
import subprocess
import sys

FOLDERS = ("engine", "game")
ROOT = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_BASELINE = pathlib.Path(__file__).resolve().parent / "static_baseline.txt"

# path:line:col: warning: message [check]  (clang-tidy)
TIDY_LINE = re.compile(r"^(?P<path>[^:\s][^:]*):(?P<line>\d+):\d+: (?P<kind>warning|error): (?P<message>.*) "
                       r"\[(?P<check>[^\]]+)\]$")
# path:line: severity: message [id]  (cppcheck, with CPPCHECK_TEMPLATE)
CPPCHECK_TEMPLATE = "{file}:{line}: {severity}: {message} [{id}]"
CPPCHECK_LINE = re.compile(r"^(?P<path>[^:\s][^:]*):(?P<line>\d+): (?P<kind>\w+): (?P<message>.*) "
                           r"\[(?P<check>[\w.-]+)\]$")

Finding = collections.namedtuple("Finding", "tool check path line message")


def folder_of(path):
    """The baseline's unit: the first two parts of a path, e.g. game/doodle."""
    return "/".join(pathlib.PurePosixPath(path).parts[:2])


def relative_in_folders(root, path):
    """path relative to root when it lies under one of FOLDERS, else None."""
    absolute = pathlib.Path(path) if os.path.isabs(path) else root / path
    try:
        rel = pathlib.Path(os.path.normpath(absolute)).relative_to(root)
    except ValueError:
        return None
    return rel.as_posix() if rel.parts and rel.parts[0] in FOLDERS else None


def parse(tool, output, root):
    """The findings in a tool's output that lie in FOLDERS, each once."""
    pattern = TIDY_LINE if tool == "tidy" else CPPCHECK_LINE
    # By place: a template's finding comes once per instantiation, each with its own message.
    findings = {}
    for text in output.splitlines():
        match = pattern.match(text.strip())
        if not match:
            continue
        rel = relative_in_folders(root, match["path"])
        if rel is None:
            continue
        check = match["check"].split(",")[0]
        findings.setdefault((check, rel, int(match["line"])), match["message"])
    return {Finding(tool, check, rel, line, message) for (check, rel, line), message in findings.items()}


def sources(build, root):
    with open(build / "compile_commands.json", encoding="utf-8") as f:
        entries = json.load(f)
    files = set()
    for entry in entries:
        path = pathlib.Path(entry["directory"], entry["file"])
        if relative_in_folders(root, str(path)) is not None:
            files.add(str(pathlib.Path(os.path.normpath(path))))
    return sorted(files)


def run_tidy(build, root, jobs):
    def one(source):
        result = subprocess.run(["clang-tidy", "-p", str(build), "--quiet", source], cwd=root,
                                capture_output=True)
        out = result.stdout.decode("utf-8", "replace")
        # A source clang cannot compile is not checked at all: that fails the run.
        if "[clang-diagnostic-error]" in out or (result.returncode != 0 and not TIDY_LINE.search(out)):
            raise RuntimeError(f"clang-tidy could not check {source}:\n{out}{result.stderr.decode('utf-8', 'replace')}")
        return out

    files = sources(build, root)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        outputs = list(pool.map(one, files))
    return len(files), parse("tidy", "\n".join(outputs), root)


def run_cppcheck(build, root, jobs):
    files = sources(build, root)
    command = ["cppcheck", f"--project={build / 'compile_commands.json'}", "--enable=warning,performance,portability",
               "--inline-suppr", "--quiet", f"-j{jobs}", f"--template={CPPCHECK_TEMPLATE}"]
    command += [f"--file-filter={root / folder}/*" for folder in FOLDERS]
    result = subprocess.run(command, cwd=root, capture_output=True)
    out = result.stdout.decode("utf-8", "replace") + result.stderr.decode("utf-8", "replace")
    if result.returncode != 0:
        raise RuntimeError(f"cppcheck failed ({result.returncode}):\n{out}")
    return len(files), parse("cppcheck", out, root)


def read_baseline(path):
    """{(tool, check, folder): count} from lines "tool check folder count  # why"."""
    allowed = {}
    if not path.exists():
        return allowed
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = text.split("#", 1)[0].strip()
        if not text:
            continue
        fields = text.split()
        if len(fields) != 4 or not fields[3].isdigit():
            raise ValueError(f"{path}:{number}: expected 'tool check folder count', got '{text}'")
        allowed[tuple(fields[:3])] = int(fields[3])
    return allowed


def compare(findings, allowed, tool):
    """Messages for every count that differs from the baseline (empty: clean)."""
    found = collections.defaultdict(list)
    for f in findings:
        found[(f.tool, f.check, folder_of(f.path))].append(f)
    problems = []
    for key in sorted(set(found) | {k for k in allowed if k[0] == tool}):
        have, may = len(found.get(key, [])), allowed.get(key, 0)
        if have > may:
            problems.append(f"{key[0]} {key[1]} in {key[2]}: {have} findings, the baseline allows {may}")
            problems += [f"  {f.path}:{f.line}: {f.message} [{f.check}]" for f in sorted(found[key])]
        elif have < may:
            problems.append(f"{key[0]} {key[1]} in {key[2]}: {have} findings, the baseline still allows {may}; "
                            f"lower it in tools/lint/static_baseline.txt")
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tool", choices=("tidy", "cppcheck"))
    parser.add_argument("--build", type=pathlib.Path, required=True, help="a tree with compile_commands.json")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--root", type=pathlib.Path, default=ROOT)
    parser.add_argument("--baseline", type=pathlib.Path, default=DEFAULT_BASELINE)
    args = parser.parse_args(argv)

    root, build = args.root.resolve(), args.build.resolve()
    run = run_tidy if args.tool == "tidy" else run_cppcheck
    checked, findings = run(build, root, args.jobs)
    if checked == 0:
        print(f"{args.tool}: no sources under {', '.join(FOLDERS)} in {build / 'compile_commands.json'}")
        return 1
    problems = compare(findings, read_baseline(args.baseline), args.tool)
    print(f"{args.tool}: {checked} sources, {len(findings)} findings")
    for line in problems:
        print(f"{args.tool}: {line}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
