"""Block faces: a dish on a coloured crate for each of the 60 levels, and the
special units (coin, chest, bomb, level-up and the top level-up).

The number is what matters, so every crate keeps a calm, light label in its
lower part where the game writes the value (centre at 50 % across, 67 % down;
label box 9-91 % across, 47-88 % down). The dish sits above it. The colour
walks a 12-step cycle and the dish a 15-step cycle, so any nine consecutive
levels differ in both, and all 60 pairs are distinct. Every twelve levels the
crate gets a richer trim, so higher blocks look more precious.
"""

from palette import (CRATE_COLOURS, GOLD, INK, RED, SLATE, WHITE, WOOD, WOOD_DARK, YELLOW,
                     GREEN, PURPLE, ORANGE, dark, light, mix, tint, CREAM, NORI)
import digits
import dishes
from svg import Svg, circle, ellipse, path, poly, rect, save, star_points

SIZE = 256
LABEL = (22, 120, 212, 104, 26)  # x, y, w, h, radius of the number's label


def crate_body(s, colour):
    body = rect(6, 6, 244, 244, 44)
    s.fill(body, dark(colour, 0.3))
    s.fill(rect(6, 6, 244, 232, 44), colour)
    s.fill(rect(22, 14, 212, 22, 11), light(colour, 0.45), op=0.8)
    s.line(body, 9)


def label(s, colour):
    x, y, w, h, r = LABEL
    s.fill(rect(x, y, w, h, r), mix(tint(colour, 0.7), INK, 0.18))
    s.fill(rect(x, y + 6, w, h - 6, r), tint(colour, 0.86))
    s.line(rect(x, y, w, h, r), 6)


def trim(s, tier, colour):
    """Decoration that grows with the level's tier (0 to 4)."""
    corners = ((30, 30), (226, 30))
    if tier == 0:
        for x, y in corners:
            s.flat(circle(x, y, 7), light(colour, 0.5), 4)
    elif tier == 1:
        for x, y in corners:
            d = 1 if x < 128 else -1
            bracket = "M%d,%d h%d v10 h%d v20 h%d Z" % (x - 12 * d, y - 12, 32 * d, -22 * d, -10 * d)
            s.flat(path(bracket), light(SLATE, 0.3), 4)
    elif tier == 2:
        for x, y in corners:
            s.flat(poly(star_points(x, y, 15, 7)), GOLD, 4)
    else:
        s.line(rect(16, 16, 224, 214, 36), 5, GOLD)
        for x, y in corners:
            s.flat(poly(star_points(x, y, 16, 7)), GOLD, 4)
        if tier == 4:
            for x, y in ((64, 20), (192, 20)):
                s.flat(poly([(x, y - 10), (x + 7, y), (x, y + 10), (x - 7, y)]), WHITE, 3)


def number_of(level):
    """The number the game writes on a block of this level: 2 to 2048, then 4K to 2048K,
    M, B and T, then 4AA onwards."""
    i = level - 1
    if not 0 <= i < 11 + 40 + 26 * 26 * 10:
        raise ValueError("no number for level %d" % level)
    if i < 11:
        return str(2 ** level)
    i -= 11
    number, group = str(2 ** (i % 10 + 2)), i // 10
    if group < 4:
        return number + "KMBT"[group]
    letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    return number + letters[(group - 4) // 26] + letters[(group - 4) % 26]


def number_height(text):
    """A digit's height in pixels as the game lays the number out: a size of 0.34 of a cell,
    shrunk so that it spans at most 0.74 of a cell, with a digit 0.69 of the size high. The
    crate picture is 0.9216 of a cell across."""
    return min(0.34, 0.74 / (0.62 * len(text))) * SIZE / 0.9216 * 0.69


def number(s, level):
    text = number_of(level)
    digits.draw(s, text, 128, 172, number_height(text))


def block(level, numbered=False):
    """A block face; numbered adds its number, for a crate shown inside another picture."""
    i = level - 1
    colour = CRATE_COLOURS[i % len(CRATE_COLOURS)]
    s = Svg(SIZE, SIZE)
    crate_body(s, colour)
    trim(s, min(4, i // 12), colour)
    label(s, colour)
    # a soft plate behind the dish lifts it off any crate colour
    s.fill(ellipse(128, 68, 80, 50), light(colour, 0.5), op=0.55)
    dishes.draw(s, i % len(dishes.DISHES), 128, 66, 1.18, 6.5)
    if numbered:
        number(s, level)
    return s


def coin_face(s, cx, cy, r):
    s.fill(circle(cx, cy, r), dark(GOLD, 0.3))
    s.fill(circle(cx, cy - r * 0.07, r * 0.93), GOLD)
    s.fill(circle(cx, cy - r * 0.05, r * 0.72), light(GOLD, 0.25))
    s.line(circle(cx, cy - r * 0.05, r * 0.72), r * 0.06, dark(GOLD, 0.25))
    s.shine(cx - r * 0.45, cy - r * 0.5, r * 0.22, r * 0.12, 0.85)
    s.line(circle(cx, cy, r), max(5, r * 0.08))


def unit_coin():
    """A big coin; the game writes its "+n" in the light middle."""
    s = Svg(SIZE, SIZE)
    coin_face(s, 128, 128, 110)
    s.fill(ellipse(128, 132, 70, 50), light(GOLD, 0.55), op=0.9)
    return s


def chest(s, cx, cy, k, w):
    close = s.group("translate(%s %s) scale(%s)" % (cx, cy, k))
    w = w / k
    s.obj(rect(-80, -12, 160, 84, 14), WOOD, (0, -10), 0.9, width=w)
    lid = path("M-84,-8 L-84,-30 C-84,-72 84,-72 84,-30 L84,-8Z")
    s.obj(lid, WOOD, (0, -50), 0.9, width=w)
    for x in (-52, 52):
        s.flat(rect(x - 10, -62, 20, 134, 5), GOLD, w * 0.7)
    s.line(path("M-84,-8 L84,-8"), w)
    s.flat(rect(-16, -22, 32, 34, 8), GOLD, w * 0.8)
    s.fill(circle(0, -8, 5), INK)
    s.shine(-40, -44, 16, 6, 0.6, -10)
    close()


def unit_chest():
    s = Svg(SIZE, SIZE)
    chest(s, 128, 136, 1.25, 9)
    return s


def bomb(s, cx, cy, r, w):
    fuse = path("M%s,%s C%s,%s %s,%s %s,%s" % (cx + r * 0.5, cy - r * 0.8, cx + r * 0.7, cy - r * 1.3,
                                               cx + r * 1.1, cy - r * 1.1, cx + r * 1.0, cy - r * 1.5))
    s.line(fuse, w * 1.6)
    s.line(fuse, w * 0.6, WOOD)
    s.flat(poly(star_points(cx + r * 1.0, cy - r * 1.55, r * 0.32, r * 0.14, 6)), YELLOW, w * 0.6)
    s.fill(poly(star_points(cx + r * 1.0, cy - r * 1.55, r * 0.14, r * 0.07, 6)), ORANGE)
    cap = "M%s,%s l%s,%s l%s,%s l%s,%s Z" % (cx + r * 0.2, cy - r * 0.78, r * 0.3, -r * 0.3,
                                             r * 0.3, r * 0.3, -r * 0.3, r * 0.3)
    s.flat(path(cap), SLATE, w)
    s.obj(circle(cx, cy, r), "#4d4a5e", (cx - r * 0.3, cy - r * 0.4), 0.86, width=w)
    s.shine(cx - r * 0.4, cy - r * 0.4, r * 0.22, r * 0.12, 0.8)


def unit_bomb():
    s = Svg(SIZE, SIZE)
    bomb(s, 116, 146, 82, 9)
    return s


def up_arrow(s, cx, cy, k, colour, w):
    arrow = path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        cx, cy - 80 * k, cx + 70 * k, cy - 6 * k, cx + 30 * k, cy - 6 * k, cx + 30 * k, cy + 70 * k,
        cx - 30 * k, cy + 70 * k, cx - 30 * k, cy - 6 * k, cx - 70 * k, cy - 6 * k))
    s.obj(arrow, colour, (cx, cy - 60 * k), 0.86, width=w)
    s.shine(cx - 14 * k, cy - 40 * k, 8 * k, 16 * k, 0.7, 40)


def unit_levelup():
    s = Svg(SIZE, SIZE)
    crate_body(s, GREEN)
    s.fill(circle(128, 128, 92), light(GREEN, 0.45), op=0.6)
    up_arrow(s, 128, 132, 1.2, YELLOW, 9)
    return s


def unit_levelup_top():
    s = Svg(SIZE, SIZE)
    crate_body(s, PURPLE)
    s.fill(poly(star_points(128, 128, 118, 86, 12)), light(PURPLE, 0.5), op=0.7)
    up_arrow(s, 128, 146, 0.85, GOLD, 8)
    up_arrow(s, 128, 92, 0.7, YELLOW, 8)
    return s


def make():
    for level in range(1, 61):
        save("Sprites/Sushi1/Crate_%03d" % level, block(level))
    save("Sprites/Sushi1/Crate_Coin", unit_coin())
    save("Sprites/Sushi1/Crate_Chest", unit_chest())
    save("Sprites/Sushi1/Crate_Bomb", unit_bomb())
    save("Sprites/Sushi1/Crate_LevelUp", unit_levelup())
    save("Sprites/Sushi1/Crate_LevelUpTop", unit_levelup_top())


if __name__ == "__main__":
    make()
