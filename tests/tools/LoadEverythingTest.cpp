/*
 * Checks the tool that loads every template and asset under the resource root and returns a line
 * for each one that fails. One test runs it over the game's own resources and expects no failures;
 * the other points the root at a small folder of good and broken files. Both run inside a started
 * game, which the fixture sets up and ends.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Resources.h"
#include "tests/support/TestFolder.h"
#include "tools/check/LoadEverything.h"
#include "tools/driver/DriverSession.h"
#include "tools/driver/TallyplunkProbe.h"

namespace {

bool Has(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

class LoadEverythingTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = Engine::Test::TestFolder("tallyplunk-load-everything-test");
        std::filesystem::remove_all(data);
        Tools::DriverOptions options;
        options.dataFolder = data.string();
        session = std::make_unique<Tools::DriverSession>(options, &Tools::TallyplunkProbe::StartGame);
        Tools::TallyplunkProbe::Install();
        // A fatal failure here skips the test's body, but TearDown still runs and cleans up.
        ASSERT_TRUE(session->Execute("settle").value("ok", false));
    }
    void TearDown() override {
        // The session ends first, so that it is not still using the folder when that is removed.
        session.reset();
        std::filesystem::remove_all(data);
    }

    std::filesystem::path data;
    std::unique_ptr<Tools::DriverSession> session;
};

TEST_F(LoadEverythingTest, EveryShippedTemplateAndAssetLoads) {
    const auto root = Engine::Resources::Root();
    const auto templates = Tools::LoadEverything::Templates(root);
    const auto assets = Tools::LoadEverything::Assets(root);
    EXPECT_TRUE(Has(templates, "UI/Screens/PanelSocialLogin"));
    EXPECT_TRUE(Has(templates, "Game/Block"));
    EXPECT_TRUE(Has(assets, "LanguageSettings"));
    EXPECT_TRUE(Has(assets, "Clips/LAni_Toast"));
    EXPECT_FALSE(Has(templates, "Scenes/Title") || Has(assets, "Scenes/Title"))
        << "scenes load whole elsewhere";
    EXPECT_EQ(Tools::LoadEverything::Run(), std::vector<std::string>());
}

TEST_F(LoadEverythingTest, NamesEachFileThatDoesNotLoad) {
    const auto saved = Engine::Resources::Root();
    const auto folder = data / "resources";
    // Each bad file has one mistake: a misspelt field, a clip that does not exist, a misspelt font
    // field, or an unknown type. UI/Good must stay out of the failures.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"UI/Good.json", R"({"name": "Good", "components": [{"type": "UIWidget", "width": 10}]})"},
        {"UI/BadField.json", R"({"name": "Bad", "components": [{"type": "UIWidget", "widht": 10}]})"},
        {"UI/BadClip.json",
         R"({"name": "Bad", "components": [{"type": "Animation", "clip": "Clips/None"}]})"},
        {"Fonts/Odd.json", R"({"type": "UIFont", "fontNam": "Quicksand-Bold"})"},
        {"Tables/Unknown.json", R"({"type": "NoSuchTable"})"},
    };
    for (const auto& [path, text] : files) {
        std::filesystem::create_directories((folder / path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before Run reads it.
        std::ofstream(folder / path) << text;
    }
    Engine::Resources::SetRoot(folder);
    const auto failures = Tools::LoadEverything::Run();
    // The root is shared by the whole process, so it is put back before the checks and before the
    // session ends.
    Engine::Resources::SetRoot(saved);

    std::vector<std::string> failed;
    for (const std::string& failure : failures)
        failed.push_back(failure.substr(0, failure.find(':')));
    // Sorting makes the comparison independent of the order in which the files were loaded.
    std::sort(failed.begin(), failed.end());
    EXPECT_EQ(failed, (std::vector<std::string>{"Fonts/Odd", "Tables/Unknown", "UI/BadClip", "UI/BadField"}))
        << ::testing::PrintToString(failures);
}

}  // namespace
