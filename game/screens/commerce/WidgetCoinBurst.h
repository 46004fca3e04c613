#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/widgets/RenderQueueModifier.h"
#include "game/screens/commerce/ParticleBurstControl.h"
#include "platform/animation/Animation.h"
#include "platform/async/TaskHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/text/UILabel.h"

namespace Tallyplunk {

/// Shows a reward arriving: a counter that starts at the balance before the reward, a burst
/// of coins sucked into the counter's coin icon, the counter moving on with each arrival and
/// the caller told shortly after the last one. Presentation only: it never changes a balance.
///
/// Calling order: `Init(before, amount)`, optionally `ResetVacuumTarget` and
/// `ResetRenderQueueModifierTarget`, then `Play(callback)`. `Play` does not refuse a second
/// burst; callers look at `isPlaying` first. The callback runs while `isPlaying` is still true.
///
/// In `Progress` mode, once more than half of the coins have arrived, half a second without an
/// arrival ends the burst at once (no final count, no end delay). A burst always ends: without
/// a burst control and its vacuum, the error is logged and the reward is shown as arrived.
class WidgetCoinBurst : public Engine::Component {
public:
    enum class UpdateMode : std::int32_t { Progress = 0, Step = 1 };
    using Formatter = std::function<std::string(std::int32_t)>;
    using FinishedHandler = Engine::Delegate<void()>;

    static void Describe(Engine::Fields<WidgetCoinBurst>& fields);

    Engine::Ref<Engine::UILabel> lblCoin;
    Engine::Ref<Engine::Animation> animCoin;
    Engine::Ref<ParticleBurstControl> coinBurst;
    UpdateMode updateMode = UpdateMode::Progress;
    /// Seconds between the last arrival and the end.
    float burstEndDelay = 0.1f;
    std::vector<Engine::Ref<Korvo::RenderQueueModifier>> rqModifiers;
    Engine::Ref<Engine::UIWidget> rqTarget;

    /// Counts from `coinBefore` by `amount`; shows the start value and aims the vacuum at
    /// the coin icon. Nothing starts.
    void Init(std::int32_t coinBefore, std::int32_t amount);
    void SetFormatter(Formatter formatter);
    /// Shows `amount` on the counter; nothing else changes.
    void SetCoinTotal(std::int32_t amount);
    /// The given target, else the coin icon, else this widget.
    void ResetVacuumTarget(Engine::Transform* target = nullptr);
    /// Makes the burst draw over `target` (else `rqTarget`; nothing when both are empty).
    void ResetRenderQueueModifierTarget(Engine::UIWidget* target = nullptr);
    void Play(FinishedHandler onFinished);
    /// Drops the callback and the end delay; with `forceEnd` the counter shows the final value.
    void Stop(bool forceEnd);

    bool isPlaying() const { return playing; }
    std::int32_t coinBefore() const { return before; }
    std::int32_t amount() const { return added; }
    std::string Format(std::int32_t value) const;

    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void OnStep(std::int32_t arrived);
    void OnProgress(float share);
    void OnFinish();
    void EndStep();
    void StopStallTimer();
    void ShowCount(std::int32_t value);

    bool playing = false;
    Formatter formatter;
    std::int32_t before = 0;
    std::int32_t added = 0;
    Engine::TaskHandle delayCall;
    FinishedHandler onFinished;
    Engine::TaskHandle forceKillTween;
};

}  // namespace Tallyplunk

template <>
struct Engine::EnumNames<Tallyplunk::WidgetCoinBurst::UpdateMode> {
    static const std::vector<std::pair<std::string_view, Tallyplunk::WidgetCoinBurst::UpdateMode>>* Table() {
        using M = Tallyplunk::WidgetCoinBurst::UpdateMode;
        static const std::vector<std::pair<std::string_view, M>> names = {{"Progress", M::Progress},
                                                                          {"Step", M::Step}};
        return &names;
    }
};
