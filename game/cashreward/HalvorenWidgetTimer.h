#pragma once

#include <cstdint>

#include "game/cashreward/IHalvorenWidget.h"
#include "platform/scene/Delegate.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"

namespace Tallyplunk {

/// The board's timed cash reward: counts the period down ("02:59"), then offers the
/// "CountTime" reward; whatever the offer's outcome, the period starts again.
///
/// The countdown runs on the engine's scaled frame time from the remaining time it read when
/// it began; it does not read the bridge's clock again while counting. A tap opens the offer
/// only when the predicate (the board's "may open a panel now") holds.
class HalvorenWidgetTimer : public IHalvorenWidget {
public:
    using Predicate = Engine::Delegate<bool()>;

    static void Describe(Engine::Fields<HalvorenWidgetTimer>& fields);

    Engine::Ref<Engine::UILabel> lblCount;
    Engine::Ref<Engine::UILabel> lblClaim;
    Engine::Ref<Engine::UIButton> btnOpen;
    std::int32_t duration = 0;
    float elapsed = 0.0f;
    std::int32_t elapsedSeconds = 0;
    bool isRunning = false;

    void Init() override;
    /// The condition for a tap to open the offer; an empty predicate always allows it.
    void SetPredicateOpen(Predicate predicate);
    void OnClick_Open();
    /// The offer panel's close delegate, named by text; starts the next period.
    void OnClosedHalvorenPanelReward(bool success);

    void Awake() override;
    void Update() override;

private:
    void ShowTimer();
    void ShowClaim();
    void WriteCount();
    bool CanOpen() const;

    Predicate canOpen;
    bool hasPredicate = false;
};

}  // namespace Tallyplunk
