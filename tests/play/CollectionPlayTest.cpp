#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/board/GameEnvironment.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameSettings.h"
#include "game/core/hud/NextUnit.h"
#include "game/core/startup/Game.h"
#include "game/core/units/UnitLabels.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "tests/play/PlaySession.h"

namespace Tallyplunk {
namespace {

using Json = nlohmann::ordered_json;

/// The whole game on the headless host, from the title into the chef shop, with the
/// cash-reward service open.
class CollectionPlay : public Play::PlaySession {
protected:
    CollectionPlay() { publisher = "open"; }
    /// A new run over a fresh folder, with how ads end and the coins the player starts with.
    void Start(const std::string& adsEnding, int coins) {
        Close();
        ads = adsEnding;
        Open();
        Run("pref _COIN int " + std::to_string(coins));
        Run("settle");
    }
    std::string Top() const { return Korvo::UINavigationController::instance()->topPanelType(); }
    int Coins() { return Run("state")["coins"].get<int>(); }
};

TEST_F(CollectionPlay, AChefBoughtTwiceTappedIsPaidOnceAndStandsBesideTheBoardOnceSelected) {
    Start("complete", 1000);
    Run("press btnChef");
    Run("settle");
    ASSERT_EQ(Top(), "shop");
    Run("press btnCoin");
    session->Execute("press btnCoin");
    Run("settle");
    ASSERT_EQ(Top(), "reward_chef");
    EXPECT_EQ(Coins(), 800);
    ASSERT_EQ(GameData::instance().GetChefs().size(), 2u);
    const std::int32_t bought = GameData::instance().GetChefs().back();

    Run("press btnSelect");
    Run("settle");
    ASSERT_EQ(Top(), "shop");
    EXPECT_EQ(GameData::instance().GetSelectedChef(), bought);
    EXPECT_EQ(Coins(), 800);
    Run("back");
    Run("settle");
    Run("press btnPlay");
    Run("settle");
    auto* board = dynamic_cast<PanelGame*>(Korvo::UINavigationController::instance()->rootPanel());
    ASSERT_NE(board, nullptr);
    Engine::SpriteRenderer& chef = *board->env->nextUnit->sprChef;
    EXPECT_EQ(chef.sprite, UnitLabels::FindAtlasSprite(GameSettings::instance().chefAtlas(),
                                                       UnitLabels::GetIngameChefSpriteName(bought)));
}

TEST_F(CollectionPlay, TheShopsVideoCreditsItsCoinsOnceAndAnUnfinishedOneNothing) {
    const struct {
        const char* ads;
        int coins;
    } cases[] = {{"complete", 150}, {"early-close", 0}, {"no-fill", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ads);
        Start(c.ads, 0);
        Game::passInterstitial = false;
        Run("press btnChef");
        Run("settle");
        Run("press btnAd");
        session->Execute("press btnAd");
        // A video plays for a while in game time before it ends.
        for (int i = 0; i < 40 && Top() == "ad_video"; ++i)
            Run("step 60");
        Run("settle");
        // Whatever came up after the video is closed until the shop is on top again.
        for (int i = 0; i < 5 && Top() != "shop"; ++i) {
            session->Execute("press btnClose");
            session->Execute("press btnClaim");
            Run("settle");
        }
        ASSERT_EQ(Top(), "shop");
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(Game::passInterstitial, c.coins > 0);
        const Json state = Run("state");
        EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
        Run("press btnClose");
        Run("settle");
        EXPECT_EQ(Top(), "STATIC") << "the shop leaves a way out";
    }
}

TEST_F(CollectionPlay, TheBoardsBombIsAimedThroughTheItemScreenAndBoughtByVideoWhenNoneIsLeft) {
    Start("complete", 0);
    Run("press btnPlay");
    Run("settle");
    // A new player reads the walk-through first.
    for (int page = 0; page < 10 && Top() == "tutorial"; ++page) {
        Run("press btnNext");
        Run("settle");
    }
    Json state = Run("state");
    ASSERT_EQ(state["bombs"].get<int>(), 1);
    ASSERT_EQ(state["board"]["units"].size(), 1u);

    // A cancel gives the falling unit back and spends nothing.
    Run("press btnUse");
    Run("settle");
    ASSERT_EQ(Top(), "item_use");
    Run("press btnClose");
    Run("settle");
    EXPECT_EQ(Top(), "STATIC");
    EXPECT_EQ(Run("state")["bombs"].get<int>(), 1);

    Run("press btnUse");
    Run("settle");
    Run("cell 2 7");
    Run("settle");
    state = Run("state");
    EXPECT_EQ(state["bombs"].get<int>(), 0);
    EXPECT_TRUE(state["board"]["units"].empty()) << state["board"].dump();
    EXPECT_TRUE(state["board"]["consistent"].get<bool>());

    // With none left the button sells one for a video, and the bought bomb is aimed at once
    // at the block that has landed meanwhile.
    Run("column 0");
    Run("settle");
    ASSERT_EQ(Run("state")["board"]["units"].size(), 1u);
    Run("press btnBuy");
    Run("settle");
    ASSERT_EQ(Top(), "item_buy");
    Run("press btnAd");
    for (int i = 0; i < 40 && Top() != "item_use"; ++i)
        Run("step 60");
    ASSERT_EQ(Top(), "item_use");
    state = Run("state");
    EXPECT_EQ(state["bombs"].get<int>(), 1);
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

}  // namespace
}  // namespace Tallyplunk
