#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/widgets/events/EventDelegate.h"

namespace Korvo {

/// Turns trigger contacts of its entity's colliders into the widget kit's event lists set
/// up in the scene: `onTriggerEnter` runs, in order, when another collider starts to
/// overlap one of them, `onTriggerExit` when it stops. The other collider is not passed on.
class ColliderEventProxy : public Engine::Component {
public:
    static void Describe(Engine::Fields<ColliderEventProxy>& fields);

    Engine::EventDelegateList onTriggerEnter;
    Engine::EventDelegateList onTriggerExit;

    /// Called by name by the physics' overlap test.
    void OnTriggerEnter2D(const std::string& other);
    void OnTriggerExit2D(const std::string& other);

    bool WantsUpdates() const override { return false; }
};

}  // namespace Korvo
