#pragma once

#include <deque>
#include <functional>

#include "framework/foundation/Singleton.h"

namespace Korvo {

/// Collects debug drawing actions, first in first out, for an editor's gizmo pass. The
/// running game never drains the queue.
class GizmosDrawer : public SingletonMB<GizmosDrawer> {
public:
    using Action = std::function<void()>;

    /// Appends an action to the queue of the scene's drawer.
    static void Enqueue(Action action) { instance().q.push_back(std::move(action)); }

    const std::deque<Action>& queue() const { return q; }
    bool WantsUpdates() const override { return false; }

private:
    std::deque<Action> q;
};

}  // namespace Korvo
