/*
 * Tests how GameData keeps the player's balances, chefs, scores, levels and settings, and what it
 * makes of them at the next start. A test changes values through the shared instance, then checks
 * them in up to three places: the getters, the providers bound by key for the screens, and the
 * stored keys. Restart plays the end of the process and a new start over the same store file,
 * which is when queues are applied, the chef list and best score are checked and settings are
 * pushed to their services. Edits made to the store before a restart therefore show how damaged
 * data is handled.
 */
#include <filesystem>
#include <fstream>

#include "framework/services/AchieveControl.h"
#include "framework/services/AdControl.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/services/VibrationControl.h"
#include "framework/ui/audio/AudioUtil.h"
#include "game/core/data/GameData.h"
#include "game/core/links/ServiceLinks.h"
#include "game/support/GameTestSupport.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/Preferences.h"

namespace Tallyplunk {
namespace {

using Engine::Preferences;
using Korvo::EncryptedPrefs;

// Runs over a store file, so that a test can end the process's data and start it again over
// what was stored, as a restart of the game does.
class GameDataTest : public Testing::GameTest {
protected:
    // The base set-up runs first because the store path is built on emptyRoot. The store has to be
    // open before a test first asks for GameData, which reads it at its start. A failed
    // ASSERT_TRUE here makes the framework skip the test body.
    void SetUp() override {
        GameTest::SetUp();
        storeFile = emptyRoot / "prefs.sqlite";
        ASSERT_TRUE(Preferences::Open(storeFile.string()));
    }
    template <class T>
    static T Bound(std::string_view key) {
        // Reads a value the way a bound screen would, by key. An unknown key is reported with
        // EXPECT, as ASSERT cannot be used in a function that returns a value, and T{} is
        // returned, so the test goes on without touching a null provider.
        Korvo::IDataProvider* provider = GameData::instance().GetData(key);
        EXPECT_NE(provider, nullptr) << key;
        return provider == nullptr ? T{} : provider->Value().As<T>();
    }
    // A new process over the same store: the data is made again from what was stored.
    GameData& Restart() {
        // The order matters: the store is closed before the world is dropped, and opened again
        // before instance() makes the new data from it. The clock is set after the reset so that
        // the new start runs at a known time. References to GameData taken before this call must
        // not be used after it, which is why tests keep them in an inner block or take a new one.
        Preferences::Close();
        Engine::World::Reset();
        Engine::Clock::SetOverride(1738281600);
        EXPECT_TRUE(Preferences::Open(storeFile.string()));
        return GameData::instance();
    }

    std::filesystem::path storeFile;
};

TEST_F(GameDataTest, FirstStartHasTheDefaultsAndSealsTheChefs) {
    GameData& data = GameData::instance();
    EXPECT_EQ(data.GetCoin(), 0);
    EXPECT_FALSE(data.HasItem(ProductItemType::bomb));
    EXPECT_EQ(data.GetChefs(), std::vector<std::int32_t>{0});
    EXPECT_EQ(data.GetSelectedChef(), 0);
    EXPECT_EQ(data.GetScoreBest(), 0);
    EXPECT_EQ(data.GetUserLevel(), 1);
    EXPECT_EQ(data.GetLastClearedGoal(), -1);
    EXPECT_TRUE(data.HasBuyableChef());
    EXPECT_EQ(Bound<std::int32_t>("USER_LEVEL_NEXT"), 2);
    EXPECT_EQ(Bound<std::int32_t>("SHOP_AD_REWARD_AMOUNT"), 150);
    EXPECT_EQ(Bound<std::int32_t>("PRICE_STAGE_SKIP_2"), 300);
    EXPECT_TRUE(Bound<bool>("SETTING_USE_SFX"));
    // The default list is written out at the first start although no chef was added, together with
    // the integrity value that covers it. Without that value the next start would take the list
    // for an edited one.
    EXPECT_EQ(EncryptedPrefs::GetIntArray("CHEFS"), std::vector<std::int32_t>{0});
    EXPECT_EQ(EncryptedPrefs::GetString("_EPPM"), data.MakeSecret());
    EXPECT_EQ(CountErrors("[ABUSING]"), 0);
    EXPECT_EQ(Korvo::DataContext<>::context(), &data);
}

TEST_F(GameDataTest, ValuesSurviveClosingAndOpeningTheStore) {
    {
        GameData& data = GameData::instance();
        data.IncrCoin(250);
        data.IncrCoin(150, true);  // still queued when the process ends
        data.IncrItemBomb(3);
        data.IncrItemLevelUp(2, true);
        data.AddChef(5);
        data.SetSelectedChef(5);
        data.SetScore(1200);
        data.UpdateBestScore();
        data.SetUserLevel(4, 30, 12);
        data.SetLastClearedGoal(9);
        // Stored with two decimals, so 1.234 comes back as 1.23 below.
        data.SetSwipeSensibility(1.234f);
        data.ToggleSFX();
        data.SetTutorialFlag("first_merge");
        data.IncrRewardAdViewCount(4);
        data.SetGameData("style?|2|7|0|1|40||||0:1|3|0");
    }
    GameData& data = Restart();
    EXPECT_EQ(data.GetCoin(), 400);  // the pending queue was applied at start
    // The fallback of -1 tells a queue stored as 0 from a key that is missing.
    EXPECT_EQ(EncryptedPrefs::GetInt("_COIN_QUEUE", -1), 0);
    EXPECT_EQ(Bound<std::int32_t>("ITEM_BOMB"), 3);
    EXPECT_EQ(Bound<std::int32_t>("ITEM_LEVEL_UP"), 2);
    EXPECT_EQ(data.GetChefs(), (std::vector<std::int32_t>{0, 5}));
    // Only the added chef counts as new; the default chef 0 does not.
    EXPECT_EQ(data.GetNewChefs(), std::vector<std::int32_t>{5});
    EXPECT_EQ(data.GetSelectedChef(), 5);
    EXPECT_EQ(data.GetScoreBest(), 1200);
    EXPECT_EQ(data.GetUserLevel(), 4);
    EXPECT_EQ(data.GetMergeCount(), 12);
    EXPECT_EQ(data.GetLastClearedGoal(), 9);
    EXPECT_FLOAT_EQ(data.GetSwipeSensibility(0.0f), 1.23f);
    EXPECT_FALSE(Bound<bool>("SETTING_USE_SFX"));
    EXPECT_TRUE(data.IsSetTutorialFlag("first_merge"));
    EXPECT_EQ(data.GetRewardAdViewCount(4), 1);
    EXPECT_EQ(data.GetGameData(), "style?|2|7|0|1|40||||0:1|3|0");
    EXPECT_EQ(CountErrors("[ABUSING]"), 0);
}

TEST_F(GameDataTest, TamperedValuesReadAsDefaults) {
    {
        GameData& data = GameData::instance();
        data.IncrCoin(500);
        data.IncrItemBomb(4);
        data.SetUserLevel(6, 10, 2);
    }
    // Edited in the store without their tags.
    Preferences::SetInt("_COIN", 99999);
    Preferences::SetInt("_ITEM_BOMB", 50);
    // Here the value stays as it was and just its tag goes: a value without a tag is refused like
    // one whose tag does not match, so level 6 reads as 1.
    Preferences::DeleteKey(EncryptedPrefs::TagKey("_USER_LEVEL"));
    GameData& data = Restart();
    EXPECT_EQ(data.GetCoin(), 0);
    EXPECT_EQ(Bound<std::int32_t>("ITEM_BOMB"), 0);
    EXPECT_EQ(data.GetUserLevel(), 1);
    EXPECT_EQ(Bound<std::int32_t>("USER_LEVEL_CURR"), 1);
}

// These edits go through EncryptedPrefs, so their tags match and the values read normally. What
// gives them away is _EPPM, which no longer fits the list or is gone. The answer is a reset of
// chefs, selection and best score, one logged line and a new integrity value.
TEST_F(GameDataTest, ChefsOrBestScoreEditedOutsideTheGameAreReset) {
    struct Case {
        const char* name;
        void (*edit)();
        // Start of the log line the edit has to cause, which is counted after the restart.
        const char* line;
    };
    const Case cases[] = {
        {"chef list extended",
         [] {
             EncryptedPrefs::SetIntArray("CHEFS", {0, 3, 7});
         },
         "[ABUSING] "},
        {"integrity value removed", [] { EncryptedPrefs::DeleteKey("_EPPM"); },
         "[ABUSING] secret === null && scoreBest=1200"},
        // A pending coin queue must not seal an edited list before it is checked.
        {"chef list extended with coins queued",
         [] {
             EncryptedPrefs::SetIntArray("CHEFS", {0, 3, 7});
             EncryptedPrefs::SetInt("_COIN_QUEUE", 150);
         },
         "[ABUSING] "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the case an empty store and a regular first start, so nothing carries over from
        // the case before. The log is cleared after that start, so the count below covers only the
        // start that follows the edit.
        Preferences::DeleteAll();
        Restart();
        errors.clear();
        {
            GameData& data = GameData::instance();
            data.IncrCoin(70);
            data.AddChef(2);
            data.SetSelectedChef(2);
            data.SetScore(1200);
            data.UpdateBestScore();
        }
        c.edit();
        GameData& data = Restart();
        EXPECT_EQ(CountErrors(c.line), 1);
        EXPECT_EQ(data.GetScoreBest(), 0);
        EXPECT_EQ(Bound<std::int32_t>("SCORE_BEST"), 0);
        EXPECT_EQ(data.GetChefs(), std::vector<std::int32_t>{0});
        EXPECT_EQ(EncryptedPrefs::GetIntArray("CHEFS"), std::vector<std::int32_t>{0});
        // Chef 2 was selected but is no longer owned after the reset, so the selection has to fall
        // back to 0 as well.
        EXPECT_EQ(data.GetSelectedChef(), 0);
        EXPECT_TRUE(data.GetNewChefs().empty());
        // At least 70, not exactly 70, because the last case has another 150 coins waiting in the
        // queue.
        EXPECT_GE(data.GetCoin(), 70);  // coins are kept
        EXPECT_EQ(EncryptedPrefs::GetString("_EPPM"), data.MakeSecret());

        // The next start finds everything in order.
        errors.clear();
        Restart();
        EXPECT_EQ(CountErrors("[ABUSING]"), 0);
    }
}

TEST_F(GameDataTest, BalancesRefuseShortagesAndQueuesWaitForTheirScreen) {
    GameData& data = GameData::instance();
    data.IncrCoin(30);
    EXPECT_FALSE(data.IncrCoin(-50));
    EXPECT_EQ(data.GetCoin(), 30);
    // A queued change is tested against the balance at once, 30 - 20 being enough, but it moves
    // only the queue.
    EXPECT_TRUE(data.IncrCoin(-20, true));
    EXPECT_EQ(EncryptedPrefs::GetInt("_COIN_QUEUE"), -20);
    data.ApplyRewardQueue();  // a negative queue is never applied
    EXPECT_EQ(data.GetCoin(), 30);

    EXPECT_FALSE(data.UseItem(ProductItemType::bomb));
    EXPECT_FALSE(data.IncrItemBomb(-1, true));  // the shortage test looks at the balance
    EXPECT_TRUE(data.IncrItem(ProductItemType::bomb, 2, true));
    EXPECT_TRUE(data.IncrItem(ProductItemType::levelUp, 1));
    // Chef and revive are product types without an item balance, so they are refused instead of
    // being counted somewhere.
    EXPECT_FALSE(data.IncrItem(ProductItemType::chef, 1));
    EXPECT_FALSE(data.IncrItem(ProductItemType::revive, 1));
    // The two queued bombs cannot be used or seen on screen until ApplyItemQueue moves them to the
    // balance.
    EXPECT_FALSE(data.HasItem(ProductItemType::bomb));
    EXPECT_EQ(Bound<std::int32_t>("ITEM_BOMB"), 0);
    data.ApplyItemQueue();
    EXPECT_EQ(Bound<std::int32_t>("ITEM_BOMB"), 2);
    EXPECT_TRUE(data.UseItem(ProductItemType::bomb));
    EXPECT_TRUE(data.UseItem(ProductItemType::levelUp));
    EXPECT_FALSE(data.UseItem(ProductItemType::levelUp));
    EXPECT_FALSE(data.UseItem(ProductItemType::coin));
    EXPECT_EQ(Bound<std::int32_t>("ITEM_BOMB"), 1);
}

TEST_F(GameDataTest, ScoresGoalsAndLevelsOnlyMoveTheWayTheyShould) {
    GameData& data = GameData::instance();
    data.SetScore(50);
    data.IncrScore(25);
    EXPECT_EQ(Bound<std::int32_t>("SCORE_NOW"), 75);
    data.UpdateBestScore();
    EXPECT_TRUE(data.isBestScore);
    EXPECT_EQ(data.GetScoreBest(), 75);
    data.ResetInGameData();
    data.SetScore(75);
    data.UpdateBestScore();  // equal to the best: nothing stored
    EXPECT_FALSE(data.isBestScore);

    // With nothing stored, the goal given is taken as the one being played: 6 yields 5, and that 5
    // is kept. The later call with 9 therefore still gives 5, and setting 3 does not lower it.
    EXPECT_EQ(data.GetLastClearedGoal(6), 5);
    EXPECT_EQ(data.GetLastClearedGoal(9), 5);
    data.SetLastClearedGoal(3);
    EXPECT_EQ(data.GetLastClearedGoal(), 5);
    // The last played goal keeps its highest value, 8, while the current one follows the latest
    // call down to 7.
    data.SetLastPlayedGoal(8);
    data.SetLastPlayedGoal(7);
    EXPECT_EQ(data.GetLastPlayedGoal(), 8);
    EXPECT_EQ(data.GetCurrPlayingGoal(), 7);
    EXPECT_EQ(data.AddEarnedUnit(4), 4);
    // The result is the highest unit earned so far, not the one just added, so 2 still returns 4.
    // Repeats are counted per unit, which gives unit 4 its count of 2.
    EXPECT_EQ(data.AddEarnedUnit(2), 4);
    EXPECT_EQ(data.AddEarnedUnit(4), 4);
    EXPECT_EQ(EncryptedPrefs::GetInt("_CNT_UNIT_4"), 2);

    EXPECT_FALSE(data.IsFullChargedUserLevel());
    // 45 merges of 30 would be 1.5; the bound progress stops at 1.
    data.SetUserLevel(3, 30, 45);
    EXPECT_FLOAT_EQ(Bound<float>("USER_LEVEL_PROGRESS"), 1.0f);
    EXPECT_TRUE(data.IsFullChargedUserLevel());
    // The new level starts with no merges and a goal of 40. The surplus of 15 is dropped: 10 of 40
    // gives 0.25 below, where a carried surplus would give 25 of 40.
    data.IncrUserLevel(40);
    EXPECT_EQ(Bound<std::int32_t>("USER_LEVEL_CURR"), 4);
    EXPECT_EQ(Bound<std::int32_t>("USER_LEVEL_NEXT"), 5);
    data.IncrUserLevelProgress(10);
    EXPECT_FLOAT_EQ(Bound<float>("USER_LEVEL_PROGRESS"), 0.25f);

    // The price follows the number of revives: 100 at none, 500 after two.
    data.IncrReviveCount();
    data.IncrReviveCount();
    EXPECT_EQ(Bound<std::int32_t>("PRICE_REVIVE"), 500);
    data.ResetReviveCount(0);
    EXPECT_EQ(Bound<std::int32_t>("PRICE_REVIVE"), 100);

    // Ids outside 1 to 15 are replaced by one inside. The test checks the range alone and does not
    // rely on which guest is picked.
    for (std::int32_t id : {0, 99, -4}) {
        data.ResetGuestId(id);
        EXPECT_TRUE(data.guestId >= 1 && data.guestId <= 15) << data.guestId;
    }
    data.ResetGuestId(7);
    EXPECT_EQ(data.guestId, 7);
}

TEST_F(GameDataTest, SensitivitiesAreClampedAndRounded) {
    GameData& data = GameData::instance();
    EXPECT_FLOAT_EQ(data.GetSwipeSensibility(5.0f), 0.9f);  // a stored 0 becomes the middle value
    EXPECT_FLOAT_EQ(EncryptedPrefs::GetFloat("_SWIPE_SENSIBILITY"), 0.9f);
    // Values outside the range are moved to its nearest end instead of being refused: 5 becomes
    // 1.8 here, and 0.1 becomes 0.4 for the drop setting.
    data.SetSwipeSensibility(5.0f);
    EXPECT_FLOAT_EQ(EncryptedPrefs::GetFloat("_SWIPE_SENSIBILITY"), 1.8f);
    data.SetSwipeSensibility(0.666f);
    EXPECT_FLOAT_EQ(EncryptedPrefs::GetFloat("_SWIPE_SENSIBILITY"), 0.67f);
    data.SetDropSensibility(0.1f);
    EXPECT_FLOAT_EQ(data.GetDropSensibility(0.0f), 0.4f);
}

TEST_F(GameDataTest, ChefsAndTheirPrice) {
    std::ofstream(emptyRoot / "AchieveItems.json") << R"({"type": "AchieveItems", "items": [
        {"id": 1, "category": "gatcha"}]})";
    GameData& data = GameData::instance();
    Korvo::AchieveControl& achievements = Korvo::AchieveControl::instance();
    achievements.Init();
    // Sets the purchase counter that the price is worked out from. The price is not read again by
    // itself, so ResetChefUnlockPrice follows each change.
    auto bought = [&achievements](std::int32_t count) {
        achievements.Set("gatcha", {}, {}, false, count, false);
    };
    bought(0);
    data.ResetChefUnlockPrice();
    EXPECT_EQ(data.GetChefUnlockPrice(), 200);
    bought(3);
    data.ResetChefUnlockPrice();
    EXPECT_EQ(data.GetChefUnlockPrice(), 1500);
    // 20 purchases are more than the chefs 1 to 14 unlocked below, so the price stays at the last
    // one, 3800, instead of reading past the table.
    bought(20);
    data.ResetChefUnlockPrice();
    EXPECT_EQ(data.GetChefUnlockPrice(), 3800);
    std::filesystem::remove(emptyRoot / "AchieveItems.json");
    Restart().ResetChefUnlockPrice();  // no purchase counter at all
    GameData& again = GameData::instance();
    EXPECT_EQ(again.GetChefUnlockPrice(), 200);

    again.AddChef(4);
    // Adding an owned chef again changes nothing, so the list below holds 4 once.
    again.AddChef(4);
    again.AddChef(9);
    EXPECT_EQ(again.GetChefs(), (std::vector<std::int32_t>{0, 4, 9}));
    EXPECT_TRUE(again.IsUnlockedChef(9));
    again.ClearNewChef(4);
    EXPECT_EQ(again.GetNewChefs(), std::vector<std::int32_t>{9});
    // The key is removed by hand so that a needless write would show up by bringing it back.
    EncryptedPrefs::DeleteKey("_NEW_CHEFS");
    again.ClearNewChef(4);  // not in the list: nothing is written
    EXPECT_FALSE(EncryptedPrefs::HasKey("_NEW_CHEFS"));
    again.ClearNewChefs();
    EXPECT_TRUE(EncryptedPrefs::GetIntArray("_NEW_CHEFS").empty());
    for (std::int32_t id = 1; id <= 14; ++id)
        again.AddChef(id);
    EXPECT_FALSE(again.HasBuyableChef());
}

// An ad back-end that keeps what it is told about the no-ads product.
class NoAdsRecorder : public Korvo::AdServiceImpl {
public:
    // Holds a reference, so the test can read what was told after the recorder itself has been
    // handed over to AdControl. The vector has to outlive the calls made to the recorder.
    explicit NoAdsRecorder(std::vector<bool>& told) : told(told) {}
    void SetNoAdsPurchased(bool purchased) override { told.push_back(purchased); }

private:
    std::vector<bool>& told;
};

TEST_F(GameDataTest, TheStoredNoAdsStateReachesTheAdFacadeAtEveryStart) {
    std::vector<bool> told;
    auto startAds = [&told] {
        Korvo::AdControl::instance().Init(std::make_unique<NoAdsRecorder>(told), {}, false, false);
    };
    startAds();
    GameData::instance().SetPurchasedNoAds();
    // The false comes from the start of GameData with nothing bought, the true from the purchase.
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Bound<bool>("NO_ADS"));

    told.clear();
    // The steps of Restart are written out because the ad back-end must be installed between
    // opening the store and the first instance(), which reports the stored state.
    Preferences::Close();
    Engine::World::Reset();
    ASSERT_TRUE(Preferences::Open(storeFile.string()));
    startAds();
    EXPECT_TRUE(GameData::instance().IsPurchasedNoAds());
    EXPECT_EQ(told, std::vector<bool>{true});
}

TEST_F(GameDataTest, SettingsReachTheirServicesAndAGameEndReachesTheRewards) {
    int flagsCleared = 0;
    ServiceLinks::Get().clearGameFlags = [&flagsCleared] { ++flagsCleared; };
    ServiceLinks::Get().newUnlockedRewards = [] { return std::vector<std::int32_t>{101}; };
    // Set against the default on purpose: finding it enabled after the start proves that GameData
    // passed its own setting on.
    Korvo::VibrationControl::SetEnabled(false);

    GameData& data = GameData::instance();
    EXPECT_TRUE(Korvo::VibrationControl::enabled());
    data.ToggleVIBRATE();
    EXPECT_FALSE(Korvo::VibrationControl::enabled());
    EXPECT_FALSE(data.useVibrate());
    data.ToggleSFX();
    EXPECT_FALSE(Korvo::AudioUtil::useSFX);
    EXPECT_TRUE(Korvo::AudioUtil::useBGM);

    GameData& again = Restart();
    EXPECT_FALSE(Korvo::VibrationControl::enabled());
    EXPECT_FALSE(Korvo::AudioUtil::useSFX);
    // The hooks are installed again after the restart, so the checks below do not depend on them
    // outliving the world.
    ServiceLinks::Get().clearGameFlags = [&flagsCleared] { ++flagsCleared; };
    ServiceLinks::Get().newUnlockedRewards = [] { return std::vector<std::int32_t>{101}; };
    again.ResetInGameData();
    EXPECT_EQ(flagsCleared, 1);
    again.IncrScore(33);
    // Ending the game stores the 33 as best score and takes over the rewards that the hook
    // reports.
    again.FlushInGameData(true);
    EXPECT_EQ(again.GetScoreBest(), 33);
    EXPECT_EQ(again.newUnlockedReward, std::vector<std::int32_t>{101});
}

TEST_F(GameDataTest, SoundSettingsSilenceTheirCategoryAndGiveBackItsVolume) {
    Engine::AudioTable table;
    // Neither volume is 1, so giving back full volume instead of the remembered one would fail the
    // test.
    table.categories = {{"BGM", 0.6f}, {"SFX", 0.9f}};
    Engine::AudioManager::SetTable(table, emptyRoot);
    GameData& data = GameData::instance();
    data.UpdateSound();  // remembers the volumes the audio set-up gave
    EXPECT_FLOAT_EQ(Engine::AudioManager::GetCategoryVolume("SFX"), 0.9f);
    data.ToggleSFX();
    EXPECT_FLOAT_EQ(Engine::AudioManager::GetCategoryVolume("SFX"), 0.0f);
    EXPECT_FLOAT_EQ(Engine::AudioManager::GetCategoryVolume("BGM"), 0.6f);
    // Music goes off while effects come back, which shows that one switch leaves the other
    // category alone.
    data.ToggleBGM();
    data.ToggleSFX();
    EXPECT_FLOAT_EQ(Engine::AudioManager::GetCategoryVolume("SFX"), 0.9f);
    EXPECT_FLOAT_EQ(Engine::AudioManager::GetCategoryVolume("BGM"), 0.0f);
    EXPECT_FALSE(Korvo::AudioUtil::useBGM);
    EXPECT_TRUE(Bound<bool>("SETTING_USE_SFX"));
}

}  // namespace
}  // namespace Tallyplunk
