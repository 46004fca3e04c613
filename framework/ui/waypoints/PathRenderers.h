#pragma once

#include "platform/scene/Component.h"

namespace Korvo::Waypoints {

/// Draws the `Path` of its entity with the entity's line renderer, set up once when created.
class PathRenderer final : public Engine::Component {
public:
    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

/// Draws the ellipse of the `RandomWaypoint` of its entity with the entity's line renderer,
/// set up once when created.
class RandomWaypointRenderer final : public Engine::Component {
public:
    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace Korvo::Waypoints
