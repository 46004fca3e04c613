"""The resource checks find each kind of fault in a small checkout, and nothing in a sound one."""

import json
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "check"))
import check_resources  # noqa: E402

HEADER = "KEY," + ",".join(check_resources.LANGUAGES)
SOUND_TREE = {
    "platform/render/text/FontLibrary.cpp": (
        '    {"Quicksand-Bold", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},\n'
        '    {"DroidSansFallback", "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", "x"},\n'
        '    {"NanumSquareRound", "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf", "fonts-nanum"},\n'
    ),
    "game/Sounds.cpp": '// "SFX_in_a_comment" is not a sound\nvoid F() { Play("SFX_tap"); Show("@PLAY"); }\n',
    "Resources/Localization.csv": HEADER + "\n@PLAY,Play,Spielen,Jugar,Jouer,Jogar,プレイ,플레이,开始\n"
    '@DAY,Day {0},Tag {0},Día {0},"Jour {0}",Dia {0},{0}日目,{0}일차,第{0}天\n',
    "Resources/LanguageSettings.json": {
        "settings": [
            {"language": code, "fontHeader": "Fonts/Header", "fontNormal": "Fonts/Normal"}
            for code in check_resources.LANGUAGES
        ]
    },
    "Resources/Fonts/Header.json": {"type": "UIFont", "fontName": "Quicksand-Bold"},
    "Resources/Fonts/Normal.json": {"type": "UIFont", "fontName": "Quicksand-Bold"},
    "Resources/Settings/AudioItems.json": {"items": [{"id": "SFX_tap", "category": "SFX", "file": "Sounds/tap.wav"}]},
    "Resources/Sounds/tap.wav": "RIFF",
    "Resources/Art/UI/btn_primary.svg": "<svg/>",
    "Resources/Clips/LAni_pop.json": {"type": "AnimationClip"},
    "Resources/UI/Button.json": {
        "name": "Button",
        "components": [
            {"type": "UISprite", "spriteName": "btn_primary"},
            {"type": "Animation", "clip": "Clips/LAni_pop"},
        ],
        "children": [
            {"name": "Label", "components": [{"type": "UILabel", "text": "@PLAY", "font": "Fonts/Header"}]},
            {"name": "Count", "components": [{"type": "UILabel", "text": "1,284"}]},
            {"name": "Day", "components": [{"type": "UILabel", "text": "DAY 3"}]},
            {"name": "Next", "components": [{"type": "TextMesh", "text": "Next"}, {"type": "UILocalize2", "key": "PLAY"}]},
        ],
    },
    "Resources/UI/Panel.json": {"name": "Panel", "children": [{"template": "UI/Button"}]},
}


def tree_with(changes):
    tree = dict(SOUND_TREE)
    tree.update(changes)
    return tree


def write_tree(folder, tree):
    for path, content in tree.items():
        full = os.path.join(folder, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as stream:
            stream.write(content if isinstance(content, str) else json.dumps(content, ensure_ascii=False))


def button_with(**component_fields):
    button = json.loads(json.dumps(SOUND_TREE["Resources/UI/Button.json"]))
    button["components"][0].update(component_fields)
    return button


class ResourceChecks(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tallyplunk-checks-")
        self.saved = (check_resources.FAMILIES, check_resources.RESOURCE_BUDGET)
        check_resources.FAMILIES = []

    def tearDown(self):
        check_resources.FAMILIES, check_resources.RESOURCE_BUDGET = self.saved
        shutil.rmtree(self.folder)

    def faults(self, tree):
        shutil.rmtree(self.folder)
        os.makedirs(self.folder)
        write_tree(self.folder, tree)
        resources = check_resources.Resources(self.folder)
        return [f"{name}: {fault}" for name, check in check_resources.CHECKS.items() for fault in check(resources)]

    def test_a_sound_checkout_has_no_fault(self):
        self.assertEqual(self.faults(SOUND_TREE), [])

    def test_each_fault_is_found_and_named(self):
        csv = SOUND_TREE["Resources/Localization.csv"]
        cases = [
            ("misnamed sprite", {"Resources/UI/Button.json": button_with(spriteName="btn_primay")},
             "assets: UI/Button.json: no sprite Art/UI/btn_primay"),
            ("sprite in another atlas", {"Resources/UI/Button.json": button_with(atlas="Art/Title")},
             "assets: UI/Button.json: no sprite Art/Title/btn_primary"),
            ("missing clip", {"Resources/Clips/LAni_pop.json": None}, "assets: UI/Button.json: no clip Clips/LAni_pop"),
            ("missing template", {"Resources/UI/Button.json": None}, "assets: UI/Panel.json: no template UI/Button"),
            ("unknown font", {"Resources/Fonts/Header.json": {"fontName": "Comic"}}, "assets: Fonts/Header.json: unknown font Comic"),
            ("sound the code names", {"game/More.cpp": 'void G() { Play("SFX_tapp"); }'}, "assets: game/More.cpp: no sound SFX_tapp"),
            ("template the code names", {"game/More.cpp": 'auto* t = Load("UI/Toast");'}, "assets: game/More.cpp: no resource UI/Toast"),
            ("empty language", {"Resources/Localization.csv": csv.replace(",플레이,", ",,")}, "has no ko text"),
            ("short row", {"Resources/Localization.csv": csv + "@HI,Hi,Hallo\n"}, "@HI has 2 languages, not 8"),
            ("argument lost", {"Resources/Localization.csv": csv.replace("{0}일차", "일차")}, "@DAY in ko takes arguments"),
            ("key again", {"Resources/Localization.csv": csv + csv.split("\n")[1] + "\n"}, "key @PLAY again"),
            ("wrong header", {"Resources/Localization.csv": csv.replace(",zh-cn", ",zh")}, "texts: Localization.csv: header"),
            ("key the code names", {"game/More.cpp": 'Show("@SCORE|3");'}, "texts: game/More.cpp: key @SCORE is not"),
            ("key a component names", {"Resources/UI/Text.json": {"components": [
                {"type": "TextMesh", "text": "Best"}, {"type": "BindText", "format": "@BEST"}]}},
             "texts: UI/Text.json: key @BEST is not in the dictionary"),
            ("literal label", {"Resources/UI/Text.json": {"components": [{"type": "UILabel", "text": "Next"}]}},
             "texts: UI/Text.json: label text 'Next' is not a dictionary key"),
            ("glyph no font has", {"Resources/Localization.csv": csv.replace("プレイ", "プレイ\U00013000")},
             "glyphs: ja: no font draws"),
            ("font file missing", {"platform/render/text/FontLibrary.cpp": SOUND_TREE[
                "platform/render/text/FontLibrary.cpp"].replace("Quicksand-Bold.ttf", "Quicksand-Gone.ttf")},
             "glyphs: font Quicksand-Bold of en has no file"),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                tree = {path: content for path, content in tree_with(changes).items() if content is not None}
                found = self.faults(tree)
                self.assertTrue(any(expected in fault for fault in found), f"{expected!r} not in {found}")

    def test_resources_over_budget(self):
        check_resources.RESOURCE_BUDGET = 64
        found = self.faults(tree_with({"Resources/Music/loop.wav": "x" * 100}))
        self.assertTrue(any(fault.startswith("size: ") and "over its" in fault for fault in found), found)


if __name__ == "__main__":
    unittest.main()
