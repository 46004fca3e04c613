"""The fifteen guests: animal diners told apart by their outlines (ears,
head shape, snout, bill, tufts, wool) before their colours.

"guest_NNN_face" is the head-and-shoulders picture beside the board;
"guest_NNN_f" is the whole guest standing, for larger screens.
Guest ids run from 1 to 15.
"""

from palette import (BLUE, BROWN, CHEEK, CREAM, GOLD, GREEN, INK, LIME, ORANGE, PAPER, PINK,
                     PURPLE, RED, SKY, SLATE, TEAL, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, YELLOW,
                     dark, light, mix)
from svg import Svg, circle, ellipse, path, poly, rect, save, star_points

LW = 8
CX, CY, R = 160, 160, 78

GREY = "#b9b4b0"
BLACK = "#4d4a5e"

# name, fur, ears, shirt, extras
GUESTS = [
    ("cat", ORANGE, "pointy", BLUE, ("whiskers",)),
    ("dog", WOOD_LIGHT, "floppy", RED, ("nose", "patch")),
    ("rabbit", WHITE, "tall", PINK, ("bow", "teeth")),
    ("bear", BROWN, "round", GREEN, ("muzzle", "nose")),
    ("fox", "#ee7a3a", "big_pointy", TEAL, ("fox_cheeks", "nose")),
    ("panda", WHITE, "round_black", PINK, ("panda_eyes", "nose")),
    ("penguin", BLACK, "none", RED, ("penguin_face", "beak", "scarf")),
    ("frog", GREEN, "frog_eyes", YELLOW, ("wide_smile",)),
    ("owl", WOOD, "tufts", PURPLE, ("owl_eyes", "beak")),
    ("mouse", GREY, "mouse", ORANGE, ("whiskers", "pink_nose")),
    ("pig", PINK, "folded", SKY, ("snout",)),
    ("raccoon", SLATE, "small_pointy", YELLOW, ("mask", "nose")),
    ("duck", YELLOW, "tuft", BLUE, ("bill",)),
    ("monkey", WOOD_DARK, "side", RED, ("monkey_face",)),
    ("sheep", CREAM, "wool", PURPLE, ("sheep_face",)),
]


def ears(s, g):
    fur, kind = g[1], g[2]
    inner = light(PINK, 0.3)
    if kind == "pointy":
        for d in (-1, 1):
            s.flat(poly([(CX + d * 74, CY - 20), (CX + d * 64, CY - 108), (CX + d * 10, CY - 66)]), fur, LW)
            s.fill(poly([(CX + d * 60, CY - 40), (CX + d * 60, CY - 88), (CX + d * 26, CY - 62)]), inner)
    elif kind == "big_pointy":
        for d in (-1, 1):
            s.flat(poly([(CX + d * 80, CY - 10), (CX + d * 86, CY - 130), (CX + d * 14, CY - 70)]), fur, LW)
            s.fill(poly([(CX + d * 68, CY - 36), (CX + d * 76, CY - 104), (CX + d * 34, CY - 66)]), WHITE)
    elif kind == "small_pointy":
        for d in (-1, 1):
            s.flat(poly([(CX + d * 70, CY - 40), (CX + d * 62, CY - 96), (CX + d * 24, CY - 70)]), fur, LW)
            s.fill(poly([(CX + d * 60, CY - 56), (CX + d * 58, CY - 82), (CX + d * 38, CY - 68)]), WHITE)
    elif kind == "floppy":
        for d in (-1, 1):
            s.obj(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
                CX + d * 40, CY - 70, CX + d * 110, CY - 90, CX + d * 120, CY + 10, CX + d * 96, CY + 50,
                CX + d * 80, CY + 64, CX + d * 60, CY + 20, CX + d * 40, CY - 70)),
                dark(fur, 0.35), (CX + d * 70, CY - 60), 0.9, width=LW)
    elif kind == "tall":
        for d in (-1, 1):
            x = CX + d * 36
            s.obj(ellipse(x, CY - 100, 24, 56), fur, (x, CY - 140), 0.9, width=LW)
            s.fill(ellipse(x, CY - 96, 11, 40), inner)
    elif kind in ("round", "round_black"):
        col = BLACK if kind == "round_black" else fur
        for d in (-1, 1):
            s.obj(circle(CX + d * 62, CY - 62, 30), col, (CX + d * 62, CY - 74), 0.86, width=LW)
            if kind == "round":
                s.fill(circle(CX + d * 62, CY - 60, 14), light(fur, 0.45))
    elif kind == "mouse":
        for d in (-1, 1):
            s.obj(circle(CX + d * 80, CY - 60, 52), fur, (CX + d * 80, CY - 80), 0.88, width=LW)
            s.fill(circle(CX + d * 80, CY - 56, 32), inner)
    elif kind == "folded":
        for d in (-1, 1):
            s.flat(poly([(CX + d * 30, CY - 74), (CX + d * 104, CY - 76), (CX + d * 74, CY - 20)]), fur, LW)
            s.fill(poly([(CX + d * 56, CY - 66), (CX + d * 90, CY - 70), (CX + d * 74, CY - 40)]), dark(fur, 0.2))
    elif kind == "frog_eyes":
        for d in (-1, 1):
            s.obj(circle(CX + d * 44, CY - 70, 34), GREEN, (CX + d * 44, CY - 86), 0.86, width=LW)
            s.flat(circle(CX + d * 44, CY - 72, 20), WHITE, 5)
            s.fill(circle(CX + d * 44, CY - 70, 10), INK)
            s.fill(circle(CX + d * 48, CY - 76, 4), WHITE)
    elif kind == "tufts":
        for d in (-1, 1):
            s.flat(poly([(CX + d * 74, CY - 30), (CX + d * 116, CY - 98), (CX + d * 36, CY - 64)]), fur, LW)
    elif kind == "tuft":
        s.line(path("M%d,%d C%d,%d %d,%d %d,%d" % (CX, CY - 74, CX - 6, CY - 110, CX + 24, CY - 116, CX + 20,
                                                  CY - 96)), 18)
        s.line(path("M%d,%d C%d,%d %d,%d %d,%d" % (CX, CY - 74, CX - 6, CY - 110, CX + 24, CY - 116, CX + 20,
                                                  CY - 96)), 8, fur)
    elif kind == "side":
        for d in (-1, 1):
            s.obj(circle(CX + d * 84, CY + 4, 28), fur, (CX + d * 84, CY - 6), 0.86, width=LW)
            s.fill(circle(CX + d * 84, CY + 6, 15), light(fur, 0.5))
    elif kind == "wool":
        for a, b, r in ((-64, -50, 34), (-24, -78, 36), (24, -78, 36), (64, -50, 34), (-82, 0, 30),
                        (82, 0, 30), (-62, 46, 30), (62, 46, 30), (0, 64, 34)):
            s.obj(circle(CX + a, CY + b, r), CREAM, (CX + a, CY + b - 10), 0.88, width=LW)


def head(s, g):
    fur, kind = g[1], g[2]
    if kind == "wool":
        shape = ellipse(CX, CY, R - 6, R - 10)
    elif kind == "frog_eyes":
        shape = ellipse(CX, CY + 6, R + 14, R - 14)
    elif g[0] == "penguin":
        shape = ellipse(CX, CY, R + 2, R + 6)
    else:
        shape = ellipse(CX, CY, R + 4, R - 4)
    s.obj(shape, fur, (CX - 10, CY - 40), 0.92, width=LW)


def eyes(s, g, ey=CY - 4, spread=28):
    for d in (-1, 1):
        s.fill(ellipse(CX + d * spread, ey, 7, 9), INK)
        s.fill(circle(CX + d * spread + 2, ey - 3, 3), WHITE)


def features(s, g):
    fur, ex = g[1], g[4]
    nose_y = CY + 18
    if "penguin_face" in ex:
        s.fill(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
            CX, CY - 30, CX - 30, CY - 64, CX - 70, CY - 30, CX - 62, CY + 20,
            CX - 56, CY + 66, CX + 56, CY + 66, CX + 62, CY + 20,
            CX + 70, CY - 30, CX + 30, CY - 64, CX, CY - 30)), WHITE)
    if "monkey_face" in ex:
        s.flat(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
            CX, CY - 30, CX - 30, CY - 66, CX - 70, CY - 26, CX - 58, CY + 14,
            CX - 56, CY + 66, CX + 56, CY + 66, CX + 58, CY + 14,
            CX + 70, CY - 26, CX + 30, CY - 66, CX, CY - 30)), light(WOOD_LIGHT, 0.3), LW * 0.6)
    if "sheep_face" in ex:
        s.flat(ellipse(CX, CY + 8, 50, 58), "#6f5a55", LW * 0.7)
    if "fox_cheeks" in ex:
        for d in (-1, 1):
            s.fill(path("M%d,%d C%d,%d %d,%d %d,%dZ" % (CX, CY + 70, CX + d * 60, CY + 60, CX + d * 86,
                                                        CY + 20, CX + d * 80, CY)), WHITE)
        s.line(ellipse(CX, CY, R + 4, R - 4), LW)
    if "mask" in ex:
        s.fill(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
            CX - 76, CY - 6, CX - 60, CY - 40, CX + 60, CY - 40, CX + 76, CY - 6,
            CX + 50, CY + 22, CX - 50, CY + 22, CX - 76, CY - 6)), BLACK)
    if "panda_eyes" in ex:
        for d in (-1, 1):
            s.fill(ellipse(CX + d * 30, CY, 20, 26), BLACK, tr="rotate(%d %d %d)" % (d * 30, CX + d * 30, CY))
    if "owl_eyes" in ex:
        for d in (-1, 1):
            s.flat(circle(CX + d * 32, CY - 8, 28), light(fur, 0.6), 5)
            s.fill(circle(CX + d * 32, CY - 8, 13), INK)
            s.fill(circle(CX + d * 36, CY - 13, 5), WHITE)
    elif "sheep_face" in ex:
        for d in (-1, 1):
            s.fill(circle(CX + d * 22, CY - 4, 8), WHITE)
            s.fill(circle(CX + d * 22, CY - 2, 5), INK)
    elif "panda_eyes" in ex or "mask" in ex:
        for d in (-1, 1):
            s.fill(circle(CX + d * 28, CY - 2, 8), WHITE)
            s.fill(circle(CX + d * 28, CY - 1, 5), INK)
    elif g[2] != "frog_eyes":
        eyes(s, g)
    if "patch" in ex:
        s.fill(ellipse(CX + 30, CY - 6, 20, 18), dark(fur, 0.35), op=0.8)
        eyes(s, g)
    cheek_col = CHEEK
    if g[0] not in ("penguin", "owl", "sheep"):
        for d in (-1, 1):
            s.fill(ellipse(CX + d * 48, CY + 24, 12, 7), cheek_col, op=0.8)
    if "muzzle" in ex:
        s.flat(ellipse(CX, CY + 28, 30, 22), light(fur, 0.5), LW * 0.6)
    if "snout" in ex:
        s.obj(ellipse(CX, CY + 26, 28, 20), light(PINK, 0.2), (CX, CY + 18), 0.86, width=LW * 0.8)
        for d in (-1, 1):
            s.fill(ellipse(CX + d * 9, CY + 26, 4, 7), dark(PINK, 0.45))
    if "beak" in ex:
        s.flat(poly([(CX - 14, CY + 14), (CX + 14, CY + 14), (CX, CY + 36)]), ORANGE, LW * 0.7)
    if "bill" in ex:
        s.obj(ellipse(CX, CY + 28, 38, 16), ORANGE, (CX, CY + 20), 0.86, width=LW * 0.8)
        s.line(path("M%d,%d L%d,%d" % (CX - 30, CY + 29, CX + 30, CY + 29)), 4)
    if "nose" in ex:
        s.fill(ellipse(CX, nose_y, 10, 7), INK)
    if "pink_nose" in ex:
        s.flat(circle(CX, nose_y, 8), PINK, 4)
    if "wide_smile" in ex:
        s.line(path("M%d,%d C%d,%d %d,%d %d,%d" % (CX - 46, CY + 8, CX - 20, CY + 40, CX + 20, CY + 40,
                                                  CX + 46, CY + 8)), 6)
    elif not ("beak" in ex or "bill" in ex or "snout" in ex):
        y = nose_y + 8
        s.line(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d" % (
            CX - 18, y, CX - 14, y + 12, CX, y + 12, CX, y, CX, y + 12, CX + 14, y + 12, CX + 18, y)), 5)
    if "teeth" in ex:
        s.flat(rect(CX - 8, nose_y + 18, 16, 12, 3), WHITE, 4)
    if "whiskers" in ex:
        for d in (-1, 1):
            for dy in (-6, 6):
                s.line(path("M%d,%d L%d,%d" % (CX + d * 60, CY + 22 + dy, CX + d * 96, CY + 16 + dy * 2.4)), 4)
    if "bow" in ex:
        x, y = CX + 56, CY - 70
        s.flat(poly([(x, y), (x - 30, y - 20), (x - 30, y + 20)]), RED, LW * 0.8)
        s.flat(poly([(x, y), (x + 30, y - 20), (x + 30, y + 20)]), RED, LW * 0.8)
        s.flat(circle(x, y, 9), light(RED, 0.3), LW * 0.6)


def shoulders(s, g, bottom=324):
    shirt = g[3]
    s.obj(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
        CX - 116, bottom, CX - 112, 250, CX - 60, 226, CX, 226, CX + 60, 226, CX + 112, 250, CX + 116,
        bottom)), shirt, (CX, 232), 0.9, width=LW)
    if "scarf" in g[4]:
        s.flat(rect(CX - 60, 214, 120, 28, 14), YELLOW, LW)
        s.flat(rect(CX + 20, 226, 26, 60, 10), YELLOW, LW)


def bamboo(s):
    """The panda's bamboo sprig, standing up behind its right ear."""
    stalk = path("M%d,%d L%d,%d" % (CX + 70, CY + 20, CX + 112, CY - 130))
    s.line(stalk, 26)
    s.line(stalk, 13, LIME)
    for y in (CY - 40, CY - 95):
        x = CX + 70 + (CY + 20 - y) * 42 / 150
        s.line(path("M%d,%d L%d,%d" % (x - 9, y, x + 9, y + 3)), 5)
        s.flat(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
            x, y, x + 18, y - 26, x + 46, y - 28, x + 58, y - 22, x + 46, y - 8, x + 22, y - 2, x, y)), GREEN, 5)


def face_picture(g):
    s = Svg(320, 320, LW)
    shoulders(s, g)
    if g[0] == "panda":
        bamboo(s)
    ears(s, g)
    head(s, g)
    features(s, g)
    return s


def full_picture(g):
    """Standing guest: the same head on a small body with arms and feet."""
    s = Svg(320, 440, LW)
    shirt, fur = g[3], g[1]
    close = s.group("translate(0 10)")
    for d in (-1, 1):
        s.obj(ellipse(CX + d * 36, 404, 34, 18), fur if fur != WHITE else GREY, (CX + d * 36, 398), 0.86,
              width=LW)
    body = path("M%d,400 C%d,300 %d,236 %d,236 C%d,236 %d,300 %d,400Z" % (CX - 86, CX - 84, CX - 40, CX,
                                                                          CX + 40, CX + 84, CX + 86))
    s.obj(body, shirt, (CX, 250), 0.9, width=LW)
    s.fill(ellipse(CX, 340, 44, 40), light(shirt, 0.4), op=0.8)
    for d in (-1, 1):
        arm = path("M%d,280 C%d,310 %d,330 %d,344" % (CX + d * 70, CX + d * 96, CX + d * 98, CX + d * 92))
        s.line(arm, 40)
        s.line(arm, 24, shirt)
        s.flat(circle(CX + d * 92, 346, 16), fur if fur != WHITE else CREAM, LW * 0.8)
    if g[0] == "panda":
        bamboo(s)
    ears(s, g)
    head(s, g)
    features(s, g)
    if "scarf" in g[4]:
        s.flat(rect(CX - 60, 226, 120, 28, 14), YELLOW, LW)
    close()
    return s


def make():
    for i, g in enumerate(GUESTS, start=1):
        save("Guest/guest_%03d_face" % i, face_picture(g))
        save("Guest/guest_%03d_f" % i, full_picture(g))


if __name__ == "__main__":
    make()
