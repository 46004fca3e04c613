"""Four tutorial pictures built from the game's own shapes: move a block
sideways, drop it, merge two equal blocks, and serve the guest's goal.
Arrows and a pointing hand carry the message, so no words are needed.
Each is 800 x 600.
"""

import guests
from emblems import mini_crate, sparkle, burst
from palette import (BOARD, CELL, CREAM, GOLD, GREEN, INK, ORANGE, PAPER, RED, SKIN, WHITE, YELLOW,
                     dark, light, mix)
from svg import Svg, circle, ellipse, path, poly, rect, save

W, H = 800, 600
CELLW = 120


def panel(s):
    s.fill(rect(0, 0, W, H, 48), PAPER)
    s.line(rect(4, 4, W - 8, H - 8, 46), 8)


def mini_board(s, x, y, cols, rows):
    s.flat(rect(x - 16, y - 16, cols * CELLW + 32, rows * CELLW + 32, 30), BOARD, 8)
    for c in range(cols):
        s.fill(rect(x + c * CELLW, y, CELLW, rows * CELLW), CELL if c % 2 == 0 else mix(CELL, BOARD, 0.6))


def arrow(s, x0, y0, x1, y1, colour=ORANGE):
    """A fat arrow from (x0, y0) to (x1, y1)."""
    import math
    a = math.atan2(y1 - y0, x1 - x0)
    length = math.hypot(x1 - x0, y1 - y0)
    deg = math.degrees(a)
    close = s.group("translate(%s %s) rotate(%s)" % (x0, y0, round(deg, 1)))
    shape = poly([(0, -16), (length - 44, -16), (length - 44, -38), (length, 0), (length - 44, 38),
                  (length - 44, 16), (0, 16)])
    s.flat(shape, colour, 8)
    s.fill(rect(6, -10, length - 56, 8, 4), light(colour, 0.5))
    close()


def hand(s, x, y, rot=0):
    """A pointing hand whose fingertip is at (x, y)."""
    close = s.group("translate(%s %s) rotate(%s)" % (x, y, rot))
    sk = SKIN[0]
    s.flat(rect(-14, -6, 28, 70, 14), sk, 7)
    s.flat(path("M-40,50 C-40,34 -14,34 -14,50 L14,46 C40,40 52,60 48,84 L40,130 L-36,130 L-44,90Z"), sk, 7)
    s.fill(rect(-12, 40, 24, 20, 8), sk)
    s.line(path("M-10,-2 L10,-2"), 4, dark(sk, 0.3))
    s.flat(rect(-44, 124, 90, 36, 10), light(ORANGE, 0.2), 7)
    close()


def page_move():
    s = Svg(W, H)
    panel(s)
    mini_board(s, 220, 180, 3, 3)
    for c in range(3):
        s.fill(rect(220 + c * CELLW + 10, 190, CELLW - 20, CELLW - 20, 16), WHITE, op=0.08 if c != 1 else 0.2)
    mini_crate(s, 400, 240, 104, 2)
    arrow(s, 330, 240, 170, 240)
    arrow(s, 470, 240, 630, 240)
    mini_crate(s, 280, 480, 100, 1)
    mini_crate(s, 520, 480, 100, 3)
    # the hand holds the block beside its number
    hand(s, 434, 228, -28)
    return s


def page_drop():
    s = Svg(W, H)
    panel(s)
    mini_board(s, 220, 60, 3, 4)
    s.fill(rect(340, 60, CELLW, 480), WHITE, op=0.16)
    mini_crate(s, 400, 120, 104, 2)
    arrow(s, 400, 190, 400, 360, GREEN)
    mini_crate(s, 400, 480, 104, 4)
    mini_crate(s, 280, 480, 104, 1)
    hand(s, 560, 120, 20)
    arrow(s, 580, 220, 580, 330, ORANGE)
    return s


def page_merge():
    s = Svg(W, H)
    panel(s)
    mini_crate(s, 150, 230, 130, 1)
    mini_crate(s, 150, 380, 130, 1)
    arrow(s, 260, 305, 450, 305, GREEN)
    burst(s, 600, 305, 170, 120, 14, YELLOW)
    mini_crate(s, 600, 305, 170, 2)
    sparkle(s, 720, 130, 26)
    sparkle(s, 470, 470, 20)
    # "plus": two equal blocks become one
    s.line(path("M120,305 L180,305 M150,275 L150,335"), 18)
    s.line(path("M120,305 L180,305 M150,275 L150,335"), 8, WHITE)
    return s


def page_goal():
    s = Svg(W, H)
    panel(s)
    # the guest asks for a block; reaching it serves them
    close = s.group("translate(470 130) scale(0.9)")
    g = guests.GUESTS[0]
    guests.shoulders(s, g)
    guests.ears(s, g)
    guests.head(s, g)
    guests.features(s, g)
    close()
    s.flat(rect(120, 70, 260, 260, 40), WHITE, 8)
    s.flat(poly([(380, 190), (420, 210), (380, 230)]), WHITE, 8)
    s.fill(rect(370, 186, 16, 48), WHITE)
    mini_crate(s, 250, 200, 180, 9)
    mini_crate(s, 150, 470, 110, 8)
    mini_crate(s, 280, 470, 110, 8)
    arrow(s, 350, 470, 500, 470, GREEN)
    close = s.group("translate(590 470) scale(0.9)")
    s.flat(poly([(-50, -30), (-20, 0), (40, -60), (60, -40), (-20, 40), (-70, -10)]), GREEN, 8)
    close()
    for x, y in ((660, 380), (720, 460), (540, 560)):
        sparkle(s, x, y, 18, light(YELLOW, 0.3))
    return s


def make():
    for i, fn in enumerate((page_move, page_drop, page_merge, page_goal), start=1):
        save("Tutorial/tutorial_%02d" % i, fn())


if __name__ == "__main__":
    make()
