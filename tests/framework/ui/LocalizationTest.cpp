/*
 * Covers localized text from the packed string up to the drawn pixels: key lookup, components that
 * hold a key, the stored language choice, font replacement and live changes. The fixture writes a
 * small pack, three shared reference fonts and a settings table whose rows point each language at
 * a font family. Choosing a code through LanguageSettings stores it, switches the text language
 * and redirects the reference fonts, so the tests read all three back. Calling
 * Localization::SetLanguage directly is the shorter way for tests that look at text alone. The
 * last test leaves the fixture's files and reads the game's own resources.
 */
#include <gtest/gtest.h>

#include "framework/foundation/DeviceUtil.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/ui/localization/LanguageSelector.h"
#include "framework/ui/localization/LanguageSettings.h"
#include "framework/ui/localization/Localization2.h"
#include "framework/ui/localization/UILocalize2.h"
#include "platform/device/DeviceLocale.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/render/scene/TextMesh.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/Localization.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"
#include "tests/framework/ui/PresentationTestSupport.h"

namespace Korvo {
namespace {

using Engine::Entity;
using Engine::UILabel;

// The column order matters: en comes first and is the language that a code without a column falls
// back to. @A and @B differ in their need for an argument, and the Japanese @DAY puts its argument
// in front, so "2" gives 2日目.
constexpr const char* kPack =
    "KEY,en,de,ja,ko\n"
    "@HELLO,Hello,Hallo,こんにちは,안녕하세요\n"
    "@SCORE,Score {0},Punkte {0},スコア {0},점수 {0}\n"
    "@TEN,ten,zehn,十,열\n"
    "@A,Alpha,Alpha,アルファ,알파\n"
    "@B,Beta {0},Beta {0},ベータ {0},베타 {0}\n"
    "@TITLE,Title,Titel,タイトル,제목\n"
    "@DAY,Day {0},Tag {0},{0}日目,{0}일차\n"
    "@LANGUAGE,English,Deutsch,日本語,한국어\n";

class LocalizationTest : public PresentationWorld {
protected:
    void SetUp() override {
        PresentationWorld::SetUp();
        Write("Localization.csv", kPack);
        // The labels name these three reference fonts and never a family directly. A language
        // change redirects them, which is how a label gets a new face without being edited.
        for (const char* name : {"Header", "Normal", "Number"})
            Write(std::string("Fonts/") + name + ".json",
                  R"({"type": "UIFont", "fontName": "Quicksand-Bold"})");
        Font("Latin", "Quicksand-Bold");
        Font("Japanese", "DroidSansFallback");
        Font("Korean", "NanumSquareRound");
        // The row xx has fonts but no column in the pack, and the pack has a column for every
        // other row. That gap is what the fallback test needs.
        Write("LanguageSettings.json", R"({"type": "LanguageSettings",
            "fontHeader": "Fonts/Header", "fontNormal": "Fonts/Normal", "fontNumber": "Fonts/Number",
            "settings": [)" + Row("en", "Latin") +
                                           "," + Row("de", "Latin") + "," + Row("ja", "Japanese") + "," +
                                           Row("ko", "Korean") + "," + Row("xx", "Japanese") + "]}");
    }
    void TearDown() override {
        // The locale is set statically and would otherwise reach the next test. It is cleared
        // before the base class takes its world down.
        Engine::DeviceLocale::SetLocale("");
        PresentationWorld::TearDown();
    }
    void Font(const std::string& family, const std::string& face) {
        for (const char* name : {"Header", "Normal", "Number"})
            Write("Fonts/" + family + "/" + name + ".json",
                  R"({"type": "UIFont", "fontName": ")" + face + "\"}");
    }
    static std::string Row(const std::string& code, const std::string& family) {
        return R"({"language": ")" + code + R"(", "fontHeader": "Fonts/)" + family +
               R"(/Header", "fontNormal": "Fonts/)" + family + R"(/Normal", "fontNumber": "Fonts/)" + family +
               R"(/Number"})";
    }
    // Gives the face that the shared normal font resolves to now, after any replacement. It starts
    // as Quicksand-Bold, which is also the Latin face, so only the Japanese and Korean rows make a
    // redirect visible.
    static std::string Normal() {
        return Engine::Resources::Load<Engine::UIFont>("Fonts/Normal")->EffectiveName();
    }
    static void Device(const char* locale) {
        ASSERT_TRUE(Engine::DeviceLocale::SetLocale(locale));
        DeviceUtil::GetLanguageCode(true);
    }
    // A label with a localize component, in the normal reference font.
    static std::string LabelJson(const std::string& name, const std::string& key,
                                 const std::string& extra = "") {
        // The extra text goes inside the UILocalize2 object right after the key, so it has to
        // bring its own leading comma, as in the keyValue of the day label.
        return R"({"name": ")" + name + R"(", "components": [
            {"type": "UILabel", "font": "Fonts/Normal", "width": 900, "height": 120, "fontSize": 80},
            {"type": "UILocalize2", "key": ")" +
               key + "\"" + extra + "}]}";
    }
};

TEST_F(LocalizationTest, PackedTextsResolveKeysArgumentsAndLines) {
    struct Case {
        const char* packed;
        const char* expected;
    };
    // A single bar separates arguments and three bars separate lines. "@A|||@B|5" is split into
    // "@A" and "@B|5", giving Alpha, a line break and Beta 5. An argument may be a key itself, so
    // "@SCORE|@TEN" gives Score ten. Eight arguments are the limit: with nine the format comes
    // back unfilled. "[{0}]|" has one argument, an empty one, and so gives "[]". Doubled braces
    // stand for one literal brace. An unknown key is returned as it is, without its arguments.
    const Case cases[] = {
        {"@HELLO", "Hello"},
        {"Hello", "Hello"},
        {"", ""},
        {"@SCORE|120", "Score 120"},
        {"@SCORE|@TEN", "Score ten"},
        {"@A|||@B|5", "Alpha\nBeta 5"},
        {"@A|||", "Alpha\n"},
        {"x{0}{7}|1|2|3|4|5|6|7|8", "x18"},
        {"x{0}|1|2|3|4|5|6|7|8|9", "x{0}"},
        {"abc|", "abc"},
        {"[{0}]|", "[]"},
        {"@NOPE", "@NOPE"},
        {"@NOPE|1", "@NOPE"},
        {"{{{0}}}|a", "{a}"},
        {"{1}|a", "{1}"},  // a placeholder the text has no argument for: the format unformatted
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localization2::Get(c.packed), c.expected) << c.packed;
    Engine::Localization::SetLanguage("de");
    EXPECT_EQ(Localization2::Get("@SCORE|@TEN"), "Punkte zehn");
    EXPECT_FALSE(Localization2::SetLoadFunction(true)) << "no pack path: the built-in resource stays";
}

TEST_F(LocalizationTest, ALocalizeComponentKeepsItsKeyAndArgument) {
    // The four children cover the sources of a key: one written without its @ sign, one with an
    // argument, one taken from the label's own text, and one with neither key nor key-like text,
    // next to a label that says "keep".
    Entity& group = Make("Group", R"({"name": "Group", "children": [)" + LabelJson("title", "TITLE") + "," +
                                      LabelJson("day", "@DAY", R"(, "keyValue": "3")") + "," +
                                      R"({"name": "own", "components": [{"type": "UILabel", "text": "@HELLO"},
                                          {"type": "UILocalize2"}]},
                                         {"name": "empty", "components": [{"type": "UILabel", "text": "keep"},
                                          {"type": "UILocalize2"}]}]})");
    auto* title = group.Find("title")->GetComponent<UILocalize2>();
    // The component adds the missing @ sign to its key, so TITLE and @TITLE work alike.
    EXPECT_EQ(title->key, "@TITLE");
    EXPECT_EQ(group.Find("title")->GetComponent<UILabel>()->text(), "Title");
    EXPECT_EQ(group.Find("day")->GetComponent<UILabel>()->text(), "Day 3");
    EXPECT_EQ(group.Find("own")->GetComponent<UILabel>()->text(), "Hello");
    // IsSet is asked with the resolved text, not with the key.
    EXPECT_TRUE(title->IsSet("Title"));

    auto* day = group.Find("day")->GetComponent<UILocalize2>();
    // On a component with a key, SetText replaces the argument and not the whole text: @DAY with
    // "5" gives Day 5.
    day->SetText("5");
    EXPECT_EQ(group.Find("day")->GetComponent<UILabel>()->text(), "Day 5");
    Engine::Localization::SetLanguage("de");
    EXPECT_EQ(group.Find("day")->GetComponent<UILabel>()->text(), "Tag 5")
        << "the argument survives the change";

    auto& bare = Entity::Create("bare", panel).AddComponent<UILabel>();
    auto& localize = bare.entity().AddComponent<UILocalize2>();
    localize.SetText("7");
    EXPECT_EQ(bare.text(), "") << "no key: nothing";
    localize.SetValue("");
    EXPECT_EQ(localize.value(), "");
}

TEST_F(LocalizationTest, WorldTextTakesItsOwnTextAsTheKeyAndFollowsTheLanguage) {
    Entity& sign = Make("Sign", R"({"name": "Sign", "components": [
        {"type": "TextMesh", "text": "@DAY"}, {"type": "UILocalize2", "keyValue": "2"}]})");
    auto* mesh = sign.GetComponent<Engine::TextMesh>();
    // No key is given, so the mesh's own "@DAY" became the key and its text was overwritten with
    // the result. The component must remember the key, or the change to Japanese below would have
    // nothing to look up.
    EXPECT_EQ(mesh->text, "Day 2");
    Engine::Localization::SetLanguage("ja");
    EXPECT_EQ(mesh->text, "2日目");
}

TEST_F(LocalizationTest, ALocalizedSpriteFollowsItsButtonsNormalSprite) {
    Write("Art/UI/flag_en.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"/>)");
    Write("Art/UI/flag_de.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="30"/>)");
    Write("Localization.csv", std::string(kPack) + "@FLAG,flag_en,flag_de,flag_en,flag_en\n");
    // The pack file was rewritten after the fixture's SetUp, so it has to be read again before
    // @FLAG can resolve.
    Engine::Localization::Reload();
    Entity& button = Make("Flag", R"({"name": "Flag", "components": [
        {"type": "UISprite", "spriteName": "none", "raycastTarget": true}, {"type": "UIButton"},
        {"type": "UILocalize2", "key": "@FLAG"}]})");
    auto* sprite = button.GetComponent<Engine::UISprite>();
    EXPECT_EQ(sprite->spriteName, "flag_en");
    EXPECT_EQ(sprite->width, 40.0f) << "the sprite takes its image's size";
    Engine::Localization::SetLanguage("de");
    EXPECT_EQ(sprite->spriteName, "flag_de");
    // The button keeps a normal sprite of its own. Had only the UISprite changed, the button could
    // put the old flag back at its next state change.
    EXPECT_EQ(button.GetComponent<Engine::UIButton>()->normalSprite, "flag_de");
}

TEST_F(LocalizationTest, FirstLaunchStoresTheDeviceLanguageAndTheNextAppliesTheStoredOne) {
    Device("ko_KR.UTF-8");
    LanguageSettings::instance().Init();
    EXPECT_EQ(EncryptedPrefs::GetString(LanguageSettings::PF_KEY_LANGUAGE), "ko");
    EXPECT_EQ(Engine::Localization::language(), "ko");
    EXPECT_EQ(Normal(), "NanumSquareRound");

    // The locale changes after a code has been stored. Init must read the stored ko and not ask
    // the device again, otherwise a player's choice would be lost at the next launch.
    Device("de_DE.UTF-8");
    LanguageSettings::instance().Init();
    EXPECT_EQ(Engine::Localization::language(), "ko") << "the stored code wins over the device";

    // The code already stored reloads nothing: a font pointed elsewhere stays so.
    Engine::Resources::Load<Engine::UIFont>("Fonts/Normal")->replacement.Reset();
    // With the replacement removed the font is back at Quicksand-Bold. Had SetLanguageCode applied
    // the fonts again, it would read NanumSquareRound, so the unchanged face proves that the call
    // did nothing.
    LanguageSettings::instance().SetLanguageCode("ko");
    EXPECT_EQ(Normal(), "Quicksand-Bold");
    EXPECT_EQ(LanguageSettings::instance().GetLanguageCodes(),
              (std::vector<std::string>{"en", "de", "ja", "ko", "xx"}));
}

TEST_F(LocalizationTest, CodesWithoutARowOrAColumnFallBack) {
    struct Case {
        const char* code;
        const char* language;
        const char* font;
    };
    const Case cases[] = {
        {"fr", "en", "Quicksand-Bold"},     // no row: row 0's fonts and language
        {"xx", "en", "DroidSansFallback"},  // a row the pack has no column for: its fonts, the first language
        {"ja", "ja", "DroidSansFallback"},
    };
    for (const Case& c : cases) {
        // Starts each case from German, so that ending at en shows a real fallback and not a
        // language left over from before.
        Engine::Localization::SetLanguage("de");
        LanguageSettings::instance().SetLanguageCode(c.code);
        // The code is stored as requested even when the language falls back: after "fr" the stored
        // value is fr while the text is English.
        EXPECT_EQ(EncryptedPrefs::GetString(LanguageSettings::PF_KEY_LANGUAGE), c.code);
        EXPECT_EQ(Engine::Localization::language(), c.language) << c.code;
        EXPECT_EQ(Normal(), c.font) << c.code;
    }
    EXPECT_EQ(LanguageSettings::instance()["ko"]->fontNormal, "Fonts/Korean/Normal");
    // The index operator does not fall back as SetLanguageCode does. A code without a row gives
    // null, so callers must check before using the result.
    EXPECT_EQ(LanguageSettings::instance()["fr"], nullptr);
}

// The language changes live, through the templates' labels: the new text and font show
// without reloading, also on a label that was hidden while the language changed.
TEST_F(LocalizationTest, TheLanguageChangesLiveOnShownAndHiddenLabels) {
    Entity& group = Make("Live", R"({"name": "Live", "children": [)" + LabelJson("shown", "@HELLO") + "," +
                                     LabelJson("hidden", "@TITLE") + "]}");
    Entity& hidden = *group.Find("hidden");
    Frames(1);
    // Hidden only after a frame has run, so the label has been active once before it misses the
    // change.
    hidden.SetActive(false);
    LanguageSettings::instance().SetLanguageCode("ja");
    Frames(1);
    auto* shown = group.Find("shown")->GetComponent<UILabel>();
    EXPECT_EQ(shown->text(), "こんにちは");
    EXPECT_EQ(shown->FontName(), "DroidSansFallback");
    // Read while the label is still inactive: the new text is already there and does not wait for
    // the label to be shown.
    EXPECT_EQ(hidden.GetComponent<UILabel>()->text(), "タイトル");
    hidden.SetActive(true);
    LanguageSettings::instance().SetLanguageCode("ko");
    EXPECT_EQ(shown->text(), "안녕하세요");
    EXPECT_EQ(shown->FontName(), "NanumSquareRound");
}

TEST_F(LocalizationTest, ASelectorReportsItsCodeWhenTapped) {
    Write("Art/UI/btn.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"/>)");
    Entity& entity = Make("Selector", R"({"name": "Selector", "components": [
        {"type": "UISprite", "spriteName": "btn", "width": 300, "height": 120, "raycastTarget": true},
        {"type": "UIButton"}, {"type": "LanguageSelector", "btn": "", "language": "de"}]})");
    auto* selector = entity.GetComponent<LanguageSelector>();
    // The JSON leaves btn empty, and the selector has taken the button on its own entity.
    EXPECT_EQ(selector->btn.Get(), entity.GetComponent<Engine::UIButton>());
    std::vector<std::string> picked;
    // The selector hands over its code and the callback applies it. The list also shows that one
    // tap reports exactly once.
    selector->Init([&picked](const std::string& code) {
        picked.push_back(code);
        LanguageSettings::instance().SetLanguageCode(code);
    });
    Frames(2);
    Tap(0, 0);
    EXPECT_EQ(picked, std::vector<std::string>{"de"});
    EXPECT_EQ(Engine::Localization::language(), "de");
}

// A picture of the language button's own names and a greeting in four languages, drawn
// headless: every glyph must come out (a missing one would draw as an empty box or nothing).
TEST_F(LocalizationTest, LabelsInFourLanguagesDrawEveryGlyph) {
    auto device = Engine::RenderDevice::CreateHeadless(540, 960);
    // Matches the device size. The pixel positions worked out below rely on this 540 by 960
    // output.
    Engine::Camera::SetOutputSize(540, 960);
    const char* codes[] = {"en", "de", "ja", "ko"};
    std::string children;
    for (int i = 0; i < 4; ++i) {
        // The rows stand at y 600, 200, -200 and -600, and each greeting lies 150 below its name.
        const std::string y = std::to_string(600 - i * 400);
        children += std::string(i > 0 ? "," : "") + R"({"name": "name)" + std::to_string(i) +
                    R"(", "position": [0, )" + y +
                    R"(, 0], "components": [{"type": "UILabel", "font": "Fonts/Normal", "width": 1000,
                    "height": 150, "fontSize": 110, "text": ""}]},
                    {"name": "hello)" +
                    std::to_string(i) + R"(", "position": [0, )" + std::to_string(600 - i * 400 - 150) +
                    R"(, 0], "components": [{"type": "UILabel", "font": "Fonts/Normal", "width": 1000,
                    "height": 130, "fontSize": 90, "text": ""}]})";
    }
    Entity& board = Make("Board", R"({"name": "Board", "children": [)" + children + "]}");
    // Each row is drawn in its own language's font: the fonts are redirected per row here
    // by giving the rows fonts of their own.
    for (int i = 0; i < 4; ++i) {
        LanguageSettings::instance().SetLanguageCode(codes[i]);
        for (const char* what : {"name", "hello"}) {
            auto* label = board.Find(what + std::to_string(i))->GetComponent<UILabel>();
            // The text must be fetched after SetLanguageCode for this row, because Get answers in
            // the current language.
            label->SetText(Localization2::Get(std::string(what) == "name" ? "@LANGUAGE" : "@HELLO"));
            // Dropping the shared font and fixing the face by name keeps the row as it is. With
            // the shared font, all four rows would end up in the Korean face chosen by the last
            // pass.
            label->font = Engine::Ref<Engine::UIFont>();
            label->trueTypeFont = Normal();
        }
    }
    Frames(2);
    const auto picture = Engine::SceneRenderer::CaptureFrame(*device);
    // The file is only for looking at; the checks below read the picture in memory.
    picture.SavePng("/tmp/tallyplunk-languages.png");
    // Every row has lit pixels where its text stands.
    for (int i = 0; i < 4; ++i) {
        for (int line = 0; line < 2; ++line) {
            // The picture has half the scale of the layout and counts y downwards from the top,
            // with layout 0 at pixel row 480. The first name, at y 600, is at 480 - 300 = 180, and
            // its greeting, at 450, is at 480 - 225 = 255.
            const int centreY = 480 - (600 - i * 400 - line * 150) / 2;
            int lit = 0;
            // Counts bright pixels in a band 500 wide and 40 high around the line. Neighbouring
            // lines are 75 pixels apart, so the bands do not overlap and one line cannot pass on
            // the pixels of another.
            for (int x = 20; x < 520; ++x)
                for (int y = centreY - 20; y < centreY + 20; ++y)
                    lit += picture.At(x, y).r > 128 ? 1 : 0;
            EXPECT_GT(lit, 200) << codes[i] << " line " << line;
        }
    }
    device.reset();
}

}  // namespace
}  // namespace Korvo

namespace Korvo {
namespace {

// The game's own pack and language table: every language of the table has a column, a
// name of its own on the language button and fonts that load.
TEST_F(LocalizationTest, TheGamesLanguageTableMatchesItsPack) {
    Engine::Resources::SetRoot(std::filesystem::path(TALLYPLUNK_SOURCE_DIR) / "Resources");
    // Has to follow SetRoot, so that the pack is read from the game's folder and not from the
    // fixture's.
    Engine::Localization::Reload();
    const auto codes = LanguageSettings::instance().GetLanguageCodes();
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "de", "es", "fr", "pt", "ja", "ko", "zh-cn"}));
    std::vector<std::string> names;
    for (const auto& code : codes) {
        LanguageSettings::instance().SetLanguageCode(code);
        // A code without a column would leave the first language active, as xx does in the
        // fallback test, so equality here proves that the column exists.
        EXPECT_EQ(Engine::Localization::language(), code);
        names.push_back(Localization2::Get("@LANGUAGE"));
        // The code came from the table itself, so the row is there and the pointer can be
        // followed.
        const LanguageSetting& row = *LanguageSettings::instance()[code];
        for (const auto& path : {row.fontHeader, row.fontNormal, row.fontNumber})
            EXPECT_NE(Engine::Resources::Load<Engine::UIFont>(path), nullptr) << path;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Deutsch", "Español", "Français", "Português",
                                               "日本語", "한국어", "简体中文"}));
    // The loop ended on zh-cn, so the shared font still shows that row's face.
    EXPECT_EQ(Normal(), "DroidSansFallback") << "simplified Chinese draws with the fallback face";
    // Points the resources back at the fixture's folder before TearDown runs.
    Engine::Resources::SetRoot(folder);
}

}  // namespace
}  // namespace Korvo
