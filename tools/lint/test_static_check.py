"""The static check counts findings where they are, holds them to the baseline, and runs the real tools."""
import json
import pathlib
import shutil
import tempfile
import unittest

import static_check

ROOT = pathlib.Path("/src")


def finding(check, path, line=1, tool="tidy"):
    return static_check.Finding(tool, check, path, line, "m")


class ParseTest(unittest.TestCase):
    def test_lines(self):
        cases = [
            # tool, output line, expected (check, path, line) or None
            ("tidy", "/src/engine/a.cpp:3:5: warning: null [clang-analyzer-core.NullDereference]",
             ("clang-analyzer-core.NullDereference", "engine/a.cpp", 3)),
            ("tidy", "/src/game/x/b.hpp:9:1: error: w [bugprone-use-after-move,-warnings-as-errors]",
             ("bugprone-use-after-move", "game/x/b.hpp", 9)),
            ("tidy", "/src/tests/engine/a.cpp:3:5: warning: w [bugprone-foo]", None),
            ("tidy", "/usr/include/c++/12/bits/x.h:3:5: warning: w [bugprone-foo]", None),
            ("tidy", "/src/build/debug/game/gen.hpp:3:5: warning: w [bugprone-foo]", None),
            ("tidy", "/src/engine/a.cpp:3:5: note: taking the true branch", None),
            ("cppcheck", "/src/engine/r.cpp:12: warning: Redundant code [constStatement]",
             ("constStatement", "engine/r.cpp", 12)),
            ("cppcheck", "engine/r.cpp:12: portability: p [CastIntegerToAddressAtReturn]",
             ("CastIntegerToAddressAtReturn", "engine/r.cpp", 12)),
            ("cppcheck", "/src/fuzz/r.cpp:12: error: syntax error [syntaxError]", None),
        ]
        for tool, text, expected in cases:
            with self.subTest(text=text):
                got = [(f.check, f.path, f.line) for f in static_check.parse(tool, text, ROOT)]
                self.assertEqual(got, [expected] if expected else [])

    def test_a_header_seen_from_many_sources_counts_once(self):
        line = "/src/engine/h.hpp:4:2: warning: w [bugprone-sizeof-expression]"
        self.assertEqual(len(static_check.parse("tidy", "\n".join([line] * 3), ROOT)), 1)

    def test_a_template_counts_once_whatever_it_was_instantiated_with(self):
        lines = ["engine/r.hpp:24: warning: 'RefPtr < %s >::m' is not assigned [operatorEqVarError]" % t
                 for t in ("Node", "Sprite")]
        self.assertEqual(len(static_check.parse("cppcheck", "\n".join(lines), ROOT)), 1)


class CompareTest(unittest.TestCase):
    def test_against_the_baseline(self):
        cases = [
            # findings, baseline, clean?
            ([], {}, True),
            ([finding("bugprone-x", "engine/a.cpp")], {}, False),
            ([finding("bugprone-x", "game/doodle/a.cpp")], {("tidy", "bugprone-x", "game/doodle"): 1}, True),
            # the allowance follows the folder, not the file name
            ([finding("bugprone-x", "game/doodle/renamed.cpp")], {("tidy", "bugprone-x", "game/doodle"): 1}, True),
            ([finding("bugprone-x", "game/scenes/a.cpp")], {("tidy", "bugprone-x", "game/doodle"): 1}, False),
            ([finding("bugprone-x", "game/doodle/a.cpp"), finding("bugprone-x", "game/doodle/a.cpp", 7)],
             {("tidy", "bugprone-x", "game/doodle"): 1}, False),
            ([finding("bugprone-y", "game/doodle/a.cpp")], {("tidy", "bugprone-x", "game/doodle"): 1}, False),
            # fixed but still allowed: the baseline must shrink
            ([], {("tidy", "bugprone-x", "game/doodle"): 1}, False),
            # another tool's allowance is not this run's business
            ([], {("cppcheck", "constStatement", "game/doodle"): 1}, True),
        ]
        for findings, allowed, clean in cases:
            with self.subTest(findings=findings, allowed=allowed):
                self.assertEqual(static_check.compare(set(findings), allowed, "tidy") == [], clean)

    def test_baseline_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = pathlib.Path(tmp, "b.txt")
            path.write_text("# why\ntidy bugprone-x game/doodle 2  # because\n\n", encoding="utf-8")
            self.assertEqual(static_check.read_baseline(path), {("tidy", "bugprone-x", "game/doodle"): 2})
            path.write_text("tidy bugprone-x game/doodle\n", encoding="utf-8")
            self.assertRaises(ValueError, static_check.read_baseline, path)


BUGGY = """int first(const int* values) {
    int* nothing = nullptr;
    int a[2] = {0, 0};
    a[values[0] ? 2 : 0] = 1;
    return *nothing + a[0];
}
"""
CLEAN = "int first(const int* values) { return values[0]; }\n"


class RealToolsTest(unittest.TestCase):
    """A small tree with the repository's .clang-tidy and one source file."""

    def setUp(self):
        self.root = pathlib.Path(tempfile.mkdtemp()).resolve()
        self.addCleanup(shutil.rmtree, self.root)
        shutil.copy(static_check.ROOT / ".clang-tidy", self.root / ".clang-tidy")
        (self.root / "engine").mkdir()
        self.build = self.root / "build"
        self.build.mkdir()
        source = self.root / "engine" / "a.cpp"
        entry = {"directory": str(self.build), "file": str(source),
                 "command": f"c++ -std=c++20 -c {source} -o a.o"}
        (self.build / "compile_commands.json").write_text(json.dumps([entry]), encoding="utf-8")

    def check(self, tool, code):
        (self.root / "engine" / "a.cpp").write_text(code, encoding="utf-8")
        return static_check.main([tool, "--build", str(self.build), "--root", str(self.root),
                                  "--jobs", "1", "--baseline", str(self.root / "none.txt")])

    def test_tools_fail_on_a_defect_and_pass_clean_code(self):
        for tool in ("tidy", "cppcheck"):
            with self.subTest(tool=tool):
                self.assertEqual(self.check(tool, BUGGY), 1)
                self.assertEqual(self.check(tool, CLEAN), 0)

    def test_a_source_that_does_not_compile_fails_the_tidy_run(self):
        with self.assertRaises(RuntimeError):
            self.check("tidy", "int broken( {\n")


if __name__ == "__main__":
    unittest.main()
