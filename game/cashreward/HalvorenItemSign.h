#pragma once

#include <cstdint>

#include "framework/ui/localization/UILocalize2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// One day cell of the seven-day sign-in: a past (claimed) day, a claimable day with its
/// claim button, or a future day. The panel lays it out when it wakes.
class HalvorenItemSign : public Engine::Component {
public:
    using ClaimHandler = Engine::Delegate<void(HalvorenItemSign&)>;

    static void Describe(Engine::Fields<HalvorenItemSign>& fields);

    /// Shows the day number as the value of its localized text.
    Engine::Ref<Korvo::UILocalize2> lblDay;
    Engine::Ref<Engine::Entity> widPrev;
    Engine::Ref<Engine::Entity> widCurr;
    Engine::Ref<Engine::Entity> widNext;
    Engine::Ref<Engine::UIButton> btnOpen;
    ClaimHandler onClaim;

    /// Lays the cell out for `day` (1..7) on visit day |today|: claimable, else future when
    /// today < day, else past. Only a claimable cell wires its button to `onClaim`.
    void Init(std::int32_t day, std::int32_t today, bool canClaim, ClaimHandler onClaim);
    /// Turns a claimable cell into a claimed one.
    void SetClaimed();
    void OnClick_Open();
    std::int32_t GetDay() const { return day; }

    bool WantsUpdates() const override { return false; }

private:
    std::int32_t day = 0;
};

}  // namespace Tallyplunk
