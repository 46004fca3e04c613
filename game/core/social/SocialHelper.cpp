/*
 * Opens a platform view on behalf of a screen and keeps that screen's input blocked meanwhile.
 * Both public calls end in OpenView, which raises the blocker, registers the two login handlers
 * and then asks the service for the view. The handlers run later, or within the call, and take the
 * waiting panel and the blocker down again.
 */
#include "game/core/social/SocialHelper.h"

#include "framework/services/SocialControl.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/analytics/AnalyticHelper.h"

namespace Tallyplunk {
namespace {

using ShowView = void (Korvo::SocialControl::*)(Korvo::SocialControl::ResultHandler);

// The waiting panel and the blocker belong to the screen that asked: all of them are bound
// through the screen's controller, so an answer that comes after the screen is gone does
// nothing.
void OpenView(Korvo::UINavigationController& navigationController, ShowView show) {
    // The handlers can outlive this call, so they capture this Ref by value and test Get() before
    // they use the controller.
    Engine::Ref<Korvo::UINavigationController> navigation(&navigationController);
    // The blocker goes up before the service is asked, because the answer can come within that
    // call; raised afterwards, it would stay up.
    navigationController.ToggleBlockerPanel(true);
    Korvo::SocialControl& social = Korvo::SocialControl::instance();
    // Registered ahead of the request below, so a login which that request starts finds both
    // handlers in place: one shows the waiting panel, the other removes it.
    social.RegistLoginHandle(Engine::Delegate<void()>::Lambda(
                                 [navigation] {
                                     if (auto* nav = navigation.Get())
                                         nav->PushPanel("social_login");
                                 },
                                 &navigationController),
                             Korvo::SocialControl::ResultHandler::Lambda(
                                 [navigation](bool success) {
                                     if (auto* nav = navigation.Get())
                                         nav->PopPanel();
                                     if (success)
                                         AnalyticHelper::ReportLogin();
                                 },
                                 &navigationController));
    (social.*show)(Korvo::SocialControl::ResultHandler::Lambda(
        [navigation](bool) {
            // The result is ignored on purpose: a failed view must lower the blocker too, or the
            // screen would take no more input.
            if (auto* nav = navigation.Get())
                nav->ToggleBlockerPanel(false);
        },
        &navigationController));
}

}  // namespace

// The size is fixed at 10, as in ACHIEVE_UNLOCK_SCORES. A shorter list would still compile and
// leave empty ids at the end.
const std::array<std::string_view, 10> SocialAchieveKeys::ACHIEVE_UNLOCK_KEYS = {
    "tallyplunk.unlk.01", "tallyplunk.unlk.02", "tallyplunk.unlk.03", "tallyplunk.unlk.04",
    "tallyplunk.unlk.05", "tallyplunk.unlk.06", "tallyplunk.unlk.07", "tallyplunk.unlk.08",
    "tallyplunk.unlk.09", "tallyplunk.unlk.10"};
const std::array<std::string_view, 10> SocialAchieveKeys::ACHIEVE_FIND_KEYS = {
    "tallyplunk.find.01", "tallyplunk.find.02", "tallyplunk.find.03", "tallyplunk.find.04",
    "tallyplunk.find.05", "tallyplunk.find.06", "tallyplunk.find.07", "tallyplunk.find.08",
    "tallyplunk.find.09", "tallyplunk.find.10"};
const std::array<std::string_view, 10> SocialAchieveKeys::ACHIEVE_SCORE_KEYS = {
    "tallyplunk.scor.01", "tallyplunk.scor.02", "tallyplunk.scor.03", "tallyplunk.scor.04",
    "tallyplunk.scor.05", "tallyplunk.scor.06", "tallyplunk.scor.07", "tallyplunk.scor.08",
    "tallyplunk.scor.09", "tallyplunk.scor.10"};
const std::string_view SocialAchieveKeys::LEADER_SCORE = "tallyplunk.lead.01";

void SocialHelper::OpenLeaderboard(Korvo::UINavigationController& navigationController) {
    // Only the member pointer differs from OpenAchievement; blocker and login handling are shared.
    OpenView(navigationController, &Korvo::SocialControl::ShowLeaderboard);
}

void SocialHelper::OpenAchievement(Korvo::UINavigationController& navigationController) {
    OpenView(navigationController, &Korvo::SocialControl::ShowAchievements);
}

}  // namespace Tallyplunk
