/*
 * The page index only moves forward: OnStart wires the buttons and shows the first page, each
 * accepted click raises the index and redraws, and the click on the last page finishes. ShowPage
 * clears the ready flag and a delayed call sets it again. Init has to come before OnStart for the
 * first hint to reach the board, because ShowPage reads env at that moment.
 */
#include "game/screens/board/PanelTutorial.h"

#include "framework/foundation/TaskUtil.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/data/GameData.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelTutorial);

namespace {

void SetActive(const Engine::Ref<Engine::Entity>& entity, bool active) {
    if (Engine::Entity* target = entity.Get())
        target->SetActive(active);
}

}  // namespace

void PanelTutorial::Init(GameEnvironment* environment) {
    env = Engine::Ref<GameEnvironment>(environment);
}

void PanelTutorial::OnStart() {
    for (const auto& button : btnNext)
        if (Engine::UIButton* next = button.Get())
            next->onClick.Add(this, &PanelTutorial::OnClick_Next);
    ShowPage();
}

void PanelTutorial::ShowPage() {
    isReady = false;
    const auto index = static_cast<std::size_t>(pageIndex);
    // At index 0 there is no earlier page; at index 2 page 1 is hidden and page 2 shown. Other
    // pages are not touched, so they must start hidden.
    if (index >= 1 && index - 1 < widPages.size())
        SetActive(widPages[index - 1], false);
    if (index < widPages.size())
        SetActive(widPages[index], true);
    if (GameEnvironment* board = env.Get())
        board->ShowTutorial(pageIndex);
    // An earlier call still pending would make this page ready too soon.
    readyCall.Stop();
    readyCall =
        Korvo::TaskUtil::DelayCall(delay, Engine::Delegate<void()>::Bind(this, &PanelTutorial::OnReady));
}

void PanelTutorial::OnClick_Next() {
    if (!isReady || willDispose())
        return;
    ++pageIndex;
    // With three pages the third accepted click finishes; with no pages the first one does.
    if (pageIndex >= static_cast<std::int32_t>(widPages.size()))
        Finish();
    else
        ShowPage();
}

void PanelTutorial::Finish() {
    // Nothing after the last page may count again while the panel closes.
    isReady = false;
    GameData::instance().SetTutorialFlag(AnalyticHelper::Name(AnalyticHelper::TutorialTypes::tutorial_show));
    AnalyticHelper::ReportTutorialAction(AnalyticHelper::TutorialTypes::tutorial_show, false);
    if (GameEnvironment* board = env.Get())
        board->HideTutorial();
    Close(false);
}

void PanelTutorial::OnDestroy() {
    // The delayed call is bound to this object and must not outlive it.
    readyCall.Stop();
    PanelBase::OnDestroy();
}

}  // namespace Tallyplunk
