"""Combo bursts, item pictures, the logo emblem, the splash and title
backgrounds and the window icon.

No text anywhere: the game writes the title and every number with its font.
The logo keeps a light plaque free for the title (centre 360,403; about
550 x 120 of a 720 x 520 picture).
"""

import math
import os
import shutil
import subprocess

import crates
import dishes
import icons
from palette import (BLUE, BOARD, BROWN, CREAM, GOLD, GREEN, INK, LIME, ORANGE, PAPER, PINK,
                     PURPLE, RED, SKY, SLATE, TEAL, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, YELLOW,
                     CRATE_COLOURS, dark, light, mix)
from svg import ROOT, Svg, circle, ellipse, path, poly, rect, save, star_points


def burst(s, cx, cy, r_out, r_in, n, colour, rot=-90):
    s.obj(poly(star_points(cx, cy, r_out, r_in, n, rot)), colour, (cx, cy - r_in * 0.4), 0.9, width=8)


def rays(s, cx, cy, r0, r1, n, colour, op=0.6):
    for i in range(n):
        a = math.radians(i * 360.0 / n)
        b = math.radians(i * 360.0 / n + 360.0 / n / 2.6)
        s.fill(poly([(cx + r0 * math.cos(a), cy + r0 * math.sin(a)), (cx + r1 * math.cos(a), cy + r1 * math.sin(a)),
                     (cx + r1 * math.cos(b), cy + r1 * math.sin(b)), (cx + r0 * math.cos(b), cy + r0 * math.sin(b))]),
               colour, op=op)


def sparkle(s, x, y, r, colour=WHITE):
    s.flat(poly(star_points(x, y, r, r * 0.35, 4)), colour, max(3, r * 0.18))


def heart_shape(cx, cy, k):
    return path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%sZ" % tuple(
        round(v, 1) for v in (cx, cy + 40 * k, cx - 34 * k, cy + 16 * k, cx - 46 * k, cy - 4 * k, cx - 40 * k,
                              cy - 20 * k, cx - 32 * k, cy - 42 * k, cx - 8 * k, cy - 42 * k, cx, cy - 22 * k,
                              cx + 8 * k, cy - 42 * k, cx + 32 * k, cy - 42 * k, cx + 40 * k, cy - 20 * k,
                              cx + 46 * k, cy - 4 * k, cx + 34 * k, cy + 16 * k, cx, cy + 40 * k)))


def combo(n):
    """Six combo badges, each bigger and louder than the one before."""
    s = Svg(320, 320)
    c = 160
    if n == 1:
        burst(s, c, c, 110, 70, 10, YELLOW)
        s.obj(poly(star_points(c, c + 6, 58, 26)), GOLD, (c, c - 20), 0.88, width=8)
        sparkle(s, 60, 70, 16)
    elif n == 2:
        rays(s, c, c, 60, 150, 12, light(PINK, 0.4), 0.7)
        burst(s, c, c, 110, 80, 14, PINK)
        s.obj(heart_shape(c, c + 6, 1.5), RED, (c - 20, c - 30), 0.88, width=8)
        sparkle(s, 250, 70, 18)
        sparkle(s, 70, 250, 12)
    elif n == 3:
        rays(s, c, c, 70, 156, 16, light(ORANGE, 0.3), 0.7)
        burst(s, c, c, 118, 86, 16, ORANGE)
        crown = poly([(96, 196), (90, 120), (124, 150), (160, 104), (196, 150), (230, 120), (224, 196)])
        s.obj(crown, GOLD, (160, 130), 0.9, width=8)
        for x in (124, 160, 196):
            s.flat(circle(x, 178, 8), RED, 5)
        sparkle(s, 258, 240, 16)
    elif n == 4:
        rays(s, c, c, 60, 158, 18, light(RED, 0.4), 0.75)
        burst(s, c, c, 124, 92, 18, RED)
        flame = path("M160,76 C200,120 226,150 214,196 C206,228 182,240 160,240 C138,240 114,228 106,196 "
                     "C98,166 116,140 130,124 C132,146 140,160 150,164 C144,130 148,104 160,76Z")
        s.obj(flame, ORANGE, (160, 120), 0.88, width=8)
        s.fill(path("M160,150 C180,176 188,196 178,214 C170,228 150,228 142,214 C134,198 146,176 160,150Z"),
               YELLOW)
        sparkle(s, 56, 70, 18)
        sparkle(s, 262, 252, 14)
    elif n == 5:
        rays(s, c, c, 60, 160, 20, light(PURPLE, 0.45), 0.8)
        burst(s, c, c, 128, 96, 20, PURPLE)
        bolt = poly([(176, 64), (112, 172), (154, 172), (138, 256), (210, 138), (166, 138), (190, 64)])
        s.obj(bolt, YELLOW, (170, 90), 0.9, width=8)
        for x, y, r in ((56, 66, 18), (268, 84, 14), (60, 252, 14), (262, 250, 18)):
            sparkle(s, x, y, r, light(YELLOW, 0.4))
    else:
        for i, col in enumerate((RED, ORANGE, YELLOW, GREEN, SKY, PURPLE)):
            s.fill(circle(c, c, 156 - i * 12), col)
        s.line(circle(c, c, 156), 8)
        burst(s, c, c, 96, 76, 16, GOLD)
        # the chef's toque as the biggest praise
        s.obj(path("M122,196 C84,176 96,120 130,126 C132,92 188,92 190,126 C224,120 236,176 198,196Z"),
              WHITE, (160, 120), 0.9, width=8)
        s.obj(rect(118, 186, 84, 34, 12), WHITE, (160, 188), 0.86, width=8)
        for x, y, r in ((40, 40, 20), (280, 40, 20), (40, 280, 16), (280, 280, 16)):
            sparkle(s, x, y, r, light(YELLOW, 0.3))
    return s


def skill(kind):
    s = Svg(200, 200)
    s.fill(circle(100, 100, 92), light(YELLOW, 0.55), op=0.6)
    if kind == "coin":
        for i, (x, y) in enumerate(((62, 136), (138, 136), (100, 120), (100, 80))):
            close = s.group("translate(%d %d) scale(0.62) translate(-64 -64)" % (x, y))
            icons.coin(s)
            close()
    elif kind == "bomb":
        crates.bomb(s, 92, 116, 58, 7)
    else:
        s.fill(poly(star_points(100, 100, 92, 70, 12)), light(GREEN, 0.45), op=0.8)
        crates.up_arrow(s, 100, 108, 0.95, GREEN, 7)
        sparkle(s, 160, 44, 14)
    return s


def mini_crate(s, x, y, size, level, rot=0):
    """A whole block face, with its number, placed as a picture inside another picture."""
    k = size / 256.0
    close = s.group("translate(%s %s) rotate(%s) scale(%s) translate(-128 -128)" % (x, y, rot, round(k, 4)))
    face = crates.block(level, numbered=True)
    s.defs.extend(face.defs)
    s.body.extend(face.body)
    close()


def logo():
    s = Svg(720, 520)
    rays(s, 360, 230, 90, 250, 20, light(YELLOW, 0.5), 0.55)
    # a stack of crates with one plunking down on top
    mini_crate(s, 236, 236, 130, 3, -8)
    mini_crate(s, 484, 236, 130, 8, 8)
    mini_crate(s, 360, 200, 150, 11)
    mini_crate(s, 360, 62, 100, 1, -8)
    for x in (296, 424):
        s.line(path("M%d,40 L%d,76" % (x, x)), 8, WHITE)
    sparkle(s, 120, 120, 24, light(YELLOW, 0.3))
    sparkle(s, 610, 100, 20, light(YELLOW, 0.3))
    # the plaque for the title text
    s.fill(rect(60, 320, 600, 180, 60), dark(RED, 0.3))
    s.fill(rect(60, 320, 600, 166, 60), RED)
    s.fill(rect(84, 342, 552, 122, 44), light(RED, 0.62))
    s.fill(rect(100, 328, 520, 10, 5), light(RED, 0.5), op=0.8)
    s.line(rect(60, 320, 600, 180, 60), 10)
    return s


def confetti(s, w, h, n, seed):
    # a fixed sequence keeps the picture the same on every run
    cols = [RED, YELLOW, TEAL, PINK, SKY, GREEN, ORANGE]
    x, y = seed * 97 % w, seed * 61 % h
    for i in range(n):
        x = (x + 397) % w
        y = (y + 613) % h
        c = cols[i % len(cols)]
        if i % 3 == 0:
            s.fill(circle(x, y, 10 + i % 4 * 3), c, op=0.45)
        else:
            s.fill(rect(x, y, 26, 12, 6), c, op=0.45, tr="rotate(%d %d %d)" % (i * 37 % 180, x, y))


def splash():
    s = Svg(1080, 1920)
    g = s.linear([(0, light(YELLOW, 0.6)), (1, mix(ORANGE, CREAM, 0.3))])
    s.fill(rect(0, 0, 1080, 1920), g)
    rays(s, 540, 860, 120, 1400, 24, WHITE, 0.18)
    glow = s.radial([(0, WHITE, 0.8), (1, WHITE, 0)], 0.5, 0.5, 0.5)
    s.fill(circle(540, 860, 460), glow)
    confetti(s, 1080, 1920, 40, 3)
    return s


def storefront(s):
    # the little restaurant seen from the street
    s.fill(rect(120, 760, 840, 760), mix(PAPER, WOOD_LIGHT, 0.3))
    for y in range(800, 1520, 60):
        s.fill(rect(120, y, 840, 4), dark(mix(PAPER, WOOD_LIGHT, 0.3), 0.08))
    s.line(rect(120, 760, 840, 760), 10)
    s.flat(rect(90, 700, 900, 80, 24), WOOD_DARK, 10)
    for i, x in enumerate(range(120, 960, 84)):
        c = RED if i % 2 == 0 else WHITE
        s.fill(path("M%d,780 L%d,780 L%d,860 A42,24 0 0 1 %d,860Z" % (x, x + 84, x + 84, x)), c)
    s.line(path("M120,780 L960,780"), 8)
    d = "".join("M%d,860 A42,24 0 0 1 %d,860 " % (x + 84, x) for x in range(120, 960, 84))
    s.line(path(d), 8)
    # windows and door
    for x in (180, 700):
        s.flat(rect(x, 940, 200, 260, 30), WOOD, 10)
        s.fill(rect(x + 20, 960, 160, 220, 18), light(YELLOW, 0.55))
        s.fill(rect(x + 20, 1100, 160, 80, 18), light(ORANGE, 0.5), op=0.6)
        s.line(path("M%d,960 L%d,1180 M%d,1070 L%d,1070" % (x + 100, x + 100, x + 20, x + 180)), 10, WOOD)
        s.line(rect(x + 20, 960, 160, 220, 18), 6)
        s.flat(rect(x - 14, 1200, 228, 30, 10), WOOD_DARK, 8)
    s.flat(path("M430,1520 L430,1000 C430,900 650,900 650,1000 L650,1520Z"), RED, 10)
    s.flat(path("M462,1500 L462,1010 C462,940 618,940 618,1010 L618,1500Z"), dark(RED, 0.2), 6)
    s.fill(path("M480,1120 L480,1020 C480,964 600,964 600,1020 L600,1120Z"), light(YELLOW, 0.5))
    s.line(path("M480,1120 L480,1020 C480,964 600,964 600,1020 L600,1120Z"), 6)
    s.flat(circle(596, 1280, 14), GOLD, 6)
    # the sign board over the door, left blank for the title
    s.flat(rect(300, 610, 480, 110, 30), WOOD, 10)
    s.fill(rect(326, 632, 428, 66, 18), light(WOOD_LIGHT, 0.4))
    s.line(path("M360,610 L380,560 M720,610 L700,560"), 8)


def title():
    s = Svg(1080, 1920)
    g = s.linear([(0, light(SKY, 0.25)), (0.6, light(SKY, 0.7)), (1, light(YELLOW, 0.6))])
    s.fill(rect(0, 0, 1080, 1920), g)
    for cx, cy, k in ((200, 300, 1.0), (820, 200, 0.8), (900, 520, 0.6)):
        for dx, dy, r in ((-60, 10, 50), (0, -20, 70), (70, 10, 50)):
            s.fill(circle(cx + dx * k, cy + dy * k, r * k), WHITE, op=0.9)
    s.fill(ellipse(540, 1700, 900, 320), light(GREEN, 0.15))
    s.fill(ellipse(540, 1760, 900, 300), GREEN)
    s.fill(rect(0, 1520, 1080, 400), mix(PAPER, WOOD, 0.4))
    s.fill(rect(0, 1520, 1080, 24), dark(mix(PAPER, WOOD, 0.4), 0.2))
    # The strip before the door stays clear: the round menu buttons stand there
    # on short, wide windows, and a crate there would show a label with no number.
    storefront(s)
    confetti(s, 1080, 700, 14, 7)
    return s


def window_icon():
    s = Svg(256, 256)
    s.fill(rect(4, 4, 248, 248, 54), RED)
    rays(s, 128, 136, 30, 112, 16, light(RED, 0.3), 0.7)
    close = s.group("translate(128 150) scale(0.7) rotate(-6) translate(-128 -128)")
    crates.crate_body(s, PAPER)
    dishes.draw(s, 0, 128, 138, 2.0, 9)
    close()
    s.obj(path("M92,78 C60,64 66,20 98,26 C104,0 152,0 158,26 C190,20 196,64 164,78Z"), WHITE,
          (128, 30), 0.9, width=8)
    s.obj(rect(88, 66, 80, 24, 10), WHITE, (128, 68), 0.86, width=7)
    s.line(rect(4, 4, 248, 248, 54), 8)
    return s


def make():
    for n in range(1, 7):
        save("Combo/combo_%02d" % n, combo(n))
    save("Skill/SkillCoin", skill("coin"))
    save("Skill/SkillBomb", skill("bomb"))
    save("Skill/SkillLevelup", skill("levelup"))
    save("Title/logo_emblem", logo())
    save("Title/splash_bg", splash())
    save("Title/title_bg", title())
    icon_svg = save("Title/window_icon", window_icon())
    # the desktop window wants a small bitmap; rasterise it at author time
    png = os.path.join(ROOT, "Title", "window_icon.png")
    if shutil.which("rsvg-convert"):
        subprocess.run(["rsvg-convert", "-w", "256", "-h", "256", icon_svg, "-o", png], check=True)
    else:
        print("rsvg-convert not found: window_icon.png left as it was")


if __name__ == "__main__":
    make()
