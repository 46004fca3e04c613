/*
 * Loads the player's saved values, changes them on request and mirrors what screens show to
 * binding keys. `Init` builds the safe values from the preference store and registers their keys;
 * later operations change the safe value first, then publish the result. The chef list and
 * `chefSum` change together, because `MakeSecret` derives the integrity value from that sum and
 * `CheckSecret`, the last step of `Init`, compares it with the stored one. Values of a single game
 * are started by `ResetInGameData` and settled by `FlushInGameData`, which moves a beaten best
 * score into the store.
 */
#include "game/core/data/GameData.h"

#include <algorithm>
#include <memory>

#include "framework/foundation/Formatter.h"
#include "framework/foundation/MathUtil.h"
#include "framework/foundation/NumberText.h"
#include "framework/services/AchieveControl.h"
#include "framework/services/AdControl.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/services/SafeData.h"
#include "framework/services/SocialControl.h"
#include "framework/services/VibrationControl.h"
#include "framework/ui/audio/AudioUtil.h"
#include "game/core/data/Constants.h"
#include "game/core/data/GameSettings.h"
#include "game/core/links/ServiceLinks.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/Log.h"

namespace Tallyplunk {
namespace {

using Korvo::EncryptedPrefs;
using Korvo::SafeBool;
using Korvo::SafeData;
using Korvo::SafeFloat;
using Korvo::SafeInt;
using Mode = Korvo::SafeData::SyncMode;

// These strings locate existing saves. Renaming one makes the old entry unreachable, so its value
// would read as the default at the next start.
constexpr std::string_view KEY_CHEFS = "CHEFS";
constexpr std::string_view KEY_NEW_CHEFS = "_NEW_CHEFS";
constexpr std::string_view KEY_SECRET = "_EPPM";
constexpr std::string_view KEY_GAMEDATA = "_GAMEDATA";
// A prefix, not a whole key: `AddEarnedUnit` appends the level, so level 7 is counted under
// "_CNT_UNIT_7".
constexpr std::string_view KEY_CNT_UNIT = "_CNT_UNIT_";

// Mixed with the sum of the owned chef ids into the integrity value.
constexpr std::uint32_t INTEGRITY_MULTIPLIER = 2654435761u;
// Both integrity constants are part of the save format. Changing either makes every value stored
// earlier differ from `MakeSecret`, and `CheckSecret` would then reset the best score and chefs of
// existing players.
constexpr std::uint32_t INTEGRITY_CONSTANT = 0x5A17C3E9u;

GameSettings& Settings() {
    return GameSettings::instance();
}

}  // namespace

GameData::GameData(Token) {}

// Creates the property behind a key with its start value. `Init` registers a key before any step
// publishes to it, for example "COIN" before `ApplyMoneyQueue`.
template <class T>
void GameData::Register(std::string_view key, T value) {
    AddData(key, std::make_unique<Korvo::PropertyData<T>>(value));
}

// Callers name T explicitly so that a key keeps the type it was registered with;
// `GetChefUnlockPrice`, for one, reads its key back strictly as `std::int32_t`.
template <class T>
void GameData::Publish(std::string_view key, T value) {
    SetData(key, Korvo::Variant(value));
}

// The order matters at the end: `CheckSecret` needs the chefs from `Init_Unit` and the best score
// from `Init_Play`, and it may publish "SCORE_BEST", which `Init_Play` registers.
void GameData::Init() {
    initializing = true;
    Init_Setting();
    Init_Flag();
    Init_Product();
    Init_Unit();
    Init_Money();
    Init_Item();
    Init_Play();
    Register<std::int32_t>("SHOP_AD_REWARD_AMOUNT", Settings().shopAdRewardAmount());
    Register<std::int32_t>("PRICE_REVIVE", 0);
    Register<std::int32_t>("PRICE_STAGE_SKIP_1", Settings().priceStageSkip1());
    Register<std::int32_t>("PRICE_STAGE_SKIP_2", Settings().priceStageSkip2());
    // Has to be cleared before `CheckSecret`, since `UpdateSecret` returns without writing while
    // it is set and neither a first start nor a reset could then store a value.
    initializing = false;
    CheckSecret();
}

// Copies the stored switches to the audio flags only. The category volumes stay untouched until
// `UpdateSound` runs, as their original levels must be remembered first.
void GameData::Init_Setting() {
    useSFX = SafeBool(true, "_USE_SFX", Mode::Normal);
    useBGM = SafeBool(true, "_USE_BGM", Mode::Normal);
    useVibration = SafeBool(true, "_USE_VIBRATE", Mode::Normal);
    Register<bool>("SETTING_USE_SFX", useSFX.Get());
    Register<bool>("SETTING_USE_BGM", useBGM.Get());
    Register<bool>("SETTING_USE_VIBRATE", useVibration.Get());
    Korvo::AudioUtil::useSFX = useSFX.Get();
    Korvo::AudioUtil::useBGM = useBGM.Get();
    UpdateVibrate();
}

void GameData::Init_Flag() {
    noAds = SafeBool(false, "_NO_ADS", Mode::Normal);
    // Written on every start, so the wait for an interstitial begins again from the tuning's count
    // in each run, whatever the previous run left.
    EncryptedPrefs::SetInt("_WAIT_INTERSTITIAL_COUNT", Settings().interstitialCount());
    interstitialFailureCount = SafeInt(0);
    // Comes before the registration and the ad facade call below, so both see the forced value.
    if (Settings().TEST_DISABLE_ADS())
        noAds.Reset(true);
    Register<bool>("NO_ADS", noAds.Get());
    // The ad facade hears the stored state at every start, so that a bought no-ads keeps the
    // banner away from the first moment, not only after the next purchase or restore.
    Korvo::AdControl::instance().SetNoAdsPurchased(noAds.Get());
}

void GameData::Init_Product() {
    // Stays 0 until `ResetChefUnlockPrice` publishes a price from the purchase count.
    Register<std::int32_t>("PRICE_CHEF_UNLOCK", 0);
}

void GameData::Init_Unit() {
    std::vector<std::int32_t> owned = EncryptedPrefs::GetIntArray(KEY_CHEFS, Settings().initialChefs());
    // Taken before the list is moved away on the next line. It becomes the default selection when
    // none is stored; an empty list gives 0.
    std::int32_t first = owned.empty() ? 0 : owned.front();
    SetOwnedChefs(std::move(owned));
    selectedChef = SafeInt(first, "_SELECTED_CHEF", Mode::Normal);
    newChefs = EncryptedPrefs::GetIntArray(KEY_NEW_CHEFS, std::vector<std::int32_t>{});
}

void GameData::Init_Money() {
    coin = SafeInt(0, "_COIN", Mode::Normal);
    coinQueue = SafeInt(0, "_COIN_QUEUE", Mode::Normal);
    Register<std::int32_t>("COIN", coin.Get());
    // Picks up rewards still queued when the last run ended. The `UpdateSecret` call inside has no
    // effect here because `initializing` is set.
    ApplyMoneyQueue();
}

void GameData::Init_Item() {
    itemBomb = SafeInt(Settings().initialItemBomb(), "_ITEM_BOMB", Mode::Normal);
    itemLevelUp = SafeInt(Settings().initialItemLevelUp(), "_ITEM_LEVEL_UP", Mode::Normal);
    itemBombQueue = SafeInt(0, "_ITEM_BOMB_QUEUE", Mode::Normal);
    itemLevelUpQueue = SafeInt(0, "_ITEM_LEVEL_UP_QUEUE", Mode::Normal);
    Register<std::int32_t>("ITEM_BOMB", itemBomb.Get());
    Register<std::int32_t>("ITEM_LEVEL_UP", itemLevelUp.Get());
    ApplyItemQueue();
}

void GameData::Init_Play() {
    // 0 marks a sensitivity that was never set; `Normalised` replaces it with the tuning's middle
    // value at the first read.
    swipeSensibility = SafeFloat(0.0f, "_SWIPE_SENSIBILITY", Mode::Normal);
    dropSensibility = SafeFloat(0.0f, "_DROP_SENSIBILITY", Mode::Normal);
    currPlayingGoal = SafeInt(0);
    lastPlayedGoal = SafeInt(-1, "_LAST_PLAYED_GOAL", Mode::Normal);
    lastClearedGoal = SafeInt(-1, "_LAST_CLEARED_GOAL", Mode::Normal);
    earnedUnitLevelMax = SafeInt(1, "_EARNED_UNIT_LEVEL_MAX", Mode::Normal);
    scoreBest = SafeInt(0, "_SCORE_BEST", Mode::Normal);
    // Depends on `scoreBest` being loaded just above: a new game has to beat the stored best, not
    // 0.
    inGameBest = SafeInt(scoreBest.Get());
    inGameScore = SafeInt(0);
    inGameEarnedCoin = SafeInt(0);
    userLevel = SafeInt(1, "_USER_LEVEL", Mode::Normal);
    userLevelCount = SafeInt(0, "_USER_LEVEL_COUNT", Mode::Normal);
    // Built without a key, so the total starts at 0 in each run and the level progress reads 0
    // until `SetUserLevel` supplies one.
    userLevelTotal = SafeInt(0);
    userLevelNext = SafeInt(userLevel.Get() + 1);
    reviveCount = SafeInt(0);
    Register<std::int32_t>("SCORE_BEST", scoreBest.Get());
    Register<std::int32_t>("SCORE_NOW", inGameScore.Get());
    Register<std::int32_t>("COIN_BEFORE", 0);
    Register<std::int32_t>("COIN_EARNED", inGameEarnedCoin.Get());
    Register<std::int32_t>("USER_LEVEL_CURR", userLevel.Get());
    Register<std::int32_t>("USER_LEVEL_PROGRESS_C", userLevelCount.Get());
    Register<std::int32_t>("USER_LEVEL_PROGRESS_T", userLevelTotal.Get());
    Register<float>("USER_LEVEL_PROGRESS", 0.0f);
    Register<std::int32_t>("USER_LEVEL_NEXT", userLevelNext.Get());
}

// ---- Balances and reward queues

std::int32_t GameData::GetCoin() const {
    return coin.Get();
}

bool GameData::IncrCoin(std::int32_t amount, bool addToQueue) {
    // The amount is widened to 64 bits before it is negated, because the smallest 32-bit value has
    // no positive counterpart. With 50 coins, −80 is refused (50 < 80) and −50 passes, leaving 0.
    // The test looks at the balance even when the amount is meant for the queue.
    if (amount < 0 && coin.Get() < -static_cast<std::int64_t>(amount))
        return false;
    // A queued amount is neither published nor added to the balance, so the coin label stays as it
    // is until `ApplyMoneyQueue`.
    if (addToQueue) {
        coinQueue.Incr(amount);
        return true;
    }
    Publish<std::int32_t>("COIN", coin.Incr(amount));
    UpdateSecret();
    return true;
}

// Shared body of the bomb and level-up operations. `key` must be the binding key of the given
// `balance`, and `queue` its own queue, or the screen would show one item's count under the other.
bool GameData::IncrItemHolder(SafeInt& balance, SafeInt& queue, std::string_view key, std::int32_t amount,
                              bool addToQueue) {
    if (amount < 0 && balance.Get() < -static_cast<std::int64_t>(amount))
        return false;
    if (addToQueue) {
        queue.Incr(amount);
        return true;
    }
    Publish<std::int32_t>(key, balance.Incr(amount));
    return true;
}

bool GameData::IncrItemBomb(std::int32_t amount, bool addToQueue) {
    return IncrItemHolder(itemBomb, itemBombQueue, "ITEM_BOMB", amount, addToQueue);
}

bool GameData::IncrItemLevelUp(std::int32_t amount, bool addToQueue) {
    return IncrItemHolder(itemLevelUp, itemLevelUpQueue, "ITEM_LEVEL_UP", amount, addToQueue);
}

bool GameData::IncrItem(ProductItemType type, std::int32_t amount, bool addToQueue) {
    switch (type) {
        case ProductItemType::coin:
            return IncrCoin(amount, addToQueue);
        case ProductItemType::bomb:
            return IncrItemBomb(amount, addToQueue);
        case ProductItemType::levelUp:
            return IncrItemLevelUp(amount, addToQueue);
        default:
            return false;
    }
}

// Coins are not covered: `coin` falls to the default and gives false even with a positive balance.
bool GameData::HasItem(ProductItemType type) const {
    switch (type) {
        case ProductItemType::bomb:
            return itemBomb.Get() > 0;
        case ProductItemType::levelUp:
            return itemLevelUp.Get() > 0;
        default:
            return false;
    }
}

// Has no test of its own for an empty balance: the shortage test in `IncrItemHolder` refuses −1
// when the balance is 0 (0 < 1).
bool GameData::UseItem(ProductItemType type) {
    switch (type) {
        case ProductItemType::levelUp:
            return IncrItemLevelUp(-1, false);
        case ProductItemType::bomb:
            return IncrItemBomb(-1, false);
        default:
            return false;
    }
}

void GameData::ApplyRewardQueue() {
    ApplyItemQueue();
    ApplyMoneyQueue();
}

// Moves a whole queue into its balance: balance 3 and queue 2 give 5 and 0. The balance is raised
// before the queue is emptied; in the reverse order, a run ending between the two writes would
// lose the reward.
void GameData::ApplyQueue(SafeInt& balance, SafeInt& queue, std::string_view key) {
    if (queue.Get() <= 0)
        return;
    Publish<std::int32_t>(key, balance.Incr(queue.Get()));
    queue.Reset(0);
}

void GameData::ApplyItemQueue() {
    ApplyQueue(itemBomb, itemBombQueue, "ITEM_BOMB");
    ApplyQueue(itemLevelUp, itemLevelUpQueue, "ITEM_LEVEL_UP");
}

void GameData::ApplyMoneyQueue() {
    // Repeats the test made in `ApplyQueue` so that the integrity value is not written when there
    // is nothing to apply.
    if (coinQueue.Get() <= 0)
        return;
    ApplyQueue(coin, coinQueue, "COIN");
    UpdateSecret();
}

// ---- No-ads

bool GameData::IsPurchasedNoAds() const {
    return noAds.Get();
}

// Sets the given state rather than flipping it, so calling it twice with the same value, as a
// purchase followed by a restore may do, ends in the same state.
void GameData::ToggleNoAds(bool purchased) {
    noAds.Reset(purchased);
    Publish<bool>("NO_ADS", purchased);
    Korvo::AdControl::instance().SetNoAdsPurchased(purchased);
}

// ---- Chefs

void GameData::SetOwnedChefs(std::vector<std::int32_t> ids) {
    chefs = std::move(ids);
    chefSum = 0;
    for (std::int32_t id : chefs)
        chefSum = Korvo::WrapAdd(chefSum, id);
}

void GameData::WriteNewChefs() {
    EncryptedPrefs::SetIntArray(KEY_NEW_CHEFS, newChefs);
}

bool GameData::IsUnlockedChef(std::int32_t id) const {
    return std::find(chefs.begin(), chefs.end(), id) != chefs.end();
}

// Walks the table of known chefs, so an owned id outside that table has no influence, and an empty
// table gives false.
bool GameData::HasBuyableChef() const {
    return std::any_of(Constants::CHEF_IDS.begin(), Constants::CHEF_IDS.end(),
                       [this](std::int32_t id) { return !IsUnlockedChef(id); });
}

std::int32_t GameData::GetSelectedChef() const {
    return selectedChef.Get();
}

std::int32_t GameData::SetSelectedChef(std::int32_t id) {
    return selectedChef.Reset(id);
}

// An id already owned returns early, which keeps the list free of duplicates and the sum counting
// each chef once.
void GameData::AddChef(std::int32_t id) {
    if (IsUnlockedChef(id))
        return;
    std::vector<std::int32_t> owned = chefs;
    owned.push_back(id);
    SetOwnedChefs(std::move(owned));
    EncryptedPrefs::SetIntArray(KEY_CHEFS, chefs);
    newChefs.push_back(id);
    WriteNewChefs();
    // Needed after the list has changed: with the old value left in the store, the next start
    // would see a mismatch and put the initial chefs back.
    UpdateSecret();
}

void GameData::ClearNewChefs() {
    newChefs.clear();
    WriteNewChefs();
}

void GameData::ClearNewChef(std::int32_t id) {
    auto it = std::find(newChefs.begin(), newChefs.end(), id);
    if (it == newChefs.end())
        return;
    newChefs.erase(it);
    WriteNewChefs();
}

// Reads the published property instead of a separate member, so the price charged is the one
// shown. A missing key or a value of another type gives 0.
std::int32_t GameData::GetChefUnlockPrice() const {
    if (Korvo::IDataProvider* price = GetData("PRICE_CHEF_UNLOCK"))
        if (const auto* value = price->Value().TryGet<std::int32_t>())
            return *value;
    return 0;
}

void GameData::ResetChefUnlockPrice() {
    // A missing purchase counter (−1: the achievement table has no "gatcha" item) prices the
    // first purchase.
    std::int32_t count = Korvo::AchieveControl::instance().Get("gatcha", {}, {}, false);
    const auto& prices = Constants::CHEF_PRICES;
    std::size_t index = static_cast<std::size_t>(std::max(count, 0));
    // Purchase counts beyond the table keep paying its last price: with three prices, counts 0, 1
    // and 2 pick their own entry and 5 picks the third. The table must not be empty, as `back` has
    // no element to return then.
    std::int32_t price = index < prices.size() ? prices[index] : prices.back();
    Engine::Log::Info(Korvo::Formatter::Format("gatchaCount={0}, gatchaPrice={1}", {count, price}));
    Publish<std::int32_t>("PRICE_CHEF_UNLOCK", price);
}

// ---- Scores and the current game

void GameData::ResetInGameData() {
    inGameBest.Reset(scoreBest.Get());
    inGameScore.Reset(0);
    Publish<std::int32_t>("SCORE_NOW", 0);
    isBestScore = false;
    inGameEarnedCoin.Reset(0);
    Publish<std::int32_t>("COIN_EARNED", 0);
    newUnlockedReward.reset();
    ResetReviveCount(0);
    // The hook may be unset; calling an empty function object would throw.
    if (auto& clear = ServiceLinks::Get().clearGameFlags)
        clear();
}

std::int32_t GameData::GetScore() const {
    return inGameScore.Get();
}

std::int32_t GameData::GetScoreBest() const {
    return scoreBest.Get();
}

// The in-game best only rises: after a score of 300, setting 200 leaves it at 300.
void GameData::SetScore(std::int32_t amount) {
    inGameScore.Reset(amount);
    Publish<std::int32_t>("SCORE_NOW", amount);
    if (inGameBest.Get() < amount)
        inGameBest.Reset(amount);
}

void GameData::IncrScore(std::int32_t amount) {
    std::int32_t score = inGameScore.Incr(amount);
    Publish<std::int32_t>("SCORE_NOW", score);
    if (inGameBest.Get() < score)
        inGameBest.Reset(score);
}

void GameData::UpdateBestScore() {
    // Strictly greater, so equalling the record is not a new best. Once the best is raised both
    // values are equal, and a second call in the same game would turn `isBestScore` back to false.
    isBestScore = scoreBest.Get() < inGameBest.Get();
    if (!isBestScore)
        return;
    std::int32_t best = scoreBest.Reset(inGameBest.Get());
    Publish<std::int32_t>("SCORE_BEST", best);
    Korvo::SocialControl::instance().SetScore(ServiceLinks::Get().leaderScoreId, best);
}

void GameData::FlushInGameData(bool) {
    UpdateBestScore();
    auto& unlocked = ServiceLinks::Get().newUnlockedRewards;
    // An unset hook gives an empty list, which differs from the empty optional left by
    // `ResetInGameData`: the first means a game ended without new rewards, the second that none
    // has ended yet.
    newUnlockedReward = unlocked ? unlocked() : std::vector<std::int32_t>{};
    UpdateSecret();
}

void GameData::ResetGuestId(std::int32_t id) {
    std::int32_t guestMax = Settings().guestMax();
    if (id <= 0 || id > guestMax)
        id = Korvo::MathUtil::RandomRange(1, guestMax);
    guestId = id;
}

// ---- User level

std::int32_t GameData::GetUserLevel() const {
    return userLevel.Get();
}

std::int32_t GameData::GetMergeCount() const {
    return userLevelCount.Get();
}

// Without the first test a total of 0, as at the start of a run, would count as full, because 0 >=
// 0.
bool GameData::IsFullChargedUserLevel() const {
    return userLevelTotal.Get() > 0 && userLevelCount.Get() >= userLevelTotal.Get();
}

// The total is set before the count because `PublishUserLevelProgress` divides by it; the other
// way round the bar would briefly show the new count against the old total.
void GameData::SetUserLevel(std::int32_t level, std::int32_t total, std::int32_t count) {
    Publish<std::int32_t>("USER_LEVEL_CURR", userLevel.Reset(level));
    Publish<std::int32_t>("USER_LEVEL_NEXT", userLevelNext.Reset(level + 1));
    Publish<std::int32_t>("USER_LEVEL_PROGRESS_T", userLevelTotal.Reset(total));
    SetUserLevelProgress(count);
}

// Count 30 of 40 publishes 0.75. The count itself may pass the total, so 50 of 40 publishes a
// count of 50 but a progress of 1.
void GameData::PublishUserLevelProgress() {
    std::int32_t count = userLevelCount.Get();
    std::int32_t total = userLevelTotal.Get();
    Publish<std::int32_t>("USER_LEVEL_PROGRESS_C", count);
    float progress = total == 0 ? 0.0f : static_cast<float>(count) / static_cast<float>(total);
    Publish<float>("USER_LEVEL_PROGRESS", std::clamp(progress, 0.0f, 1.0f));
}

void GameData::SetUserLevelProgress(std::int32_t count) {
    userLevelCount.Reset(count);
    PublishUserLevelProgress();
}

void GameData::IncrUserLevelProgress(std::int32_t amount) {
    userLevelCount.Incr(amount);
    PublishUserLevelProgress();
}

// The count restarts at 0, so merges beyond the old total are not carried into the new level.
// `total` is the requirement of the level being entered.
void GameData::IncrUserLevel(std::int32_t total) {
    SetUserLevel(userLevel.Get() + 1, total, 0);
}

// ---- Goals and earned units

std::int32_t GameData::GetCurrPlayingGoal() const {
    return currPlayingGoal.Get();
}

std::int32_t GameData::GetLastPlayedGoal() const {
    return lastPlayedGoal.Get();
}

std::int32_t GameData::GetLastClearedGoal() const {
    return lastClearedGoal.Get();
}

// Unlike the const overload, this one may write: with −1 stored and `initialGoal` 1 it stores and
// returns 0. Any other stored value is returned unchanged.
std::int32_t GameData::GetLastClearedGoal(std::int32_t initialGoal) {
    if (lastClearedGoal.Get() == -1)
        lastClearedGoal.Reset(initialGoal - 1);
    return lastClearedGoal.Get();
}

// Replaying an earlier stage moves only the current goal: with 8 as the last played, playing 3
// gives current 3 and last 8.
void GameData::SetLastPlayedGoal(std::int32_t goal) {
    currPlayingGoal.Reset(goal);
    if (lastPlayedGoal.Get() < goal)
        lastPlayedGoal.Reset(goal);
}

void GameData::SetLastClearedGoal(std::int32_t goal) {
    if (lastClearedGoal.Get() < goal)
        lastClearedGoal.Reset(goal);
}

std::int32_t GameData::GetEarnedUnitLevelMax() const {
    return earnedUnitLevelMax.Get();
}

// Returns the maximum in force, which may exceed the argument: with 9 stored, passing 6 returns 9
// and writes nothing.
std::int32_t GameData::SetEarnedUnitLevelMax(std::int32_t level) {
    if (earnedUnitLevelMax.Get() < level)
        earnedUnitLevelMax.Reset(level);
    return earnedUnitLevelMax.Get();
}

std::int32_t GameData::AddEarnedUnit(std::int32_t level) {
    std::string key = std::string(KEY_CNT_UNIT) + std::to_string(level);
    // A level made for the first time has no entry and counts from 0 to 1. The addition wraps
    // instead of running into signed overflow.
    EncryptedPrefs::SetInt(key, Korvo::WrapAdd(EncryptedPrefs::GetInt(key, 0), 1));
    return SetEarnedUnitLevelMax(level);
}

// ---- Revives

std::int32_t GameData::GetReviveCount() const {
    return reviveCount.Get();
}

void GameData::IncrReviveCount() {
    reviveCount.Incr(1);
    UpdateRevivePrice();
}

void GameData::ResetReviveCount(std::int32_t count) {
    reviveCount.Reset(count);
    UpdateRevivePrice();
}

// The price is derived from the count each time, so every change of `reviveCount` after start must
// end here or the shown price would lag behind.
void GameData::UpdateRevivePrice() {
    Publish<std::int32_t>("PRICE_REVIVE", Settings().GetPriceRevive(reviveCount.Get()));
}

// ---- Board snapshot

std::string GameData::GetGameData() const {
    // Reading, writing and clearing must keep the same key and the same mode, since a record
    // written as encrypted text is not readable in another mode.
    return SafeData::Get(KEY_GAMEDATA, std::string(), Mode::Encrypt);
}

void GameData::SetGameData(std::string_view data) {
    SafeData::Set(KEY_GAMEDATA, std::string(data), Mode::Encrypt);
}

void GameData::ClearGameData() {
    SafeData::Set(KEY_GAMEDATA, std::string(), Mode::Encrypt);
}

// ---- Settings

bool GameData::useVibrate() const {
    return useVibration.Get();
}

// `Toggle` returns the new state, which is published before `UpdateSound` applies it to the audio
// layer.
void GameData::ToggleSFX() {
    Publish<bool>("SETTING_USE_SFX", useSFX.Toggle());
    UpdateSound();
}

void GameData::ToggleBGM() {
    Publish<bool>("SETTING_USE_BGM", useBGM.Toggle());
    UpdateSound();
}

void GameData::ToggleVIBRATE() {
    Publish<bool>("SETTING_USE_VIBRATE", useVibration.Toggle());
    UpdateVibrate();
}

void GameData::UpdateSound() {
    using Engine::AudioManager;
    // A category the audio table lacks is left alone rather than reported on every toggle.
    if (volumeSFX == -1.0f && AudioManager::HasCategory("SFX"))
        volumeSFX = AudioManager::GetCategoryVolume("SFX");
    // −1 means the volume has not been read yet. Both reads must precede the writes below: reading
    // after a mute would remember 0, and switching the sound on again would stay silent. For a
    // category at 0.8, off sets 0 and on restores 0.8.
    if (volumeBGM == -1.0f && AudioManager::HasCategory("BGM"))
        volumeBGM = AudioManager::GetCategoryVolume("BGM");
    Korvo::AudioUtil::useSFX = useSFX.Get();
    Korvo::AudioUtil::useBGM = useBGM.Get();
    // Still −1 here means the category does not exist, so there is nothing to set.
    if (volumeSFX != -1.0f)
        AudioManager::SetCategoryVolume("SFX", useSFX.Get() ? volumeSFX : 0.0f);
    if (volumeBGM != -1.0f)
        AudioManager::SetCategoryVolume("BGM", useBGM.Get() ? volumeBGM : 0.0f);
}

void GameData::UpdateVibrate() {
    Korvo::VibrationControl::SetEnabled(useVibration.Get());
}

// ---- Touch sensitivities

namespace {

// Because 0 stands for "not set", it cannot be kept as a choice. With a range of 0.5 to 2 and a
// middle of 1, a stored 0 becomes 1 and a stored 3 becomes 2. The store is written only if the
// value changed, so repeated reads cost no write.
float Normalised(SafeFloat& stored, float min, float mid, float max) {
    float value = stored.Get();
    if (value == 0.0f)
        value = mid;
    value = std::clamp(value, min, max);
    if (!stored.Equal(value))
        stored.Reset(value);
    return value;
}

void StoreRounded(SafeFloat& stored, float v, float min, float max) {
    float clamped = std::clamp(v, min, max);
    // Rounds by way of text, so the stored float is exactly the one its two-decimal form parses
    // to: 1.234 is stored as 1.23. Setting the same displayed value again then compares equal and
    // skips the write.
    float rounded = Korvo::NumberText::ParseFloat(Korvo::Formatter::FormatFloat(clamped, "0.00"));
    if (!stored.Equal(rounded))
        stored.Reset(rounded);
}

}  // namespace

float GameData::GetSwipeSensibility(float) {
    const GameSettings& s = Settings();
    return Normalised(swipeSensibility, s.swipeSensibilityMin(), s.swipeSensibilityMid(),
                      s.swipeSensibilityMax());
}

void GameData::SetSwipeSensibility(float v) {
    const GameSettings& s = Settings();
    StoreRounded(swipeSensibility, v, s.swipeSensibilityMin(), s.swipeSensibilityMax());
}

float GameData::GetDropSensibility(float) {
    const GameSettings& s = Settings();
    return Normalised(dropSensibility, s.dropSensibilityMin(), s.dropSensibilityMid(),
                      s.dropSensibilityMax());
}

void GameData::SetDropSensibility(float v) {
    const GameSettings& s = Settings();
    StoreRounded(dropSensibility, v, s.dropSensibilityMin(), s.dropSensibilityMax());
}

// ---- Save integrity

std::string GameData::MakeSecret() const {
    // The multiplication binds tighter than the XOR, and both work on unsigned values so that
    // overflow wraps in a defined way. A sum of 0 leaves just the constant, giving "1511506921".
    // The order of the chefs does not matter, as only their sum enters.
    std::uint32_t mixed = static_cast<std::uint32_t>(chefSum) * INTEGRITY_MULTIPLIER ^ INTEGRITY_CONSTANT;
    return std::to_string(static_cast<std::int32_t>(mixed));
}

void GameData::UpdateSecret() {
    if (initializing)
        return;
    EncryptedPrefs::SetString(KEY_SECRET, MakeSecret());
}

// Three outcomes: a matching value changes nothing, a mismatch resets, and a missing value is
// accepted only while the best score is 0, as on a first start.
void GameData::CheckSecret() {
    std::string stored = EncryptedPrefs::GetString(KEY_SECRET, "");
    bool tampered = false;
    if (!stored.empty() && stored != MakeSecret()) {
        Engine::Log::Error("[ABUSING] the saved chefs do not match their integrity value");
        tampered = true;
    }
    // The integrity value is stored from the first start on, so a best score without one does not
    // fit a save the game wrote itself.
    if (stored.empty() && scoreBest.Get() > 0) {
        Engine::Log::Error(
            Korvo::Formatter::Format("[ABUSING] secret === null && scoreBest={0}", {scoreBest.Get()}));
        tampered = true;
    }
    if (tampered) {
        scoreBest.Reset(0);
        // `Init_Play` has already copied the rejected best here, so it must be cleared too, or the
        // next `UpdateBestScore` would bring it back.
        inGameBest.Reset(0);
        Publish<std::int32_t>("SCORE_BEST", 0);
        SetOwnedChefs(Settings().initialChefs());
        EncryptedPrefs::SetIntArray(KEY_CHEFS, chefs);
        // The former selection may not be among the initial chefs, hence the fallback to the first
        // of them, or 0 when there are none.
        selectedChef.Reset(chefs.empty() ? 0 : chefs.front());
        newChefs.clear();
        WriteNewChefs();
        // Follows `SetOwnedChefs`, so that the new value is computed from the initial chefs;
        // otherwise the next start would find a mismatch again.
        UpdateSecret();
    }
    // On a first start this writes the default chef list explicitly next to its integrity value,
    // so later starts compare stored data with stored data.
    if (stored.empty()) {
        EncryptedPrefs::SetIntArray(KEY_CHEFS, chefs);
        UpdateSecret();
    }
}

}  // namespace Tallyplunk
