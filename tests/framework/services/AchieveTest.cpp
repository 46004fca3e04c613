/*
 * Follows achievements from text hashes, through the counter store, to the control that reports
 * unlocks. An item's texts hash to the key of its counter, and settings refer to items by id and
 * compare their counters with targets. Changes stay in memory until a flush, which a check for
 * unlocks also performs. The control tests write both JSON tables before Init, which reads the
 * stored counters.
 */
#include <gtest/gtest.h>

#include "framework/services/AchieveControl.h"
#include "framework/services/AchieveItems.h"
#include "framework/services/AchievePropertyKeys.h"
#include "framework/services/AchieveSettings.h"
#include "framework/services/AchieveStore.h"
#include "framework/services/AchieveUtil.h"
#include "framework/services/EncryptedPrefs.h"
#include "platform/device/Preferences.h"
#include "support/WorldFixture.h"

namespace Korvo {
namespace {

using namespace std::string_view_literals;

TEST(AchieveUtilTest, HashesFollowTheStoredFunction) {
    // The sv suffix keeps the bytes after an embedded zero, so the function itself has to stop
    // there. The emoji literal is split because the "a" after it would otherwise be read as
    // another hex digit of the escape.
    struct Case {
        std::string_view text;
        std::int32_t hash;  // from an independent reference over UTF-16 units
    } cases[] = {
        {""sv, 371857150},
        {"abc"sv, 1099313834},
        {"\xEA\xB0\x80"sv, 371989406},  // one unit above ASCII
        {"\xF0\x9F\x98\x80"
         "a"sv,
         1131360274},               // a surrogate pair, then a unit
        {"abc\0zz"sv, 1099313834},  // ends at the zero unit
    };
    for (const Case& test : cases)
        EXPECT_EQ(AchieveUtil::StringHash(test.text), test.hash) << test.text;

    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash("abc"), 1099313834);
    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash("abc", "", ""), 1099313834);
    // The parts are combined by exclusive or, so an equal action and name cancel out and leave the
    // hash of the category alone.
    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash("c", "x", "x"), AchieveUtil::MakeAchieveItemHash("c"));
    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash("c", "a", "n"),
              AchieveUtil::StringHash("c") ^ AchieveUtil::StringHash("a") ^ AchieveUtil::StringHash("n"));
    EXPECT_EQ(AchieveItem(1, "c", "a").hash, AchieveUtil::MakeAchieveItemHash("c", "a"));
    EXPECT_FALSE(AchieveItem(1, "c", "", "n").hasAction);
}

class AchieveStoreTest : public WorldFixture {};

TEST_F(AchieveStoreTest, RecordReadsBackInOrderAndSkipsWhatItCannotRead) {
    // In the last record only plain "key:value" entries survive. The empty entry, the non-numeric
    // key, the missing value or key, the plus sign, the leading space and the third field are
    // skipped, and the later value for 5 replaces the earlier one.
    struct Case {
        const char* stored;
        const char* reformatted;
    } cases[] = {
        {"|5:3|-7:0", "|5:3|-7:0"},
        {"", ""},
        {"|5:3||x:1|8:|:4|9:+2| 6:1|5:9|2:2:2|-7:1", "|5:9|-7:1"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        EncryptedPrefs::SetString(AchieveStore::ACHIEVE_STORE, test.stored);
        // Loading replaces the counters in memory: the empty second record leaves nothing over
        // from the first.
        AchieveStore::Load();
        EXPECT_EQ(AchieveStore::Format(), test.reformatted);
    }
    EXPECT_EQ(AchieveStore::Get(5), 9);
    EXPECT_TRUE(AchieveStore::Has(-7));
    // A missing counter reads as 0, so only Has() tells it from a stored zero.
    EXPECT_EQ(AchieveStore::Get(123), 0);
    EXPECT_FALSE(AchieveStore::Has(123));

    // A missing counter is changed from 0, and the new key goes to the end of the record.
    EXPECT_EQ(AchieveStore::Incr(123, -4), -4);
    AchieveStore::Set(5, 1);  // keeps its place
    AchieveStore::Flush();
    EXPECT_EQ(EncryptedPrefs::GetString(AchieveStore::ACHIEVE_STORE), "|5:1|-7:1|123:-4");

    // Written past EncryptedPrefs, this text is not accepted as a record: the store comes up
    // empty, and nothing is logged.
    Engine::Preferences::SetString(AchieveStore::ACHIEVE_STORE, "|5:100");  // tampered
    AchieveStore::Load();
    EXPECT_EQ(AchieveStore::Format(), "");
    EXPECT_TRUE(logged.empty());
}

TEST_F(AchieveStoreTest, AChangeBeforeTheFirstLoadKeepsTheStoredCounters) {
    EncryptedPrefs::SetString(AchieveStore::ACHIEVE_STORE, "|5:3");
    // No Load() comes first here. The change itself must bring in the stored record, or the flush
    // would overwrite "|5:3" with the new counter alone.
    AchieveStore::Incr(6, 1);
    AchieveStore::Flush();
    EXPECT_EQ(EncryptedPrefs::GetString(AchieveStore::ACHIEVE_STORE), "|5:3|6:1");
    AchieveStore::Clear();
    EXPECT_EQ(AchieveStore::Get(5), 0);
}

class AchieveControlTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The coin-gacha item gives its hash explicitly; the others leave it to the texts.
        Write("AchieveItems.json",
              R"({"type": "AchieveItems", "items": [
            {"id": 1, "category": "gatcha"},
            {"id": 2, "category": "gatcha", "hasAction": true, "action": "GATCHA_COIN", "hash": )" +
                  std::to_string(AchieveUtil::MakeAchieveItemHash("gatcha", "GATCHA_COIN")) +
                  R"(},
            {"id": 3, "category": "visit_daily"}]})");
        // As the tests below bear out, condition 1 is met at or above the target, 4 only at the
        // target and 2 below it. Setting 102 has no conditions and so counts as unlocked from the
        // start.
        Write("AchieveSettings.json", R"({"type": "AchieveSettings", "items": [
            {"id": 100, "rewardId": 7, "relatedProperties": [{"itemId": 2, "condition": 1, "target": 2}]},
            {"id": 101, "rewardId": 8, "relatedProperties": [{"itemId": 3, "condition": 4, "target": 3},
                                                             {"itemId": 1, "condition": 1, "target": 1}]},
            {"id": 102, "rewardId": 1001, "relatedProperties": []},
            {"id": 103, "relatedProperties": [{"itemId": 3, "condition": 2, "target": 0}]}]})");
        control = &AchieveControl::instance();
        control->Init();
    }
    std::string Stored() { return EncryptedPrefs::GetString(AchieveStore::ACHIEVE_STORE); }
    AchieveControl* control = nullptr;
};

TEST_F(AchieveControlTest, ChangesReachTheCategoryItemAndReadsTakeTheMostSpecific) {
    EXPECT_EQ(control->GetNewUnlockedAchieveIds(), AchieveControl::Ids{});  // 102 was unlocked at start

    // The last argument asks for an unlock check. Without it the result is nullopt, which differs
    // from the empty list of a check that found nothing new.
    EXPECT_EQ(control->Incr("gatcha", "GATCHA_COIN", "", false, 1, false), std::nullopt);
    // One increment on the coin item also raises its category item, so both read 1.
    EXPECT_EQ(control->Get(1), 1);
    EXPECT_EQ(control->Get(2), 1);
    control->Incr(1, 5, false);  // the id used as a hash: no item has it
    EXPECT_EQ(control->GetByHash(1), 5);
    EXPECT_EQ(control->Get(1), 1);

    control->Set("gatcha", "", "", false, 4, false);  // the category item only
    EXPECT_EQ(control->Get("gatcha", "", "", false), 4);
    EXPECT_EQ(control->Get("gatcha", "GATCHA_COIN", "", false), 1);
    // No item carries this name, so the read falls back to the coin item. Only a text with no
    // matching category item gives -1, while an unknown id gives 0.
    EXPECT_EQ(control->Get("gatcha", "GATCHA_COIN", "unknown", false), 1);
    EXPECT_EQ(control->Get("visit_daily", "", "", false), 0);
    EXPECT_EQ(control->Get("nothing", "", "", false), -1);
    EXPECT_EQ(control->Get(99), 0);
    EXPECT_TRUE(logged.empty());
}

TEST_F(AchieveControlTest, IncrementsReportEachUnlockOnce) {
    EXPECT_EQ(control->Incr("gatcha", "GATCHA_COIN", "", false, 1, true), AchieveControl::Ids{});
    // The second increment brings the coin counter to its target of 2. The third leaves 100
    // unlocked, so it is not reported again.
    EXPECT_EQ(control->Incr("gatcha", "GATCHA_COIN", "", false, 1, true), AchieveControl::Ids{100});
    EXPECT_EQ(control->Incr("gatcha", "GATCHA_COIN", "", false, 1, true), AchieveControl::Ids{});

    // 101 needs visit_daily exactly 3; 103 locks as soon as it is not below 0.
    EXPECT_EQ(control->Set("visit_daily", "", "", false, 3, true), AchieveControl::Ids{101});
    EXPECT_EQ(control->Set("visit_daily", "", "", false, 4, true), AchieveControl::Ids{});
    EXPECT_EQ(control->Set("visit_daily", "", "", false, -1, true), AchieveControl::Ids{103});
    // 101 is reported a second time because the values 4 and -1 had locked it again. "Once"
    // therefore means once for each change from locked to unlocked.
    EXPECT_EQ(control->Set("visit_daily", "", "", false, 3, true), AchieveControl::Ids{101});

    const AchieveSetting& setting = *AchieveSettings::instance()[101];
    // The visit counter of 3 and the category counter of 3 are added, and so are the targets 3 and
    // 1. Progress is 6 / 4 = 1.5 and is not held to 1.
    EXPECT_EQ(setting.current(), 3 + 3);
    EXPECT_EQ(setting.total(), 4);
    EXPECT_FLOAT_EQ(setting.progress(), 1.5f);
    EXPECT_FLOAT_EQ(AchieveSettings::instance()[102]->progress(), 1.0f);  // no conditions: done
    EXPECT_FLOAT_EQ(AchieveSettings::instance()[103]->progress(), 0.0f);  // a target of 0, locked
    EXPECT_EQ(control->GetReward(101), 8);
    EXPECT_EQ(control->GetReward(5), 0);
    EXPECT_EQ(AchieveSettings::instance().ids(), (std::vector<std::int32_t>{100, 101, 102, 103}));
    EXPECT_EQ(AchieveSettings::instance().GetLockedAchieveIds(), std::vector<std::int32_t>{103});
}

TEST_F(AchieveControlTest, NothingIsStoredUntilAFlushAndRestartsReadItBack) {
    // The comparison is with whatever Init left in the store, so the test does not assume it was
    // empty.
    std::string before = Stored();
    control->Set("visit_daily", "", "", false, 2, false);
    control->Incr("gatcha", "GATCHA_COIN", "", false, 1, false);
    EXPECT_EQ(Stored(), before);
    control->Flush();
    std::int32_t daily = AchieveUtil::MakeAchieveItemHash("visit_daily");
    std::int32_t coin = AchieveUtil::MakeAchieveItemHash("gatcha", "GATCHA_COIN");
    std::int32_t gacha = AchieveUtil::MakeAchieveItemHash("gatcha");
    // Entries stand in the order their counters were first changed, and an increment writes the
    // specific item before its category.
    EXPECT_EQ(Stored(), "|" + std::to_string(daily) + ":2|" + std::to_string(coin) + ":1|" +
                            std::to_string(gacha) + ":1");

    control->Set("visit_daily", "", "", false, 9, false);
    // The unflushed 9 is lost here, and the value flushed before it returns.
    control->Init();  // reads the store again
    EXPECT_EQ(control->Get(3), 2);
    control->Set("visit_daily", "", "", false, 5, true);  // a check flushes
    control->Init();
    EXPECT_EQ(control->Get(3), 5);
}

TEST_F(AchieveControlTest, MatchAllWantsTheExactItem) {
    EXPECT_EQ(control->Set("gatcha", "GATCHA_COIN", "", true, 3, true), AchieveControl::Ids{100});
    EXPECT_EQ(control->Get(1), 0);  // the category item is not touched
    EXPECT_EQ(control->Get("gatcha", "GATCHA_COIN", "", true), 3);

    // With an exact match asked for, a missing item changes nothing, not even the category, and
    // each such miss is logged.
    EXPECT_EQ(control->Incr("gatcha", "GATCHA_GEM", "", true, 1, true), AchieveControl::Ids{});
    EXPECT_EQ(control->Get("visit_daily", "x", "", true), -1);
    // An assertion that ends the test, since the next lines index into the log.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0],
              "[KORVO::AchieveControl] Incr:: hashes.Count=0 , category=gatcha , action=GATCHA_GEM , name= , "
              "matchAll=True");
    EXPECT_EQ(logged[1].substr(0, 29), "[KORVO::AchieveControl] Get::");
    EXPECT_EQ(control->Get(1), 0);
}

TEST_F(AchieveControlTest, ConditionsCompareAsNamed) {
    // Targets just below, at and just above the counter try the edges of the comparisons. The
    // value 9 is outside the named conditions and is never met.
    struct Case {
        AchieveCondition condition;
        std::int32_t target;
        bool active;  // with a counter of 5
    } cases[] = {
        {AchieveCondition::Greater, 5, false},
        {AchieveCondition::Greater, 4, true},
        {AchieveCondition::GreaterOrEquals, 5, true},
        {AchieveCondition::Less, 5, false},
        {AchieveCondition::Less, 6, true},
        {AchieveCondition::LessOrEquals, 5, true},
        {AchieveCondition::Equals, 5, true},
        {AchieveCondition::Equals, 4, false},
        {static_cast<AchieveCondition>(9), 0, false},
    };
    control->Set(3, 0, false);
    // Writes to the store under the hash that item 3 resolves to, so the property finds the
    // counter through its item id.
    AchieveStore::Set(AchieveUtil::MakeAchieveItemHash("visit_daily"), 5);
    for (const Case& test : cases) {
        AchieveProperty property;
        property.itemId = 3;
        property.condition = test.condition;
        property.target = test.target;
        EXPECT_EQ(property.isActive(), test.active) << static_cast<int>(test.condition) << " " << test.target;
    }
    AchieveProperty missing;
    missing.itemId = 77;
    EXPECT_EQ(missing.current(), 0);
}

TEST_F(AchieveControlTest, VocabularyIsLookedUpExactly) {
    Write("AchievePropertyKeys.json", R"({"type": "AchievePropertyKeys",
        "categories": [{"type": 0, "category": "gatcha"}],
        "actions": [{"categories": ["gatcha"], "action": "GATCHA_COIN"}],
        "names": [{"name": "gold", "desc": "a coin"}]})");
    AchievePropertyKeys& keys = AchievePropertyKeys::instance();
    EXPECT_TRUE(keys.IsExistsCategory("gatcha"));
    EXPECT_FALSE(keys.IsExistsCategory("Gatcha"));
    EXPECT_TRUE(keys.IsExistsAction("GATCHA_COIN"));
    EXPECT_TRUE(keys.IsExistsName("gold"));
    // Names are matched by their name field; the description is not searched.
    EXPECT_FALSE(keys.IsExistsName("a coin"));
}

}  // namespace
}  // namespace Korvo
