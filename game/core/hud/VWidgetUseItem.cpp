/*
 * Runs the in-game item buttons, one that offers a purchase when the item is missing and one that
 * refills over time. The shared base subscribes to the item's data entry at Start, and each change
 * there runs OnItemCountChanged and then UpdateState, so the display follows the stored count. A
 * use ends in the _onUse dispatch, and both the purchase and the timer lead back to these same
 * paths.
 */
#include "game/core/hud/VWidgetUseItem.h"

#include <algorithm>

#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/data/GameData.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Time.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/controls/UIProgressBar.h"

namespace Tallyplunk {

ENGINE_COMPONENT(WidgetUseItemN);
ENGINE_COMPONENT(WidgetUseItemT);

namespace {

void Show(Engine::Entity* entity, bool visible) {
    if (entity != nullptr && entity->activeSelf() != visible)
        entity->SetActive(visible);
}

const char* ItemName(ProductItemType type) {
    return type == ProductItemType::levelUp ? "levelup" : "bomb";
}

}  // namespace

void WidgetUseItemN::Describe(Engine::Fields<WidgetUseItemN>& fields) {
    VWidgetUseItem::Describe(fields);
    fields.Add("btnBuy", &WidgetUseItemN::btnBuy);
    fields.Method("OnClick_Buy", &WidgetUseItemN::OnClick_Buy);
}

void WidgetUseItemT::Describe(Engine::Fields<WidgetUseItemT>& fields) {
    VWidgetUseItem::Describe(fields);
    fields.Add("barTimer", &WidgetUseItemT::barTimer);
    fields.Add("duration", &WidgetUseItemT::duration);
}

// ---- The base

Korvo::DataContext<>::ValueChangedDelegate VWidgetUseItem::Listener() {
    // Adding and removing each build a new delegate, so both go through here to name the same
    // object and method.
    return Korvo::DataContext<>::ValueChangedDelegate::Bind(this, &VWidgetUseItem::OnValueChanged);
}

bool VWidgetUseItem::Owned() const {
    return GameData::instance().HasItem(type);
}

void VWidgetUseItem::Start() {
    data = GameData::instance().GetData(type == ProductItemType::levelUp ? "ITEM_LEVEL_UP" : "ITEM_BOMB");
    if (data != nullptr)
        data->AddOnValueChanged(Listener());
    if (Engine::UIButton* use = btnUse.Get())
        use->onClick.Add(this, &VWidgetUseItem::OnClick_Use);
    // The variant's own wiring comes before the first UpdateState.
    OnStart();
    UpdateState();
}

void VWidgetUseItem::OnDestroy() {
    if (data != nullptr)
        data->RemoveOnValueChanged(Listener());
    data = nullptr;
}

void VWidgetUseItem::OnValueChanged(const Korvo::Variant&, const Korvo::Variant&) {
    // A change can still arrive during destruction; it then only unsubscribes. OnDestroy clears
    // the data pointer, so running it a second time does nothing.
    if (IsBeingDestroyed()) {
        OnDestroy();
        return;
    }
    OnItemCountChanged();
    UpdateState();
}

void VWidgetUseItem::OnClick_Use() {
    const std::string item = ItemName(type);
    // The click is reported even when the item is missing, the use only when it is owned.
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION, "click_" + item);
    if (!Owned())
        return;
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION, "use_" + item);
    // The count is not lowered here; the listeners only learn which item was chosen.
    _onUse.Dispatch(type);
}

// ---- The count variant

void WidgetUseItemN::OnStart() {
    if (Engine::UIButton* buy = btnBuy.Get())
        buy->onClick.Add(this, &WidgetUseItemN::OnClick_Buy);
}

void WidgetUseItemN::UpdateState() {
    const bool owned = Owned();
    Show(btnUse ? &btnUse->entity() : nullptr, owned);
    Show(btnBuy ? &btnBuy->entity() : nullptr, !owned);
}

void WidgetUseItemN::OnClick_Buy() {
    // An unset canUse permits the purchase, whereas an unset openItemBuy ends it.
    if (canUse && !canUse(type))
        return;
    if (!openItemBuy)
        return;
    // The purchase may finish after the button is gone, so the callback holds a Ref and checks it.
    Engine::Ref<WidgetUseItemN> self(this);
    openItemBuy(ProductInfo(type, 0, 1, Money{}), [self] {
        WidgetUseItemN* button = self.Get();
        if (button == nullptr)
            return;
        button->UpdateState();
        // A bought item is used at once, through the same path as a tap, which also reports the
        // click and use events.
        if (button->Owned())
            button->OnClick_Use();
    });
}

// ---- The refilling variant

void WidgetUseItemT::OnItemCountChanged() {
    // Any change that leaves the item owned restarts the refill from zero; a change to none keeps
    // the time already gathered.
    if (Owned())
        elapsed = 0.0f;
}

void WidgetUseItemT::UpdateState() {
    if (Owned()) {
        Show(widBadge.Get(), true);
        if (Engine::UIProgressBar* bar = barTimer.Get())
            bar->SetValue(1.0f);
    } else {
        Show(widBadge.Get(), false);
    }
}

void WidgetUseItemT::Update() {
    // Time counts only while the item is missing, so at most one is refilled before it is used.
    if (Owned())
        return;
    elapsed += Engine::Time::deltaTime();
    if (elapsed >= duration) {
        // Time beyond the duration is dropped. If the grant leaves the item still missing, the
        // next attempt waits a full duration again.
        elapsed = 0.0f;
        if (!Owned()) {
            const ProductInfo product(type, 0, 1, Money{});
            AnalyticHelper::ReportBuy(product, AnalyticHelper::BuyLocations::ingame);
            GameData::instance().IncrItem(type, 1, false);
        }
        // The grant raised the value change, which showed the bar full.
        if (Owned())
            return;
    }
    // A duration of 30 with 12 seconds elapsed shows 0.4; the test for a positive duration avoids
    // dividing by zero.
    if (Engine::UIProgressBar* bar = barTimer.Get())
        bar->SetValue(std::clamp(duration > 0.0f ? elapsed / duration : 1.0f, 0.0f, 1.0f));
}

}  // namespace Tallyplunk
