/*
 * Checks the tuning values of GameSettings and the reward tables in Constants. The settings are
 * tried with no asset, with small JSON files written into the empty root, and with the asset the
 * game ships. They are loaded when first asked for and then kept, so a test that changes the file
 * has to reset the world before it asks again.
 */
#include <fstream>
#include <numeric>

#include "framework/foundation/MathUtil.h"
#include "game/core/data/Constants.h"
#include "game/core/data/GameSettings.h"
#include "game/support/GameTestSupport.h"

namespace Tallyplunk {
namespace {

class GameSettingsTest : public Testing::GameTest {};

TEST_F(GameSettingsTest, CodeDefaultsApplyWithoutAnAsset) {
    GameSettings& settings = GameSettings::instance();
    EXPECT_EQ(&settings, &GameSettings::instance());
    EXPECT_EQ(settings.interstitialCount(), 2);
    EXPECT_EQ(settings.reviewIgnoireTime(), 10800);
    EXPECT_EQ(settings.initialChefs(), std::vector<std::int32_t>{0});
    EXPECT_EQ(settings.skippedGoals(), (std::vector<std::int32_t>{10, 11, 12}));
    EXPECT_FLOAT_EQ(settings.dropSensibilityMid(), 0.8f);
    EXPECT_EQ(settings.guestMax(), 15);
    EXPECT_EQ(settings.version(), "1");

    EXPECT_EQ(settings.GetPriceRevive(0), 100);
    // Index 3 is the last price; 9 stays there, and -1 is treated as 0.
    EXPECT_EQ(settings.GetPriceRevive(3), 1000);
    EXPECT_EQ(settings.GetPriceRevive(9), 1000);
    EXPECT_EQ(settings.GetPriceRevive(-1), 100);
}

TEST_F(GameSettingsTest, TheCrossPromotionAddressCarriesTheCatalogueAndTheDay) {
    // Switched off unless the tuning asks for it.
    EXPECT_EQ(GameSettings::instance().crossPromotionDataUrl(), "");

    // The temporary stream closes at the end of the statement, so the file is complete before the
    // settings read it.
    std::ofstream(emptyRoot / "GameSettings.json")
        << R"({"type": "GameSettings", "useCrossPromotion": true})";
    // Drops the settings already loaded above. The clock is set afterwards because the address
    // ends in its day.
    Engine::World::Reset();
    Engine::Clock::SetOverride(1738281600);
    EXPECT_EQ(GameSettings::instance().crossPromotionDataUrl(),
              "https://promo.example.com/common-m12.json?c=20250131");

    std::ofstream(emptyRoot / "GameSettings.json")
        << R"({"type": "GameSettings", "useCrossPromotion": true, "useCrossPromotionTest": true,
        "crossPromotionDataTestUri": "https://example.test/x/common-m{0}.json", "reviveMax": 2,
        "priceRevive": [7, 8, 9]})";
    Engine::World::Reset();
    Engine::Clock::SetOverride(1738281600);
    GameSettings& loaded = GameSettings::instance();
    EXPECT_EQ(loaded.crossPromotionDataUrl(), "https://example.test/x/common-m12.json?c=20250131");
    // reviveMax of 2 cuts the table off before its third price, so 5 uses index 1 and gives 8, not
    // 9.
    EXPECT_EQ(loaded.GetPriceRevive(5), 8);
    // A field that the file leaves out keeps its default from code.
    EXPECT_EQ(loaded.interstitialCount(), 2);
}

TEST_F(GameSettingsTest, TheShippedAssetLoads) {
    // Has to come before the first instance() of this test, or the settings would load from the
    // empty root.
    Engine::Resources::SetRoot(previousRoot);
    GameSettings& shipped = GameSettings::instance();
    EXPECT_EQ(shipped.name, "GameSettings");
    EXPECT_EQ(shipped.reviveMax(), 4);
    EXPECT_FALSE(shipped.TEST_DISABLE_ADS());
}

TEST_F(GameSettingsTest, RewardTablesAreWeightedAsDrawn) {
    // The draw below takes the sum next to the weights, so the two have to be changed together to
    // keep the intended odds.
    EXPECT_EQ(Constants::CHEST_WEIGHT_SUM, 63);
    EXPECT_EQ(Constants::MORE_CHEST_WEIGHT_SUM, 63);
    EXPECT_EQ(Constants::LEVELUP_REWARD_WEIGHT_SUM, 63);
    EXPECT_EQ(Constants::MORE_LEVELUP_REWARD_WEIGHT_SUM, 47);
    for (const auto* table : {&Constants::CHESTS, &Constants::MORE_CHESTS, &Constants::MORE_LEVELUP_REWARDS})
        EXPECT_EQ(table->size(), 8u);
    // The top outcome of a draw takes the last entry.
    std::int32_t top = Korvo::MathUtil::ChooseByWeight(Constants::CHEST_WEIGHTS, Constants::CHEST_WEIGHT_SUM);
    EXPECT_EQ(Constants::CHESTS[static_cast<std::size_t>(top)], (ChestProduct{ProductItemType::coin, 200}));
    // at() throws for a missing level, so a gap in the table fails the test instead of passing as
    // an empty reward.
    EXPECT_EQ(Constants::CLEAR_REWARDS.at(9).amount, 20);
    EXPECT_EQ(Constants::CLEAR_REWARDS.at(Constants::CLEAR_REWARD_LEVEL_MAX).amount, 100);
    EXPECT_EQ(Constants::ATTEND_REWARDS.at(7).size(), 2u);
    EXPECT_EQ(Constants::CHEF_IDS_WITH_DEFAULT.front(), 0);
    EXPECT_EQ(Constants::CHEF_IDS.size(), Constants::CHEF_PRICES.size());
    const std::string& key = Constants::ANALYTIC_OPTIONS.at("API_KEY");
    EXPECT_EQ(key.size(), 20u);
    EXPECT_TRUE(
        std::all_of(key.begin(), key.end(), [](char c) { return std::isupper(c) || std::isdigit(c); }));
}

}  // namespace
}  // namespace Tallyplunk
