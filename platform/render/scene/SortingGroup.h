#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace Engine {

/// Makes the renderers on its entity and below it sort as one: against other renderers
/// they all take the group's layer and order, and among themselves their own orders
/// decide. A board unit's crate, face and number move in front of another unit together.
class SortingGroup : public Component {
public:
    static void Describe(Fields<SortingGroup>& fields) {
        fields.Add("sortingLayer", &SortingGroup::sortingLayer);
        fields.Add("sortingOrder", &SortingGroup::sortingOrder);
    }

    std::string sortingLayer = "Default";
    std::int32_t sortingOrder = 0;

    bool WantsUpdates() const override { return false; }
};

}  // namespace Engine
