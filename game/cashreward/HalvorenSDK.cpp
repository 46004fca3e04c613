/*
 * Joins the ad facade, the publisher service and the values stored on the device behind one
 * singleton. Widgets register, CheckSdk leads to OnHalvorenSdkInitialized at once or through the
 * facade's notice, and that calls Init on them when the service is open. Claims run in two steps
 * that share the current offer: PrepareReward fills it and ClaimReward pays it. Awake has to run
 * before the counters and marks are used, since it ties them to their storage keys.
 */
#include "game/cashreward/HalvorenSDK.h"

#include <algorithm>
#include <limits>

#include "framework/foundation/Formatter.h"
#include "framework/foundation/TimeUtil.h"
#include "framework/services/AdControl.h"
#include "framework/services/EncryptedPrefs.h"
#include "game/cashreward/IHalvorenWidget.h"
#include "platform/device/Log.h"
#include "platform/publisher/QuarvSdk.h"

namespace Tallyplunk {

ENGINE_COMPONENT(HalvorenSDK);

namespace {

constexpr const char* FREE_COUNT_KEY = "_HALVOREN_FREE_COUNT";
constexpr const char* VISIT_DAY_KEY = "_HALVOREN_VISIT_YYMMDD";
constexpr const char* VISIT_COUNT_KEY = "_HALVOREN_VISIT_COUNT";
constexpr const char* VISIT_CLAIM_KEY = "_HALVOREN_VISIT_CLAIM";
constexpr const char* FIRST_PLAY_KEY = "_HALVOREN_FIRST_PLAY";
constexpr const char* FIRST_MERGE_KEY = "_HALVOREN_FIRST_MERGE";
constexpr auto SYNC = Korvo::SafeData::SyncMode::Normal;

Korvo::AdControl& Ads() {
    return Korvo::AdControl::instance();
}

/// Twice an amount, held at the largest int rather than wrapping.
std::int32_t Doubled(std::int32_t cents) {
    // Widened before the multiplication, as the product could overflow 32 bits. An amount of
    // 2,000,000,000 gives 4,000,000,000 here and is then held at 2,147,483,647.
    const std::int64_t twice = static_cast<std::int64_t>(cents) * 2;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(twice, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void HalvorenSDK::Describe(Engine::Fields<HalvorenSDK>& fields) {
    fields.Method("CheckSdk", &HalvorenSDK::CheckSdk);
    fields.Method("ClearWidgets", &HalvorenSDK::ClearWidgets);
}

HalvorenSDK::HalvorenSDK() = default;

HalvorenSDK::~HalvorenSDK() = default;

void HalvorenSDK::Awake() {
    freeCount = Korvo::SafeInt(0, FREE_COUNT_KEY, SYNC);
    // One below today's number, so that without a stored day the first CheckVisit sees a new day.
    // On the first of a month this is no real date, which does no harm because the value is only
    // compared.
    visitYYMMDD = Korvo::SafeInt(Korvo::TimeUtil::GetYYMMDD() - 1, VISIT_DAY_KEY, SYNC);
    visitCount = Korvo::SafeInt(0, VISIT_COUNT_KEY, SYNC);
    visitClaimed = Korvo::EncryptedPrefs::GetIntArray(VISIT_CLAIM_KEY);
    nextTRewardTime = Korvo::TimeUtil::GetTimeStamp() + nextTRewardLength;
    firstPlay = Korvo::SafeBool(false, FIRST_PLAY_KEY, SYNC);
    firstMerge = Korvo::SafeBool(false, FIRST_MERGE_KEY, SYNC);
}

bool HalvorenSDK::isInited() const {
    return Ads().isInited();
}

Engine::QuarvStatus HalvorenSDK::status() const {
    return Engine::QuarvSdk::GetQuarvStatus();
}

bool HalvorenSDK::isQuarvOpened() const {
    return status() == Engine::QuarvStatus::QUARV_OPEN;
}

bool HalvorenSDK::available() const {
    return Ads().available() && isQuarvOpened();
}

std::int32_t HalvorenSDK::cash() {
    // While the service cannot be used the remembered value is returned unchanged, so a screen can
    // still show a balance offline.
    if (available())
        cachedCash = Engine::QuarvSdk::GetAchievementManager().GetCash();
    return cachedCash;
}

std::int32_t HalvorenSDK::GetGoal() const {
    // The configuration arrives when the service opens; before that there is no goal to show.
    const Engine::QuarvConfig& config = Engine::QuarvSdk::GetQuarvConfig();
    return config.Items().empty() ? 0 : config.GetQuarvItemByIndex(0).value;
}

std::string HalvorenSDK::FormatCash(std::int32_t cents) {
    return Korvo::Formatter::Format("{0:0.00}", {static_cast<float>(cents) / 100.0f});
}

std::int32_t HalvorenSDK::rewardCash() const {
    return reward && reward->canShow ? reward->value : -1;
}

void HalvorenSDK::CheckSdk() {
    // The direct call and the notice end in the same handler, so widgets are started in one place.
    // The argument false carries no meaning, as the handler ignores it.
    if (isInited()) {
        OnHalvorenSdkInitialized(false);
        return;
    }
    if (Korvo::IRelayLink<bool>* link = Ads().onInitialized())
        link->AddListener(Engine::Delegate<void(bool)>::Bind(this, &HalvorenSDK::OnHalvorenSdkInitialized),
                          false);
}

void HalvorenSDK::OnHalvorenSdkInitialized(bool /*success*/) {
    // Built from the same object and method as the delegate added in CheckSdk, so both places must
    // change together. It also runs on the direct path, where CheckSdk has added nothing in that
    // call.
    if (Korvo::IRelayLink<bool>* link = Ads().onInitialized())
        link->RemoveListener(
            Engine::Delegate<void(bool)>::Bind(this, &HalvorenSDK::OnHalvorenSdkInitialized));
    if (available())
        cachedCash = Engine::QuarvSdk::GetAchievementManager().GetCash();
    // Weaker than available(): an open service is enough to start the widgets, even if the
    // internet is out of reach. They may then show the remembered balance.
    if (!isQuarvOpened())
        return;
    // A widget's Init may register or clear widgets; walk a copy.
    const std::vector<Engine::Ref<IHalvorenWidget>> waiting = widgets;
    for (const Engine::Ref<IHalvorenWidget>& widget : waiting)
        if (IHalvorenWidget* live = widget.Get())
            live->Init();
}

void HalvorenSDK::AddWidget(IHalvorenWidget& widget) {
    const Engine::Ref<IHalvorenWidget> handle(&widget);
    if (std::find(widgets.begin(), widgets.end(), handle) == widgets.end())
        widgets.push_back(handle);
}

void HalvorenSDK::ClearWidgets() {
    widgets.clear();
}

void HalvorenSDK::PrepareReward(std::string_view name) {
    eventNameOrigin = std::string(name);
    // With 0, 1 or 2 free claims used the free event is asked for; from 3 on the raised name goes
    // out. The raised name stays in eventNameOrigin either way.
    eventName = HasFreeCount() ? std::string(EVT_FREE) : eventNameOrigin;
    // Cleared for each new offer, so that a sign-in day left from an offer that was not claimed
    // cannot be marked by the next one, such as a merge reward.
    visitDayOfOffer = 0;
    reward = Engine::QuarvSdk::ShowCollectWithEvent(eventName);
}

void HalvorenSDK::ClaimReward(bool watchAd, const ClaimCallback& callback) {
    if (!reward) {
        // Only an offer panel claims, and it opens only over a showable offer.
        Engine::Log::Warning("[HalvorenSDK] ++ Claim():: no offer");
        callback(false);
        return;
    }
    // A copy keeps the value and the pick condition fixed for the whole claim, even if the current
    // offer is replaced meanwhile.
    const Engine::CanShowResult offer = *reward;
    if (!offer.canShow) {
        Engine::Log::Error("[HalvorenSDK] ++ Claim():: block by " + offer.reason);
        callback(false);
        return;
    }
    // Tests the name sent to the service, not the free count now, so the claim is booked by what
    // was asked for.
    if (eventName == EVT_FREE)
        IncrFreeCount();
    bool paid = false;
    switch (offer.pickCondition) {
        // The only known condition that can pay nothing: without a watched ad, paid stays false
        // and the callback hears it.
        case Engine::PickCondition::ad:
            if (watchAd) {
                Engine::QuarvSdk::CollectCash(offer.value);
                paid = true;
            }
            break;
        // The amount does not depend on watchAd here.
        case Engine::PickCondition::direct:
            Engine::QuarvSdk::CollectCash(offer.value);
            paid = true;
            break;
        case Engine::PickCondition::doubleRule:
            // An offer of 150 pays 300 with the ad watched and 150 without.
            Engine::QuarvSdk::CollectCash(watchAd ? Doubled(offer.value) : offer.value);
            paid = true;
            break;
        default:
            Engine::Log::Error("[HalvorenSDK] ++ Claim():: unknow pickCondition (" +
                               std::to_string(static_cast<std::int32_t>(offer.pickCondition)) + ")");
            break;
    }
    // The day is stored before the callback runs, so nothing the callback does can come between
    // payment and record. Setting it to 0 afterwards unties the day from the offer.
    if (paid && visitDayOfOffer > 0) {
        ClaimVisitReward(visitDayOfOffer);
        visitDayOfOffer = 0;
    }
    callback(paid);
    // Comes after the callback, so the claimer hears its result before the balance listeners do.
    // cash() reads the service again while it is available, which brings in the amount just
    // collected.
    cashChanged.Dispatch(cash());
}

bool HalvorenSDK::HasFreeCount() const {
    return freeCount.Get() < FREE_CLAIMS;
}

void HalvorenSDK::IncrFreeCount() {
    freeCount.Incr(1);
}

std::int32_t HalvorenSDK::CheckVisit() {
    const std::int32_t today = Korvo::TimeUtil::GetYYMMDD();
    // Using >= rather than != keeps a clock that was set back from earning another visit day.
    if (visitYYMMDD.Get() >= today)
        return -visitCount.Get();
    visitYYMMDD.Reset(today);
    const std::int32_t count = visitCount.Incr(1);
    // On the fifth new day this returns 5, and a later call that day returns -5 above. On the
    // eighth the count is 8 and -8 comes back; the minus sign keeps callers that test for a
    // positive value from treating it as a new paying day.
    return count < SIGN_DAYS + 1 ? count : -(SIGN_DAYS + 1);
}

std::vector<std::int32_t> HalvorenSDK::GetRemainVisitRewards(std::int32_t day) const {
    std::vector<std::int32_t> remain;
    // The cap lets callers pass counts above 7. With day 5 and days 1 and 3 claimed, the result is
    // 2, 4, 5.
    for (std::int32_t d = 1; d <= std::min(SIGN_DAYS, day); ++d)
        if (std::find(visitClaimed.begin(), visitClaimed.end(), d) == visitClaimed.end())
            remain.push_back(d);
    return remain;
}

bool HalvorenSDK::HasVisitReward(std::int32_t day) const {
    // With 7 visit days the first test still holds, even if all seven are claimed; from 8 on only
    // unclaimed days count.
    return visitCount.Get() < SIGN_DAYS + 1 || !GetRemainVisitRewards(day).empty();
}

void HalvorenSDK::ClaimVisitReward(std::int32_t day) {
    // The returned array replaces the one in memory, so GetRemainVisitRewards sees the claim
    // without another read from storage.
    visitClaimed = Korvo::EncryptedPrefs::AddIntArray(VISIT_CLAIM_KEY, day, true);
}

std::int32_t HalvorenSDK::GetTRewardTimeRemain() const {
    return std::max(0, nextTRewardTime - Korvo::TimeUtil::GetTimeStamp());
}

void HalvorenSDK::ResetTRewardTime() {
    nextTRewardTime = Korvo::TimeUtil::GetTimeStamp() + nextTRewardLength;
}

bool HalvorenSDK::IsFirstPlay() const {
    // The mark is stored as "already happened", so its default of false reads as a first time.
    return !firstPlay.Get();
}

void HalvorenSDK::SetFirstPlay() {
    firstPlay.Reset(true);
}

bool HalvorenSDK::IsFirstMerge() const {
    return !firstMerge.Get();
}

void HalvorenSDK::SetFirstMerge() {
    firstMerge.Reset(true);
}

}  // namespace Tallyplunk
