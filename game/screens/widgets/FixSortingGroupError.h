#pragma once

#include <vector>

#include "platform/render/scene/SortingGroup.h"
#include "platform/scene/Component.h"

namespace Tallyplunk {

/// Switches the sorting groups on its entity and below it together with itself, so that a
/// group never stays on for a part of the screen that was switched off. The list is filled
/// on first use when the data leaves it empty.
class FixSortingGroupError : public Engine::Component {
public:
    static void Describe(Engine::Fields<FixSortingGroupError>& fields) {
        fields.Add("sortingGroups", &FixSortingGroupError::sortingGroups);
    }

    std::vector<Engine::Ref<Engine::SortingGroup>> sortingGroups;

    void OnEnable() override { Apply(true); }
    void OnDisable() override { Apply(false); }
    bool WantsUpdates() const override { return false; }

private:
    void Apply(bool enabled);
};

}  // namespace Tallyplunk
