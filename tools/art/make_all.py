"""Remake every picture of the game into Resources/Art/ and write its manifest.

    python3 tools/art/make_all.py

Resources/Art/ holds only generated files, so it is emptied first: a picture
that a generator no longer makes does not linger.
"""

import json
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backdrops  # noqa: E402
import boardhints  # noqa: E402
import chefs  # noqa: E402
import crates  # noqa: E402
import effects  # noqa: E402
import emblems  # noqa: E402
import guests  # noqa: E402
import icons  # noqa: E402
import palette  # noqa: E402
import svg  # noqa: E402
import tutorial  # noqa: E402
import ui  # noqa: E402


FORBIDDEN = ("<text", "<use", "<clipPath", "clip-path", "<mask", "<filter", "<image", "<style")
PAINT = re.compile(r'(?:fill|stroke|stop-color)="([^"]*)"')
GOOD_PAINT = re.compile(r"^(#[0-9a-f]{6}|none|url\(#g\d+\))$")


def check(name):
    """Refuse anything the game's rasteriser would silently drop or misread."""
    with open(os.path.join(svg.ROOT, name + ".svg")) as f:
        text = f.read()
    for word in FORBIDDEN:
        if word in text:
            raise SystemExit("%s uses %s, which the game cannot draw" % (name, word))
    for paint in PAINT.findall(text):
        if not GOOD_PAINT.match(paint):
            raise SystemExit("%s has the colour %r; write #rrggbb" % (name, paint))


def main():
    # The window icon's bitmap is remade only where a rasteriser is at hand; elsewhere the
    # one already made is kept rather than lost with the folder.
    icon = os.path.join(svg.ROOT, "Title", "window_icon.png")
    kept = None
    if os.path.isfile(icon):
        with open(icon, "rb") as f:
            kept = f.read()
    if os.path.isdir(svg.ROOT):
        shutil.rmtree(svg.ROOT)
    os.makedirs(svg.ROOT)
    for module in (crates, chefs, guests, backdrops, icons, ui, emblems, tutorial, effects, boardhints):
        module.make()
    if kept is not None and not os.path.isfile(icon):
        with open(icon, "wb") as f:
            f.write(kept)
    names = sorted(svg.WRITTEN)
    for name in names:
        check(name)
    manifest = {
        "format": "svg",
        "assets": names,
        "bitmaps": ["Title/window_icon.png"],
        "slices": "UI/slices.json",
        "palette": palette.NAMED,
        "crate_colours": palette.CRATE_COLOURS,
        "crate_label": {
            "note": "box where the block's number goes, as fractions of the picture",
            "x": 22 / 256, "y": 120 / 256, "w": 212 / 256, "h": 104 / 256,
            "centre": [0.5, 172 / 256], "text_colour": palette.INK,
        },
        "logo_title_area": {"x": 84, "y": 342, "w": 552, "h": 122, "size": [720, 520]},
    }
    with open(os.path.join(svg.ROOT, "manifest.json"), "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
    print("%d pictures written to %s" % (len(names), svg.ROOT))


if __name__ == "__main__":
    main()
