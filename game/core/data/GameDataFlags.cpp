// The small persistent facts that decide whether something is shown: consent, tutorial
// steps, the first clear, and the pacing of interstitials, the review prompt and the
// cross-promotion. Each is a tagged preference read and written at each use.
#include "framework/foundation/TimeUtil.h"
#include "framework/services/EncryptedPrefs.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameSettings.h"

namespace Tallyplunk {
namespace {

using Korvo::EncryptedPrefs;

// The key strings are the stored names. Renaming one makes every value saved under the old name
// read as its default.
constexpr std::string_view KEY_WAIT_INTERSTITIAL = "_WAIT_INTERSTITIAL_COUNT";
constexpr std::string_view KEY_REVIEW_COUNT = "_REVIEW_COUNT";
constexpr std::string_view KEY_REVIEW_OPEN_TIME = "_REVIEW_OPEN_TIME";
constexpr std::string_view KEY_REVIEW_EX_LEVELUP = "_REVIEW_EX_LEVELUP";
constexpr std::string_view KEY_REVIEW_EX_FIRST_CLEAR_256 = "_REVIEW_EX_FIRST_CLEAR_256";
// The goal whose clear reward was taken while its next stage is not made yet.
constexpr std::string_view KEY_CLEAR_REWARD_TAKEN = "_CLEAR_REWARD_TAKEN";
// The stage skip paid for whose stage is not made yet.
constexpr std::string_view KEY_PAID_STAGE_SKIP = "_PAID_STAGE_SKIP";
// Review levels are offered at most once per this many user levels.
constexpr std::int32_t REVIEW_LEVEL_STEP = 5;

// Only a stored 1 counts as set; an absent key reads 0, so a flag starts out false.
bool IsSet(std::string_view key) {
    return EncryptedPrefs::GetInt(key, 0) == 1;
}

void Set(std::string_view key) {
    EncryptedPrefs::SetInt(key, 1);
}

// Each tutorial step has its own key, so the step "x" is kept under "_TUTORIAL__x". These are
// separate from "_TUTORIAL_SHOW", which is not derived from the steps.
std::string TutorialKey(std::string_view flag) {
    return "_TUTORIAL__" + std::string(flag);
}

std::string CrossPromotionKey(std::string_view location) {
    return "_CROSSPROMOTION_COUNT_" + std::string(location);
}

}  // namespace

bool GameData::IsAgreementShow() const {
    return IsSet("_AGREEMENT_SHOW");
}

void GameData::SetAgreementShow() {
    Set("_AGREEMENT_SHOW");
}

bool GameData::IsSetTutorialFlag(std::string_view flag) const {
    return IsSet(TutorialKey(flag));
}

void GameData::SetTutorialFlag(std::string_view flag) {
    Set(TutorialKey(flag));
}

bool GameData::IsTutorialClear() const {
    return IsSet("_TUTORIAL_SHOW");
}

void GameData::SetTutorialClearFlag() {
    Set("_TUTORIAL_SHOW");
}

bool GameData::IsStageTutorialClear() const {
    return IsSet("_STAGE_TUTORIAL_SHOW");
}

void GameData::SetStageTutorialClearFlag() {
    Set("_STAGE_TUTORIAL_SHOW");
}

bool GameData::IsFirstClear() const {
    return IsSet("_FIRST_CLEAR");
}

void GameData::SetFirstClearFlag() {
    Set("_FIRST_CLEAR");
}

bool GameData::IsClearRewardTaken(std::int32_t goal) const {
    // An absent key reads 0, so the comparison tells something only for a goal other than 0.
    return EncryptedPrefs::GetInt(KEY_CLEAR_REWARD_TAKEN, 0) == goal;
}

void GameData::SetClearRewardTaken(std::int32_t goal) {
    // One key serves all goals: recording a goal replaces the one recorded before.
    EncryptedPrefs::SetInt(KEY_CLEAR_REWARD_TAKEN, goal);
}

void GameData::ClearClearRewardTaken() {
    if (EncryptedPrefs::HasKey(KEY_CLEAR_REWARD_TAKEN))
        EncryptedPrefs::DeleteKey(KEY_CLEAR_REWARD_TAKEN);
}

std::int32_t GameData::GetPaidStageSkip() const {
    return EncryptedPrefs::GetInt(KEY_PAID_STAGE_SKIP, 0);
}

void GameData::SetPaidStageSkip(std::int32_t point) {
    // Zero or a negative point deletes the key, and GetPaidStageSkip then reads 0, its value for
    // no pending skip.
    if (point > 0)
        EncryptedPrefs::SetInt(KEY_PAID_STAGE_SKIP, point);
    else if (EncryptedPrefs::HasKey(KEY_PAID_STAGE_SKIP))
        EncryptedPrefs::DeleteKey(KEY_PAID_STAGE_SKIP);
}

bool GameData::IsSecondStart() const {
    return IsSet("_SECOND_START");
}

void GameData::SetSecondStartFlag() {
    Set("_SECOND_START");
}

// ---- Interstitials

std::int32_t GameData::GetInterstitialCount() const {
    return EncryptedPrefs::GetInt(KEY_WAIT_INTERSTITIAL, 0);
}

std::int32_t GameData::IncrInterstitialCount() {
    return EncryptedPrefs::SetInt(KEY_WAIT_INTERSTITIAL, Korvo::WrapAdd(GetInterstitialCount(), 1));
}

void GameData::ResetInterstitial(std::int32_t count) {
    EncryptedPrefs::SetInt(KEY_WAIT_INTERSTITIAL, count);
    // The failure counter is a member, not a preference. It restarts with the wait so that old
    // failures do not cut the next one short.
    interstitialFailureCount.Reset(0);
}

bool GameData::CanShowInterstitial() const {
    // With the code default of 2 and nothing stored, two increments (0, 1, 2) open the gate. It
    // stays open until ResetInterstitial lowers the count.
    return GetInterstitialCount() >= GameSettings::instance().interstitialCount();
}

void GameData::IncrInterstitialFailureCount(bool canReset, std::int32_t count) {
    std::int32_t limit = GameSettings::instance().interstitialFailureCount();
    // A limit of zero or less turns the rule off, and failures are then not counted at all.
    if (limit <= 0)
        return;
    // Incr stands left of the &&, so a failure counts even when canReset is false. With a limit of
    // 2, two such failures let the next one that may reset do so at once.
    if (interstitialFailureCount.Incr(1) >= limit && canReset)
        ResetInterstitial(count);
}

// ---- Review prompt

bool GameData::IsConfirmedReview() const {
    return EncryptedPrefs::GetString("_REVIEW_CONFIRMED_VERSION", "") == "Y";
}

void GameData::SetConfirmedReview() {
    EncryptedPrefs::SetString("_REVIEW_CONFIRMED_VERSION", "Y");
}

std::int32_t GameData::GetReviewWaitCount() const {
    // The initial count applies only until the first write. With the code defaults, 1 at the start
    // and 3 needed, a new player needs two increments; after a reset to 0 it takes three.
    return EncryptedPrefs::GetInt(KEY_REVIEW_COUNT, GameSettings::instance().reviewInitialCount());
}

void GameData::IncrReviewWaitCount() {
    EncryptedPrefs::SetInt(KEY_REVIEW_COUNT, Korvo::WrapAdd(GetReviewWaitCount(), 1));
}

void GameData::ResetReviewWaitCount() {
    // A stored 0 is not the same as a deleted key, which would bring back the initial count.
    EncryptedPrefs::SetInt(KEY_REVIEW_COUNT, 0);
    EncryptedPrefs::SetInt(KEY_REVIEW_OPEN_TIME, Korvo::TimeUtil::GetTimeStamp());
}

// The part shared by both CanShowReview overloads: a confirmed review closes the prompt for good,
// whatever the time.
bool GameData::ReviewTimeAllows() const {
    if (IsConfirmedReview())
        return false;
    // -1 stands for a prompt that was never opened and skips the wait. The 64-bit type keeps the
    // sum below from overflowing. Opened at 1000 with a wait of 10800, the prompt is refused
    // through 11799 and allowed from 11800.
    std::int64_t openTime = EncryptedPrefs::GetInt(KEY_REVIEW_OPEN_TIME, -1);
    std::int64_t now = Korvo::TimeUtil::GetTimeStamp();
    return !(openTime >= 0 && now < openTime + GameSettings::instance().reviewIgnoireTime());
}

bool GameData::CanShowReview() const {
    return ReviewTimeAllows() && GetReviewWaitCount() >= GameSettings::instance().reviewCount();
}

// Unlike the overload without a location, this one ignores the wait count and writes: a true
// answer uses up the offer, so ask only when the prompt will follow. The time check comes first,
// so a refusal there uses up nothing.
bool GameData::CanShowReview(AnalyticHelper::ReviewLocations location) {
    if (!ReviewTimeAllows())
        return false;
    switch (location) {
        case AnalyticHelper::ReviewLocations::levelup: {
            std::int32_t level = GetUserLevel();
            std::int64_t offered = EncryptedPrefs::GetInt(KEY_REVIEW_EX_LEVELUP, 0);
            // The step runs from the level last offered, not from multiples of 5. With nothing
            // stored, level 4 is refused and level 7 accepted; 7 is then stored and the next offer
            // waits for level 12.
            if (level < offered + REVIEW_LEVEL_STEP)
                return false;
            EncryptedPrefs::SetInt(KEY_REVIEW_EX_LEVELUP, level);
            return true;
        }
        // Offered once, and only after the first_clear_256 tutorial flag has been set.
        case AnalyticHelper::ReviewLocations::ingame:
            if (!IsSetTutorialFlag(AnalyticHelper::Name(AnalyticHelper::TutorialTypes::first_clear_256)))
                return false;
            if (EncryptedPrefs::GetInt(KEY_REVIEW_EX_FIRST_CLEAR_256, 0) != 0)
                return false;
            EncryptedPrefs::SetInt(KEY_REVIEW_EX_FIRST_CLEAR_256, 1);
            return true;
    }
    return false;
}

// ---- Cross-promotion

std::int32_t GameData::GetCrossPromotionCount(std::string_view location) const {
    // The default of -1 makes the first increment store 0, which CanShowCrossPromotion still
    // refuses; the second stores 1 and passes. After a reset to 0 a single increment is enough.
    return EncryptedPrefs::GetInt(CrossPromotionKey(location), -1);
}

std::int32_t GameData::IncrCrossPromotionCount(std::string_view location) {
    return EncryptedPrefs::SetInt(CrossPromotionKey(location),
                                  Korvo::WrapAdd(GetCrossPromotionCount(location), 1));
}

void GameData::ResetCrossPromotionCount(std::string_view location) {
    EncryptedPrefs::SetInt(CrossPromotionKey(location), 0);
}

bool GameData::CanShowCrossPromotion(std::string_view location) const {
    // The test switch skips the count altogether.
    return GameSettings::instance().TEST_ALWAYS_SHOW_PROMOTION() || GetCrossPromotionCount(location) > 0;
}

}  // namespace Tallyplunk
