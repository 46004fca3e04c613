#include "game/cashreward/HalvorenPanelBalance.h"

#include "framework/ui/navigation/UINavigationController.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/core/analytics/AnalyticHelper.h"

namespace Tallyplunk {

ENGINE_COMPONENT(HalvorenPanelBalance);
ENGINE_COMPONENT(HalvorenPanelCashoutTip);

namespace {

using Actions = AnalyticHelper::HalvorenActions;

void Report(Actions action) {
    AnalyticHelper::ReportHalvorenAction(action, std::nullopt, std::nullopt);
}

/// Shows the missing amount as the value of the label's text, or hides it when none is missing.
void ShowNeed(const Engine::Ref<Korvo::UILocalize2>& label, std::int32_t cash, std::int32_t goal) {
    Korvo::UILocalize2* live = label.Get();
    if (live == nullptr)
        return;
    const bool missing = cash < goal;
    live->entity().SetActive(missing);
    if (missing)
        live->SetText(HalvorenSDK::FormatCash(goal - cash));
}

Engine::Delegate<void(std::int32_t)> Listener(HalvorenPanelBalance* panel) {
    return Engine::Delegate<void(std::int32_t)>::Bind(panel, &HalvorenPanelBalance::UpdateCash);
}

}  // namespace

void HalvorenPanelBalance::Describe(Engine::Fields<HalvorenPanelBalance>& fields) {
    PanelBase::Describe(fields);
    fields.Add("lblAmount", &HalvorenPanelBalance::lblAmount);
    fields.Add("lblNeed", &HalvorenPanelBalance::lblNeed);
    fields.Add("lblGoal", &HalvorenPanelBalance::lblGoal);
    fields.Add("btnClose", &HalvorenPanelBalance::btnClose);
    fields.Add("btnInstruction", &HalvorenPanelBalance::btnInstruction);
    fields.Add("btnCashOutWallet", &HalvorenPanelBalance::btnCashOutWallet);
    fields.Add("btnCashOutGiftCard", &HalvorenPanelBalance::btnCashOutGiftCard);
    fields.Method("OnClick_Close", &HalvorenPanelBalance::OnClick_Close);
    fields.Method("OnClick_Instruction", &HalvorenPanelBalance::OnClick_Instruction);
    fields.Method("OnClick_CashOutWallet", &HalvorenPanelBalance::OnClick_CashOutWallet);
    fields.Method("OnClick_CashOutGiftCard", &HalvorenPanelBalance::OnClick_CashOutGiftCard);
}

void HalvorenPanelBalance::OnAwake() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &HalvorenPanelBalance::OnClick_Close);
    if (Engine::UIButton* button = btnInstruction.Get())
        button->onClick.Add(this, &HalvorenPanelBalance::OnClick_Instruction);
    if (Engine::UIButton* button = btnCashOutWallet.Get())
        button->onClick.Add(this, &HalvorenPanelBalance::OnClick_CashOutWallet);
    if (Engine::UIButton* button = btnCashOutGiftCard.Get())
        button->onClick.Add(this, &HalvorenPanelBalance::OnClick_CashOutGiftCard);
    HalvorenSDK& bridge = HalvorenSDK::instance();
    bridge.onCashChanged().AddListener(Listener(this), false);
    UpdateCash(bridge.cash());
}

void HalvorenPanelBalance::OnDestroy() {
    if (HalvorenSDK::IsExistInstance())
        HalvorenSDK::instance().onCashChanged().RemoveListener(Listener(this));
    PanelBase::OnDestroy();
}

void HalvorenPanelBalance::UpdateCash(std::int32_t amount) {
    if (Engine::UILabel* label = lblAmount.Get())
        label->SetText(HalvorenSDK::FormatCash(amount));
    const std::int32_t goal = HalvorenSDK::instance().GetGoal();
    ShowNeed(lblNeed, amount, goal);
    if (Korvo::UILocalize2* label = lblGoal.Get())
        label->SetText(HalvorenSDK::FormatCash(goal));
}

void HalvorenPanelBalance::OnClick_Instruction() {
    Report(Actions::openInstruction);
    if (Korvo::UINavigationController* navigation = navigationController())
        navigation->PushPanel("halvoren_instruction");
}

void HalvorenPanelBalance::OnClick_CashOutWallet() {
    OpenCashOut();
}

void HalvorenPanelBalance::OnClick_CashOutGiftCard() {
    OpenCashOut();
}

void HalvorenPanelBalance::OpenCashOut() {
    Report(Actions::openCashout);
    if (Korvo::UINavigationController* navigation = navigationController())
        navigation->PushPanel(HalvorenSDK::instance().available() ? "halvoren_cashout" : "halvoren_error");
}

void HalvorenPanelBalance::OnClick_Close() {
    Close(false);
}

void HalvorenPanelCashoutTip::Describe(Engine::Fields<HalvorenPanelCashoutTip>& fields) {
    PanelBase::Describe(fields);
    fields.Add("lblNeed", &HalvorenPanelCashoutTip::lblNeed);
    fields.Add("btnClose", &HalvorenPanelCashoutTip::btnClose);
    fields.Method("OnClick_Close", &HalvorenPanelCashoutTip::OnClick_Close);
}

void HalvorenPanelCashoutTip::OnAwake() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &HalvorenPanelCashoutTip::OnClick_Close);
    HalvorenSDK& bridge = HalvorenSDK::instance();
    ShowNeed(lblNeed, bridge.cash(), bridge.GetGoal());
}

void HalvorenPanelCashoutTip::OnClick_Close() {
    Close(false);
}

}  // namespace Tallyplunk
