/*
 * Checks the options menu: the mapping between slider and sensitivities, the language button and
 * the developer console. The menu works on shared state, namely GameData, GameSettings,
 * LanguageSettings and the stored preferences, so each test prepares that state before it creates
 * a menu or reads a value.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/services/EncryptedPrefs.h"
#include "framework/ui/localization/LanguageSettings.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameSettings.h"
#include "game/screens/menus/PanelOption.h"
#include "game/screens/menus/SensitivityScale.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Template.h"
#include "platform/widgets/controls/UIButton.h"
#include "tests/game/support/GameTestSupport.h"

namespace Tallyplunk::Testing {
namespace {

class MenusTest : public GameTest {};

TEST_F(MenusTest, OneSliderValueStandsForBothSensitivities) {
    // The values are minimum, middle and maximum. Each half of the slider is linear on its own:
    // for swipe, 0.25 is halfway from 0.6 to 0.9, giving 0.75, and 0.75 is halfway from 0.9 to
    // 1.8, giving 1.35.
    const SensitivityScale swipe{0.6f, 0.9f, 1.8f};
    const SensitivityScale drop{0.4f, 0.8f, 1.8f};
    struct Case {
        float slider;
        float swipe;
        float drop;
    };
    for (const Case& c : std::vector<Case>{{0.0f, 0.6f, 0.4f},
                                           {0.25f, 0.75f, 0.6f},
                                           {0.5f, 0.9f, 0.8f},
                                           {0.75f, 1.35f, 1.3f},
                                           {1.0f, 1.8f, 1.8f}}) {
        SCOPED_TRACE(c.slider);
        EXPECT_FLOAT_EQ(swipe.ToSensitivity(c.slider), c.swipe);
        EXPECT_FLOAT_EQ(drop.ToSensitivity(c.slider), c.drop);
        EXPECT_FLOAT_EQ(swipe.ToSlider(c.swipe), c.slider) << "the slider shows what it wrote";
    }
    EXPECT_FLOAT_EQ((SensitivityScale{0.9f, 0.9f, 1.8f}.ToSlider(0.9f)), 0.5f);
    EXPECT_FLOAT_EQ((SensitivityScale{0.9f, 0.9f, 0.9f}.ToSlider(0.7f)), 0.5f)
        << "a half without width reads as the middle instead of dividing by zero";
}

TEST_F(MenusTest, StoredSensitivityOfZeroShowsTheMiddle) {
    const GameSettings& s = GameSettings::instance();
    const SensitivityScale swipe{s.swipeSensibilityMin(), s.swipeSensibilityMid(), s.swipeSensibilityMax()};
    GameData& data = GameData::instance();
    // Nothing has been stored yet, and the slider must rest in the middle rather than at its left
    // end.
    EXPECT_FLOAT_EQ(swipe.ToSlider(data.GetSwipeSensibility(0.0f)), 0.5f);
    // 1.35 reads as 0.75 only while it lies halfway between the configured middle and maximum, so
    // changing those settings changes this result.
    data.SetSwipeSensibility(1.35f);
    EXPECT_FLOAT_EQ(swipe.ToSlider(data.GetSwipeSensibility(0.0f)), 0.75f);
}

TEST_F(MenusTest, TheLanguageButtonCyclesThroughTheTable) {
    Korvo::LanguageSettings& languages = Korvo::LanguageSettings::instance();
    languages.settings = {{"en", "", "", ""}, {"de", "", "", ""}, {"fr", "", "", ""}};
    struct Case {
        const char* stored;
        std::vector<std::string> presses;
    };
    // From "de" the presses go on to "fr" and wrap round to "en". "ko" is not in the table, so the
    // first press goes to the first entry.
    for (const Case& c : std::vector<Case>{{"de", {"fr", "en", "de"}}, {"ko", {"en", "de"}}}) {
        SCOPED_TRACE(c.stored);
        // Stored before the menu is created, so that the menu starts from this language.
        Korvo::EncryptedPrefs::SetString(Korvo::LanguageSettings::PF_KEY_LANGUAGE, c.stored);
        auto& menu = Engine::Entity::Create("PanelOption").AddComponent<PanelOption>();
        for (const std::string& expected : c.presses) {
            menu.OnClick_Language();
            EXPECT_EQ(languages.GetLanguageCode(), expected);
        }
    }
}

TEST_F(MenusTest, DeveloperControlsLiveOnlyWhenTheTuningAsks) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        // A fresh world reads its tuning again.
        TearDown();
        SetUp();
        // The file has to be written after SetUp and before the instance() call below, which must
        // already find it.
        if (debug)
            std::ofstream(emptyRoot / "GameSettings.json")
                << R"({"type": "GameSettings", "useDebugControls": true})";
        ASSERT_EQ(GameSettings::instance().useDebugControls(), debug);
        auto shape = Engine::Template::FromText(R"({"name": "PanelOption",
            "components": [{"type": "UIPanel"},
                           {"type": "PanelOption", "TEST_widConsole": "TEST_widConsole",
                            "TEST_btnAddCoin": "TEST_widConsole/TEST_btnAddCoin"}],
            "children": [{"name": "TEST_widConsole", "children": [{"name": "TEST_btnAddCoin",
                "components": [{"type": "UIWidget", "width": 120, "height": 120, "raycastTarget": true},
                               {"type": "UIButton"}]}]}]})",
                                                "developer console");
        auto& option = *shape->Instantiate().GetComponent<PanelOption>();
        EXPECT_EQ(option.TEST_widConsole->activeSelf(), debug);
        const std::int32_t coins = GameData::instance().GetCoin();
        // Calls the button directly, even when its console is hidden: without debug controls the
        // click itself must grant nothing.
        option.TEST_btnAddCoin->OnClick();
        EXPECT_EQ(GameData::instance().GetCoin(), coins + (debug ? option.TEST_addCoinAmount : 0));
    }
}

}  // namespace
}  // namespace Tallyplunk::Testing
