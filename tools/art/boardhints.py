"""Four small hints that the board shows below the walk-through's dialog, one
per page: slide the block, drop it, merge two equal blocks, serve the goal.
They repeat each page's message in a strip that stays clear of the dialog,
drawn from the same shapes as the pages. Each is 600 x 200.
"""

from emblems import burst, mini_crate, sparkle
from palette import GREEN, YELLOW, light
from svg import Svg, poly, save
from tutorial import arrow, hand

W, H = 600, 200


def small_hand(s, x, y, rot):
    """The pages' pointing hand at three quarters, so that it stays inside the strip."""
    close = s.group("translate(%s %s) scale(0.75)" % (x, y))
    hand(s, 0, 0, rot)
    close()


def hint_move():
    s = Svg(W, H)
    arrow(s, 230, 90, 70, 90)
    arrow(s, 370, 90, 530, 90)
    mini_crate(s, 300, 90, 120, 2)
    small_hand(s, 338, 62, -28)
    return s


def hint_drop():
    s = Svg(W, H)
    mini_crate(s, 150, 100, 120, 2)
    arrow(s, 230, 100, 380, 100, GREEN)
    mini_crate(s, 450, 100, 120, 4)
    # the hand taps the block's corner and leaves its number in sight
    small_hand(s, 500, 56, -30)
    return s


def hint_merge():
    s = Svg(W, H)
    mini_crate(s, 80, 100, 110, 1)
    mini_crate(s, 200, 100, 110, 1)
    arrow(s, 270, 100, 390, 100, GREEN)
    burst(s, 490, 100, 100, 70, 12, YELLOW)
    mini_crate(s, 490, 100, 120, 2)
    sparkle(s, 570, 30, 18)
    return s


def hint_goal():
    s = Svg(W, H)
    mini_crate(s, 120, 100, 130, 6)
    arrow(s, 210, 100, 360, 100, GREEN)
    close = s.group("translate(460 100) scale(1.1)")
    s.flat(poly([(-50, -10), (-20, 20), (40, -40), (60, -20), (-20, 60), (-70, 10)]), GREEN, 8)
    close()
    for x, y in ((540, 40), (560, 150), (400, 170)):
        sparkle(s, x, y, 16, light(YELLOW, 0.3))
    return s


def make():
    for name, fn in (("move", hint_move), ("drop", hint_drop), ("merge", hint_merge), ("goal", hint_goal)):
        save("Tutorial/hint_" + name, fn())


if __name__ == "__main__":
    make()
