#!/usr/bin/env python3
"""Fails on any C++ file that clang-format would change.

    format_check.py [--fix] [--report-only] [--jobs N]

The checked files are every *.cpp, *.hpp and *.h under the folders in
FOLDERS; the style is the repository's .clang-format. --fix rewrites those
same files in place, so the one-time reformat and the check never disagree
on what is covered. --report-only lists what would change and exits 77
(CTest's skip code): the check stays visible, but green, until the tree has
been reformatted once.
"""
import argparse
import concurrent.futures
import os
import pathlib
import subprocess
import sys

FOLDERS = ("engine", "game", "hosts", "tests", "bench", "fuzz")
SUFFIXES = {".cpp", ".hpp", ".h"}
SKIP = 77


def checked_files(root):
    files = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in SUFFIXES and path.is_file():
                files.append(path.relative_to(root))
    return files


def would_change(root, path):
    """The number of lines clang-format would touch in path (0: clean)."""
    result = subprocess.run(["clang-format", "--style=file", "--dry-run", str(path)], cwd=root,
                            capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"clang-format failed on {path}: {result.stderr.decode('utf-8', 'replace')}")
    # --dry-run prints one "warning: code should be clang-formatted" per
    # replacement, so counting them counts the places that would move.
    return result.stderr.decode("utf-8", "replace").count("[-Wclang-format-violations]")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--fix", action="store_true", help="reformat the checked files in place")
    parser.add_argument("--report-only", action="store_true", help="list what would change, exit 77")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parents[2])
    args = parser.parse_args(argv)

    root = args.root.resolve()
    files = checked_files(root)
    if not files:
        print(f"format: no C++ files under {', '.join(FOLDERS)} in {root}", file=sys.stderr)
        return 1
    if args.fix:
        subprocess.run(["clang-format", "--style=file", "-i", *map(str, files)], cwd=root, check=True)
        print(f"format: reformatted {len(files)} files")
        return 0

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        counts = list(pool.map(lambda f: would_change(root, f), files))
    dirty = [(f, n) for f, n in zip(files, counts) if n]
    for path, n in dirty:
        print(f"format: {path}: {n} places clang-format would change")
    print(f"format: {len(dirty)} of {len(files)} files differ from .clang-format")
    if not dirty:
        return 0
    if args.report_only:
        print("format: SKIP until the tree is reformatted once (python3 tools/lint/format_check.py --fix)")
        return SKIP
    print("format: run `python3 tools/lint/format_check.py --fix` and commit the result")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
