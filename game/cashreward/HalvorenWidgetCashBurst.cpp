#include "game/cashreward/HalvorenWidgetCashBurst.h"

#include "framework/ui/navigation/UINavigationController.h"

namespace Tallyplunk {

ENGINE_COMPONENT(HalvorenWidgetCashBurst);

void HalvorenWidgetCashBurst::Describe(Engine::Fields<HalvorenWidgetCashBurst>& fields) {
    fields.Add("target", &HalvorenWidgetCashBurst::target);
    fields.Add("backdrop", &HalvorenWidgetCashBurst::backdrop);
}

void HalvorenWidgetCashBurst::Init(std::int32_t /*before*/) {}

void HalvorenWidgetCashBurst::Play(std::int32_t before, std::int32_t amount, Finished onFinished) {
    Play(before, amount, target.Get(), backdrop.Get(), std::move(onFinished));
}

void HalvorenWidgetCashBurst::Play(std::int32_t before, std::int32_t amount, Engine::Transform* to,
                                   Finished onFinished) {
    Play(before, amount, to, backdrop.Get(), std::move(onFinished));
}

void HalvorenWidgetCashBurst::Play(std::int32_t before, std::int32_t amount, Engine::UIWidget* over,
                                   Finished onFinished) {
    Play(before, amount, target.Get(), over, std::move(onFinished));
}

void HalvorenWidgetCashBurst::Play(std::int32_t /*before*/, std::int32_t /*amount*/,
                                   Engine::Transform* /*to*/, Engine::UIWidget* /*over*/,
                                   Finished onFinished) {
    pending = std::move(onFinished);
    OnBurstFinished();
}

void HalvorenWidgetCashBurst::OnBurstFinished() {
    const Finished finished = std::move(pending);
    pending = Finished();
    finished();
}

}  // namespace Tallyplunk
