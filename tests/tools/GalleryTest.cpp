/*
 * Tests the gallery tool, which draws the game's scenes and panels to picture files, and two
 * checks that report labels that do not fit and buttons that are badly placed. The first three
 * tests start no session themselves: they parse options, read the subject list and run the gallery
 * into a scratch folder. The label and layout tests start the game in a driver session, let it
 * settle and add entities from a case table to the title's panel. A frame must run before the
 * check is called, and its findings are then matched to the cases by entity name.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/navigation/UINavigationController.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/text/UILabel.h"
#include "tests/support/TestFolder.h"
#include "tools/driver/DriverSession.h"
#include "tools/driver/TallyplunkProbe.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/LabelAudit.h"
#include "tools/gallery/LayoutNotes.h"

namespace {

// The path differs per test and process, so two tests may both ask for "data". Whatever lies there
// already is removed, and the folder itself is not created here.
std::filesystem::path TestFolder(const std::string& what) {
    auto folder = Engine::Test::TestFolder(std::string("tallyplunk-gallery-test-") + what);
    std::filesystem::remove_all(folder);
    return folder;
}

TEST(GalleryOptions, ParseReadsSizesLanguagesAndSubjects) {
    struct Case {
        std::vector<std::string> arguments;
        bool parses;
        int width;
        std::size_t languages;
        std::size_t only;
    };
    // Leaving out --size gives a width of 540, leaving out --lang gives one language, and "all"
    // gives eight. The failing rows lack --out, give half a size or one too small, an empty or
    // unknown language, an unknown option, or an option without its value. Their zeros are not
    // compared.
    const Case cases[] = {
        {{"--out", "x"}, true, 540, 1, 0},
        {{"--out", "x", "--size", "768x1024", "--lang", "en,de,ja", "--only", "Title,option"},
         true,
         768,
         3,
         2},
        {{"--out", "x", "--lang", "all"}, true, 540, 8, 0},
        {{"--size", "540x960"}, false, 0, 0, 0},
        {{"--out", "x", "--size", "540"}, false, 0, 0, 0},
        {{"--out", "x", "--size", "8x8"}, false, 0, 0, 0},
        {{"--out", "x", "--lang", ","}, false, 0, 0, 0},
        {{"--out", "x", "--lang", "en,xx"}, false, 0, 0, 0},
        {{"--out", "x", "--colour", "red"}, false, 0, 0, 0},
        {{"--out"}, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Tools::GalleryOptions options;
        const auto problem = Tools::GalleryOptions::Parse(c.arguments, options);
        EXPECT_EQ(!problem.has_value(), c.parses) << c.arguments.back();
        // This also skips a row that parsed though it should not have, which the line above has
        // already reported.
        if (problem || !c.parses)
            continue;
        EXPECT_EQ(options.width, c.width);
        EXPECT_EQ(options.languages.size(), c.languages);
        EXPECT_EQ(options.only.size(), c.only);
    }
}

TEST(Gallery, SubjectsAreTheScenesThenEveryPanelOfTheTableOnItsScene) {
    const auto subjects = Tools::Gallery::Subjects();
    // Stops the test before the indexing below could run past the end; four stands for the three
    // scenes and at least one panel.
    ASSERT_GE(subjects.size(), 4u);
    EXPECT_EQ(subjects[0].name, "Splash");
    EXPECT_EQ(subjects[1].name, "Title");
    EXPECT_EQ(subjects[2].name, "Game");
    const auto login = std::find_if(subjects.begin(), subjects.end(),
                                    [](const Tools::GallerySubject& s) { return s.panel == "social_login"; });
    ASSERT_NE(login, subjects.end());
    EXPECT_EQ(login->scene, "Title");

    // A panel without an entry opens where its template's folder says it belongs.
    EXPECT_EQ(Tools::Gallery::PreparationOf("some_popup", "UI/Screens/Board/PanelSome").scene, "Game");
    EXPECT_EQ(Tools::Gallery::PreparationOf("some_menu", "UI/Screens/Menus/PanelSome").scene, "Title");
    // The folder alone would give Title, as for some_menu above, so the expected Game shows that a
    // panel's own entry goes before its folder.
    EXPECT_EQ(Tools::Gallery::PreparationOf("pause", "UI/Screens/Menus/PanelPause").scene, "Game");
}

TEST(Gallery, DrawsAPanelOnItsSceneInTheLanguageAskedFor) {
    const auto out = TestFolder("out");
    Tools::GalleryOptions options;
    options.out = out;
    options.languages = {"ja"};
    options.only = {"social_login"};
    Tools::Gallery gallery(options);
    EXPECT_EQ(gallery.Run(), std::vector<std::string>());
    // The picture is named after its subject. If it was not written, file_size throws, and that
    // fails the test too.
    EXPECT_GT(std::filesystem::file_size(out / "social_login.png"), 1000u);

    options.only = {"no_such_panel"};
    // A name that matches no subject must come back as a failure text instead of being passed over
    // in silence.
    const auto failures = Tools::Gallery(options).Run();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "no subject no_such_panel");
    std::filesystem::remove_all(out);
}

// Labels placed on the title's panel, each judged after one drawn frame.
TEST(LabelAudit, FindsOverflowingShrunkAndUnknownKeyLabelsOnly) {
    const auto data = TestFolder("data");
    Tools::DriverOptions options;
    options.dataFolder = data.string();
    Tools::DriverSession session(options, &Tools::TallyplunkProbe::StartGame);
    Tools::TallyplunkProbe::Install();
    ASSERT_TRUE(session.Execute("settle").value("ok", false));

    using Overflow = Engine::UILabel::Overflow;
    struct Case {
        const char* name;
        const char* text;
        float width;
        float height;
        Overflow overflow;
        bool active;
        const char* problem;  // the start of the finding; empty for none
    };
    // The same sentence gives a different finding by overflow mode: clamped text overflows its
    // box, shrunk text is drawn smaller. The "hidden" row repeats "clamped" in all but its active
    // flag, so a finding for it would mean that inactive labels are judged.
    const Case cases[] = {
        {"fits", "Play", 400, 120, Overflow::ShrinkContent, true, ""},
        {"numbers", "1,284", 300, 100, Overflow::ClampContent, true, ""},
        {"clamped", "A sentence far too long for its little box", 200, 50, Overflow::ClampContent, true,
         "overflows"},
        {"shrunk", "A sentence far too long for its little box", 200, 60, Overflow::ShrinkContent, true,
         "shrinks"},
        {"key", "@NO_SUCH_KEY", 600, 120, Overflow::ShrinkContent, true, "shows a key"},
        {"hidden", "A sentence far too long for its little box", 200, 50, Overflow::ClampContent, false, ""},
    };
    Engine::Entity* panel = Engine::SceneManager::Active().Find("UI Root/PanelTitle");
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        Engine::Entity& entity = Engine::Entity::Create(c.name, panel);
        auto& label = entity.AddComponent<Engine::UILabel>();
        label.width = c.width;
        label.height = c.height;
        label.fontSize = 60;
        label.overflowMethod = c.overflow;
        label.SetText(c.text);
        entity.SetActive(c.active);
    }
    // The shot draws the frame that the audit judges. Its picture goes into the data folder, so it
    // is removed along with it.
    ASSERT_TRUE(session.Execute("shot " + (data / "shot.png").string()).value("ok", false));

    std::map<std::string, std::string> found;
    // Keeps the last part of the label's path, so a label ending in "PanelTitle/clamped" is found
    // as "clamped". Without a slash rfind gives npos, which wraps to 0 when 1 is added, and the
    // whole name is kept.
    for (const auto& finding : Tools::LabelAudit::Run())
        found[finding.label.substr(finding.label.rfind('/') + 1)] = finding.problem;
    for (const Case& c : cases) {
        const auto at = found.find(c.name);
        if (std::string(c.problem).empty()) {
            EXPECT_EQ(at, found.end()) << c.name << ": " << (at != found.end() ? at->second : "");
        } else {
            ASSERT_NE(at, found.end()) << c.name;
            EXPECT_TRUE(at->second.starts_with(c.problem)) << c.name << ": " << at->second;
        }
    }
    // The three are "clamped", "shrunk" and "key"; a finding on another label in the scene would
    // raise the count.
    EXPECT_EQ(found.size(), 3u) << "the title's own labels fit";
    std::filesystem::remove_all(data);
}

// Buttons placed on the title's panel at 540x960: 1920 design units high, the banner's strip
// the lowest 144 of them.
TEST(LayoutNotes, NotesReachableButtonsOffTheScreenInTheBannerOrTooLow) {
    const auto data = TestFolder("data");
    Tools::DriverOptions options;
    options.dataFolder = data.string();
    Tools::DriverSession session(options, &Tools::TallyplunkProbe::StartGame);
    Tools::TallyplunkProbe::Install();
    ASSERT_TRUE(session.Execute("settle").value("ok", false));

    // At this size a pixel is two design units, so the screen is 1080 units wide. Measured from
    // its centre, it spans -540 to 540 across and -960 to 960 upwards, and the banner's strip ends
    // at -816. The "banner" button spans -925 to -775 and so reaches into the strip, while "off"
    // spans 450 to 750 and crosses the right edge.
    struct Case {
        const char* name;
        float x, y, width, height;
        // The backdrop at depth 50 covers the whole screen, so "covered" at depth 10 cannot be
        // reached and gets no note, though it is 80 units high just like "low". The buttons at
        // depth 100 do not overlap one another.
        int depth;
        const char* note;  // the end of the note; empty for none
    };
    // Depths above the title's own widgets; the backdrop lies beneath the panel's buttons.
    const Case cases[] = {
        {"good", 0, 0, 300, 150, 100, ""},
        {"low", 0, 200, 300, 80, 100, "is 80 units high"},
        {"banner", 0, -850, 300, 150, 100, "px into the banner"},
        {"off", 600, 0, 300, 150, 100, "lies partly off the screen"},
        {"backdrop", 0, 0, 3000, 3000, 50, ""},
        {"covered", 0, -400, 300, 80, 10, ""},
    };
    Engine::Entity* panel = Engine::SceneManager::Active().Find("UI Root/PanelTitle");
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        Engine::Entity& entity = Engine::Entity::Create(c.name, panel);
        entity.transform().SetLocalPosition({c.x, c.y, 0.0f});
        auto& widget = entity.AddComponent<Engine::UIWidget>();
        widget.width = c.width;
        widget.height = c.height;
        widget.raycastTarget = true;
        widget.depth = c.depth;
        entity.AddComponent<Engine::UIButton>();
    }
    ASSERT_TRUE(session.Execute("step 1").value("ok", false));

    std::map<std::string, std::string> noted;
    for (const std::string& note : Tools::LayoutNotes::Run(540, 960)) {
        // A note starts with the button's path and a colon. Cutting at the first colon and then
        // after the last slash leaves the entity's name, the key that the cases look up.
        const std::string button = note.substr(0, note.find(':'));
        noted[button.substr(button.rfind('/') + 1)] = note;
    }
    for (const Case& c : cases) {
        const auto at = noted.find(c.name);
        if (std::string(c.note).empty()) {
            // The message is evaluated only when the check fails, and then the iterator points at
            // a note, so reading it is valid.
            EXPECT_EQ(at, noted.end()) << at->second;
        } else {
            ASSERT_NE(at, noted.end()) << c.name;
            EXPECT_TRUE(at->second.ends_with(c.note)) << at->second;
        }
    }
    std::filesystem::remove_all(data);
}

}  // namespace
