"""The game's icons, one family: 128 x 128, lit objects with the shared
outline. Each function draws into a picture at the given centre and scale so
that buttons, tutorial pages and emblems can reuse them.
"""

import math

from palette import (BLUE, BROWN, CREAM, GOLD, GREEN, INK, LIME, ORANGE, PAPER, PINK, PURPLE, RED,
                     SKY, SLATE, TEAL, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, YELLOW, dark, light, mix)
from svg import Svg, circle, ellipse, path, poly, rect, save, star_points

LW = 7


def coin(s):
    s.fill(circle(64, 68, 50), dark(GOLD, 0.3))
    s.fill(circle(64, 64, 48), GOLD)
    s.fill(circle(64, 64, 34), light(GOLD, 0.3))
    s.line(circle(64, 64, 34), 4, dark(GOLD, 0.3))
    s.flat(poly(star_points(64, 64, 20, 9)), light(GOLD, 0.05), 4)
    s.shine(42, 40, 10, 5, 0.8)
    s.line(circle(64, 66, 50), LW)


def gem(s):
    """Play-money token: a faceted gem, no currency sign."""
    outer = poly([(34, 26), (94, 26), (116, 52), (64, 112), (12, 52)])
    s.fill(outer, dark(TEAL, 0.2))
    s.fill(poly([(34, 26), (94, 26), (116, 52), (12, 52)]), light(TEAL, 0.35))
    s.fill(poly([(44, 52), (84, 52), (64, 112)]), light(TEAL, 0.15))
    s.line(path("M12,52 L116,52 M34,26 L44,52 L64,26 L84,52 L94,26 M44,52 L64,112 L84,52"), 4,
           dark(TEAL, 0.45))
    s.shine(36, 38, 8, 4, 0.9, -10)
    s.line(outer, LW)


def gear(s):
    teeth = []
    for i in range(8):
        a = i * 45
        for r, da in ((40, -15), (54, -9), (54, 9), (40, 15)):
            b = math.radians(a + da)
            teeth.append((round(64 + r * math.cos(b), 1), round(64 + r * math.sin(b), 1)))
    s.obj(poly(teeth), SLATE, (64, 40), 0.9, width=LW)
    s.flat(circle(64, 64, 16), CREAM, LW * 0.8)


def pause(s):
    for x in (36, 74):
        s.obj(rect(x, 26, 20, 76, 8), CREAM, (x + 10, 30), 0.9, width=LW)


def play(s):
    s.obj(path("M40,22 C40,16 46,14 52,18 L104,56 C110,60 110,68 104,72 L52,110 C46,114 40,112 40,106Z"),
          GREEN, (56, 40), 0.88, width=LW)


def music(s):
    s.obj(path("M46,30 L100,18 L100,36 L56,46 Z"), PURPLE, (70, 28), 0.9, width=LW)
    s.line(path("M50,38 L50,92 M96,26 L96,80"), 10)
    s.obj(ellipse(38, 94, 18, 14), PURPLE, (36, 88), 0.86, width=LW)
    s.obj(ellipse(84, 82, 18, 14), PURPLE, (82, 76), 0.86, width=LW)


def sound(s):
    s.obj(path("M18,48 L40,48 L68,24 L68,104 L40,80 L18,80 Z"), SKY, (42, 40), 0.9, width=LW)
    s.line(path("M84,44 C94,54 94,74 84,84"), LW)
    s.line(path("M98,32 C116,50 116,78 98,96"), LW)


def vibration(s):
    s.obj(rect(40, 16, 48, 96, 12), BLUE, (64, 22), 0.9, width=LW)
    s.fill(rect(48, 28, 32, 66, 4), light(SKY, 0.5))
    s.line(path("M24,44 L14,54 L24,64 L14,74 L24,84 M104,44 L114,54 L104,64 L114,74 L104,84"), 5)


def globe(s):
    s.obj(circle(64, 64, 48), SKY, (56, 40), 0.9, width=LW)
    s.fill(path("M38,36 C50,30 60,42 54,54 C48,64 34,60 30,70 C24,58 28,44 38,36Z"), GREEN)
    s.fill(path("M74,62 C86,56 100,66 94,82 C90,94 78,100 70,92 C74,84 66,72 74,62Z"), GREEN)
    s.line(ellipse(64, 64, 22, 48), 4, dark(SKY, 0.4))
    s.line(path("M16,64 L112,64"), 4, dark(SKY, 0.4))
    s.line(circle(64, 64, 48), LW)


def shop(s):
    s.obj(rect(22, 56, 84, 56, 8), CREAM, (64, 60), 0.9, width=LW)
    s.flat(rect(50, 78, 28, 34, 4), WOOD, LW * 0.8)
    for i in range(4):
        c = RED if i % 2 == 0 else WHITE
        s.flat(path("M%d,34 L%d,34 L%d,60 C%d,70 %d,70 %d,60Z" % (14 + i * 25, 39 + i * 25, 39 + i * 25, 36 + i * 25,
                                                                17 + i * 25, 14 + i * 25)), c, LW * 0.8)
    s.flat(rect(12, 22, 104, 14, 6), RED, LW * 0.8)


def book(s):
    s.obj(path("M64,30 C48,20 28,20 14,26 L14,104 C28,98 48,98 64,108Z"), RED, (40, 30), 0.9, width=LW)
    s.obj(path("M64,30 C80,20 100,20 114,26 L114,104 C100,98 80,98 64,108Z"), RED, (88, 30), 0.9, width=LW)
    s.fill(path("M64,38 C50,30 34,30 24,34 L24,94 C36,90 50,90 64,98Z"), CREAM)
    s.fill(path("M64,38 C78,30 94,30 104,34 L104,94 C92,90 78,90 64,98Z"), CREAM)
    s.line(path("M64,38 L64,98"), 4)
    for y in (50, 62, 74):
        s.line(path("M32,%d C42,%d 50,%d 56,%d M72,%d C78,%d 86,%d 96,%d" % (y, y - 3, y - 3, y, y, y - 3, y - 3, y)),
               4, mix(CREAM, INK, 0.3))


def back(s):
    s.obj(path("M58,18 L14,64 L58,110 L58,84 L110,84 L110,44 L58,44 Z"), ORANGE, (50, 40), 0.88, width=LW)


def check(s):
    s.line(path("M22,66 L52,96 L108,32"), 26)
    s.line(path("M22,66 L52,96 L108,32"), 12, GREEN)
    s.line(path("M28,64 L52,88"), 4, light(GREEN, 0.6))


def lock(s):
    s.line(path("M40,60 L40,44 C40,14 88,14 88,44 L88,60"), 22)
    s.line(path("M40,60 L40,44 C40,14 88,14 88,44 L88,60"), 9, light(SLATE, 0.3))
    s.obj(rect(24, 56, 80, 58, 12), GOLD, (64, 60), 0.9, width=LW)
    s.fill(circle(64, 80, 8), INK)
    s.fill(rect(60, 82, 8, 16, 3), INK)


def video(s):
    s.obj(rect(12, 36, 76, 60, 14), PURPLE, (50, 40), 0.9, width=LW)
    s.obj(path("M86,58 L116,40 L116,92 L86,74 Z"), PURPLE, (100, 50), 0.9, width=LW)
    s.flat(circle(38, 64, 10), WHITE, 5)
    s.fill(circle(62, 50, 6), light(PURPLE, 0.6))


def gift(s):
    s.obj(rect(20, 56, 88, 56, 8), RED, (64, 60), 0.9, width=LW)
    s.obj(rect(14, 40, 100, 24, 8), RED, (64, 42), 0.86, width=LW)
    s.flat(rect(56, 40, 16, 72, 2), GOLD, LW * 0.8)
    for d in (-1, 1):
        s.flat(path("M64,40 C%d,16 %d,22 %d,36 Z" % (64 + d * 40, 64 + d * 16, 64 + d * 6)), GOLD, LW * 0.8)


def calendar(s):
    s.obj(rect(16, 26, 96, 88, 12), CREAM, (64, 30), 0.92, width=LW)
    s.flat(path("M16,54 L16,38 C16,30 22,26 28,26 L100,26 C106,26 112,30 112,38 L112,54Z"), RED, LW)
    for x in (40, 88):
        s.flat(rect(x - 6, 14, 12, 26, 6), SLATE, LW * 0.7)
    for i in range(6):
        x, y = 36 + (i % 3) * 28, 72 + (i // 3) * 22
        s.fill(rect(x - 8, y - 7, 16, 14, 3), mix(CREAM, INK, 0.25) if i != 4 else RED)


def star(s):
    s.obj(poly(star_points(64, 68, 56, 26)), GOLD, (64, 40), 0.88, width=LW)
    s.shine(50, 50, 6, 10, 0.8, 30)


def trophy(s):
    s.line(path("M34,40 C8,40 14,76 42,74 M94,40 C120,40 114,76 86,74"), 18)
    s.line(path("M34,40 C8,40 14,76 42,74 M94,40 C120,40 114,76 86,74"), 7, GOLD)
    s.obj(path("M30,22 L98,22 L96,50 C94,76 80,86 64,86 C48,86 34,76 32,50 Z"), GOLD, (64, 28), 0.9, width=LW)
    s.flat(rect(56, 84, 16, 16, 2), dark(GOLD, 0.2), LW * 0.8)
    s.obj(rect(36, 98, 56, 18, 6), WOOD, (64, 100), 0.86, width=LW)
    s.shine(48, 40, 5, 12, 0.8, 10)


def clock(s):
    s.obj(circle(64, 66, 48), GREEN, (60, 40), 0.9, width=LW)
    s.flat(circle(64, 66, 36), CREAM, 5)
    s.line(path("M64,44 L64,66 L80,76"), LW)
    s.flat(rect(54, 8, 20, 14, 5), GREEN, 5)


def shuffle(s):
    for d in ("M14,40 L40,40 C66,40 62,88 88,88 L100,88", "M14,88 L40,88 C66,88 62,40 88,40 L100,40"):
        s.line(path(d), 22)
        s.line(path(d), 9, SKY)
    for y in (40, 88):
        s.flat(poly([(96, y - 18), (118, y), (96, y + 18)]), SKY, 6)


def plus(s):
    s.obj(circle(64, 64, 48), GREEN, (60, 40), 0.9, width=LW)
    s.line(path("M64,40 L64,88 M40,64 L88,64"), 22)
    s.line(path("M64,40 L64,88 M40,64 L88,64"), 10, WHITE)


def home(s):
    s.obj(path("M64,14 L116,60 L100,60 L100,112 L28,112 L28,60 L12,60 Z"), RED, (64, 30), 0.9, width=LW)
    s.flat(rect(52, 76, 24, 36, 4), CREAM, LW * 0.8)


def restart(s):
    s.line(path("M100,70 A38,38 0 1 1 84,34"), 22)
    s.line(path("M100,70 A38,38 0 1 1 84,34"), 9, ORANGE)
    s.flat(poly([(70, 14), (110, 28), (80, 56)]), ORANGE, 6)


def heart(s):
    s.obj(path("M64,110 C20,80 8,56 14,38 C22,16 52,14 64,38 C76,14 106,16 114,38 C120,56 108,80 64,110Z"),
          RED, (50, 30), 0.88, width=LW)
    s.shine(34, 40, 10, 6, 0.8)


def bomb(s):
    s.line(path("M84,38 C92,24 104,22 108,16"), 12)
    s.line(path("M84,38 C92,24 104,22 108,16"), 5, WOOD)
    s.flat(poly(star_points(110, 14, 13, 6, 6)), YELLOW, 4)
    s.flat(path("M70,34 L84,24 L96,38 L82,48Z"), SLATE, 6)
    s.obj(circle(56, 74, 42), "#4d4a5e", (44, 54), 0.86, width=LW)
    s.shine(40, 58, 9, 5, 0.8)


def close_x(s):
    s.obj(circle(64, 64, 52), RED, (58, 36), 0.9, width=LW)
    s.line(path("M44,44 L84,84 M84,44 L44,84"), 24)
    s.line(path("M44,44 L84,84 M84,44 L44,84"), 11, WHITE)


ICONS = {
    "icon_coin": coin, "icon_gem": gem, "icon_settings": gear, "icon_pause": pause,
    "icon_play": play, "icon_music": music, "icon_sound": sound, "icon_vibration": vibration,
    "icon_language": globe, "icon_shop": shop, "icon_book": book, "icon_back": back,
    "icon_check": check, "icon_lock": lock, "icon_video": video, "icon_gift": gift,
    "icon_calendar": calendar, "icon_star": star, "icon_trophy": trophy, "icon_clock": clock,
    "icon_shuffle": shuffle, "icon_plus": plus, "icon_home": home, "icon_restart": restart,
    "icon_heart": heart, "icon_bomb": bomb,
}


def draw(s, name, cx, cy, size):
    """Draw an icon centred at (cx, cy), size units across."""
    k = size / 128.0
    close = s.group("translate(%s %s) scale(%s) translate(-64 -64)" % (cx, cy, round(k, 4)))
    ICONS[name](s)
    close()


def slashed(fn):
    """The switched-off look of a setting icon: the icon, dimmed and struck through."""
    def draw_off(s):
        fn(s)
        s.fill(circle(64, 64, 60), CREAM, op=0.45)
        s.line(path("M22,22 L106,106"), 22)
        s.line(path("M22,22 L106,106"), 9, RED)
    return draw_off


def star_empty(s):
    s.obj(poly(star_points(64, 68, 56, 26)), mix(SLATE, CREAM, 0.45), (64, 40), 0.88, width=LW)


ICONS.update({
    "icon_music_off": slashed(music), "icon_sound_off": slashed(sound),
    "icon_vibration_off": slashed(vibration), "icon_star_empty": star_empty,
})


def make():
    for name, fn in ICONS.items():
        s = Svg(128, 128, LW)
        fn(s)
        save("UI/" + name, s)
    s = Svg(128, 128, LW)
    close_x(s)
    save("UI/btn_close", s)


if __name__ == "__main__":
    make()
