#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "framework/ui/localization/LanguageSettings.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "tests/support/TestFolder.h"
#include "tools/driver/DriverSession.h"
#include "tools/driver/TallyplunkProbe.h"

namespace {

// The toast the board shows when an item finds too few blocks to work on: a template of its
// own whose text is a dictionary key, so it reads in the player's language.
TEST(FeedbackToast, TellsInThePlayersLanguageThatTheItemFindsTooFewBlocks) {
    const auto data = Engine::Test::TestFolder("tallyplunk-feedback-toast-test");
    std::filesystem::remove_all(data);
    Tools::DriverOptions options;
    options.dataFolder = data.string();
    {
        Tools::DriverSession session(options, &Tools::TallyplunkProbe::StartGame);
        Tools::TallyplunkProbe::Install();
        ASSERT_TRUE(session.Execute("settle").value("ok", false));
        for (const auto& [language, text] :
             {std::pair{"en", "Not enough blocks for this item"}, std::pair{"ko", "블록이 부족해요"}}) {
            Korvo::LanguageSettings::instance().Apply(language);
            Korvo::UINavigationController::instance()->ShowToastMessage("UI/WidgetFeedbackItem");
            session.Execute("step 10");
            const auto state = session.Execute("state");
            const auto& texts = state["texts"];
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << state.dump();
            EXPECT_TRUE(state["errors"].empty()) << state.dump();
        }
    }
    std::filesystem::remove_all(data);
}

}  // namespace
