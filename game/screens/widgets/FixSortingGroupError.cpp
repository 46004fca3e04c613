/*
 * Switches a set of sorting groups on and off with the component, searching the entity for them
 * while the list is empty.
 */
#include "game/screens/widgets/FixSortingGroupError.h"

#include "framework/foundation/EntityExtension.h"

namespace Tallyplunk {

ENGINE_COMPONENT(FixSortingGroupError);

void FixSortingGroupError::Apply(bool enabled) {
    // Once the list has entries the search is not repeated, so groups added later are not picked
    // up.
    if (sortingGroups.empty())
        for (Engine::SortingGroup* group : Korvo::EntityExtension::GetAll<Engine::SortingGroup>(entity()))
            sortingGroups.emplace_back(group);
    for (const Engine::Ref<Engine::SortingGroup>& group : sortingGroups)
        if (Engine::SortingGroup* alive = group.Get())
            alive->SetEnabled(enabled);
}

}  // namespace Tallyplunk
