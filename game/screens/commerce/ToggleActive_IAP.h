#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Entity.h"

namespace Tallyplunk {

/// Shows or hides objects by whether in-app purchase is part of the edition, once, when it
/// wakes. It is not in this edition, so the objects are shown exactly when `reversed` is set.
class ToggleActive_IAP : public Engine::Component {
public:
    static void Describe(Engine::Fields<ToggleActive_IAP>& fields) {
        fields.Add("target", &ToggleActive_IAP::target);
        fields.Add("targets", &ToggleActive_IAP::targets);
        fields.Add("reversed", &ToggleActive_IAP::reversed);
    }

    Engine::Ref<Engine::Entity> target;
    std::vector<Engine::Ref<Engine::Entity>> targets;
    bool reversed = false;

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace Tallyplunk
