/*
 * Turns typed report calls into event names and string parameters for the analytics facade.
 * Enumeration values become text through Name and NameAt, and most custom events then pass through
 * Send, with SendNamed covering those whose sole parameter is "name". Purchases, uses and logins
 * go to the facade's own tracking calls instead. The class keeps no state, so reports do not
 * depend on one another.
 */
#include "game/core/analytics/AnalyticHelper.h"

#include "framework/services/AnalyticControl.h"
#include "framework/services/SocialControl.h"
#include "game/core/data/ProductInfo.h"

namespace Tallyplunk {
namespace {

using Korvo::AnalyticControl;

void Send(AnalyticHelper::EventNames event, const AnalyticControl::StringTable& parameters) {
    AnalyticControl::TrackCustomEvent(AnalyticHelper::Name(event), parameters);
}

void SendNamed(AnalyticHelper::EventNames event, std::string_view name) {
    Send(event, {{"name", std::string(name)}});
}

}  // namespace

// Walks the list comma by comma, counting entries until the wanted one. For "AD_CLICK, AD_END" and
// index 1, the first comma is at 8, the second entry starts at 9 and runs to the end, and trimming
// its leading space gives "AD_END". Since entries are counted by position, an enumeration value
// given an explicit number would no longer match its text.
std::string AnalyticHelper::NameAt(std::string_view names, std::int32_t index) {
    std::int32_t at = 0;
    std::size_t start = 0;
    // The last entry ends at names.size(), so the next start is one past it and ends the loop. A
    // negative index never enters it; both cases fall through to the number as text.
    while (index >= 0 && start <= names.size()) {
        std::size_t end = names.find(',', start);
        if (end == std::string_view::npos)
            end = names.size();
        if (at == index) {
            std::string_view name = names.substr(start, end - start);
            while (!name.empty() && name.front() == ' ')
                name.remove_prefix(1);
            while (!name.empty() && name.back() == ' ')
                name.remove_suffix(1);
            return std::string(name);
        }
        ++at;
        start = end + 1;
    }
    return std::to_string(index);
}

void AnalyticHelper::ReportHalvorenAction(HalvorenActions act, const std::optional<std::string>& ppNameOrigin,
                                          const std::optional<std::string>& ppName) {
    // An absent name still travels, as an empty text.
    AnalyticControl::StringTable parameters{
        {"name", Name(act)}, {"pp1", ppNameOrigin.value_or("")}, {"pp2", ppName.value_or("")}};
    // This event name is a literal of its own, not a value of EventNames.
    AnalyticControl::TrackCustomEvent("HALVOREN", parameters);
}

void AnalyticHelper::ReportLogin() {
    Korvo::SocialControl& social = Korvo::SocialControl::instance();
    std::string userId = social.userId();
    // The user is set before the login is tracked, so the login follows the identity it belongs
    // to.
    AnalyticControl::SetUserId(userId, social.userName());
    AnalyticControl::TrackLogin(userId, social.type());
}

void AnalyticHelper::ReportRewardAdClick(RewardAdLocations location) {
    SendNamed(EventNames::AD_CLICK, Name(location));
}

void AnalyticHelper::ReportRewardAdClick(std::string_view location) {
    SendNamed(EventNames::AD_CLICK, location);
}

void AnalyticHelper::ReportRewardAdEnd(RewardAdLocations location) {
    SendNamed(EventNames::AD_END, Name(location));
}

void AnalyticHelper::ReportRewardAdEnd(std::string_view location) {
    SendNamed(EventNames::AD_END, location);
}

void AnalyticHelper::ReportInterstitialAd(InterstitialAdLocations location) {
    SendNamed(EventNames::VIDEO_SHOW, Name(location));
}

void AnalyticHelper::ReportInterstitialAd(std::string_view location) {
    SendNamed(EventNames::VIDEO_SHOW, location);
}

void AnalyticHelper::ReportCrossPromotion(CrossPromotionLocations location, std::string_view app) {
    Send(EventNames::CROSSPROMOTION_CLICK, {{"name", Name(location)}, {"app", std::string(app)}});
}

void AnalyticHelper::ReportReviewAction(ReviewActions button) {
    Send(EventNames::REVIEW_ACTION, {{"button", Name(button)}});
}

void AnalyticHelper::ReportBuy(const ProductInfo& product, BuyLocations location) {
    AnalyticControl::TrackBuy(product.ToString(), product.amount, Name(location));
}

void AnalyticHelper::ReportUse(const ProductInfo& product) {
    // The empty last argument stands where ReportBuy passes the place.
    AnalyticControl::TrackUse(product.ToString(), product.amount, {});
}

void AnalyticHelper::ReportButtonAction(EventNames event, std::string_view button) {
    Send(event, {{"button", std::string(button)}});
}

void AnalyticHelper::ReportTutorialAction(TutorialTypes type, bool isStart) {
    // One type value serves both ends of a tutorial, so start and end events can be paired by
    // "type".
    Send(isStart ? EventNames::TUTORIAL_START : EventNames::TUTORIAL_END, {{"type", Name(type)}});
}

void AnalyticHelper::ReportGameStart(GameMode, std::int32_t stage) {
    Send(EventNames::STAGE_START, {{"stage", std::to_string(stage)}});
}

void AnalyticHelper::ReportGameContinue(GameMode, std::int32_t stage, ContinueTypes name) {
    Send(EventNames::STAGE_CONTINUE, {{"stage", std::to_string(stage)}, {"name", Name(name)}});
}

void AnalyticHelper::ReportGameFail(GameMode, std::int32_t stage) {
    Send(EventNames::STAGE_FAIL, {{"stage", std::to_string(stage)}});
}

void AnalyticHelper::ReportGameClear(GameMode, std::int32_t stage) {
    Send(EventNames::STAGE_CLEAR, {{"stage", std::to_string(stage)}});
}

}  // namespace Tallyplunk
