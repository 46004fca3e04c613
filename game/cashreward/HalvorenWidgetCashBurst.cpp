/*
 * Runs a coin burst as a money counter and reports its end to the caller. Init prepares the
 * display; every Play form ends in the one with four arguments, which stores the callback, raises
 * the input blocker and starts the burst. OnBurstFinished lowers the blocker and calls the
 * callback, so only one callback is held at a time.
 */
#include "game/cashreward/HalvorenWidgetCashBurst.h"

#include "framework/ui/navigation/UINavigationController.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/screens/commerce/WidgetCoinBurst.h"

namespace Tallyplunk {

ENGINE_COMPONENT(HalvorenWidgetCashBurst);

namespace {

void ToggleBlocker(bool on) {
    if (Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance())
        navigation->ToggleBlockerPanel(on);
}

}  // namespace

void HalvorenWidgetCashBurst::Describe(Engine::Fields<HalvorenWidgetCashBurst>& fields) {
    fields.Add("widCoinBurst", &HalvorenWidgetCashBurst::widCoinBurst);
    fields.Add("target", &HalvorenWidgetCashBurst::target);
    fields.Add("backdrop", &HalvorenWidgetCashBurst::backdrop);
}

void HalvorenWidgetCashBurst::Init(std::int32_t before) {
    WidgetCoinBurst* burst = widCoinBurst.Get();
    if (burst == nullptr)
        return;
    // The formatter goes in before the total, so that 1250 cents can be shown as 12.50 from the
    // start.
    burst->SetFormatter(&HalvorenSDK::FormatCash);
    burst->SetCoinTotal(before);
}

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

void HalvorenWidgetCashBurst::Play(std::int32_t before, std::int32_t amount, Engine::Transform* to,
                                   Engine::UIWidget* over, Finished onFinished) {
    WidgetCoinBurst* burst = widCoinBurst.Get();
    if (burst == nullptr) {
        // Without its burst the counter has nothing to show; the caller goes on at once.
        onFinished();
        return;
    }
    // Leaves before pending is touched, so the running burst keeps its own callback and the
    // blocker stays paired with it.
    if (burst->isPlaying())
        return;
    pending = std::move(onFinished);
    ToggleBlocker(true);
    burst->Init(before, amount);
    // A null target or backdrop skips its reset, and the burst keeps the setting it has.
    if (to != nullptr)
        burst->ResetVacuumTarget(to);
    if (over != nullptr)
        burst->ResetRenderQueueModifierTarget(over);
    burst->Play(WidgetCoinBurst::FinishedHandler::Bind(this, &HalvorenWidgetCashBurst::OnBurstFinished));
}

void HalvorenWidgetCashBurst::OnBurstFinished() {
    // Lowered before the callback, so that a callback which starts another burst can raise the
    // blocker again and have it stay up.
    ToggleBlocker(false);
    // Moved out and cleared before the call, because the callback may call Play, which stores a
    // new pending; clearing afterwards would wipe that one.
    const Finished finished = std::move(pending);
    pending = Finished();
    finished();
}

}  // namespace Tallyplunk
