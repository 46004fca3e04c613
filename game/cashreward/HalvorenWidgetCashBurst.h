#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/core/UIWidget.h"

namespace Tallyplunk {

class WidgetCoinBurst;

/// The play-money counter with a coin burst, drawn by the coin-burst widget with a formatter
/// that prints cents as "0.00". Presentation only: the service has credited the amount.
class HalvorenWidgetCashBurst : public Engine::Component {
public:
    using Finished = Engine::Delegate<void()>;

    static void Describe(Engine::Fields<HalvorenWidgetCashBurst>& fields);

    Engine::Ref<WidgetCoinBurst> widCoinBurst;
    /// Where the coins fly; optional.
    Engine::Ref<Engine::Transform> target;
    /// The widget whose draw order the burst follows; optional.
    Engine::Ref<Engine::UIWidget> backdrop;

    /// Sets the money formatter and shows `before`.
    void Init(std::int32_t before);
    /// Counts from `before` by `amount` with the input blocker on; a call while a burst plays
    /// is ignored (its `onFinished` is not called). The shorter forms take the missing target
    /// or backdrop from the widget's own fields.
    void Play(std::int32_t before, std::int32_t amount, Finished onFinished);
    void Play(std::int32_t before, std::int32_t amount, Engine::Transform* target, Finished onFinished);
    void Play(std::int32_t before, std::int32_t amount, Engine::UIWidget* backdrop, Finished onFinished);
    void Play(std::int32_t before, std::int32_t amount, Engine::Transform* target, Engine::UIWidget* backdrop,
              Finished onFinished);

    bool WantsUpdates() const override { return false; }

private:
    void OnBurstFinished();

    Finished pending;
};

}  // namespace Tallyplunk
