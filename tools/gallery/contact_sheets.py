#!/usr/bin/env python3
"""Contact sheets of the art families: every block crate (Crate_001 to Crate_060, ten to a
row, so row r column c is level 10r + c + 1), the chefs (each chef above its board-side
texture) and the guests (each guest's figure above its face), one PNG each.

The pictures are put side by side in one SVG and drawn by the game's own image loader
(`tallyplunk-gallery --picture`), so the sheets show what the game shows. The crates carry
the number the game writes on them, drawn by the art tools, since a picture cannot carry text;
for the others the order above tells which picture is which.

Usage: contact_sheets.py [--out DIR] [--gallery build/tallyplunk-gallery] [--cell 160]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
ElementTree.register_namespace("", SVG)
ElementTree.register_namespace("xlink", XLINK)

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(REPO, "Resources", "Art")
sys.path.insert(0, os.path.join(REPO, "tools", "art"))
import crates as crate_art  # noqa: E402
PAPER, CELL, GAP = "#f6e7c8", "#fffaf0", 12


def sheets():
    """Each sheet: a name, its columns and its pictures in reading order (None leaves a gap)."""
    crates = [f"Sprites/Sushi1/Crate_{level:03}" for level in range(1, 61)]
    chefs = [f"Chef/Player_{chef:03}" for chef in range(15)] + [f"Texture/Chef/Player_{chef:03}" for chef in range(15)]
    guests = [f"Guest/guest_{guest:03}_f" for guest in range(1, 16)] + [
        f"Guest/guest_{guest:03}_face" for guest in range(1, 16)
    ]
    return [("crates", 10, crates), ("chefs", 15, chefs), ("guests", 15, guests)]


def view_box(root):
    if root.get("viewBox"):
        x, y, width, height = (float(v) for v in re.split(r"[ ,]+", root.get("viewBox").strip()))
        return x, y, width, height
    return 0.0, 0.0, float(root.get("width", 100)), float(root.get("height", 100))


def renamed(element, prefix):
    """The element with its ids and the references to them made unique to one picture."""
    for node in element.iter():
        if node.get("id"):
            node.set("id", prefix + node.get("id"))
        for key, value in list(node.attrib.items()):
            value = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", value)
            if key in ("href", f"{{{XLINK}}}href") and value.startswith("#"):
                value = "#" + prefix + value[1:]
            node.set(key, value)
    return element


def sheet_svg(columns, pictures, cell):
    rows = (len(pictures) + columns - 1) // columns
    width, height = GAP + columns * (cell + GAP), GAP + rows * (cell + GAP)
    sheet = ElementTree.Element(f"{{{SVG}}}svg", width=str(width), height=str(height),
                                viewBox=f"0 0 {width} {height}")
    ElementTree.SubElement(sheet, f"{{{SVG}}}rect", x="0", y="0", width=str(width), height=str(height), fill=PAPER)
    for index, picture in enumerate(pictures):
        left, top = GAP + (index % columns) * (cell + GAP), GAP + (index // columns) * (cell + GAP)
        ElementTree.SubElement(sheet, f"{{{SVG}}}rect", x=str(left), y=str(top), width=str(cell),
                               height=str(cell), rx="12", fill=CELL)
        path = os.path.join(ART, picture + ".svg")
        if not os.path.isfile(path):
            print(f"contact sheets: no {picture}.svg", file=sys.stderr)
            continue
        crate = re.fullmatch(r"Sprites/Sushi1/Crate_(\d{3})", picture)
        if crate:
            # the block face with the number the game writes on it
            root = ElementTree.fromstring(crate_art.block(int(crate.group(1)), numbered=True).text())
        else:
            root = ElementTree.parse(path).getroot()
        x, y, w, h = view_box(root)
        scale = (cell - 8) / max(w, h)
        dx, dy = left + (cell - w * scale) / 2, top + (cell - h * scale) / 2
        group = ElementTree.SubElement(sheet, f"{{{SVG}}}g",
                                       transform=f"translate({dx:.2f} {dy:.2f}) scale({scale:.5f}) translate({-x} {-y})")
        for child in list(root):
            group.append(renamed(child, f"p{index}_"))
    return ElementTree.tostring(sheet, encoding="unicode")


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", default=os.path.join(REPO, "build", "contact-sheets"))
    parser.add_argument("--gallery", default=os.path.join(REPO, "build", "tallyplunk-gallery"))
    parser.add_argument("--cell", type=int, default=160)
    options = parser.parse_args(arguments)
    os.makedirs(options.out, exist_ok=True)
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for name, columns, pictures in sheets():
            svg = os.path.join(scratch, name + ".svg")
            with open(svg, "w", encoding="utf-8") as stream:
                stream.write(sheet_svg(columns, pictures, options.cell))
            png = os.path.join(options.out, name + ".png")
            if subprocess.run([options.gallery, "--picture", svg, png]).returncode != 0:
                failed = True
            else:
                print(png)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
