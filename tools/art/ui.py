"""The interface family: buttons, dialog frame, ribbon, bars, toggles, toast,
board pieces and placeholders, all from the same rounded, outlined, lit
shapes as the rest of the game.

Stretchable pieces are drawn so that nine-slice scaling works: everything that
is not uniform lies inside the fixed borders, and the middle bands are plain.
Their borders (left, top, right, bottom, in picture units) are written to
Resources/Art/UI/slices.json.
"""

import json
import os

import icons
from palette import (BLUE, BOARD, CELL, CREAM, GOLD, GREEN, INK, ORANGE, PAPER, PINK, PURPLE, RED,
                     SKY, SLATE, TEAL, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, YELLOW, dark, light, mix)
from svg import ROOT, Svg, circle, ellipse, path, poly, rect, save, star_points

SLICES = {}


def sliced(name, svg, left, top, right, bottom):
    save("UI/" + name, svg)
    SLICES[name] = {"size": [svg.w, svg.h], "left": left, "top": top, "right": right, "bottom": bottom}


def pill(s, x, y, w, h, colour, shade=14, lw=8, hl=True):
    """A lit rounded body: shade band at the bottom, highlight strip on top."""
    r = min(h / 2.0, 48)
    s.fill(rect(x, y, w, h, r), dark(colour, 0.3))
    s.fill(rect(x, y, w, h - shade, r), colour)
    if hl:
        s.fill(rect(x + r * 0.7, y + 10, w - r * 1.4, min(18, h * 0.16), 9), light(colour, 0.5), op=0.85)
    s.line(rect(x, y, w, h, r), lw)


BUTTONS = {
    "btn_primary": GREEN,
    "btn_secondary": PAPER,
    "btn_negative": RED,
    "btn_video": PURPLE,
    "btn_coin": GOLD,
}


def buttons():
    for name, colour in BUTTONS.items():
        s = Svg(320, 136)
        pill(s, 4, 4, 312, 128, colour)
        left = 56
        if name in ("btn_video", "btn_coin"):
            # the cost is shown in a light slot at the left end
            s.fill(circle(68, 64, 46), dark(colour, 0.35))
            s.fill(circle(68, 62, 44), light(colour, 0.55))
            icons.draw(s, "icon_video" if name == "btn_video" else "icon_coin", 68, 62, 74)
            left = 120
        sliced(name, s, left, 52, 56, 60)
    # square item button (bomb, shuffle) and round icon button backgrounds
    s = Svg(180, 136)
    pill(s, 4, 4, 172, 128, CREAM)
    sliced("btn_item", s, 56, 52, 56, 60)
    s = Svg(136, 136)
    s.fill(circle(68, 72, 62), dark(CREAM, 0.3))
    s.fill(circle(68, 66, 60), CREAM)
    s.fill(ellipse(68, 30, 34, 10), WHITE, op=0.8)
    s.line(circle(68, 68, 62), 8)
    save("UI/btn_round", s)


def dialog():
    s = Svg(480, 480)
    s.fill(rect(6, 6, 468, 468, 64), dark(PAPER, 0.3))
    s.fill(rect(6, 6, 468, 452, 64), CREAM)
    s.fill(rect(70, 16, 340, 12, 6), WHITE, op=0.9)
    s.line(rect(30, 30, 420, 404, 44), 5, PAPER)
    s.line(rect(6, 6, 468, 468, 64), 10)
    sliced("dialog_frame", s, 96, 96, 96, 96)
    # an inner well for lists and rewards inside a dialog
    s = Svg(240, 240)
    s.fill(rect(4, 4, 232, 232, 32), dark(PAPER, 0.12))
    s.fill(rect(4, 12, 232, 224, 32), PAPER)
    s.line(rect(4, 4, 232, 232, 32), 6)
    sliced("dialog_well", s, 48, 48, 48, 48)


def ribbon():
    s = Svg(640, 150)
    for d in (-1, 1):
        x = 320 + d * 320
        tail = poly([(x - d * 6, 46), (x - d * 110, 46), (x - d * 110, 130), (x - d * 6, 130), (x - d * 40, 88)])
        s.flat(tail, dark(RED, 0.2), 8)
        s.fill(poly([(x - d * 86, 112), (x - d * 110, 130), (x - d * 110, 112)]), dark(RED, 0.5))
    s.fill(rect(86, 14, 468, 104, 16), dark(RED, 0.3))
    s.fill(rect(86, 14, 468, 92, 16), RED)
    s.fill(rect(110, 26, 420, 14, 7), light(RED, 0.5), op=0.8)
    s.line(rect(86, 14, 468, 104, 16), 8)
    sliced("ribbon", s, 150, 0, 150, 0)


def bars():
    s = Svg(400, 60)
    s.fill(rect(4, 4, 392, 52, 26), BOARD)
    s.fill(rect(12, 10, 376, 12, 6), dark(BOARD, 0.3), op=0.7)
    s.line(rect(4, 4, 392, 52, 26), 6)
    sliced("progress_frame", s, 32, 0, 32, 0)
    s = Svg(400, 60)
    s.fill(rect(8, 8, 384, 44, 22), dark(TEAL, 0.2))
    s.fill(rect(8, 8, 384, 36, 18), TEAL)
    s.fill(rect(24, 14, 352, 9, 4.5), light(TEAL, 0.55))
    sliced("progress_fill", s, 30, 0, 30, 0)


def toggles():
    for name, on in (("toggle_on", True), ("toggle_off", False)):
        s = Svg(200, 104)
        track = GREEN if on else SLATE
        s.fill(rect(4, 4, 192, 96, 48), dark(track, 0.3))
        s.fill(rect(4, 10, 192, 90, 45), track)
        s.line(rect(4, 4, 192, 96, 48), 7)
        kx = 148 if on else 52
        s.fill(circle(kx, 56, 36), dark(CREAM, 0.3))
        s.fill(circle(kx, 52, 34), CREAM)
        s.fill(ellipse(kx - 8, 36, 14, 7), WHITE, op=0.9)
        s.line(circle(kx, 54, 37), 7)
        if on:
            s.line(path("M34,54 L48,68 L72,40"), 9, WHITE)
        else:
            s.line(path("M134,40 L162,68 M162,40 L134,68"), 9, light(SLATE, 0.6))
        save("UI/" + name, s)


def overlays():
    s = Svg(64, 256)
    g = s.linear([(0, dark(BOARD, 0.3)), (1, INK)])
    s.fill(rect(0, 0, 64, 256), g, op=0.72)
    sliced("backdrop", s, 0, 0, 0, 0)
    s = Svg(560, 120)
    s.fill(rect(4, 4, 552, 112, 56), INK, op=0.88)
    s.line(rect(10, 10, 540, 100, 50), 4, light(INK, 0.35))
    sliced("toast_frame", s, 60, 0, 60, 0)
    # a dark pill for counters at the top of the screen (coins, score)
    s = Svg(300, 80)
    s.fill(rect(2, 2, 296, 76, 38), INK, op=0.55)
    sliced("hud_pill", s, 40, 0, 40, 0)
    s = Svg(64, 64)
    s.flat(circle(32, 32, 26), RED, 6)
    s.fill(ellipse(26, 20, 9, 5), WHITE, op=0.7)
    save("UI/badge", s)
    s = Svg(110, 110)
    s.fill(circle(55, 59, 50), dark(TEAL, 0.3))
    s.fill(circle(55, 55, 48), TEAL)
    s.fill(ellipse(42, 32, 14, 7), WHITE, op=0.6)
    s.line(circle(55, 56, 50), 8)
    save("UI/hud_level", s)
    # the mark on a block that carries a play-money reward: the gem on a gold disc
    s = Svg(96, 96)
    s.fill(circle(48, 51, 42), dark(GOLD, 0.3))
    s.fill(circle(48, 48, 40), GOLD)
    s.line(circle(48, 50, 42), 6)
    icons.draw(s, "icon_gem", 48, 50, 60)
    save("UI/cash_reward_mark", s)


def bubbles():
    """Speech bubbles for the chef's next block and the guest's goal."""
    for name, side in (("bubble_left", -1), ("bubble_right", 1)):
        s = Svg(260, 230)
        body = rect(30, 6, 200, 214, 36)
        tip_x = 30 if side < 0 else 230
        tail = poly([(tip_x, 130), (tip_x + side * 26, 150), (tip_x, 170)])
        s.flat(tail, WHITE, 8)
        s.fill(rect(30, 6, 200, 214, 36), dark(CREAM, 0.15))
        s.fill(rect(30, 6, 200, 206, 36), WHITE)
        s.line(body, 8)
        s.fill(tail, WHITE)
        s.line(path("M%d,130 L%d,150 L%d,170" % (tip_x, tip_x + side * 26, tip_x)), 8)
        save("UI/" + name, s)


def board():
    # The board's square column cells cover all but the outer 16 pixels of each edge, so the
    # corners are rounded only as far as keeps the cells' corners inside the wooden rim.
    s = Svg(360, 360)
    s.fill(rect(4, 4, 352, 352, 20), dark(WOOD, 0.35))
    s.fill(rect(4, 4, 352, 340, 20), WOOD_DARK)
    s.fill(rect(28, 28, 304, 304, 34), BOARD)
    s.line(rect(28, 28, 304, 304, 34), 6)
    s.line(rect(4, 4, 352, 352, 20), 8)
    sliced("board_frame", s, 72, 72, 72, 72)
    for name, colour in (("cell", CELL), ("cell_alt", mix(CELL, BOARD, 0.6))):
        s = Svg(150, 150)
        s.fill(rect(0, 0, 150, 150), colour)
        s.fill(rect(0, 0, 150, 10), dark(colour, 0.2), op=0.5)
        save("UI/" + name, s)
    s = Svg(150, 150)
    s.fill(rect(6, 6, 138, 138, 26), WHITE, op=0.1)
    for y in (44, 84):
        s.line(path("M50,%d L75,%d L100,%d" % (y, y + 22, y)), 10, WHITE, op=0.35)
    save("UI/spawn_marker", s)
    s = Svg(150, 512)
    s.fill(rect(8, 0, 134, 512, 20), WHITE, op=0.16)
    s.fill(rect(8, 0, 134, 60, 20), WHITE, op=0.12)
    sliced("drag_guide", s, 0, 60, 0, 40)


def placeholders():
    s = Svg(1080, 144)
    s.fill(rect(0, 0, 1080, 144), mix(BOARD, INK, 0.5))
    s.line(rect(12, 12, 1056, 120, 18), 4, light(BOARD, 0.25))
    icons.draw(s, "icon_video", 540, 72, 72)
    save("UI/banner_placeholder", s)
    s = Svg(600, 340)
    pill(s, 4, 4, 592, 332, PAPER, shade=16, lw=8)
    s.fill(rect(40, 40, 520, 240, 24), mix(SKY, CREAM, 0.4))
    s.fill(ellipse(170, 200, 150, 70), light(GREEN, 0.2))
    s.fill(ellipse(420, 220, 180, 60), GREEN)
    s.line(rect(40, 40, 520, 240, 24), 6)
    s.flat(circle(300, 160, 56), RED, 8)
    s.fill(poly([(284, 130), (284, 190), (332, 160)]), WHITE)
    save("UI/ad_card", s)


def make():
    buttons()
    dialog()
    ribbon()
    bars()
    toggles()
    overlays()
    bubbles()
    board()
    placeholders()
    with open(os.path.join(ROOT, "UI", "slices.json"), "w") as f:
        json.dump(SLICES, f, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    make()
