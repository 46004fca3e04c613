"""Numbers drawn into crates that sit inside other pictures stay inside the crate's label."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "art"))
import crates  # noqa: E402
import digits  # noqa: E402


class CrateNumberTest(unittest.TestCase):
    def test_every_drawn_number_fits_the_label_with_room_for_its_outline(self):
        x, y, w, h, _ = crates.LABEL
        inner_w, inner_h = w - 2 * 12, h - 2 * 12
        for level in range(1, 61):
            text = crates.number_of(level)
            with self.subTest(level=level, text=text):
                width, height = digits.extent(text, crates.number_height(text))
                self.assertLessEqual(width, inner_w)
                self.assertLessEqual(height, inner_h)


if __name__ == "__main__":
    unittest.main()
