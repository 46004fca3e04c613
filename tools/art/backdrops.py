"""Restaurant backdrops, one per chef, designed at 1080 x 1920 (portrait).

Layout follows the board screen: a patterned wall with an awning at the top
(behind the chef, the guest and their speech bubbles), a counter, then a floor
that shows around the board. Everything that would sit behind the board is
kept calm: low contrast and no detail, so the blocks stay the loudest thing.
The plants at the sides stand in the margins beside the board frame.

Wall, awning, counter and floor run on past the design frame by a margin at
each side, so that the backdrop still fills the screen when a wide window (3:4)
shows more at the sides; the decor stays inside the frame.
"""

from palette import (BLUE, BROWN, CREAM, GOLD, GREEN, INK, LIME, ORANGE, PAPER, PINK, PURPLE,
                     RED, SKY, SLATE, TEAL, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, YELLOW, NORI,
                     dark, light, mix)
from svg import Svg, circle, ellipse, path, poly, rect, save, star_points

W, H = 1080, 1920
# The margin past the design frame: a 3:4 window shows 1481 design pixels across the board's
# width. There is none above and below: a 9:21 window would want 2520 from top to bottom, and a
# backdrop that tall takes a second atlas page at 540 x 960 (about 33 MB more resident).
MX, MY = 210, 0
X0, X1 = -MX, W + MX
Y0, Y1 = -MY, H + MY
WALL_BOTTOM = 420
COUNTER = 420

# wall colour, awning colour, wall pattern, floor style, decor
THEMES = [
    (CREAM, RED, "stripes", "planks", ("lamps", "clock")),
    (mix(NORI, CREAM, 0.75), NORI, "waves", "tatami", ("lanterns", "noren")),
    (mix(PINK, CREAM, 0.7), PINK, "dots", "checks", ("lamps", "cakes")),
    (mix(GREEN, CREAM, 0.75), RED, "tiles", "checks", ("plant_shelf", "window")),
    (mix(ORANGE, CREAM, 0.7), BROWN, "stripes", "planks", ("lanterns", "bowls")),
    (mix(ORANGE, CREAM, 0.55), INK, "bricks", "planks", ("lamps", "flame")),
    (mix(YELLOW, CREAM, 0.7), RED, "dots", "planks", ("window", "bread")),
    (mix(SKY, CREAM, 0.6), BLUE, "waves", "tiles", ("fish", "window")),
    (mix(GREEN, CREAM, 0.65), GREEN, "diamonds", "tatami", ("lanterns", "teapots")),
    (mix(RED, CREAM, 0.72), YELLOW, "tiles", "checks", ("lamps", "bowls")),
    (mix(YELLOW, CREAM, 0.55), TEAL, "stripes", "tiles", ("plant_shelf", "clock")),
    (mix(BLUE, CREAM, 0.72), BLUE, "diamonds", "checks", ("lamps", "window")),
    (mix(PINK, CREAM, 0.6), PURPLE, "dots", "tiles", ("cakes", "lamps")),
    (mix(PURPLE, CREAM, 0.72), PURPLE, "tiles", "planks", ("clock", "plant_shelf")),
    (mix(SLATE, CREAM, 0.6), RED, "bricks", "planks", ("fish", "lanterns")),
]


def span(step, phase=0, end=X1):
    """Positions phase + k * step from the left edge of the margin up to end."""
    first = phase - -(-(phase - X0) // step) * step
    return range(first, end, step)


def wall(s, colour, pattern):
    s.fill(rect(X0, Y0, X1 - X0, WALL_BOTTOM - Y0), colour)
    soft = dark(colour, 0.08)
    if pattern == "stripes":
        for x in span(120):
            s.fill(rect(x, Y0, 60, WALL_BOTTOM - Y0), soft)
    elif pattern == "dots":
        for row, y in enumerate(range(220, WALL_BOTTOM, 60)):
            for x in span(90, 30 + (row % 2) * 45):
                s.fill(circle(x, y, 10), soft)
    elif pattern == "tiles":
        for y in range(180, WALL_BOTTOM, 60):
            s.fill(rect(X0, y, X1 - X0, 4), soft)
        for row, y in enumerate(range(180, WALL_BOTTOM, 60)):
            for x in span(60, (row % 2) * 30):
                s.fill(rect(x, y, 4, 60), soft)
    elif pattern == "bricks":
        for row, y in enumerate(range(190, WALL_BOTTOM, 46)):
            for x in span(140, -(row % 2) * 70):
                s.fill(rect(x + 6, y + 6, 128, 36, 8), soft)
    elif pattern == "waves":
        for y in range(230, WALL_BOTTOM, 70):
            d = "M%d,%d" % (span(180)[0], y) + "".join(" q45,-30 90,0 t90,0" for _ in span(180))
            s.line(path(d), 8, soft)
    elif pattern == "diamonds":
        for row, y in enumerate(range(210, WALL_BOTTOM + 40, 70)):
            for x in span(120, (row % 2) * 60, X1 + 60):
                s.fill(poly([(x, y - 24), (x + 20, y), (x, y + 24), (x - 20, y)]), soft)


def awning(s, colour):
    y0, y1 = 116, 176
    s.fill(rect(X0, y0 - 12, X1 - X0, 16), dark(colour, 0.3))
    for x in span(90):
        c = colour if (x // 90) % 2 == 0 else WHITE
        s.fill(path("M%d,%d L%d,%d L%d,%d A45,22 0 0 1 %d,%d Z" % (x, y0, x + 90, y0, x + 90, y1, x, y1)), c)
        s.fill(path("M%d,%d A45,22 0 0 1 %d,%d L%d,%d A45,16 0 0 0 %d,%d Z" % (
            x + 90, y1, x, y1, x, y1 - 8, x + 90, y1 - 8)), dark(c, 0.15))
    d = "M%d,%d" % (span(90)[0], y0) + "".join(
        " L%d,%d L%d,%d A45,22 0 0 1 %d,%d" % (x + 90, y0, x + 90, y1, x, y1) + " M%d,%d" % (x + 90, y0)
        for x in span(90))
    s.line(path(d), 6)
    s.line(path("M%d,%d L%d,%d" % (X0, y0, X1, y0)), 6)


def lamp(s, x, y, colour):
    s.line(path("M%d,%d L%d,%d" % (x, 176, x, y)), 5)
    s.flat(path("M%d,%d L%d,%d C%d,%d %d,%d %d,%dZ" % (x - 50, y + 46, x + 50, y + 46, x + 40, y - 6,
                                                       x - 40, y - 6, x - 50, y + 46)), colour, 6)
    s.fill(ellipse(x, y + 50, 26, 10), light(YELLOW, 0.5))
    s.fill(ellipse(x, y + 60, 70, 34), light(YELLOW, 0.6), op=0.25)


def lantern(s, x, y, colour):
    s.line(path("M%d,%d L%d,%d" % (x, 176, x, y - 40)), 5)
    s.flat(rect(x - 20, y - 48, 40, 12, 4), INK, 4)
    s.flat(ellipse(x, y, 38, 46), colour, 6)
    for dy in (-24, 0, 24):
        s.line(path("M%d,%d C%d,%d %d,%d %d,%d" % (x - 34, y + dy, x - 10, y + dy + 6, x + 10, y + dy + 6,
                                                  x + 34, y + dy)), 3, dark(colour, 0.3))
    s.flat(rect(x - 20, y + 38, 40, 12, 4), INK, 4)
    s.line(path("M%d,%d L%d,%d" % (x, y + 50, x, y + 80)), 4, GOLD)


def clock(s, x, y):
    s.flat(circle(x, y, 46), WOOD, 6)
    s.flat(circle(x, y, 34), CREAM, 5)
    s.line(path("M%d,%d L%d,%d L%d,%d" % (x, y - 22, x, y, x + 16, y + 8)), 6)


def window(s, x, y, w, h):
    s.flat(rect(x, y, w, h, 18), WOOD, 6)
    s.fill(rect(x + 14, y + 14, w - 28, h - 28, 10), light(SKY, 0.35))
    s.fill(ellipse(x + w * 0.3, y + h * 0.45, w * 0.18, h * 0.1), WHITE, op=0.8)
    s.line(path("M%d,%d L%d,%d M%d,%d L%d,%d" % (x + w / 2, y + 14, x + w / 2, y + h - 14, x + 14, y + h / 2,
                                                x + w - 14, y + h / 2)), 8, WOOD)
    s.line(rect(x + 14, y + 14, w - 28, h - 28, 10), 5)


def shelf(s, x, y, w, items):
    s.flat(rect(x, y, w, 16, 6), WOOD, 6)
    step = w / (len(items) + 1)
    for i, (kind, c) in enumerate(items):
        cx = x + step * (i + 1)
        if kind == "jar":
            s.flat(rect(cx - 20, y - 50, 40, 50, 10), light(c, 0.3), 5)
            s.flat(rect(cx - 22, y - 60, 44, 14, 5), c, 5)
        elif kind == "bowl":
            s.flat(path("M%d,%d L%d,%d C%d,%d %d,%d %d,%dZ" % (cx - 32, y - 34, cx + 32, y - 34, cx + 30, y,
                                                               cx - 30, y, cx - 32, y - 34)), c, 5)
        elif kind == "plant":
            for a in (-30, 0, 30):
                s.flat(ellipse(cx + a * 0.6, y - 58, 12, 28), GREEN, 4)
            s.flat(path("M%d,%d L%d,%d L%d,%d L%d,%dZ" % (cx - 22, y - 36, cx + 22, y - 36, cx + 16, y, cx - 16,
                                                          y)), c, 5)
        elif kind == "cake":
            s.flat(rect(cx - 26, y - 40, 52, 40, 8), CREAM, 5)
            s.fill(rect(cx - 26, y - 28, 52, 8), PINK)
            s.flat(circle(cx, y - 48, 8), RED, 4)
        elif kind == "bread":
            s.flat(ellipse(cx, y - 20, 34, 20), WOOD_LIGHT, 5)
            for d in (-12, 4, 20):
                s.line(path("M%d,%d l10,-14" % (cx + d - 8, y - 12)), 4, WOOD_DARK)
        elif kind == "teapot":
            s.flat(circle(cx, y - 26, 26), c, 5)
            s.flat(path("M%d,%d l26,-20 l-6,22Z" % (cx + 22, y - 26)), c, 4)
            s.flat(rect(cx - 8, y - 60, 16, 10, 4), c, 4)
        elif kind == "fish":
            s.flat(path("M%d,%d C%d,%d %d,%d %d,%d L%d,%d L%d,%d L%d,%d C%d,%d %d,%d %d,%dZ" % (
                cx - 40, y - 30, cx - 30, y - 56, cx + 10, y - 56, cx + 24, y - 34, cx + 44, y - 50, cx + 40,
                y - 30, cx + 44, y - 10, cx + 24, y - 26, cx + 10, y - 4, cx - 40, y - 30)), c, 5)
            s.fill(circle(cx - 22, y - 34, 4), INK)


def noren(s, colour):
    for i in range(4):
        x = 400 + i * 72
        s.flat(path("M%d,180 L%d,180 L%d,300 C%d,310 %d,310 %d,300Z" % (x, x + 64, x + 64, x + 50, x + 14, x)),
               colour, 6)
    s.flat(circle(540, 240, 26), WHITE, 5)


def flame(s, x, y):
    s.flat(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (x, y - 60, x + 50, y - 10, x + 40, y + 30, x,
                                                                   y + 30, x - 40, y + 30, x - 50, y - 10, x,
                                                                   y - 60)), ORANGE, 6)
    s.fill(path("M%d,%d C%d,%d %d,%d %d,%dZ" % (x, y - 20, x + 22, y + 8, x - 22, y + 8, x, y - 20)), YELLOW)


def decor(s, items, awn):
    for item in items:
        if item == "lamps":
            for x in (200, 880):
                lamp(s, x, 214, awn)
        elif item == "lanterns":
            for x in (120, 960):
                lantern(s, x, 260, RED if awn != RED else ORANGE)
        elif item == "clock":
            clock(s, 540, 250)
        elif item == "window":
            window(s, 470, 196, 140, 150)
        elif item == "noren":
            noren(s, awn)
        elif item == "flame":
            flame(s, 540, 270)
        else:
            kind = {"cakes": "cake", "bowls": "bowl", "bread": "bread", "teapots": "teapot",
                    "fish": "fish", "plant_shelf": "plant"}[item]
            cols = [RED, TEAL, YELLOW, BLUE]
            shelf(s, 380, 338, 320, [(kind, cols[i]) for i in range(3)])


def counter(s, colour):
    s.fill(rect(X0, COUNTER, X1 - X0, 70), WOOD)
    s.fill(rect(X0, COUNTER, X1 - X0, 18), WOOD_LIGHT)
    s.fill(rect(X0, COUNTER + 54, X1 - X0, 16), WOOD_DARK)
    s.line(path("M%d,%d L%d,%d M%d,%d L%d,%d" % (X0, COUNTER, X1, COUNTER, X0, COUNTER + 70, X1, COUNTER + 70)), 6)


def floor(s, style, colour):
    top = COUNTER + 70
    base = mix(WOOD, colour, 0.15)
    s.fill(rect(X0, top, X1 - X0, Y1 - top), base)
    soft = dark(base, 0.1)
    if style == "planks":
        for x in span(135):
            s.fill(rect(x, top, 5, Y1 - top), soft)
        for x in span(135):
            for y in range(top + 180 + ((x // 135) % 3) * 160, Y1, 480):
                s.fill(rect(x, y, 135, 5), soft)
    elif style == "checks":
        for r, y in enumerate(range(top, Y1, 135)):
            for x in span(135):
                if (r + x // 135) % 2:
                    s.fill(rect(x, y, 135, 135), soft)
    elif style == "tiles":
        for y in range(top, Y1, 90):
            s.fill(rect(X0, y, X1 - X0, 5), soft)
        for x in span(90):
            s.fill(rect(x, top, 5, Y1 - top), soft)
    elif style == "tatami":
        s.fill(rect(X0, top, X1 - X0, Y1 - top), mix(LIME, WOOD_LIGHT, 0.6))
        soft = dark(mix(LIME, WOOD_LIGHT, 0.6), 0.12)
        for r, y in enumerate(range(top, Y1, 360)):
            for x in span(540, -(r % 2) * 270):
                s.line(rect(x + 10, y + 10, 520, 340, 6), 10, soft)
    # A soft vignette keeps the eye on the board, centred on the floor of the design frame.
    centre = (top + H) / 2
    g = s.radial([(0, WHITE, 0), (0.7, WHITE, 0), (1, INK, 0.35)], 0.5, (centre - top) / (Y1 - top), 0.75)
    s.fill(rect(X0, top, X1 - X0, Y1 - top), g)


def plant(s, x, y):
    for a, l in ((-34, 100), (-12, 130), (12, 124), (34, 96)):
        s.flat(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
            x, y, x + a - 30, y - l * 0.5, x + a - 10, y - l, x + a, y - l, x + a + 10, y - l, x + a + 30,
            y - l * 0.5, x, y)), GREEN if a % 3 else LIME, 6)
    s.obj(path("M%d,%d L%d,%d L%d,%d L%d,%dZ" % (x - 50, y - 6, x + 50, y - 6, x + 38, y + 80, x - 38, y + 80)),
          ORANGE, (x, y), 0.9, width=6)


def theme(t):
    s = Svg(X1 - X0, Y1 - Y0, 6)
    end = s.group("translate(%d %d)" % (MX, MY))
    wall(s, t[0], t[2])
    decor(s, t[4], t[1])
    awning(s, t[1])
    counter(s, t[0])
    floor(s, t[3], t[1])
    plant(s, 74, 1620)
    plant(s, 1006, 1620)
    end()
    return s


def make():
    for i, t in enumerate(THEMES):
        save("Theme/Theme_BG_%02d" % i, theme(t))


if __name__ == "__main__":
    make()
