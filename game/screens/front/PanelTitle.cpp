/*
 * Wires the title buttons and turns each click into a panel, a scene change or a helper call, with
 * an analytics report on nearly every path. Play has the real decision: it weighs the saved board,
 * a paid stage skip and the skipped goals before it enters the game.
 */
#include "game/screens/front/PanelTitle.h"

#include "framework/ui/navigation/UINavigationController.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameSettings.h"
#include "game/core/social/SocialHelper.h"
#include "game/core/startup/Game.h"
#include "game/screens/commerce/NoAdsPurchase.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelTitle);
ENGINE_COMPONENT(PanelSocialLogin);

namespace {

void Report(std::string_view button) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::TITLE_ACTION, button);
}

}  // namespace

void PanelTitle::OnAwake() {
    GameData& data = GameData::instance();
    // Set once: after the first clear, the first title to wake with the flag still missing stores
    // it.
    if (data.IsFirstClear() && !data.IsSecondStart())
        data.SetSecondStartFlag();
    HalvorenSDK::instance().CheckSdk();
}

void PanelTitle::OnStart() {
    // The first four buttons are required and used unchecked; the two below may be absent from the
    // layout.
    btnPlay->onClick.Add(this, &PanelTitle::OnClick_Play);
    btnOption->onClick.Add(this, &PanelTitle::OnClick_Option);
    btnChef->onClick.Add(this, &PanelTitle::OnClick_Chef);
    btnBook->onClick.Add(this, &PanelTitle::OnClick_Book);
    if (Engine::UIButton* button = btnNoAds.Get())
        button->onClick.Add(this, &PanelTitle::OnClick_NoAds);
    if (Engine::UIButton* button = btnLeaderboard.Get())
        button->onClick.Add(this, &PanelTitle::OnClick_Leaderboard);
}

void PanelTitle::OnClick_Play() {
    GameData& data = GameData::instance();
    const bool noSavedBoard = data.GetGameData().empty();
    // A stage skip paid for in a run that ended before its stage was made starts now.
    if (const std::int32_t paidSkip = data.GetPaidStageSkip(); noSavedBoard && paidSkip > 0) {
        Report("start");
        // The paid stage is passed on directly, ahead of the stage selection below.
        Game::SetMode(GameMode::Default, paidSkip, true);
        navigationController()->ChangeScene("Game", false);
        return;
    }
    if (noSavedBoard) {
        const auto& skipped = GameSettings::instance().skippedGoals();
        // If the first skipped goal is 50, a last cleared goal of 50 or more opens the selection,
        // while 49 starts the game. Nothing is reported as a start here, because no game begins
        // yet.
        if (!skipped.empty() && data.GetLastClearedGoal() >= skipped.front()) {
            navigationController()->PushPanel("select_stage");
            return;
        }
    }
    Report("start");
    // The last argument is true without a saved board and false with one.
    Game::SetMode(GameMode::Default, -1, noSavedBoard);
    navigationController()->ChangeScene("Game", false);
}

void PanelTitle::OnClick_Option() {
    Report("option");
    navigationController()->PushPanel("option");
}

void PanelTitle::OnClick_NoAds() {
    Report("noads");
    NoAdsPurchase::Run(navigationController());
}

void PanelTitle::OnClick_Leaderboard() {
    Report("rank");
    if (Korvo::UINavigationController* navigation = navigationController())
        SocialHelper::OpenLeaderboard(*navigation);
}

void PanelTitle::OnClick_Chef() {
    Report("shop");
    navigationController()->PushPanel("shop");
}

void PanelTitle::OnClick_Book() {
    Report("book");
    navigationController()->PushPanel("book");
}

}  // namespace Tallyplunk
