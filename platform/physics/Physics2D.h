#pragma once

#include <vector>

namespace Engine {

class Collider2D;

/// The overlap test of the 2D colliders. Once a frame (in the input phase, before the fixed
/// steps) every pair of enabled colliders on active entities of which at least one is a
/// trigger is tested; a pair that begins to overlap calls "OnTriggerEnter2D" on the
/// components of both entities, a pair that stops (or loses a collider: destroyed,
/// disabled, deactivated) calls "OnTriggerExit2D" on the components of the entities still
/// there. Colliders on one entity are never paired. Errors in a callback are logged and the
/// test goes on.
class Physics2D {
public:
    /// Runs the test now; the frame loop calls it once a frame.
    static void Step();
    /// Enabled colliders, in the order they were enabled.
    static const std::vector<Collider2D*>& Colliders();
    /// Whether the pair is known to overlap since the last step.
    static bool AreTouching(const Collider2D& a, const Collider2D& b);

    static void Add(Collider2D& collider);
    static void Remove(Collider2D& collider);
};

}  // namespace Engine
