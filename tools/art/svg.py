"""A tiny SVG writer limited to what the game's rasteriser draws.

Only paths, basic shapes, linear and radial gradients, opacity and transforms
are used: no text, no <use>, no clips, masks or filters, and colours are always
written as #rrggbb. Shapes are described once and can be emitted several
times (shade, body, outline), which is how every object gets its highlight
and shade without clipping.
"""

import math
import os

from palette import INK, WHITE, dark, light


def _num(v):
    if isinstance(v, float):
        s = ("%.1f" % v).rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def _pct(fraction):
    # gradient geometry as percentages: the rasteriser reads bare numbers as
    # user units, not as fractions of the shape's box
    return _num(round(fraction * 100.0, 1)) + "%"


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), _num(v)))
    return " ".join(out)


class Shape:
    """A geometry that can be painted several times with different paint."""

    def __init__(self, tag, **geom):
        self.tag = tag
        self.geom = geom

    def el(self, fill="none", stroke=None, sw=None, tr=None, op=None):
        paint = dict(fill=fill, stroke=stroke, stroke_width=sw, opacity=op, transform=tr)
        if stroke:
            paint["stroke_linejoin"] = "round"
            paint["stroke_linecap"] = "round"
        return "<%s %s %s/>" % (self.tag, attrs(**self.geom), attrs(**paint))


def rect(x, y, w, h, r=0):
    return Shape("rect", x=x, y=y, width=w, height=h, rx=r or None, ry=r or None)


def circle(cx, cy, r):
    return Shape("circle", cx=cx, cy=cy, r=r)


def ellipse(cx, cy, rx, ry):
    return Shape("ellipse", cx=cx, cy=cy, rx=rx, ry=ry)


def path(d):
    return Shape("path", d=d)


def poly(points):
    return Shape("polygon", points=" ".join("%s,%s" % (_num(x), _num(y)) for x, y in points))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1)))
    return pts


def shrink(cx, cy, s):
    """Transform scaling by s about (cx, cy)."""
    return "translate(%s %s) scale(%s) translate(%s %s)" % (
        _num(float(cx)), _num(float(cy)), _num(float(s)), _num(float(-cx)), _num(float(-cy)))


class Svg:
    """One picture: a view box, gradient definitions and a list of elements."""

    def __init__(self, w, h, outline=8):
        self.w, self.h = w, h
        self.out = outline
        self.defs = []
        self.body = []
        self._ids = 0

    def add(self, s):
        self.body.append(s)
        return self

    def group(self, tr, items=None):
        """Start a transformed group; returns a closer to call when done."""
        self.body.append('<g transform="%s">' % tr)
        return lambda: self.body.append("</g>")

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        self._ids += 1
        gid = "g%d" % self._ids
        st = "".join('<stop offset="%s" stop-color="%s"/>' % (_num(float(o)), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, _pct(x1), _pct(y1), _pct(x2), _pct(y2), st))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        self._ids += 1
        gid = "g%d" % self._ids
        st = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                     % (_num(float(o)), c, _num(float(a))) for o, c, a in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, _pct(cx), _pct(cy), _pct(r), st))
        return "url(#%s)" % gid

    # Painting helpers -------------------------------------------------

    def fill(self, shape, colour, op=None, tr=None):
        return self.add(shape.el(fill=colour, op=op, tr=tr))

    def line(self, shape, width=None, colour=INK, op=None, tr=None):
        return self.add(shape.el(fill="none", stroke=colour, sw=width or self.out, op=op, tr=tr))

    def flat(self, shape, colour, width=None):
        """A filled shape with the outline, without lighting."""
        return self.add(shape.el(fill=colour, stroke=INK, sw=width or self.out))

    def obj(self, shape, colour, anchor, s=0.86, hl=None, width=None):
        """A lit object: shade below, body, optional highlight, outline.

        The body is the shape scaled by s about anchor (a point near the top of
        the shape), so the shade shows along its lower edge. hl is an extra
        highlight shape painted in the light colour.
        """
        self.fill(shape, dark(colour))
        self.fill(shape, colour, tr=shrink(anchor[0], anchor[1], s))
        if hl is not None:
            self.fill(hl, light(colour, 0.55), op=0.9)
        return self.line(shape, width)

    def shine(self, cx, cy, rx, ry, op=0.7, rot=-25):
        tr = "rotate(%s %s %s)" % (rot, _num(float(cx)), _num(float(cy)))
        return self.fill(ellipse(cx, cy, rx, ry), WHITE, op=op, tr=tr)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                % (self.w, self.h, self.w, self.h))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"


ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "Art"))
WRITTEN = []


def save(name, svg):
    """Write Resources/Art/<name>.svg; name may contain folders."""
    full = os.path.join(ROOT, name + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(svg.text())
    WRITTEN.append(name)
    return full
