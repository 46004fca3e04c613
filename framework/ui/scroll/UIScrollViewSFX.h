#pragma once

#include <vector>

#include "framework/ui/audio/AudioPlayBase.h"
#include "platform/async/Routine.h"
#include "platform/scene/Transform.h"

namespace Korvo {

/// Plays a tick each time a new list item passes a pivot point while the list scrolls,
/// like the detents of a dial. An item counts as new only when it differs from the last
/// two that ticked, so an item swinging back and forth across the pivot ticks once.
class UIScrollViewSFX : public AudioPlayBase {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        AudioPlayBase::Describe(fields);
        fields.Add("pivot", &UIScrollViewSFX::pivot);
        fields.Add("rangeH", &UIScrollViewSFX::rangeH);
        fields.Add("rangeV", &UIScrollViewSFX::rangeV);
    }

    /// The point that items pass.
    Engine::Ref<Engine::Transform> pivot;
    /// Tolerances in world units; 0 or less leaves that axis untested.
    float rangeH = 0.1f;
    float rangeV = 0.3f;

    /// Starts watching the list, `item` being the one at the pivot now; ticks once.
    void Init(std::vector<Engine::Ref<Engine::Transform>> itemList, Engine::Transform* item);
    /// An active item within the tested tolerances; never with neither tested.
    bool IsInTarget(const Engine::Transform& item) const;
    bool IsInRangeH(const Engine::Transform& item) const;
    bool IsInRangeV(const Engine::Transform& item) const;

    void Awake() override;

private:
    static Engine::Routine Watch(Engine::Ref<UIScrollViewSFX> self);
    Engine::Transform* FirstInRange() const;

    std::vector<Engine::Ref<Engine::Transform>> itemList;
    Engine::Ref<Engine::Transform> prevItem;
    Engine::Ref<Engine::Transform> currItem;
    bool checkH = true;
    bool checkV = true;
    Engine::RoutineHandle update;
};

}  // namespace Korvo
