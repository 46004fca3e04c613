"""The one palette every picture of the game draws from.

A warm little restaurant: cream paper, honey wood, a dozen friendly crate
colours and a single dark brown outline. Each base colour comes with a light
(highlight) and a dark (shade) variant made by the same rule, so that every
object is lit the same way.
"""


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i : i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c))) for c in rgb)


def mix(a, b, t):
    """Blend colour a towards colour b by t (0 = a, 1 = b)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


# The single outline colour of everything, and the darkest ink for numbers.
INK = "#4a2d2a"
WHITE = "#ffffff"
CREAM = "#fff5e3"
PAPER = "#f6e3c4"

WOOD = "#c98b52"
WOOD_DARK = "#9c6637"
WOOD_LIGHT = "#e2ad74"
BOARD = "#4f3531"
CELL = "#5e413b"

RED = "#ea5a4f"
ORANGE = "#f39a3d"
YELLOW = "#f8cb4a"
LIME = "#a8d34e"
GREEN = "#5fbb66"
TEAL = "#3fb9aa"
SKY = "#5bbbe8"
BLUE = "#4c80d6"
PURPLE = "#9a6fd8"
PINK = "#ef82b1"
BROWN = "#a8744c"
SLATE = "#8a94a6"
GOLD = "#f4b82e"

SKIN = ["#ffd9b8", "#f2bd91", "#d89a6a", "#a86f47", "#7a4c32"]
HAIR = ["#3b2722", "#6b3f28", "#b8753b", "#e8c26a", "#9aa0a8", "#d9633a"]
CHEEK = "#f59b8f"

# Foods reuse these rather than inventing colours.
RICE = "#fffaf0"
NORI = "#33413b"
SALMON = "#f7875f"
TUNA = "#e0485a"
EGG = "#fbd44f"
BROTH = "#e9b064"
GREENTEA = "#9cc95a"


def light(c, t=0.38):
    """Highlight variant of a base colour."""
    return mix(c, WHITE, t)


def dark(c, t=0.24):
    """Shade variant of a base colour."""
    return mix(c, INK, t)


def tint(c, t=0.82):
    """A calm, very light version of a colour, for areas under text."""
    return mix(c, CREAM, t)


# The crate colours in the order the levels walk through them. Neighbours are
# far apart on the colour wheel and in lightness, so that any run of nine
# levels shows nine clearly different colours.
CRATE_COLOURS = [
    PAPER, ORANGE, TEAL, RED, SKY, YELLOW,
    PURPLE, GREEN, PINK, BLUE, LIME, BROWN,
]

# Named colours, written into the art manifest for the game's own drawing
# (texts, tints) to match the pictures.
NAMED = {
    "ink": INK, "white": WHITE, "cream": CREAM, "paper": PAPER,
    "wood": WOOD, "wood_dark": WOOD_DARK, "wood_light": WOOD_LIGHT,
    "board": BOARD, "cell": CELL, "red": RED, "orange": ORANGE,
    "yellow": YELLOW, "lime": LIME, "green": GREEN, "teal": TEAL,
    "sky": SKY, "blue": BLUE, "purple": PURPLE, "pink": PINK,
    "brown": BROWN, "slate": SLATE, "gold": GOLD,
}
