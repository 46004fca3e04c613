#pragma once

#include <vector>

namespace Engine {

class Component;
class Entity;
class Scene;

/// The inside of the scene's lifecycle: waking, enabling, the per-frame steps and
/// destruction. Only the scene code and the frame loop use it.
class SceneRuntime {
public:
    /// While a batch is open, new components and activations run no steps; templates and
    /// scene files open one while they set fields, then wake everything at once.
    static void BeginBatch();
    static void EndBatch();
    static bool InBatch();

    /// Awake and OnEnable of each component, in the given order, for those whose entity
    /// is still active when their turn comes.
    static void Wake(const std::vector<Component*>& components);
    static void WakeOne(Component& component);

    static void Activated(Entity& entity);
    static void Deactivated(Entity& entity);
    static void EnabledChanged(Component& component);

    static void Register(Component& component);
    static void Unregister(Component& component);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();

    static void RequestDestroy(Entity& entity, float delay);
    static void RequestDestroy(Component& component, float delay);
    static void DestroyNow(Entity& entity);
    static void DestroyNow(Component& component);
    static void FlushDestroyed();
    /// Loads the scene asked for during the frame, if any; true when one was loaded.
    static bool ApplyPendingLoad();

    /// Drops every scene, entity and pending step (world reset).
    static void Reset();
};

}  // namespace Engine
