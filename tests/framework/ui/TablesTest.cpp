/*
 * Checks the lookup tables for panels, scenes and backdrops against small JSON files written into
 * the test's own resource folder. A test writes its rows first, then asks instance() for the table
 * and reads it through the index operator, which gives a null pointer when nothing matches. The
 * bad-row test fills a local table by hand instead, and the last test reads the game's real
 * resources.
 */
#include <gtest/gtest.h>

#include "framework/ui/tables/PanelBackdropTemplates.h"
#include "framework/ui/tables/PanelTemplates.h"
#include "framework/ui/tables/SceneInfos.h"
#include "tests/framework/ui/UiTestWorld.h"

namespace Korvo {
namespace {

class TablesTest : public UiTestWorld {
protected:
    // The path comes without its extension, so the same string serves here and as the reference
    // inside a table row.
    void WriteTemplate(const std::string& path) { Write(path + ".json", R"({"name": "T"})"); }
};

TEST_F(TablesTest, PanelLookupsTakeTheFirstRowOfAnIdAndAnswerNothingForOthers) {
    for (const char* path : {"UI/PausePanel", "UI/PauseAgain", "UI/Shop"})
        WriteTemplate(path);
    // The two rows named pause point at different templates, so the template's name tells which
    // row was taken.
    Write("PanelTemplates.json", R"({"type": "PanelTemplates", "templates": [
        {"name": "pause", "template": "UI/PausePanel"},
        {"name": "shop", "template": "UI/Shop"},
        {"name": "pause", "template": "UI/PauseAgain"}]})");
    const PanelTemplates& table = PanelTemplates::instance();
    ASSERT_NE(table["pause"], nullptr);
    EXPECT_EQ(table["pause"]->templateRef->name, "UI/PausePanel");
    EXPECT_EQ(table["shop"]->templateRef->name, "UI/Shop");
    // Pause differs from the stored pause only in case, so this also pins down that matching is
    // case-sensitive.
    for (std::string_view absent : {std::string_view("Pause"), std::string_view("missing"),
                                    std::string_view(), PanelTemplates::STATIC, PanelTemplates::UNKNOWN})
        EXPECT_EQ(table[absent], nullptr) << absent;
}

TEST_F(TablesTest, SceneLookupsAndTheTitleRow) {
    // Two rows share the name Title. Their scene names, Menu and Second, show that the first one
    // is found.
    Write("SceneInfos.json", R"({"type": "SceneInfos", "titleSceneType": "Title", "scenes": [
        {"name": "Title", "sceneName": "Menu", "canGoBack": false, "backScene": "", "useLoading": false},
        {"name": "Game", "sceneName": "Main", "canGoBack": false, "backScene": "Title", "useLoading": true},
        {"name": "Title", "sceneName": "Second"}]})");
    const SceneInfos& table = SceneInfos::instance();
    EXPECT_EQ(table["Title"]->sceneName, "Menu");
    // Pointers are compared, so both ways must lead to the same row and not merely to equal ones.
    EXPECT_EQ(table.titleSceneInfo(), table["Title"]);
    EXPECT_EQ(table["Game"]->ToString(),
              "name=Game, sceneName=Main, canGoBack=False, backScene=Title, useLoading=True");
    EXPECT_EQ(table["game"], nullptr);
    EXPECT_EQ(table["Splash"], nullptr);
}

TEST_F(TablesTest, MissingResourcesGiveEmptyTables) {
    // Nothing was written, so the resource root is still the empty folder made in SetUp.
    EXPECT_EQ(SceneInfos::instance()["Title"], nullptr);
    EXPECT_EQ(SceneInfos::instance().titleSceneInfo(), nullptr);
    EXPECT_EQ(PanelTemplates::instance()["pause"], nullptr);
    EXPECT_EQ(PanelBackdropTemplates::instance()[PanelBackdropType::Gray], nullptr);
}

TEST_F(TablesTest, BackdropKindsAreReadByNameOrNumber) {
    for (const char* path : {"UI/Gray", "UI/Black", "UI/Clear"})
        WriteTemplate(path);
    // The third key is a number in text form. The lookups below find its template under
    // Transparent, so 1 is that kind's value.
    Write("PanelBackdropTemplates.json", R"({"type": "PanelBackdropTemplates", "items": [
        {"key": "Gray", "value": "UI/Gray"}, {"key": "Black", "value": "UI/Black"},
        {"key": "1", "value": "UI/Clear"}]})");
    auto& table = PanelBackdropTemplates::instance();
    EXPECT_EQ(table[PanelBackdropType::Black]->name, "UI/Black");
    EXPECT_EQ(table[PanelBackdropType::Gray]->name, "UI/Gray");
    EXPECT_EQ(table[PanelBackdropType::Transparent]->name, "UI/Clear");
    EXPECT_EQ(table[PanelBackdropType::None], nullptr);
}

TEST_F(TablesTest, ABadBackdropRowFailsTheBuildOnceAndKeepsTheRowsBeforeIt) {
    // In turn: wrong case, an unknown name, a repeat of the first row, and a number with a leading
    // space.
    for (const char* badKey : {"gray", "Purple", "Gray", " 2"}) {
        SCOPED_TRACE(badKey);
        PanelBackdropTemplates table;
        table.items = {{"Gray", nullptr}, {"Black", nullptr}, {badKey, nullptr}, {"Transparent", nullptr}};
        Engine::Template gray;
        // Only this row gets a real address, so finding it cannot be confused with the null that
        // an absent kind gives.
        table.items[0].value = &gray;
        // Rows are indexed on the first lookup, not when items is assigned, so the error surfaces
        // here.
        EXPECT_THROW(table[PanelBackdropType::Gray], Engine::DataError);
        // The table is no longer empty, so it is not built again.
        EXPECT_EQ(table[PanelBackdropType::Gray], &gray);
        EXPECT_EQ(table[PanelBackdropType::Transparent], nullptr);
    }
}

TEST_F(TablesTest, TheGameTablesLoad) {
    // This replaces the temporary folder as root. The next SetUp sets the root again.
    Engine::Resources::SetRoot(TALLYPLUNK_SOURCE_DIR "/Resources");
    const SceneInfos& scenes = SceneInfos::instance();
    ASSERT_NE(scenes.titleSceneInfo(), nullptr);
    EXPECT_EQ(scenes.titleSceneInfo()->name, "Title");
    for (const char* id : {"Splash", "Title", "Game"}) {
        // Asserted, not expected, because the next line dereferences the row.
        ASSERT_NE(scenes[id], nullptr) << id;
        EXPECT_FALSE(scenes[id]->sceneName.empty()) << id;
    }
    EXPECT_NO_THROW(PanelTemplates::instance());
    // The lookup is part of the check, since it makes the table index its rows.
    EXPECT_NO_THROW(PanelBackdropTemplates::instance()[PanelBackdropType::Gray]);
}

}  // namespace
}  // namespace Korvo
