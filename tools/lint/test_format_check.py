"""The format check finds exactly the files clang-format would change, and --fix cleans them."""
import pathlib
import shutil
import tempfile
import unittest

import format_check

STYLE = "BasedOnStyle: LLVM\nIndentWidth: 4\n"
CLEAN = "int main() { return 0; }\n"
DIRTY = "int main(){return 0;}\n"


class FormatCheckTest(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        (self.root / ".clang-format").write_text(STYLE, encoding="utf-8")

    def put(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def run_check(self, *flags):
        return format_check.main([*flags, "--root", str(self.root), "--jobs", "2"])

    def test_verdicts(self):
        cases = [
            # files, flags, expected exit code
            ({"engine/a.cpp": CLEAN, "tests/b.hpp": CLEAN}, [], 0),
            ({"engine/a.cpp": CLEAN, "game/x/b.hpp": DIRTY}, [], 1),
            ({"hosts/a.h": DIRTY}, [], 1),
            ({"fuzz/a.cpp": DIRTY}, ["--report-only"], format_check.SKIP),
            ({"bench/a.cpp": CLEAN}, ["--report-only"], 0),
            # outside the checked folders, and not C++: not looked at
            ({"engine/a.cpp": CLEAN, "tools/b.cpp": DIRTY, "engine/c.py": DIRTY}, [], 0),
        ]
        for files, flags, expected in cases:
            with self.subTest(files=files, flags=flags):
                self.setUp()
                for name, text in files.items():
                    self.put(name, text)
                self.assertEqual(self.run_check(*flags), expected)

    def test_fix_reformats_the_checked_files_only(self):
        self.put("engine/a.cpp", DIRTY)
        self.put("tools/b.cpp", DIRTY)
        self.assertEqual(self.run_check("--fix"), 0)
        self.assertEqual((self.root / "engine/a.cpp").read_text(encoding="utf-8"), CLEAN)
        self.assertEqual((self.root / "tools/b.cpp").read_text(encoding="utf-8"), DIRTY)
        self.assertEqual(self.run_check(), 0)

    def test_no_files_is_an_error(self):
        self.assertEqual(self.run_check(), 1)


if __name__ == "__main__":
    unittest.main()
