/*
 * Shows the balance and keeps it current through the bridge's cash notice. Awake sets the loading
 * look with a disabled button; Init, run once the service is open, removes it, subscribes and
 * enables the button. OnDestroy ends the subscription, so the bridge, which outlives scenes, does
 * not keep calling a destroyed card.
 */
#include "game/cashreward/HalvorenWidgetCard.h"

#include "game/cashreward/HalvorenSDK.h"
#include "game/core/analytics/AnalyticHelper.h"

namespace Tallyplunk {

ENGINE_COMPONENT(HalvorenWidgetCard);

namespace {

// Adding and removing both build their delegate here, so the one removed names the same object and
// method as the one added.
Engine::Delegate<void(std::int32_t)> Listener(HalvorenWidgetCard* card) {
    return Engine::Delegate<void(std::int32_t)>::Bind(card, &HalvorenWidgetCard::UpdateCash);
}

}  // namespace

void HalvorenWidgetCard::Describe(Engine::Fields<HalvorenWidgetCard>& fields) {
    fields.Add("widLoading", &HalvorenWidgetCard::widLoading);
    fields.Add("btnOpen", &HalvorenWidgetCard::btnOpen);
    fields.Add("lblCash", &HalvorenWidgetCard::lblCash);
    fields.Method("OnClick_Open", &HalvorenWidgetCard::OnClick_Open);
}

void HalvorenWidgetCard::Awake() {
    if (Engine::UIButton* button = btnOpen.Get()) {
        button->onClick.Add(this, &HalvorenWidgetCard::OnClick_Open);
        button->SetIsEnabled(false);
    }
    if (Engine::Entity* loading = widLoading.Get())
        loading->SetActive(true);
}

void HalvorenWidgetCard::Init() {
    if (!ShowAndClaimFirstInit())
        return;
    if (Engine::Entity* loading = widLoading.Get())
        loading->SetActive(false);
    HalvorenSDK& bridge = HalvorenSDK::instance();
    bridge.onCashChanged().AddListener(Listener(this), false);
    // The notice is raised only after a claim, so the present balance has to be fetched once by
    // hand; otherwise the label would wait for the next claim.
    UpdateCash(bridge.cash());
    if (Engine::UIButton* button = btnOpen.Get())
        button->SetIsEnabled(true);
}

void HalvorenWidgetCard::UpdateCash(std::int32_t amount) {
    if (Engine::UILabel* label = lblCash.Get())
        label->SetText(HalvorenSDK::FormatCash(amount));
}

void HalvorenWidgetCard::OnClick_Open() {
    AnalyticHelper::ReportHalvorenAction(AnalyticHelper::HalvorenActions::openBalance, std::nullopt,
                                         std::nullopt);
    PushPanelOrError("halvoren_balance");
}

void HalvorenWidgetCard::OnDestroy() {
    // The check comes first because the bridge may already be gone when the card is destroyed, and
    // then there is nothing to unsubscribe from.
    if (HalvorenSDK::IsExistInstance())
        HalvorenSDK::instance().onCashChanged().RemoveListener(Listener(this));
}

}  // namespace Tallyplunk
