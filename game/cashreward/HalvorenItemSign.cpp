#include "game/cashreward/HalvorenItemSign.h"

#include <cstdlib>
#include <string>

namespace Tallyplunk {

ENGINE_COMPONENT(HalvorenItemSign);

namespace {

void Toggle(const Engine::Ref<Engine::Entity>& part, bool active) {
    if (Engine::Entity* live = part.Get())
        live->SetActive(active);
}

}  // namespace

void HalvorenItemSign::Describe(Engine::Fields<HalvorenItemSign>& fields) {
    fields.Add("lblDay", &HalvorenItemSign::lblDay);
    fields.Add("widPrev", &HalvorenItemSign::widPrev);
    fields.Add("widCurr", &HalvorenItemSign::widCurr);
    fields.Add("widNext", &HalvorenItemSign::widNext);
    fields.Add("btnOpen", &HalvorenItemSign::btnOpen);
    fields.Method("OnClick_Open", &HalvorenItemSign::OnClick_Open);
}

void HalvorenItemSign::Init(std::int32_t cellDay, std::int32_t today, bool canClaim, ClaimHandler handler) {
    day = cellDay;
    onClaim = std::move(handler);
    if (Korvo::UILocalize2* label = lblDay.Get())
        label->SetText(std::to_string(day));
    Toggle(widPrev, false);
    Toggle(widCurr, false);
    Toggle(widNext, false);
    const std::int32_t visitDay = std::abs(today);
    if (!canClaim) {
        Toggle(visitDay < day ? widNext : widPrev, true);
        return;
    }
    Toggle(widCurr, true);
    if (Engine::UIButton* button = btnOpen.Get()) {
        button->SetIsEnabled(true);
        button->onClick.Add(this, &HalvorenItemSign::OnClick_Open);
    }
}

void HalvorenItemSign::SetClaimed() {
    if (Engine::UIButton* button = btnOpen.Get())
        button->SetIsEnabled(false);
    Toggle(widCurr, false);
    Toggle(widPrev, true);
}

void HalvorenItemSign::OnClick_Open() {
    // Copy first: the handler may lay the cell out again.
    const ClaimHandler handler = onClaim;
    handler(*this);
}

}  // namespace Tallyplunk
