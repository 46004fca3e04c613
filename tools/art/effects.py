"""Particle pictures for the board's effects: landing dust, merge pops,
combo bursts, coin and chest sparkles, bomb smoke.

White pieces (dot, ring, glow, confetti, streak) are meant to be tinted by
the effect that uses them; the others carry their own colours. All 128 x 128.
"""

from emblems import sparkle
from palette import CREAM, GOLD, INK, SLATE, WHITE, YELLOW, dark, light
from svg import Svg, circle, ellipse, path, poly, rect, save, star_points


def star():
    s = Svg(128, 128)
    s.obj(poly(star_points(64, 68, 56, 26)), YELLOW, (64, 40), 0.88, width=7)
    return s


def twinkle():
    s = Svg(128, 128)
    sparkle(s, 64, 64, 56)
    return s


def glow(white_core):
    s = Svg(128, 128)
    g = s.radial([(0, WHITE, 1.0), (0.35 if white_core else 0.0, WHITE, 0.8), (1, WHITE, 0)])
    s.fill(circle(64, 64, 64), g)
    return s


def ring():
    s = Svg(128, 128)
    s.line(circle(64, 64, 52), 12, WHITE)
    return s


def puff(colour):
    s = Svg(128, 128)
    parts = ((44, 76, 30), (84, 76, 30), (64, 52, 34))
    for x, y, r in parts:
        s.fill(circle(x, y, r + 3.5), INK)
    for x, y, r in parts:
        s.fill(circle(x, y, r), dark(colour, 0.12))
    for x, y, r in parts:
        s.fill(circle(x - 4, y - 5, r * 0.8), colour)
    s.fill(ellipse(54, 40, 12, 6), WHITE, op=0.8)
    return s


def confetti():
    s = Svg(128, 128)
    s.fill(rect(24, 44, 80, 40, 14), WHITE)
    return s


def streak():
    s = Svg(128, 128)
    s.fill(rect(54, 0, 20, 128, 10), WHITE, op=0.5)
    s.fill(rect(58, 20, 12, 108, 6), WHITE)
    return s


def make():
    save("FX/fx_star", star())
    save("FX/fx_sparkle", twinkle())
    save("FX/fx_dot", glow(True))
    save("FX/fx_glow", glow(False))
    save("FX/fx_ring", ring())
    save("FX/fx_dust", puff(CREAM))
    save("FX/fx_smoke", puff(light(SLATE, 0.3)))
    save("FX/fx_confetti", confetti())
    save("FX/fx_streak", streak())


if __name__ == "__main__":
    make()
