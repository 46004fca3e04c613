"""The fifteen chefs: a half-length figure for the board, a round-card
thumbnail for the shop, and a restaurant backdrop for each.

Each chef is told apart by outline first: hat (tall toque, headband, beret,
cap, kerchief, paper hat...), hair, face extras (moustache, beard, glasses)
and a prop held up in the right hand; colour only helps.
"""

from palette import (LIME, BLUE, BROWN, CHEEK, CREAM, GOLD, GREEN, HAIR, INK, NORI, ORANGE, PAPER,
                     PINK, PURPLE, RED, SALMON, SKIN, SKY, SLATE, TEAL, WHITE, WOOD, WOOD_DARK,
                     WOOD_LIGHT, YELLOW, dark, light, mix)
from svg import Svg, circle, ellipse, path, poly, rect, save, shrink, star_points

W, H = 320, 360
HX, HY, HR = 160, 150, 60  # head centre and radius

# name, skin, hair colour, hair style, hat, extras, jacket, accent, body width, prop
CHEFS = [
    ("classic", 0, 1, "short", "toque", (), WHITE, RED, 118, "spoon"),
    ("sushi", 1, 0, "short", "headband", (), NORI, WHITE, 112, "knife"),
    ("pastry", 0, 3, "bob", "tall_toque", ("glasses",), WHITE, PINK, 108, "whisk"),
    ("pizza", 2, 0, "side", "flat_toque", ("moustache",), WHITE, GREEN, 138, "peel"),
    ("noodle", 3, 4, "bald", "none", ("beard",), BROWN, ORANGE, 132, "ladle"),
    ("grill", 1, 5, "short", "cap", ("freckles",), ORANGE, INK, 120, "tongs"),
    ("baker", 4, 0, "bun", "kerchief", (), CREAM, RED, 150, "pin"),
    ("fishmonger", 2, 2, "side", "bucket", (), SKY, YELLOW, 124, "fish"),
    ("tea", 0, 0, "long", "none", (), GREEN, CREAM, 110, "cup"),
    ("wok", 3, 0, "spiky", "paper", (), RED, YELLOW, 122, "pan"),
    ("young", 4, 0, "afro", "none", (), YELLOW, TEAL, 114, "spatula"),
    ("french", 0, 2, "side", "beret", ("curl_moustache",), BLUE, WHITE, 120, "baguette"),
    ("dessert", 1, 5, "pigtails", "bow", (), PINK, WHITE, 110, "cone"),
    ("grandma", 0, 4, "grey_bun", "none", ("glasses",), PURPLE, CREAM, 140, "pot"),
    ("captain", 2, 0, "short", "bandana", ("eyepatch", "stubble"), SLATE, RED, 136, "cleaver"),
]

LW = 8  # outline width of the figures


def skin(i):
    return SKIN[i]


def torso(s, c):
    bw = c[8]
    jacket, accent = c[6], c[7]
    x0, x1 = HX - bw, HX + bw
    body = path("M%d,372 L%d,282 C%d,236 %d,214 %d,214 C%d,214 %d,236 %d,282 L%d,372Z" % (
        x0, x0, x0, HX - bw * 0.5, HX, HX + bw * 0.5, x1, x1, x1))
    s.obj(body, jacket, (HX, 220), 0.9, width=LW)
    # apron or buttons
    if c[0] in ("baker", "grandma", "dessert", "fishmonger"):
        s.flat(path("M%d,372 L%d,272 L%d,272 L%d,372Z" % (HX - bw * 0.6, HX - bw * 0.5, HX + bw * 0.5,
                                                           HX + bw * 0.6)), accent, LW * 0.7)
        s.flat(rect(HX - 22, 300, 44, 30, 8), light(accent, 0.4), LW * 0.5)
    else:
        for dx in (-24, 24):
            for y in (270, 302, 334):
                s.flat(circle(HX + dx, y, 6), accent if jacket == WHITE else light(jacket, 0.6), 4)
    # collar / neckerchief
    s.flat(path("M%d,206 L%d,206 L%d,246Z" % (HX - 34, HX + 34, HX)), accent, LW * 0.8)


def arms(s, c, front):
    jacket = c[6]
    bw = c[8]
    if not front:
        # left arm resting against the body
        arm = path("M%d,252 C%d,300 %d,330 %d,350" % (HX - bw + 10, HX - bw - 14, HX - bw - 4, HX - bw + 16))
        s.line(arm, 46)
        s.line(arm, 30, jacket)
        s.flat(circle(HX - bw + 18, 352, 17), skin(c[1]), LW * 0.8)
        return
    # right arm raised, hand at (266, 244): a short straight sleeve from the shoulder, since a
    # thick stroke that bends sharply throws a spike
    arm = path("M%d,274 L266,250" % (HX + bw - 18))
    s.line(arm, 46)
    s.line(arm, 30, jacket)


def hand(s, c):
    s.flat(circle(266, 244, 18), skin(c[1]), LW * 0.8)
    s.line(path("M256,236 L272,236"), 4)


def prop(s, kind):
    """Props are held at the right hand (266, 244) and point upwards."""
    if kind == "spoon":
        s.line(path("M266,262 L284,120"), 16)
        s.line(path("M266,262 L284,120"), 7, WOOD_LIGHT)
        s.obj(ellipse(286, 104, 20, 28), WOOD_LIGHT, (286, 92), 0.86, width=LW)
    elif kind == "knife":
        s.flat(rect(256, 226, 20, 44, 7), INK, LW * 0.6)
        s.obj(path("M258,228 L258,96 C278,104 290,150 276,228Z"), "#dfe6ee", (266, 120), 0.9, width=LW)
    elif kind == "whisk":
        s.line(path("M266,264 L266,200"), 18)
        s.line(path("M266,264 L266,200"), 9, SLATE)
        for dx in (-26, -10, 10, 26):
            s.line(path("M266,200 C%d,170 %d,110 266,100" % (266 + dx, 266 + dx)), 4)
    elif kind == "peel":
        s.line(path("M266,262 L266,150"), 16)
        s.line(path("M266,262 L266,150"), 7, WOOD)
        s.obj(path("M226,150 L306,150 C306,96 226,96 226,150Z"), WOOD_LIGHT, (266, 112), 0.88, width=LW)
        s.flat(ellipse(266, 126, 26, 10), RED, 4)
    elif kind == "ladle":
        s.line(path("M266,262 L272,126"), 14)
        s.line(path("M266,262 L272,126"), 6, SLATE)
        s.obj(path("M236,100 L300,100 C300,144 236,144 236,100Z"), light(SLATE, 0.4), (268, 104), 0.88, width=LW)
    elif kind == "tongs":
        for dx in (-14, 14):
            s.line(path("M266,250 L%d,112" % (266 + dx)), 14)
            s.line(path("M266,250 L%d,112" % (266 + dx)), 6, light(SLATE, 0.3))
    elif kind == "pin":
        close = s.group("rotate(-62 266 244)")
        for x in (196, 336):
            s.flat(rect(x - 12, 236, 24, 16, 8), WOOD, LW * 0.6)
        s.obj(rect(212, 224, 110, 40, 20), WOOD_LIGHT, (266, 228), 0.86, width=LW)
        close()
    elif kind == "fish":
        fish = path("M252,250 C222,210 230,140 262,104 C294,140 300,210 270,250Z")
        s.obj(fish, SKY, (262, 130), 0.9, width=LW)
        s.flat(path("M262,104 L244,80 L280,80Z"), SKY, LW * 0.8)
        s.fill(circle(256, 130, 5), INK)
    elif kind == "cup":
        s.obj(path("M238,200 L296,200 L290,236 C288,246 246,246 244,236Z"), CREAM, (266, 204), 0.9, width=LW)
        s.fill(ellipse(267, 200, 29, 6), "#9cc95a")
        s.line(ellipse(267, 200, 29, 6), LW * 0.8)
        for x in (254, 278):
            s.line(path("M%d,186 C%d,176 %d,168 %d,156" % (x, x - 6, x + 6, x)), 5, WHITE)
    elif kind == "pan":
        s.line(path("M266,262 L270,140"), 18)
        s.line(path("M266,262 L270,140"), 8, INK)
        s.obj(ellipse(268, 112, 50, 25), "#4d4a5e", (268, 102), 0.86, width=LW)
        s.flat(ellipse(268, 108, 16, 10), WHITE, 4)
        s.fill(circle(268, 108, 6), YELLOW)
    elif kind == "spatula":
        s.line(path("M266,262 L266,170"), 14)
        s.line(path("M266,262 L266,170"), 6, INK)
        s.obj(rect(238, 96, 56, 74, 10), light(SLATE, 0.4), (266, 100), 0.88, width=LW)
        for x in (254, 278):
            s.line(path("M%d,112 L%d,152" % (x, x)), 5)
    elif kind == "baguette":
        s.obj(path("M250,260 C230,200 246,110 270,92 C294,110 300,200 282,260Z"), WOOD_LIGHT, (266, 110),
              0.9, width=LW)
        for y in (130, 170, 210):
            s.line(path("M256,%d L280,%d" % (y + 10, y - 8)), 5, WOOD_DARK)
    elif kind == "cone":
        s.obj(path("M244,210 L290,210 L267,270Z"), WOOD_LIGHT, (267, 214), 0.88, width=LW)
        s.obj(circle(267, 188, 28), PINK, (262, 176), 0.86, width=LW)
        s.flat(circle(267, 156, 8), RED, LW * 0.7)
    elif kind == "pot":
        s.obj(path("M200,180 L302,180 L296,250 C294,262 208,262 206,250Z"), SLATE, (251, 186), 0.9, width=LW)
        s.flat(rect(192, 170, 118, 18, 9), light(SLATE, 0.3), LW * 0.8)
        for x in (230, 270):
            s.line(path("M%d,160 C%d,150 %d,140 %d,126" % (x, x - 6, x + 6, x)), 5, WHITE)
    elif kind == "cleaver":
        s.flat(rect(256, 216, 20, 50, 7), WOOD, LW * 0.6)
        s.obj(path("M250,220 L250,110 L312,110 L312,200 C300,214 280,220 250,220Z"), "#dfe6ee",
              (280, 116), 0.9, width=LW)
        s.fill(circle(298, 126, 6), INK)


def hair_back(s, c):
    col, style = HAIR[c[2]], c[3]
    if style == "long":
        s.flat(path("M%d,150 C%d,60 %d,60 %d,150 L%d,236 C%d,250 %d,250 %d,236Z" % (
            HX - 70, HX - 62, HX + 62, HX + 70, HX + 76, HX + 50, HX - 50, HX - 76)), col, LW)
    elif style == "bob":
        s.flat(path("M%d,170 C%d,70 %d,70 %d,170 C%d,196 %d,196 %d,170Z" % (
            HX - 72, HX - 66, HX + 66, HX + 72, HX + 60, HX - 60, HX - 72)), col, LW)
    elif style == "afro":
        for a, b, r in ((-56, 96, 40), (0, 70, 46), (56, 96, 40), (-70, 140, 34), (70, 140, 34),
                        (-30, 80, 40), (30, 80, 40)):
            s.flat(circle(HX + a, b, r), col, LW)
    elif style == "pigtails":
        for dx in (-74, 74):
            s.obj(circle(HX + dx, 170, 30), col, (HX + dx, 156), 0.86, width=LW)
    elif style in ("bun", "grey_bun"):
        s.obj(circle(HX, 82, 30), col, (HX, 66), 0.86, width=LW)
    elif style == "spiky":
        s.flat(poly([(HX - 62, 140), (HX - 56, 78), (HX - 30, 96), (HX - 10, 62), (HX + 12, 92),
                     (HX + 36, 66), (HX + 44, 100), (HX + 66, 88), (HX + 62, 140)]), col, LW)


def head(s, c):
    sk = skin(c[1])
    s.flat(ellipse(HX - HR, HY + 6, 12, 16), sk, LW)
    s.flat(ellipse(HX + HR, HY + 6, 12, 16), sk, LW)
    face = ellipse(HX, HY, HR + 2, HR - 2)
    s.obj(face, sk, (HX - 10, HY - 30), 0.92, width=LW)


def hair_front(s, c):
    col, style = HAIR[c[2]], c[3]
    top = HY - HR + 4
    if style in ("short", "spiky", "side", "bun", "grey_bun", "pigtails", "long", "bob"):
        if style == "side":
            d = "M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
                HX - 60, HY - 10, HX - 60, top - 20, HX + 60, top - 20, HX + 60, HY - 10,
                HX + 30, HY - 40, HX - 10, HY - 30, HX - 60, HY - 10)
        else:
            d = "M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
                HX - 62, HY - 4, HX - 64, top - 30, HX + 64, top - 30, HX + 62, HY - 4,
                HX + 40, HY - 30, HX + 10, HY - 34, HX, HY - 24,
                HX - 14, HY - 36, HX - 44, HY - 30, HX - 62, HY - 4)
        s.flat(path(d), col, LW)
    elif style == "afro":
        s.flat(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
            HX - 64, HY - 6, HX - 64, top - 30, HX + 64, top - 30, HX + 64, HY - 6,
            HX + 30, HY - 36, HX - 30, HY - 36, HX - 64, HY - 6)), HAIR[c[2]], LW)


def face(s, c):
    extras = c[5]
    ey = HY + 2
    for dx in (-22, 22):
        if "eyepatch" in extras and dx > 0:
            continue
        s.fill(ellipse(HX + dx, ey, 6, 8), INK)
        s.fill(circle(HX + dx + 2, ey - 3, 2.5), WHITE)
    if "eyepatch" in extras:
        s.line(path("M%d,%d L%d,%d" % (HX - 58, HY - 30, HX + 58, HY - 4)), 5)
        s.flat(ellipse(HX + 22, ey, 14, 12), INK, 4)
    for dx in (-36, 36):
        s.fill(ellipse(HX + dx, ey + 20, 10, 6), CHEEK, op=0.8)
    if "glasses" in extras:
        for dx in (-22, 22):
            s.line(circle(HX + dx, ey, 15), 5)
        s.line(path("M%d,%d L%d,%d" % (HX - 7, ey, HX + 7, ey)), 5)
    if "freckles" in extras:
        for dx, dy in ((-40, 14), (-32, 20), (32, 20), (40, 14)):
            s.fill(circle(HX + dx, ey + dy, 2.5), WOOD_DARK)
    if "stubble" in extras or "beard" in extras:
        col = HAIR[c[2]] if "beard" in extras else mix(skin(c[1]), INK, 0.25)
        s.flat(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
            HX - 56, HY + 10, HX - 60, HY + 90 if "beard" in extras else HY + 66,
            HX + 60, HY + 90 if "beard" in extras else HY + 66, HX + 56, HY + 10,
            HX + 40, HY + 30, HX + 20, HY + 24, HX, HY + 28,
            HX - 20, HY + 24, HX - 40, HY + 30, HX - 56, HY + 10)), col, LW * 0.8)
    # mouth
    s.line(path("M%d,%d C%d,%d %d,%d %d,%d" % (HX - 12, HY + 28, HX - 6, HY + 38, HX + 6, HY + 38,
                                                  HX + 12, HY + 28)), 5)
    if "moustache" in extras:
        s.flat(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
            HX, HY + 16, HX - 30, HY + 6, HX - 40, HY + 30, HX - 26, HY + 30,
            HX - 14, HY + 30, HX - 6, HY + 22, HX, HY + 22)), HAIR[c[2]], 4)
        s.flat(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
            HX, HY + 16, HX + 30, HY + 6, HX + 40, HY + 30, HX + 26, HY + 30,
            HX + 14, HY + 30, HX + 6, HY + 22, HX, HY + 22)), HAIR[c[2]], 4)
    if "curl_moustache" in extras:
        for d in (-1, 1):
            s.line(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d" % (
                HX, HY + 20, HX + d * 20, HY + 12, HX + d * 34, HY + 24, HX + d * 38, HY + 14,
                HX + d * 40, HY + 8, HX + d * 34, HY + 4, HX + d * 32, HY + 10)), 9, HAIR[c[2]])
    s.fill(ellipse(HX, HY + 14, 6, 4), mix(skin(c[1]), INK, 0.3))


def hat(s, c):
    kind, acc = c[4], c[7]
    top = HY - HR
    if kind in ("toque", "tall_toque", "flat_toque"):
        height = {"toque": 64, "tall_toque": 96, "flat_toque": 32}[kind]
        puff_y = top - height
        s.obj(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
            HX - 50, top + 14, HX - 100, puff_y + 10, HX - 30, puff_y - 40, HX, puff_y,
            HX + 30, puff_y - 40, HX + 100, puff_y + 10, HX + 50, top + 14,
            HX + 20, top + 22, HX - 20, top + 22, HX - 50, top + 14)), WHITE, (HX, puff_y + 10), 0.9, width=LW)
        s.obj(rect(HX - 56, top - 4, 112, 34, 14), WHITE, (HX, top - 2), 0.86, width=LW)
        if kind == "tall_toque":
            for dx in (-24, 0, 24):
                s.line(path("M%d,%d L%d,%d" % (HX + dx, top - 10, HX + dx * 1.3, puff_y + 10)), 4,
                       mix(WHITE, INK, 0.2))
    elif kind == "headband":
        s.flat(rect(HX - 66, top + 18, 132, 22, 10), acc, LW)
        s.flat(path("M%d,%d l30,-18 l4,26Z" % (HX + 56, top + 30)), acc, LW * 0.8)
        s.fill(circle(HX, top + 29, 7), RED)
    elif kind == "cap":
        s.obj(path("M%d,%d C%d,%d %d,%d %d,%dZ" % (HX - 62, top + 30, HX - 62, top - 36, HX + 62, top - 36,
                                                   HX + 62, top + 30)), acc, (HX, top - 10), 0.88, width=LW)
        s.flat(path("M%d,%d L%d,%d C%d,%d %d,%d %d,%dZ" % (HX - 50, top + 22, HX - 120, top + 34,
                                                          HX - 124, top + 14, HX - 96, top + 8, HX - 54, top + 8)),
               acc, LW)
        s.fill(circle(HX, top - 18, 6), YELLOW)
    elif kind == "kerchief":
        s.obj(path("M%d,%d C%d,%d %d,%d %d,%dZ" % (HX - 66, top + 36, HX - 60, top - 30, HX + 60, top - 30,
                                                   HX + 66, top + 36)), acc, (HX, top - 10), 0.88, width=LW)
        for x, y in ((HX - 30, top + 4), (HX + 8, top - 10), (HX + 36, top + 10), (HX - 4, top + 20)):
            s.fill(circle(x, y, 6), WHITE)
        s.flat(path("M%d,%d l22,-26 l14,30Z" % (HX + 56, top + 22)), acc, LW * 0.8)
    elif kind == "bucket":
        s.obj(path("M%d,%d L%d,%d L%d,%d L%d,%dZ" % (HX - 48, top + 4, HX - 40, top - 42, HX + 40, top - 42,
                                                     HX + 48, top + 4)), acc, (HX, top - 38), 0.88, width=LW)
        s.flat(ellipse(HX, top + 10, 90, 18), acc, LW)
        s.line(path("M%d,%d L%d,%d" % (HX - 46, top - 8, HX + 46, top - 8)), 6, dark(acc, 0.3))
    elif kind == "paper":
        s.obj(poly([(HX - 66, top + 24), (HX - 50, top - 40), (HX + 50, top - 40), (HX + 66, top + 24)]),
              WHITE, (HX, top - 36), 0.9, width=LW)
        s.flat(rect(HX - 70, top + 6, 140, 22, 6), acc, LW)
    elif kind == "beret":
        s.obj(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
            HX - 74, top + 16, HX - 90, top - 40, HX + 90, top - 50, HX + 70, top + 10,
            HX + 40, top + 24, HX - 40, top + 26, HX - 74, top + 16)), RED, (HX, top - 20), 0.88, width=LW)
        s.line(path("M%d,%d L%d,%d" % (HX + 4, top - 28, HX + 10, top - 46)), 8)
    elif kind == "bow":
        s.flat(path("M%d,%d L%d,%d L%d,%dZ" % (HX, top + 10, HX - 44, top - 16, HX - 40, top + 34)), RED, LW)
        s.flat(path("M%d,%d L%d,%d L%d,%dZ" % (HX, top + 10, HX + 44, top - 16, HX + 40, top + 34)), RED, LW)
        s.flat(circle(HX, top + 10, 12), light(RED, 0.3), LW)
    elif kind == "bandana":
        s.obj(path("M%d,%d C%d,%d %d,%d %d,%dZ" % (HX - 64, top + 30, HX - 60, top - 34, HX + 60, top - 34,
                                                   HX + 64, top + 30)), acc, (HX, top - 10), 0.88, width=LW)
        for x, y in ((HX - 34, top + 2), (HX + 4, top - 12), (HX + 34, top + 6)):
            s.fill(circle(x, y, 6), WHITE)
        s.flat(path("M%d,%d l34,-6 l-8,26Z" % (HX + 58, top + 26)), acc, LW * 0.8)
        s.flat(path("M%d,%d l30,22 l-28,12Z" % (HX + 58, top + 26)), acc, LW * 0.8)


def figure(c):
    s = Svg(W, H, LW)
    close = s.group("translate(10 24) scale(0.94)")
    arms(s, c, False)
    arms(s, c, True)
    hair_back(s, c)
    torso(s, c)
    head(s, c)
    hair_front(s, c)
    face(s, c)
    hat(s, c)
    # the prop sits in front of everything, held by the raised hand
    prop(s, c[9])
    hand(s, c)
    close()
    return s


def thumbnail(c, i):
    """A rounded card with the chef's head and shoulders; fits 256 x 256."""
    s = Svg(256, 256, LW)
    bg = [SKY, PINK, YELLOW, GREEN, ORANGE, TEAL, PURPLE, LIME][i % 8]
    s.fill(rect(6, 6, 244, 244, 40), dark(bg, 0.3))
    s.fill(rect(6, 6, 244, 236, 40), bg)
    s.fill(circle(128, 118, 96), light(bg, 0.35), op=0.7)
    # small enough that the tallest hat keeps clear of the card's top edge
    close = s.group("translate(128 144) scale(0.72) translate(%d %d)" % (-HX, -HY))
    # shoulders only, kept inside the card
    jacket, accent = c[6], c[7]
    hair_back(s, c)
    s.obj(path("M%d,300 C%d,236 %d,214 %d,214 C%d,214 %d,236 %d,300Z" % (
        HX - 100, HX - 96, HX - 50, HX, HX + 50, HX + 96, HX + 100)), jacket, (HX, 220), 0.9, width=LW)
    s.flat(path("M%d,206 L%d,206 L%d,246Z" % (HX - 34, HX + 34, HX)), accent, LW * 0.8)
    head(s, c)
    hair_front(s, c)
    face(s, c)
    hat(s, c)
    close()
    s.line(rect(6, 6, 244, 244, 40), 9)
    return s


def make():
    for i, c in enumerate(CHEFS):
        save("Chef/Player_%03d" % i, figure(c))
        save("Texture/Chef/Player_%03d" % i, thumbnail(c, i))


if __name__ == "__main__":
    make()
