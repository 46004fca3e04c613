/*
 * Counts a balance up on a label while a particle burst flies coins into an icon. Init stores the
 * start value and the amount, and Play hands this widget's handlers to the burst control, which
 * then drives the counter. Arrivals pass through OnProgress or OnStep, the last one reaches
 * OnFinish, and EndStep closes the run and calls the caller back. Two delayed calls share that
 * last step: the end delay after a normal finish and the stall timer after a stuck one.
 */
#include "game/screens/commerce/WidgetCoinBurst.h"

#include <cmath>

#include "framework/foundation/TaskUtil.h"
#include "framework/ui/animation/AnimationExtension.h"
#include "platform/animation/Animation.h"
#include "platform/device/Log.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/text/UILabel.h"

namespace Tallyplunk {

ENGINE_COMPONENT(WidgetCoinBurst);

namespace {

// A stall above half-way ends the burst when no coin has arrived for this long.
constexpr float stallSeconds = 0.5f;

}  // namespace

void WidgetCoinBurst::Describe(Engine::Fields<WidgetCoinBurst>& fields) {
    fields.Add("lblCoin", &WidgetCoinBurst::lblCoin);
    fields.Add("animCoin", &WidgetCoinBurst::animCoin);
    fields.Add("coinBurst", &WidgetCoinBurst::coinBurst);
    fields.Add("updateMode", &WidgetCoinBurst::updateMode);
    fields.Add("burstEndDelay", &WidgetCoinBurst::burstEndDelay);
    fields.Add("rqModifiers", &WidgetCoinBurst::rqModifiers);
    fields.Add("rqTarget", &WidgetCoinBurst::rqTarget);
}

std::string WidgetCoinBurst::Format(std::int32_t value) const {
    return formatter ? formatter(value) : std::to_string(value);
}

void WidgetCoinBurst::ShowCount(std::int32_t value) {
    if (Engine::UILabel* label = lblCoin.Get())
        label->SetText(Format(value));
}

void WidgetCoinBurst::Init(std::int32_t coinBefore, std::int32_t amount) {
    before = coinBefore;
    added = amount;
    ShowCount(coinBefore);
    if (animCoin)
        ResetVacuumTarget();
    playing = false;
}

void WidgetCoinBurst::SetFormatter(Formatter value) {
    formatter = std::move(value);
}

// The stored start and amount stay as they are, so the next progress call overwrites this text.
void WidgetCoinBurst::SetCoinTotal(std::int32_t amount) {
    ShowCount(amount);
}

void WidgetCoinBurst::ResetVacuumTarget(Engine::Transform* target) {
    if (target == nullptr)
        target = animCoin ? &animCoin->transform() : &transform();
    if (ParticleBurstControl* burst = coinBurst.Get())
        burst->SetVacuumTarget(target);
}

void WidgetCoinBurst::ResetRenderQueueModifierTarget(Engine::UIWidget* target) {
    if (target == nullptr)
        target = rqTarget.Get();
    if (target == nullptr)
        return;
    for (const auto& modifier : rqModifiers)
        if (Korvo::RenderQueueModifier* m = modifier.Get())
            m->SetTarget(target);
}

void WidgetCoinBurst::Play(FinishedHandler finished) {
    // Callback and flag are set before the burst is checked, because the fallback below ends
    // through OnFinish and needs both.
    onFinished = std::move(finished);
    playing = true;
    ParticleBurstControl* burst = coinBurst.Get();
    if (burst == nullptr || !burst->vp) {
        // Without a vacuum no coin would ever be counted: the reward is shown as arrived.
        Engine::Log::Error("[WidgetCoinBurst] " + entity().Path() + ": no coin burst with a vacuum");
        // The usual end delay still applies here; with a delay of zero the callback runs inside
        // Play.
        OnFinish();
        return;
    }
    // Just the handler for the chosen mode is bound; the other is passed on empty.
    VacuumParticles::StepHandler step;
    VacuumParticles::ProgressHandler progress;
    if (updateMode == UpdateMode::Step)
        step = VacuumParticles::StepHandler::Bind(this, &WidgetCoinBurst::OnStep);
    else
        progress = VacuumParticles::ProgressHandler::Bind(this, &WidgetCoinBurst::OnProgress);
    burst->Init(added, true, step, progress,
                VacuumParticles::FinishHandler::Bind(this, &WidgetCoinBurst::OnFinish));
}

void WidgetCoinBurst::Stop(bool forceEnd) {
    // Dropped first, so a stopped run never reports to its caller.
    onFinished = {};
    if (forceEnd)
        ShowCount(before + added);
    delayCall.Stop();
    delayCall = {};
    playing = false;
}

void WidgetCoinBurst::StopStallTimer() {
    forceKillTween.Stop();
    forceKillTween = {};
}

void WidgetCoinBurst::OnStep(std::int32_t /*arrived*/) {
    // Each arrival is only a step here; the counter jumps to the total at the finish.
}

void WidgetCoinBurst::OnProgress(float share) {
    if (!playing)
        return;
    // Each arrival cancels the pending timer, so the stall is measured from the latest one.
    StopStallTimer();
    // A share of exactly 0.5 or 1.0 arms nothing.
    if (share > 0.5f && share < 1.0f)
        forceKillTween = Korvo::TaskUtil::DelayCall(
            stallSeconds, Engine::Delegate<void()>::Bind(this, &WidgetCoinBurst::EndStep));
    if (Engine::Animation* anim = animCoin.Get())
        Korvo::AnimationExtension::NormalPlay(anim, 1.0f);
    // With 100 before, 50 added and a share of 0.5, the label shows 125.
    const float counted = static_cast<float>(added) * share;
    ShowCount(before + static_cast<std::int32_t>(std::nearbyint(counted)));
}

void WidgetCoinBurst::OnFinish() {
    // Otherwise the stall timer could cut the end delay short.
    StopStallTimer();
    ShowCount(before + added);
    if (burstEndDelay <= 0.0f) {
        EndStep();
        return;
    }
    // A repeated finish must not restart a delay that is already running.
    if (delayCall.Running())
        return;
    delayCall = Korvo::TaskUtil::DelayCall(burstEndDelay,
                                           Engine::Delegate<void()>::Bind(this, &WidgetCoinBurst::EndStep));
}

void WidgetCoinBurst::EndStep() {
    StopStallTimer();
    delayCall = {};
    if (ParticleBurstControl* burst = coinBurst.Get())
        burst->Stop();
    // Moved out and cleared before the call, so the callback runs once and a handler it stores is
    // kept.
    FinishedHandler finished = std::move(onFinished);
    onFinished = {};
    if (finished)
        finished();
    playing = false;
}

void WidgetCoinBurst::OnDestroy() {
    // Both delayed calls are bound to this object and must not outlive it.
    StopStallTimer();
    delayCall.Stop();
}

}  // namespace Tallyplunk
