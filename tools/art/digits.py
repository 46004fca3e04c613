"""Block numbers drawn as strokes, for crates that appear inside other pictures
(the logo, the walk-through pages, the board's hints and the crates' contact sheet).

Real blocks get their number from the game's font; a crate baked into a
picture has no text, so it carries these instead. They are round-ended
strokes of one width on a box 100 high, which matches the game's rounded bold
digits closely enough that the two read as the same crates. Each glyph is
(width, path) with the stroke's centre line inside 0..width x 0..100.
"""

import re

from palette import INK
from svg import path

STROKE = 23  # in glyph units; the outer height is 100 + STROKE

GLYPHS = {
    "0": (52, "M26,0 C12,0 0,18 0,50 C0,82 12,100 26,100 C40,100 52,82 52,50 C52,18 40,0 26,0 Z"),
    "1": (30, "M0,20 L28,0 L28,100"),
    "2": (52, "M2,22 C5,8 15,0 27,0 C41,0 51,10 51,24 C51,36 44,46 33,57 L2,100 L53,100"),
    "3": (52, "M4,0 L48,0 L22,38 C40,35 53,48 53,67 C53,87 40,100 25,100 C14,100 5,94 1,85"),
    "4": (56, "M40,100 L40,0 L0,70 L57,70"),
    "5": (52, "M48,0 L11,0 L6,42 C12,38 19,36 27,36 C43,36 53,50 53,68 C53,87 41,100 26,100 "
               "C14,100 5,94 1,86"),
    "6": (54, "M40,0 L5,55 M27,40 C12,40 0,53 0,70 C0,87 12,100 27,100 C42,100 54,87 54,70 "
               "C54,53 42,40 27,40 Z"),
    "7": (52, "M0,0 L53,0 L18,100"),
    "8": (54, "M27,0 C15,0 6,9 6,21 C6,33 15,43 27,43 C39,43 48,33 48,21 C48,9 39,0 27,0 Z "
               "M27,43 C12,43 0,55 0,71 C0,88 12,100 27,100 C42,100 54,88 54,71 C54,55 42,43 27,43 Z"),
    "9": (54, "M14,100 L49,45 M27,60 C42,60 54,47 54,30 C54,13 42,0 27,0 C12,0 0,13 0,30 "
               "C0,47 12,60 27,60 Z"),
    # the capitals of the big numbers' suffixes
    "A": (56, "M0,100 L28,0 L56,100 M11,64 L45,64"),
    "B": (50, "M0,46 L27,46 C41,46 50,57 50,73 C50,89 41,100 27,100 L0,100 L0,0 L24,0 C36,0 45,9 45,23 "
              "C45,37 36,46 24,46"),
    "K": (50, "M0,0 L0,100 M48,0 L2,58 M17,41 L51,100"),
    "M": (62, "M0,100 L0,0 L31,62 L62,0 L62,100"),
    "T": (52, "M0,0 L52,0 M26,0 L26,100"),
}

# The shapes above are drawn a little narrow and widened here to the font's proportions.
WIDEN = 1.12


def _widen(d):
    return re.sub(r"(-?\d+(?:\.\d+)?),", lambda m: "%s," % round(float(m.group(1)) * WIDEN, 1), d)


GLYPHS = {c: (round(w * WIDEN, 1), _widen(d)) for c, (w, d) in GLYPHS.items()}

# Space between glyphs' outer edges, in glyph units
GAP = 12


def width(text):
    """Outer width of text in glyph units."""
    return sum(GLYPHS[c][0] + STROKE for c in text) + GAP * (len(text) - 1)


def extent(text, height):
    """Outer width and height in pixels of text drawn at height."""
    k = height / (100.0 + STROKE)
    return width(text) * k, height


def draw(s, text, cx, cy, height, colour=INK):
    """Draw text centred on (cx, cy); height is the outer height of a digit in pixels."""
    k = height / (100.0 + STROKE)
    x = -width(text) / 2.0 + STROKE / 2.0
    close = s.group("translate(%s %s) scale(%s) translate(0 -50)" % (cx, cy, round(k, 4)))
    for c in text:
        w, d = GLYPHS[c]
        close_glyph = s.group("translate(%s 0)" % round(x, 1))
        s.line(path(d), STROKE, colour)
        close_glyph()
        x += w + STROKE + GAP
    close()
