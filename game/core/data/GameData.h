#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/DataContext.h"
#include "framework/services/SafeBool.h"
#include "framework/services/SafeFloat.h"
#include "framework/services/SafeInt.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/data/ProductInfo.h"
#include "game/core/units/UnitLabels.h"

namespace Tallyplunk {

/// Everything the player owns and has reached (coins, the two items and their reward
/// queues, chefs, best score, user level, goals, settings, flags and prompt counters), and
/// at the same time the game's data context: it publishes what screens show under upper-case
/// binding keys ("COIN", "SCORE_BEST" ...), and every bound label, toggle or bar follows it.
/// Screens change values only through these operations, never by setting a binding key.
///
/// Balances and progress are safe values written through to the tagged preference store on
/// every change; flags and counters are tagged preferences read and written at each use. A
/// value that is missing or whose tag does not match reads as its default, silently. Rewards
/// won on a reward screen go to a queue first and reach the balance when the screen applies
/// it, or at the next start.
///
/// A save-integrity value under "_EPPM", derived from the owned chefs, detects a chef list
/// or best score edited outside the game: at start such data is reset (best score 0, the
/// initial chefs); coins, items and levels are kept.
///
/// The one instance comes from `DataContext<GameData>::instance()`, which runs `Init` before
/// anyone receives it. Main thread only; nothing here throws.
///
/// The naming and drawing rules of units (`ConvertLevelToLabel`, `GetUnitSprite`,
/// `GetUnitTexture`, the chef and guest names) are reached as its static members too.
class GameData : public Korvo::DataContext<GameData>, public UnitLabels {
public:
    explicit GameData(Token);
    void Init() override;

    // ---- Balances and reward queues

    std::int32_t GetCoin() const;
    /// Refuses (false, nothing changes) a negative amount larger than the balance; with
    /// `addToQueue` the amount goes to the coin queue only, otherwise to the balance.
    bool IncrCoin(std::int32_t amount, bool addToQueue = false);
    /// The same for bombs and level-up (shuffle) items; the shortage test always looks at the
    /// balance, also when queueing.
    bool IncrItemBomb(std::int32_t amount, bool addToQueue = false);
    bool IncrItemLevelUp(std::int32_t amount, bool addToQueue = false);
    /// Coin, bomb and levelUp go to their balances; any other kind gives false.
    bool IncrItem(ProductItemType type, std::int32_t amount, bool addToQueue = false);
    bool HasItem(ProductItemType type) const;
    /// Spends one bomb or level-up item; false when there is none or for another kind.
    bool UseItem(ProductItemType type);
    /// Applies the item queues, then the coin queue.
    void ApplyRewardQueue();
    /// Each item queue above 0 is added to its balance and emptied.
    void ApplyItemQueue();
    /// A coin queue above 0 is added to the balance and emptied; a queue of 0 or less stays.
    void ApplyMoneyQueue();

    // ---- No-ads

    bool IsPurchasedNoAds() const;
    /// Stores the state, publishes "NO_ADS" and tells the ad facade.
    void ToggleNoAds(bool purchased);
    void SetPurchasedNoAds() { ToggleNoAds(true); }

    // ---- Chefs

    /// The owned chefs in the order they were acquired.
    const std::vector<std::int32_t>& GetChefs() const { return chefs; }
    bool IsUnlockedChef(std::int32_t id) const;
    /// Some chef that can be bought is not owned yet.
    bool HasBuyableChef() const;
    std::int32_t GetSelectedChef() const;
    /// Stores the id without an ownership test and returns it.
    std::int32_t SetSelectedChef(std::int32_t id);
    /// Adds a chef not owned yet to the owned and the not-yet-seen lists.
    void AddChef(std::int32_t id);
    const std::vector<std::int32_t>& GetNewChefs() const { return newChefs; }
    void ClearNewChefs();
    /// Removes the first occurrence; an id not in the list changes (and writes) nothing.
    void ClearNewChef(std::int32_t id);
    std::int32_t GetChefUnlockPrice() const;
    /// Publishes the price of the next chef purchase from the number bought so far.
    void ResetChefUnlockPrice();

    // ---- Scores and the current game

    /// Starts the in-game values afresh (score, in-game best, earned coins, revives, newly
    /// unlocked rewards) and clears the running game's flags.
    void ResetInGameData();
    std::int32_t GetScore() const;
    std::int32_t GetScoreBest() const;
    void SetScore(std::int32_t amount);
    void IncrScore(std::int32_t amount);
    /// Stores the in-game best when it beats the stored best, and posts it to the leaderboard.
    void UpdateBestScore();
    /// Closes a game: the best score, the rewards newly unlocked by achievements, the
    /// integrity value. `isClear` has no effect.
    void FlushInGameData(bool isClear);
    /// An id ≤ 0 or above the tuning's guestMax is replaced by a uniform draw in [1, guestMax].
    void ResetGuestId(std::int32_t id);

    /// The last `UpdateBestScore` raised the best.
    bool isBestScore = false;
    /// The guest shown with the goal.
    std::int32_t guestId = 0;
    /// The reward ids unlocked by the game that just ended, or none.
    std::optional<std::vector<std::int32_t>> newUnlockedReward;

    // ---- User level

    std::int32_t GetUserLevel() const;
    /// Merges counted toward the next level.
    std::int32_t GetMergeCount() const;
    bool IsFullChargedUserLevel() const;
    void SetUserLevel(std::int32_t level, std::int32_t total, std::int32_t count);
    /// Publishes the count and the progress count ÷ total clamped to [0, 1] (0 while the
    /// total is 0).
    void SetUserLevelProgress(std::int32_t count);
    void IncrUserLevelProgress(std::int32_t amount);
    void IncrUserLevel(std::int32_t total);

    // ---- Goals and earned units

    std::int32_t GetCurrPlayingGoal() const;
    std::int32_t GetLastPlayedGoal() const;
    /// −1 when no stage was cleared.
    std::int32_t GetLastClearedGoal() const;
    /// Seeds a stored −1 with initialGoal − 1 first.
    std::int32_t GetLastClearedGoal(std::int32_t initialGoal);
    /// The current playing goal; the stored last played goal is only raised.
    void SetLastPlayedGoal(std::int32_t goal);
    void SetLastClearedGoal(std::int32_t goal);
    std::int32_t GetEarnedUnitLevelMax() const;
    std::int32_t SetEarnedUnitLevelMax(std::int32_t level);
    /// Counts one more block of the level made and returns the highest level earned.
    std::int32_t AddEarnedUnit(std::int32_t level);

    // ---- Revives

    std::int32_t GetReviveCount() const;
    void IncrReviveCount();
    void ResetReviveCount(std::int32_t count);
    void UpdateRevivePrice();

    // ---- Board snapshot (the board save record's text)

    /// The deciphered record; "" when none, unreadable or undecipherable.
    std::string GetGameData() const;
    void SetGameData(std::string_view data);
    void ClearGameData();

    // ---- Settings

    bool useVibrate() const;
    void ToggleSFX();
    void ToggleBGM();
    void ToggleVIBRATE();
    /// Applies the sound settings to the audio layer: the first call remembers the category
    /// volumes the audio set-up gave; a setting that is off silences its category.
    void UpdateSound();
    void UpdateVibrate();

    // ---- Touch sensitivities

    /// The stored value, 0 replaced by the tuning's middle value, clamped to the tuning's
    /// range (stored again when that changed it). The argument is not consulted.
    float GetSwipeSensibility(float current);
    /// Clamps to the range, rounds to two decimals and stores when it differs.
    void SetSwipeSensibility(float v);
    float GetDropSensibility(float current);
    void SetDropSensibility(float v);

    // ---- Save integrity

    std::string MakeSecret() const;
    void UpdateSecret();
    void CheckSecret();

    // ---- Prices and buying

    /// ad: the network is reachable; coin: the balance covers the amount; none, cash: false.
    bool CanBuy(const Money& money) const;
    bool CanBuy(std::int32_t amount) const;
    /// Pays a coin price; every other kind of price is refused.
    bool DecrMoney(const Money& money);
    /// Grants a coin amount; every other kind gives false.
    bool IncrMoney(const Money& money, bool addToQueue);
    /// Rewarded videos completed for products with this id.
    std::int32_t GetRewardAdViewCount(std::int32_t id) const;
    std::int32_t IncrRewardAdViewCount(std::int32_t id);

    // ---- Flags and prompt counters

    bool IsAgreementShow() const;
    void SetAgreementShow();
    bool IsSetTutorialFlag(std::string_view flag) const;
    void SetTutorialFlag(std::string_view flag);
    bool IsTutorialClear() const;
    void SetTutorialClearFlag();
    bool IsStageTutorialClear() const;
    void SetStageTutorialClearFlag();
    bool IsFirstClear() const;
    void SetFirstClearFlag();
    bool IsSecondStart() const;
    void SetSecondStartFlag();
    /// Whether the reward of the clear of `goal` has been taken while its next stage is not
    /// made yet: a board restored as cleared pays the clear's reward only when not. Stored in
    /// the frame the reward is taken; cleared when the next stage is made.
    bool IsClearRewardTaken(std::int32_t goal) const;
    void SetClearRewardTaken(std::int32_t goal);
    void ClearClearRewardTaken();
    /// The skip point bought on the stage selection whose stage is not made yet, 0 for none:
    /// stored in the frame of the payment and cleared when a stage is made, so that a run that
    /// ends in between starts the paid stage at the next play.
    std::int32_t GetPaidStageSkip() const;
    void SetPaidStageSkip(std::int32_t point);

    std::int32_t GetInterstitialCount() const;
    std::int32_t IncrInterstitialCount();
    /// Stores the count and forgets the failures.
    void ResetInterstitial(std::int32_t count);
    bool CanShowInterstitial() const;
    /// After interstitialFailureCount failures in a row, `ResetInterstitial(count)` when
    /// `canReset`; nothing when the tuning's count is 0 or less.
    void IncrInterstitialFailureCount(bool canReset, std::int32_t count);

    bool IsConfirmedReview() const;
    void SetConfirmedReview();
    std::int32_t GetReviewWaitCount() const;
    void IncrReviewWaitCount();
    /// Stores 0 and stamps the prompt's opening time.
    void ResetReviewWaitCount();
    /// The wait count has reached the tuning's reviewCount, outside the quiet time.
    bool CanShowReview() const;
    /// levelup: at most once every 5 user levels; ingame: once, after the first "256" clear.
    bool CanShowReview(AnalyticHelper::ReviewLocations location);

    std::int32_t GetCrossPromotionCount(std::string_view location) const;
    std::int32_t IncrCrossPromotionCount(std::string_view location);
    void ResetCrossPromotionCount(std::string_view location);
    bool CanShowCrossPromotion(std::string_view location) const;

private:
    void Init_Setting();
    void Init_Flag();
    void Init_Product();
    void Init_Unit();
    void Init_Money();
    void Init_Item();
    void Init_Play();
    bool IncrItemHolder(Korvo::SafeInt& balance, Korvo::SafeInt& queue, std::string_view key,
                        std::int32_t amount, bool addToQueue);
    void ApplyQueue(Korvo::SafeInt& balance, Korvo::SafeInt& queue, std::string_view key);
    void SetOwnedChefs(std::vector<std::int32_t> ids);
    void WriteNewChefs();
    void PublishUserLevelProgress();
    bool ReviewTimeAllows() const;
    template <class T>
    void Publish(std::string_view key, T value);
    template <class T>
    void Register(std::string_view key, T value);

    // Settings and no-ads.
    Korvo::SafeBool useSFX;
    Korvo::SafeBool useBGM;
    Korvo::SafeBool useVibration;
    Korvo::SafeBool noAds;
    Korvo::SafeInt interstitialFailureCount;

    // Chefs.
    std::vector<std::int32_t> chefs;
    std::int32_t chefSum = 0;
    std::vector<std::int32_t> newChefs;
    Korvo::SafeInt selectedChef;

    // Balances.
    Korvo::SafeInt coin;
    Korvo::SafeInt coinQueue;
    Korvo::SafeInt itemBomb;
    Korvo::SafeInt itemLevelUp;
    Korvo::SafeInt itemBombQueue;
    Korvo::SafeInt itemLevelUpQueue;

    // Play.
    Korvo::SafeFloat swipeSensibility;
    Korvo::SafeFloat dropSensibility;
    Korvo::SafeInt currPlayingGoal;
    Korvo::SafeInt lastPlayedGoal;
    Korvo::SafeInt lastClearedGoal;
    Korvo::SafeInt earnedUnitLevelMax;
    Korvo::SafeInt scoreBest;
    Korvo::SafeInt inGameScore;
    Korvo::SafeInt inGameBest;
    Korvo::SafeInt inGameEarnedCoin;
    Korvo::SafeInt userLevel;
    Korvo::SafeInt userLevelCount;
    Korvo::SafeInt userLevelTotal;
    Korvo::SafeInt userLevelNext;
    Korvo::SafeInt reviveCount;

    float volumeSFX = -1.0f;
    float volumeBGM = -1.0f;
    // While `Init` runs, the integrity value is written only by its own last step, so that an
    // earlier step cannot seal a list edited outside the game before it has been checked.
    bool initializing = false;
};

}  // namespace Tallyplunk
