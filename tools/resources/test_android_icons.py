"""The Android launcher icon: every density, the layers' sizes, the safe zone."""
import math
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import android_icons  # noqa: E402
import pngfile  # noqa: E402

SRC = os.path.join(os.path.dirname(os.path.dirname(HERE)), "resources")


class AndroidIconsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = cls.tmp.name
        cls.made = android_icons.build(SRC, cls.out)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_every_density_has_both_layers_and_both_legacy_icons(self):
        self.assertEqual(self.made, 20)
        for bucket, scale in android_icons.BUCKETS.items():
            folder = os.path.join(self.out, f"mipmap-{bucket}")
            for name, dp in (("ic_launcher_background", 108), ("ic_launcher_foreground", 108),
                             ("ic_launcher", 48), ("ic_launcher_round", 48)):
                self.assertEqual(pngfile.size(os.path.join(folder, name + ".png")), (round(dp * scale),) * 2,
                                 f"{bucket}/{name}")
        self.assertEqual(android_icons.build(SRC, self.out), 0, "a second run with nothing changed does nothing")

    def test_foreground_stays_inside_the_circle_every_mask_keeps(self):
        width, height, rows = pngfile.read_rgba(os.path.join(self.out, "mipmap-mdpi", "ic_launcher_foreground.png"))
        outside = [(x, y) for y in range(height) for x in range(width)
                   if rows[y][4 * x + 3] > 16 and math.hypot(x + 0.5 - 54, y + 0.5 - 54) > 33]
        self.assertEqual(outside, [])
        self.assertGreater(sum(1 for y in range(height) for x in range(width) if rows[y][4 * x + 3] > 16), 1500)

    def test_background_fills_the_whole_layer_and_the_round_icon_is_round(self):
        width, height, rows = pngfile.read_rgba(os.path.join(self.out, "mipmap-mdpi", "ic_launcher_background.png"))
        self.assertTrue(all(rows[y][4 * x + 3] == 255 for y in range(height) for x in range(width)))
        width, height, rows = pngfile.read_rgba(os.path.join(self.out, "mipmap-mdpi", "ic_launcher_round.png"))
        self.assertEqual(rows[0][3], 0, "corners are clear")
        self.assertEqual(rows[height // 2][4 * (width // 2) + 3], 255, "the middle is opaque")


if __name__ == "__main__":
    unittest.main()
