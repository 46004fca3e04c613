"""The fifteen dishes that sit on the crates, each with its own outline.

Every dish is drawn in a local box about 100 wide and 80 high centred on the
origin, so a crate (or a tutorial page) can place and scale it freely. The
shapes are chosen to stay apart as silhouettes: triangle, slab, ring, bowl
with sticks, bowl with steam, crescent, curl, skewer, mug, fish, box, blob,
cone, wedge and doughnut.
"""

from palette import (BROTH, EGG, GREENTEA, INK, LIME, NORI, PINK, RED, RICE, SALMON, TUNA,
                     WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, YELLOW, BLUE, GREEN, ORANGE, TEAL,
                     BROWN, CREAM, light, dark)
from svg import circle, ellipse, path, rect, poly


def onigiri(s, w):
    tri = path("M0,-38 C10,-38 46,18 42,28 C38,38 -38,38 -42,28 C-46,18 -10,-38 0,-38Z")
    s.fill(tri, dark(RICE, 0.12)).fill(tri, RICE, tr="translate(0 -4) scale(0.93)")
    s.shine(-12, -16, 6, 10, 0.9)
    s.flat(rect(-16, 8, 32, 29, 4), NORI, w * 0.7)
    s.line(tri, w)


def salmon_nigiri(s, w):
    s.obj(ellipse(0, 16, 42, 17), RICE, (0, 4), 0.88, width=w)
    slab = path("M-46,4 C-40,-22 30,-26 46,-10 C50,-4 44,6 34,8 C10,12 -30,16 -46,4Z")
    s.obj(slab, SALMON, (0, -14), 0.88, width=w)
    for x in (-22, -4, 14):
        s.line(path("M%d,-12 C%d,-4 %d,4 %d,8" % (x + 8, x + 4, x, x - 4)), w * 0.55, light(SALMON, 0.7))
    s.shine(-20, -8, 8, 4, 0.8)


def maki(s, w):
    s.obj(circle(0, 0, 36), NORI, (0, -10), 0.9, width=w)
    s.fill(circle(0, -1, 27), RICE)
    s.fill(circle(0, 2, 27), dark(RICE, 0.1), op=0.5)
    s.flat(circle(-7, 0, 10), TUNA, w * 0.6)
    s.flat(circle(10, -6, 7), GREEN, w * 0.6)
    s.flat(circle(8, 10, 6), EGG, w * 0.6)
    s.shine(-20, -18, 6, 3, 0.8)


def rice_bowl(s, w):
    s.line(path("M10,-10 L44,-38"), w * 2.0)
    s.line(path("M10,-10 L44,-38"), w * 0.9, WOOD_LIGHT)
    s.line(path("M18,-6 L48,-30"), w * 2.0)
    s.line(path("M18,-6 L48,-30"), w * 0.9, WOOD_LIGHT)
    s.obj(path("M-36,-2 C-36,-26 36,-26 36,-2Z"), RICE, (0, -18), 0.9, width=w)
    bowl = path("M-44,-4 L44,-4 C44,24 24,36 0,36 C-24,36 -44,24 -44,-4Z")
    s.obj(bowl, RED, (0, -2), 0.88, width=w)
    s.line(path("M-40,8 L40,8"), w * 0.6, light(RED, 0.6))


def ramen(s, w):
    for x in (-14, 0, 14):
        s.line(path("M%d,-18 C%d,-26 %d,-30 %d,-38" % (x, x - 6, x + 6, x)), w * 0.7, WHITE, op=0.9)
    s.flat(ellipse(0, -4, 46, 11), BROTH, w)
    s.line(path("M-30,-4 C-22,-10 -14,2 -6,-4 C2,-10 10,2 18,-4"), w * 0.6, EGG)
    s.flat(circle(24, -6, 8), WHITE, w * 0.6)
    s.fill(circle(24, -6, 4), ORANGE)
    bowl = path("M-48,-2 L48,-2 C46,24 26,38 0,38 C-26,38 -46,24 -48,-2Z")
    s.obj(bowl, BLUE, (0, 0), 0.88, width=w)
    s.line(path("M-30,14 L-18,14 L-18,22 L-6,22"), w * 0.5, WHITE)
    s.line(path("M30,14 L18,14 L18,22 L6,22"), w * 0.5, WHITE)


def dumpling(s, w):
    body = path("M-46,16 C-46,-30 46,-30 46,16 C30,28 -30,28 -46,16Z")
    s.obj(body, CREAM, (0, -12), 0.88, width=w)
    s.fill(path("M-40,16 C-24,26 24,26 40,16 C30,22 -30,22 -40,16Z"), WOOD_LIGHT)
    for x in (-24, -8, 8, 24):
        s.line(path("M%d,-20 L%d,-6" % (x, x * 0.8)), w * 0.6)
    s.shine(-22, -2, 8, 5, 0.8)


def tempura(s, w):
    # a curled fried shrimp: a bumpy batter curve ending in a red tail fan
    def at(u):
        p0, p1, p2 = (-34, 28), (-38, -34), (22, -22)
        return tuple((1 - u) ** 2 * a + 2 * (1 - u) * u * b + u * u * c for a, b, c in zip(p0, p1, p2))
    beads = [(at(i / 8.0), 15 - i * 0.6) for i in range(9)]
    for (x, y), r in beads:
        s.flat(circle(x, y, r), YELLOW, w)
    for (x, y), r in beads:
        s.fill(circle(x, y, r - w / 2), YELLOW)
    for (x, y), r in beads[1:-1:2]:
        s.fill(circle(x - 3, y - 3, 3.5), light(YELLOW, 0.6))
    s.flat(path("M18,-22 C30,-40 44,-44 50,-38 C44,-30 44,-24 52,-14 C42,-10 30,-12 18,-22Z"), TUNA, w)
    s.line(path("M26,-24 L44,-36 M26,-22 L46,-18"), w * 0.5, light(TUNA, 0.5))


def dango(s, w):
    s.line(path("M-46,30 L46,-30"), w * 2.2)
    s.line(path("M-46,30 L46,-30"), w, WOOD_LIGHT)
    for (x, y), col in zip(((-26, 17), (0, 0), (26, -17)), (GREEN, WHITE, PINK)):
        s.obj(circle(x, y, 17), col, (x - 3, y - 6), 0.86, width=w)
        s.shine(x - 6, y - 7, 4, 3, 0.9)


def tea(s, w):
    for x in (-10, 6):
        s.line(path("M%d,-24 C%d,-30 %d,-34 %d,-42" % (x, x - 6, x + 6, x)), w * 0.7, WHITE, op=0.9)
    s.line(path("M28,-6 C52,-6 52,24 26,24"), w * 2.6)
    s.line(path("M28,-6 C52,-6 52,24 26,24"), w * 1.1, TEAL)
    cup = path("M-34,-16 L34,-16 L28,28 C26,36 -26,36 -28,28Z")
    s.obj(cup, TEAL, (0, -14), 0.9, width=w)
    s.fill(ellipse(0, -16, 34, 6), GREENTEA)
    s.line(ellipse(0, -16, 34, 6), w * 0.8)
    s.line(path("M-22,8 C-14,0 -6,16 2,8 C10,0 18,16 24,8"), w * 0.6, WHITE)


def taiyaki(s, w):
    fish = path("M-30,0 C-30,-24 14,-30 30,-8 L48,-24 C46,-8 46,8 48,24 L30,8 C14,30 -30,24 -30,0Z")
    s.obj(fish, WOOD_LIGHT, (-4, -12), 0.88, width=w)
    s.fill(circle(-16, -6, 4), INK)
    for x in (-2, 10):
        s.line(path("M%d,-10 C%d,-2 %d,6 %d,12" % (x, x + 5, x + 5, x)), w * 0.55, WOOD_DARK)
    s.line(path("M-26,8 C-22,12 -16,12 -12,8"), w * 0.55)


def bento(s, w):
    box = rect(-46, -32, 92, 66, 10)
    s.obj(box, RED, (0, -28), 0.9, width=w)
    s.flat(rect(-38, -24, 44, 50, 6), RICE, w * 0.6)
    s.flat(circle(-16, 0, 6), TUNA, w * 0.5)
    s.flat(rect(12, -24, 26, 22, 5), EGG, w * 0.6)
    s.flat(rect(12, 4, 26, 22, 5), LIME, w * 0.6)


def fried_egg(s, w):
    white = path("M-40,6 C-48,-18 -20,-36 4,-30 C30,-40 50,-14 40,8 C36,30 10,34 -6,28 C-26,34 -36,24 -40,6Z")
    s.obj(white, WHITE, (0, -20), 0.9, width=w)
    s.obj(circle(0, -2, 16), EGG, (-3, -8), 0.86, width=w)
    s.shine(-5, -8, 5, 3, 0.95)


def pudding(s, w):
    s.flat(ellipse(0, 30, 46, 10), WHITE, w)
    body = path("M-24,-22 L24,-22 L36,26 C20,34 -20,34 -36,26Z")
    s.obj(body, EGG, (0, -20), 0.9, width=w)
    s.flat(path("M-24,-22 L24,-22 L28,-6 C20,0 14,-8 8,0 C2,6 -6,-8 -14,0 C-20,4 -26,-2 -28,-6Z"), BROWN, w * 0.8)
    s.flat(circle(0, -30, 8), RED, w * 0.7)
    s.shine(-14, 10, 4, 8, 0.7, 10)


def cake(s, w):
    wedge = path("M-44,0 L40,-24 L44,28 L-44,28Z")
    s.obj(wedge, CREAM, (0, -4), 0.9, width=w)
    s.fill(path("M-44,10 L42,-4 L43,4 L-44,18Z"), PINK)
    s.line(path("M-44,0 L40,-24 L44,28 L-44,28Z"), w)
    s.obj(path("M-12,-18 C-24,-28 -12,-42 0,-34 C12,-42 24,-28 12,-18 C6,-12 -6,-12 -12,-18Z"),
          RED, (0, -30), 0.86, width=w)
    s.flat(path("M-6,-36 L0,-42 L6,-36Z"), GREEN, w * 0.6)


def donut(s, w):
    s.line(circle(0, 2, 25), 30, dark(WOOD_LIGHT, 0.2))
    s.line(circle(0, -1, 24), 27, WOOD_LIGHT)
    s.line(circle(0, -2, 23), 19, PINK)
    s.line(circle(0, 0, 40), w)
    s.line(circle(0, 0, 10), w)
    for x, y, c in ((-20, -16, YELLOW), (18, -18, WHITE), (24, 8, TEAL), (-24, 10, WHITE), (0, -28, TEAL),
                    (4, 26, YELLOW)):
        s.line(path("M%d,%d l6,-3" % (x - 3, y + 1)), w * 0.7, c)
    s.shine(-20, -24, 7, 3, 0.8)


DISHES = [onigiri, salmon_nigiri, maki, rice_bowl, tempura, ramen, dumpling, dango,
          tea, taiyaki, bento, fried_egg, pudding, cake, donut]


def draw(s, index, cx, cy, scale, w):
    """Draw dish number index centred at (cx, cy), scaled, outline w in picture units."""
    close = s.group("translate(%s %s) scale(%s)" % (cx, cy, scale))
    DISHES[index % len(DISHES)](s, w / scale)
    close()
