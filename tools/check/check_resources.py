#!/usr/bin/env python3
"""Static checks of the game's resources, run by ./check.

  assets   every sprite, texture, sound, clip, font and template that scenes, templates,
           tables and the game's code name exists under the name used
  texts    the dictionary has every language filled for every key, the same {n} arguments
           in every language, every key that data and code use, and no template shows a
           literal word in it
  glyphs   every character of a language's texts is drawn by that language's fonts or the
           fallback fonts (the font files' character sets come from fc-query)
  size     the resource folder stays under its budget

Usage: check_resources.py [--root REPO] [assets|texts|glyphs|size ...]; all checks when none
is named. Prints one line per fault and exits 1 when there is any.
"""

import argparse
import csv
import io
import json
import os
import re
import subprocess
import sys

LANGUAGES = ["en", "de", "es", "fr", "pt", "ja", "ko", "zh-cn"]
RESOURCE_BUDGET = 15 * 1024 * 1024
DEFAULT_UI_ATLAS = "Art/UI"
# The fonts that supply what a label's own font lacks, in the font library's order.
FALLBACK_FONTS = ["DroidSansFallback", "NanumSquareRound"]
# Families whose members the code names by number; each must be complete.
FAMILIES = [
    ("Art/Sprites/Sushi1/Crate_{:03}", range(1, 61)),
    ("Art/Chef/Player_{:03}", range(0, 15)),
    ("Art/Texture/Chef/Player_{:03}", range(0, 15)),
    ("Art/Guest/guest_{:03}_face", range(1, 16)),
    ("Art/Guest/guest_{:03}_f", range(1, 16)),
    ("Theme/Theme_BG_{:02}", range(0, 15)),
]
PATH_FOLDERS = ("UI", "Game", "VFX_Effect", "Scenes", "Clips", "Theme", "Fonts", "Settings")
ART_FOLDERS = ("Sprites", "Texture", "Chef", "Guest", "Combo", "FX", "Skill", "Title", "Tutorial")


class Resources:
    """The resource folder of a checkout and what lies in it."""

    def __init__(self, repo):
        self.repo = repo
        self.root = os.path.join(repo, "Resources")

    def has(self, path, *extensions):
        return any(os.path.isfile(os.path.join(self.root, path + ext)) for ext in extensions or ("",))

    def has_json(self, path):
        return self.has(path, ".json")

    def has_picture(self, path):
        return self.has(path, ".svg", ".png")

    def has_sprite_anywhere(self, name):
        art = os.path.join(self.root, "Art")
        return any(self.has_picture(os.path.relpath(os.path.join(folder, name), self.root))
                   for folder, _, _ in os.walk(art))

    def json_files(self):
        for folder, _, files in sorted(os.walk(self.root)):
            for name in sorted(files):
                if name.endswith(".json"):
                    full = os.path.join(folder, name)
                    yield os.path.relpath(full, self.root), full

    def load(self, relative):
        with open(os.path.join(self.root, relative), encoding="utf-8") as stream:
            return json.load(stream)

    def dictionary_rows(self):
        with open(os.path.join(self.root, "Localization.csv"), encoding="utf-8-sig", newline="") as stream:
            return list(csv.reader(io.StringIO(stream.read())))

    def source_files(self):
        for top in ("game", "framework", "app"):
            for folder, _, files in sorted(os.walk(os.path.join(self.repo, top))):
                for name in sorted(files):
                    if name.endswith((".cpp", ".h")):
                        yield os.path.join(folder, name)


def walk(node, visit, parent=None):
    """Calls visit(dictionary, parent dictionary) for every object in a JSON tree."""
    if isinstance(node, dict):
        visit(node, parent)
        for value in node.values():
            walk(value, visit, node)
    elif isinstance(node, list):
        for value in node:
            walk(value, visit, parent)


def literals_outside_comments(text):
    """The string literals of C++ source text, leaving out those inside comments."""
    found = []
    at, size = 0, len(text)
    while at < size:
        if text.startswith("//", at):
            at = text.find("\n", at)
            at = size if at < 0 else at
        elif text.startswith("/*", at):
            at = text.find("*/", at)
            at = size if at < 0 else at + 2
        elif text[at] == "'":
            end = at + 1
            while end < size and text[end] != "'":
                end += 2 if text[end] == "\\" else 1
            at = end + 1
        elif text[at] == '"':
            if at > 0 and text[at - 1] == "R":
                close = text.find(")" + text[at + 1 : text.find("(", at)] + '"', at)
                found.append(text[text.find("(", at) + 1 : close])
                at = close + 1
                continue
            end = at + 1
            while end < size and text[end] not in '"\n':
                end += 2 if text[end] == "\\" else 1
            found.append(text[at + 1 : end])
            at = end + 1
        else:
            at += 1
    return found


def code_literals(resources):
    """Every string literal of the game's sources outside comments, with its file."""
    for path in resources.source_files():
        with open(path, encoding="utf-8") as stream:
            text = stream.read()
        for literal in literals_outside_comments(text):
            yield os.path.relpath(path, resources.repo), literal


# ---------------------------------------------------------------- fonts


def known_fonts(resources):
    """Font names the font library resolves, with their files, read from its own table."""
    source = os.path.join(resources.repo, "platform", "render", "text", "FontLibrary.cpp")
    fonts = {}
    with open(source, encoding="utf-8") as stream:
        for name, path in re.findall(r'\{"([^"]+)",\s*"(/[^"]+\.tt[fc])"', stream.read()):
            if name not in fonts and os.path.isfile(path):
                fonts[name] = path
            fonts.setdefault(name, path)
    local = os.path.join(resources.root, "fonts")
    if os.path.isdir(local):
        for name in os.listdir(local):
            if name.endswith(".ttf"):
                fonts[name[:-4]] = os.path.join(local, name)
    return fonts


def font_reference_name(resources, path):
    """The font name a font reference file ("Fonts/Normal") stands for."""
    return resources.load(path + ".json").get("fontName", "Quicksand-Bold")


# ---------------------------------------------------------------- assets


def check_assets(resources):
    faults = []
    fonts = known_fonts(resources)
    audio = resources.load("Settings/AudioItems.json")
    sound_ids = {item["id"] for item in audio.get("items", [])}

    def need(exists, where, what):
        if not exists:
            faults.append(f"{where}: {what}")

    for relative, _ in resources.json_files():
        try:
            document = resources.load(relative)
        except (json.JSONDecodeError, UnicodeDecodeError) as error:
            faults.append(f"{relative}: does not parse: {error}")
            continue
        if relative == os.path.join("Art", "manifest.json"):
            for asset in document.get("assets", []):
                need(resources.has_picture("Art/" + asset), relative, f"no picture Art/{asset}")
            for bitmap in document.get("bitmaps", []):
                need(resources.has("Art/" + bitmap), relative, f"no picture Art/{bitmap}")
            continue
        if relative.startswith("Art" + os.sep):
            continue

        def visit(node, _parent, relative=relative):
            if "spriteName" in node and isinstance(node["spriteName"], str) and node["spriteName"]:
                atlas = node.get("atlas") or DEFAULT_UI_ATLAS
                path = f"{atlas}/{node['spriteName']}"
                need(resources.has_picture(path), relative, f"no sprite {path}")
            value = node.get("sprite")
            if isinstance(value, str) and value:
                need(resources.has_picture(value), relative, f"no picture {value}")
            value = node.get("texturePath")
            if isinstance(value, str) and value:
                need(resources.has(value, ".png"), relative, f"no texture {value}.png")
            clips = [node["clip"]] if isinstance(node.get("clip"), str) and node["clip"] else []
            clips += [c for c in node.get("clips", []) if isinstance(c, str)]
            for clip in clips:
                need(resources.has_json(clip), relative, f"no clip {clip}")
            value = node.get("template")
            if isinstance(value, str):
                need(resources.has_json(value), relative, f"no template {value}")
            for key in ("font", "fontHeader", "fontNormal", "fontNumber"):
                value = node.get(key)
                if isinstance(value, str) and value:
                    if "/" in value:
                        need(resources.has_json(value), relative, f"no font reference {value}")
                    else:
                        need(value in fonts, relative, f"unknown font {value}")
            for key in ("trueTypeFont", "fontName"):
                value = node.get(key)
                if isinstance(value, str) and value:
                    need(value in fonts, relative, f"unknown font {value}")
            if node.get("type") == "PanelBackdropTemplates" or "key" in node and "value" in node:
                value = node.get("value")
                if isinstance(value, str) and value.startswith("UI/"):
                    need(resources.has_json(value), relative, f"no backdrop template {value}")
            if isinstance(node.get("file"), str) and "category" in node:
                need(resources.has(node["file"]), relative, f"no sound file {node['file']}")
            if isinstance(node.get("sceneName"), str):
                need(resources.has_json("Scenes/" + node["sceneName"]), relative, f"no scene {node['sceneName']}")
            for key, value in node.items():
                if isinstance(value, str) and key.endswith("Atlas") and value.startswith("Art/"):
                    need(os.path.isdir(os.path.join(resources.root, value)), relative, f"no atlas folder {value}")
                if key not in ("name", "id") and isinstance(value, str) and re.fullmatch(r"(SFX|BGM)_\w+", value):
                    need(value in sound_ids, relative, f"no sound {value}")
                # A template's "set" overrides name their field after the component type; the
                # atlas is the overridden entity's, so any atlas folder may hold the sprite.
                if key.endswith(".spriteName") and isinstance(value, str) and value:
                    atlas = node.get(key[: -len("spriteName")] + "atlas")
                    if atlas:
                        need(resources.has_picture(f"{atlas}/{value}"), relative, f"no sprite {atlas}/{value}")
                    else:
                        need(resources.has_sprite_anywhere(value), relative, f"no sprite {value} in any atlas")

        walk(document, visit)

    for where, text in code_literals(resources):
        if "{" in text or text.endswith("/"):
            continue
        if re.fullmatch(r"(SFX|BGM)_\w+", text):
            need(text in sound_ids, where, f"no sound {text}")
        head = text.split("/", 1)[0]
        if "/" in text and re.fullmatch(r"[\w/]+", text):
            if head in PATH_FOLDERS:
                need(resources.has_json(text), where, f"no resource {text}")
            elif head in ART_FOLDERS:
                need(resources.has_picture("Art/" + text), where, f"no picture Art/{text}")
        if re.fullmatch(r"LAni_\w+", text):
            need(resources.has_json("Clips/" + text), where, f"no clip {text}")

    for pattern, numbers in FAMILIES:
        for number in numbers:
            path = pattern.format(number)
            need(resources.has_picture(path) or resources.has_json(path), "family", f"no {path}")
    return faults


# ---------------------------------------------------------------- texts

ARGUMENT = re.compile(r"\{(\d+)(?::[^}]*)?\}")
KEY_IN_CODE = re.compile(r"@[A-Z][A-Z0-9_]*")


# Texts that are the game's own and read the same in every language, as their labels hold
# them before the code fills in the number ("DAY {0}", "+{0}").
SYSTEM_TEXTS = [r"DAY \d+", r"\+\d+"]


def localized_beside(entity):
    """Whether a component beside the label puts a dictionary text on it when it wakes."""
    components = entity.get("components", []) if isinstance(entity, dict) else []
    for component in components:
        if not isinstance(component, dict):
            continue
        if component.get("type") == "UILocalize2":
            return True
        if any(isinstance(component.get(f), str) and component[f].startswith("@") for f in ("key", "format")):
            return True
    return False


def dictionary(resources):
    rows = resources.dictionary_rows()
    return rows[0] if rows else [], rows[1:]


def check_texts(resources):
    faults = []
    header, rows = dictionary(resources)
    if header != ["KEY"] + LANGUAGES:
        faults.append(f"Localization.csv: header is {','.join(header)}, not KEY,{','.join(LANGUAGES)}")
    keys = {}
    for number, row in enumerate(rows, start=2):
        if not row or not any(cell.strip() for cell in row):
            continue
        where = f"Localization.csv:{number}"
        key = row[0]
        if not key.startswith("@"):
            faults.append(f"{where}: key {key!r} does not start with @")
        if key in keys:
            faults.append(f"{where}: key {key} again (first on line {keys[key]})")
        keys.setdefault(key, number)
        if len(row) != len(header):
            faults.append(f"{where}: {key} has {len(row) - 1} languages, not {len(header) - 1}")
        cells = dict(zip(header[1:], row[1:]))
        arguments = sorted(set(ARGUMENT.findall(cells.get("en", ""))))
        for language in LANGUAGES:
            text = cells.get(language, "")
            if not text.strip():
                faults.append(f"{where}: {key} has no {language} text")
            elif sorted(set(ARGUMENT.findall(text))) != arguments:
                faults.append(f"{where}: {key} in {language} takes arguments {text!r} unlike en")

    def need_key(key, where):
        if key not in keys:
            faults.append(f"{where}: key {key} is not in the dictionary")

    for relative, _ in resources.json_files():
        if relative.startswith("Art" + os.sep):
            continue
        try:
            document = resources.load(relative)
        except (json.JSONDecodeError, UnicodeDecodeError):
            continue

        def visit(node, parent, relative=relative):
            kind = node.get("type")
            if kind in ("UILabel", "TextMesh") and isinstance(node.get("text"), str):
                text = node["text"]
                if text.startswith("@"):
                    for part in re.split(r"\|\|\||\|", text):
                        if part.startswith("@"):
                            need_key(part, relative)
                elif (
                    re.search(r"[^\W\d_]{2}", text)
                    and not localized_beside(parent)
                    and not any(re.fullmatch(own, text) for own in SYSTEM_TEXTS)
                ):
                    faults.append(f"{relative}: label text {text!r} is not a dictionary key")
            # Any component that names a key ("key", "format") uses the dictionary.
            if kind:
                for field in ("key", "format"):
                    value = node.get(field)
                    if isinstance(value, str) and KEY_IN_CODE.fullmatch(value.split("|")[0]):
                        need_key(value.split("|")[0], relative)
            if kind == "UILocalize2" and isinstance(node.get("key"), str) and node["key"]:
                if not node["key"].startswith("@"):
                    need_key("@" + node["key"], relative)
            for field, value in node.items():
                if field.endswith(".text") and isinstance(value, str) and value.startswith("@"):
                    need_key(value.split("|")[0], relative)

        walk(document, visit)

    for where, text in code_literals(resources):
        for part in re.split(r"\|\|\||\|", text):
            # A key ending in "_" is the start of keys the code completes ("@ITEM_" + name).
            if KEY_IN_CODE.fullmatch(part) and not part.endswith("_"):
                need_key(part, where)
    return faults


# ---------------------------------------------------------------- glyphs


def charset(path, cache={}):
    """The code points a font file maps, as fc-query reports its character set."""
    if path not in cache:
        output = subprocess.run(
            ["fc-query", "--format", "%{charset}\n", path], check=True, capture_output=True, text=True
        ).stdout
        points = set()
        for item in output.split():
            low, _, high = item.partition("-")
            points.update(range(int(low, 16), int(high or low, 16) + 1))
        cache[path] = points
    return cache[path]


def language_fonts(resources):
    """For each language, the font names its labels are drawn with before any fallback."""
    settings = resources.load("LanguageSettings.json")
    fonts = {}
    for row in settings.get("settings", []):
        names = []
        for key in ("fontHeader", "fontNormal", "fontNumber"):
            if row.get(key):
                names.append(font_reference_name(resources, row[key]))
        fonts[row["language"]] = names
    return fonts


def check_glyphs(resources):
    faults = []
    files = known_fonts(resources)
    header, rows = dictionary(resources)
    per_language = language_fonts(resources)
    for language in LANGUAGES:
        names = per_language.get(language, [])
        if not names:
            faults.append(f"LanguageSettings.json: no fonts for {language}")
            continue
        covered = set()
        for name in names + FALLBACK_FONTS:
            path = files.get(name)
            if path is None or not os.path.isfile(path):
                faults.append(f"font {name} of {language} has no file (looked for {path})")
                continue
            covered |= charset(path)
        if language not in header:
            continue
        column = header.index(language)
        missing = {}
        for row in rows:
            if len(row) <= column:
                continue
            for character in row[column]:
                point = ord(character)
                if point < 0x20 or character.isspace() or point in covered:
                    continue
                missing.setdefault(character, row[0])
        for character, key in sorted(missing.items()):
            faults.append(f"{language}: no font draws {character!r} (U+{ord(character):04X}, first in {key})")
    return faults


# ---------------------------------------------------------------- size


def check_size(resources):
    total = 0
    for folder, _, files in os.walk(resources.root):
        for name in files:
            total += os.path.getsize(os.path.join(folder, name))
    if total > RESOURCE_BUDGET:
        return [f"Resources/ holds {total / 2**20:.1f} MiB, over its {RESOURCE_BUDGET / 2**20:.0f} MiB budget"]
    return []


CHECKS = {"assets": check_assets, "texts": check_texts, "glyphs": check_glyphs, "size": check_size}


def main(arguments):
    parser = argparse.ArgumentParser(description="Static checks of the game's resources.")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    parser.add_argument("checks", nargs="*", choices=[[]] + list(CHECKS), default=[])
    options = parser.parse_args(arguments)
    resources = Resources(os.path.abspath(options.root))
    failed = 0
    for name in options.checks or list(CHECKS):
        faults = CHECKS[name](resources)
        for fault in faults:
            print(f"{name}: {fault}")
        print(f"check {name}: {'ok' if not faults else f'{len(faults)} fault(s)'}")
        failed += len(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
