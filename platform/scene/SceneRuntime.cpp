/*
 * Takes components through waking, starting, per-frame steps and destruction, and carries out
 * scene changes, all on one process-wide state. WakeOne calls Awake and OnEnable and queues the
 * component for RunStarts; RunStep then visits the registered components that have started.
 * Destroy requests wait in a list until FlushDestroyed hands the due ones to DestroyNow. Flags on
 * each component are set before the matching callback runs, so a nested call does not repeat it.
 * Callbacks may destroy other objects, so lists that outlive a callback mostly hold Ref handles
 * and are checked again before use.
 */
#include "platform/scene/SceneRuntime.h"

#include <algorithm>
#include <memory>

#include "platform/async/Scheduler.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

// One of the two handles is set and the other stays empty. dueTime is on the Time::time() clock.
struct PendingDestroy {
    Ref<Entity> entity;
    Ref<Component> component;
    double dueTime;
};

struct RuntimeState {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Empty");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("Persistent");
    // Components with per-frame steps, ordered by execution order, then by when they came.
    std::vector<Component*> behaviours;
    // Set when Unregister empties a slot, so that FlushDestroyed compacts the list only when there
    // is something to remove.
    bool behavioursHoleLeft = false;
    std::vector<Ref<Component>> pendingStart;
    std::vector<PendingDestroy> pendingDestroy;
    std::optional<std::string> pendingLoad;
    std::vector<std::function<void(Scene&)>> sceneLoaded;
    int batchDepth = 0;
    // Frame time not yet used up by fixed steps, carried over from frame to frame.
    double fixedClock = 0.0;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

// Logs whatever a callback throws, so one failing component does not stop the rest. Callers set
// their flags beforehand, so a callback that threw counts as done and is not tried again.
void Guarded(Component& component, const char* step, void (Component::*call)()) {
    try {
        (component.*call)();
    } catch (const std::exception& error) {
        Log::Exception(error.what(), std::string(step) + " of " + component.GetName());
    } catch (...) {
        Log::Exception("unknown exception", std::string(step) + " of " + component.GetName());
    }
}

template <class Visit>
void ForEachComponent(Entity& entity, Visit visit) {
    // Components may be added while we walk; walk by index and re-read the size.
    const auto& components = entity.Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        visit(*components[i]);
}

}  // namespace

// ---- Batches and waking.

void SceneRuntime::BeginBatch() {
    // Batches nest: after two BeginBatch calls, the first EndBatch leaves the depth at 1 and
    // InBatch still true.
    ++State().batchDepth;
}
void SceneRuntime::EndBatch() {
    --State().batchDepth;
}
bool SceneRuntime::InBatch() {
    return State().batchDepth > 0;
}

// Awake needs only an active entity, so a disabled component gets it as well; OnEnable also needs
// the component to be enabled. Calling this again is harmless, since the flags let through only
// what has not happened yet.
void SceneRuntime::WakeOne(Component& component) {
    if (component.destroying || !component.entity().activeInHierarchy())
        return;
    if (!component.awoken) {
        component.awoken = true;
        Guarded(component, "Awake", &Component::Awake);
    }
    // Awake may have switched the entity or the component off.
    if (!component.enableCalled && component.IsActiveAndEnabled()) {
        component.enableCalled = true;
        Guarded(component, "OnEnable", &Component::OnEnable);
        // A component switched off and on again before its Start is already queued, and one that
        // has started never queues again.
        if (!component.started && !component.startQueued) {
            component.startQueued = true;
            State().pendingStart.emplace_back(&component);
        }
    }
}

void SceneRuntime::Wake(const std::vector<Component*>& components) {
    // Handles are taken for the whole list before the first callback, so a component destroyed by
    // an earlier one's Awake is skipped.
    std::vector<Ref<Component>> handles(components.begin(), components.end());
    for (auto& handle : handles) {
        if (Component* component = handle.Get())
            WakeOne(*component);
    }
}

void SceneRuntime::Activated(Entity& entity) {
    ForEachComponent(entity, [&entity](Component& component) {
        // Asked again for each component, because the Awake of an earlier one may have switched
        // the entity off.
        if (entity.activeInHierarchy())
            WakeOne(component);
    });
}

void SceneRuntime::Deactivated(Entity& entity) {
    ForEachComponent(entity, [](Component& component) {
        // A component's routines end when its entity goes inactive, as they do when it is destroyed.
        Scheduler::StopAll(Ref<Object>(&component));
        if (component.enableCalled) {
            // Cleared before the call, so OnDisable runs once for each OnEnable, and a later
            // WakeOne can enable the component again.
            component.enableCalled = false;
            Guarded(component, "OnDisable", &Component::OnDisable);
        }
    });
}

void SceneRuntime::EnabledChanged(Component& component) {
    // Inside a batch nothing is called here, and the component has to be woken once the batch is
    // over. Outside one, disabling leaves the component's routines running, unlike Deactivated,
    // which stops them.
    if (InBatch() || component.destroying)
        return;
    if (component.isEnabled) {
        WakeOne(component);
    } else if (component.enableCalled) {
        component.enableCalled = false;
        Guarded(component, "OnDisable", &Component::OnDisable);
    }
}

void SceneRuntime::Register(Component& component) {
    if (!component.WantsUpdates())
        return;
    auto& list = State().behaviours;
    int order = component.ExecutionOrder();
    // upper_bound places the newcomer after those of equal order: with orders 0, 0 and 10, a new 0
    // goes to index 2. Components of the same order thus run in the order they came.
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int value, Component* other) {
        return other != nullptr && value < other->ExecutionOrder();
    });
    list.insert(at, &component);
}

// Empties the slot instead of erasing it. RunStep may be walking this list by index, and erasing
// would shift the next component into a place already passed, so it would miss its step. A
// component that never registered is simply not found.
void SceneRuntime::Unregister(Component& component) {
    auto& state = State();
    auto it = std::find(state.behaviours.begin(), state.behaviours.end(), &component);
    if (it != state.behaviours.end()) {
        *it = nullptr;
        state.behavioursHoleLeft = true;
    }
}

// ---- Per-frame steps.

void SceneRuntime::RunStarts() {
    auto& state = State();
    // A Start may add components whose Start then waits for the next frame.
    auto starting = std::move(state.pendingStart);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly before the
    // callbacks add to it.
    state.pendingStart.clear();
    for (auto& handle : starting) {
        Component* component = handle.Get();
        if (component == nullptr)
            continue;
        // Cleared even when Start is not called below: a component that is disabled now can then
        // be queued again by WakeOne when it is next enabled.
        component->startQueued = false;
        if (component->started || !component->IsActiveAndEnabled())
            continue;
        component->started = true;
        Guarded(*component, "Start", &Component::Start);
    }
}

namespace {

void RunStep(const char* name, void (Component::*step)()) {
    auto& list = State().behaviours;
    // A step may register components and make the vector reallocate, so the size and the slot are
    // read afresh each time round. The started test keeps a component from getting its first
    // Update before its Start.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (component == nullptr || !component->IsStarted() || !component->IsActiveAndEnabled())
            continue;
        Guarded(*component, name, step);
    }
}

}  // namespace

void SceneRuntime::RunFixedUpdates() {
    auto& state = State();
    state.fixedClock += Time::deltaTime();
    int steps = 0;
    // With a fixed step of 0.02 and a frame of 0.05, two steps run and about 0.01 stays on the
    // clock for the next frame.
    while (state.fixedClock >= Time::fixedDeltaTime() && steps < 8) {
        state.fixedClock -= Time::fixedDeltaTime();
        ++steps;
        RunStep("FixedUpdate", &Component::FixedUpdate);
    }
    // At the limit the rest is dropped, so a long frame does not leave a backlog for later ones.
    // With a step of 0.02, a frame of 0.5 runs 8 steps for 0.16 and lets the other 0.34 go.
    if (steps == 8)
        state.fixedClock = 0.0;
}

void SceneRuntime::RunUpdates() {
    RunStep("Update", &Component::Update);
}
void SceneRuntime::RunLateUpdates() {
    RunStep("LateUpdate", &Component::LateUpdate);
}

// ---- Destruction.

void SceneRuntime::RequestDestroy(Entity& entity, float delay) {
    // Without a delay the whole subtree, inactive entities included, is marked at once although it
    // lives until the flush. With a delay the mark comes only when DestroyNow runs.
    if (delay <= 0.0f)
        entity.VisitTree(true, [](Entity& each) { each.destroyRequested = true; });
    State().pendingDestroy.push_back(PendingDestroy{Ref<Entity>(&entity), {}, Time::time() + delay});
}

void SceneRuntime::RequestDestroy(Component& component, float delay) {
    // Checked at the request as well as in DestroyNow, so the exception reaches the code that
    // asked and not the later flush.
    if (dynamic_cast<Transform*>(&component) != nullptr)
        throw std::invalid_argument(component.GetName() + ": a transform goes only with its entity");
    State().pendingDestroy.push_back(PendingDestroy{{}, Ref<Component>(&component), Time::time() + delay});
}

void SceneRuntime::DestroyNow(Component& component) {
    if (component.destroying)
        return;
    if (dynamic_cast<Transform*>(&component) != nullptr)
        throw std::invalid_argument(component.GetName() + ": a transform goes only with its entity");
    // OnDisable and OnDestroy are free to destroy this component's entity. The handle is tested
    // after each of them, before the component is touched again.
    Ref<Component> handle(&component);
    if (component.enableCalled) {
        component.enableCalled = false;
        Guarded(component, "OnDisable", &Component::OnDisable);
    }
    if (!handle)
        return;
    // From here on, a nested DestroyNow for the same component returns at its first test, even
    // from inside OnDestroy.
    component.destroying = true;
    Component::TreeChanged();
    // A component that was never awake, such as one on an entity that stayed inactive, goes
    // without OnDestroy.
    if (component.awoken)
        Guarded(component, "OnDestroy", &Component::OnDestroy);
    if (!handle)
        return;
    Scheduler::StopAll(Ref<Object>(&component));
    Unregister(component);
    Entity& entity = component.entity();
    auto& list = entity.components;
    auto it =
        std::find_if(list.begin(), list.end(), [&component](auto& held) { return held.get() == &component; });
    if (it != list.end()) {
        // Taken out of the list before it is erased, so the component's destructor runs when the
        // list is already in order.
        auto removed = std::move(*it);
        list.erase(it);
    }
}

void SceneRuntime::DestroyNow(Entity& entity) {
    // Steps first, for the whole subtree, then the memory, children before parents.
    std::vector<Entity*> subtree;
    entity.VisitTree(true, [&subtree](Entity& each) { subtree.push_back(&each); });
    std::vector<Ref<Entity>> handles(subtree.begin(), subtree.end());
    for (Entity* each : subtree) {
        each->destroyRequested = true;
        ForEachComponent(*each, [](Component& component) {
            if (component.enableCalled) {
                component.enableCalled = false;
                Guarded(component, "OnDisable", &Component::OnDisable);
            }
        });
    }
    // A second pass, so every OnDisable in the subtree has been called before the first OnDestroy.
    // The handles drop entities that a callback has destroyed meanwhile.
    for (auto& handle : handles) {
        Entity* each = handle.Get();
        if (each == nullptr)
            continue;
        ForEachComponent(*each, [](Component& component) {
            if (component.destroying)
                return;
            component.destroying = true;
            Component::TreeChanged();
            if (component.awoken)
                Guarded(component, "OnDestroy", &Component::OnDestroy);
        });
    }
    Entity* target = Ref<Entity>(&entity).Get();
    if (target == nullptr)
        return;
    // Only the top entity is detached from a parent that survives; below it, child lists are
    // cleared as each entity is released.
    target->transformComponent->DetachFromParent();
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
        Entity* each = it->Get();
        if (each == nullptr)
            continue;
        // The list of behaviours holds raw pointers, so each component has to leave it before its
        // memory goes.
        for (auto& component : each->components) {
            Scheduler::StopAll(Ref<Object>(component.get()));
            Unregister(*component);
        }
        auto held = each->owner->Release(*each);
        // Children are released first, so no child list points at a freed parent.
        held->transformComponent->childList.clear();
        held.reset();
    }
}

void SceneRuntime::FlushDestroyed() {
    auto& state = State();
    double now = Time::time();
    // Due entries are moved out before anything is destroyed, because callbacks may add requests
    // to the pending list. Those wait for a later flush, even with no delay.
    std::vector<PendingDestroy> due;
    auto& pending = state.pendingDestroy;
    for (std::size_t i = 0; i < pending.size();) {
        // At time 10.0 an entry due at 10.0 goes and one due at 10.5 stays. The index does not
        // advance after an erase, since the next entry has slid into its place.
        if (pending[i].dueTime <= now) {
            due.push_back(pending[i]);
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (auto& item : due) {
        // The handle is empty when an earlier entry already took the object, as when a parent and
        // its child were both requested.
        if (Entity* entity = item.entity.Get())
            DestroyNow(*entity);
        else if (Component* component = item.component.Get())
            DestroyNow(*component);
    }
    if (state.behavioursHoleLeft) {
        std::erase(state.behaviours, nullptr);
        state.behavioursHoleLeft = false;
    }
}

bool SceneRuntime::ApplyPendingLoad() {
    auto& state = State();
    if (!state.pendingLoad)
        return false;
    std::string name = std::move(*state.pendingLoad);
    // Moving the name out leaves the optional set, so it is reset by hand. Doing so before the
    // load means a load that throws is not repeated each frame, and a LoadScene call made during
    // it is kept.
    state.pendingLoad.reset();
    SceneManager::LoadSceneNow(name);
    // A scene change is no moment of play: the next commit may wait for the disk.
    Preferences::RequestCheckpoint();
    return true;
}

void SceneRuntime::Reset() {
    auto& state = State();
    state.pendingStart.clear();
    state.pendingDestroy.clear();
    state.pendingLoad.reset();
    // The raw pointers and queues go before the scenes that own the components. No OnDisable or
    // OnDestroy is called on this path.
    state.behaviours.clear();
    state.sceneLoaded.clear();
    state.active = std::make_unique<Scene>("Empty");
    state.persistent = std::make_unique<Scene>("Persistent");
    state.batchDepth = 0;
    state.fixedClock = 0.0;
}

// ---- The scene manager.

Scene& SceneManager::Active() {
    return *State().active;
}
Scene& SceneManager::Persistent() {
    return *State().persistent;
}

void SceneManager::LoadScene(std::string_view name) {
    // One request is held, so the last name asked for in a frame wins.
    State().pendingLoad = std::string(name);
}

std::optional<std::string> SceneManager::PendingLoad() {
    return State().pendingLoad;
}

namespace {

void TearDown(Scene& scene) {
    // A copy, because destroying a root changes the scene's own list during the walk.
    auto roots = scene.Roots();
    for (Entity* root : roots) {
        Ref<Entity> handle(root);
        if (handle)
            SceneRuntime::DestroyNow(*root);
    }
}

}  // namespace

void SceneManager::LoadSceneNow(std::string_view name) {
    auto& state = State();
    // Read the file before anything goes, so that a scene that is missing changes nothing.
    std::string text = Resources::ReadText(std::string("Scenes/") + std::string(name));
    TearDown(*state.active);
    std::erase(state.behaviours, nullptr);
    // The old scene is gone by now, so an exception from LoadText does not bring it back, and the
    // listeners are not called. The persistent scene is left as it was.
    state.active = std::make_unique<Scene>(std::string(name));
    SceneLoader::LoadText(*state.active, text, std::string("Scenes/") + std::string(name) + ".json");
    // Copied so that a listener may add another without disturbing this loop; the new one is first
    // called at the next load.
    auto listeners = state.sceneLoaded;
    for (auto& listener : listeners)
        listener(*state.active);
}

void SceneManager::ResetActive(std::string_view name) {
    auto& state = State();
    // Nothing is read from disk here, and the scene-loaded listeners are not told.
    TearDown(*state.active);
    state.active = std::make_unique<Scene>(std::string(name));
}

void SceneManager::Destroy(Entity& entity, float delay) {
    SceneRuntime::RequestDestroy(entity, delay);
}
void SceneManager::Destroy(Component& component, float delay) {
    SceneRuntime::RequestDestroy(component, delay);
}
void SceneManager::DestroyImmediate(Entity& entity) {
    SceneRuntime::DestroyNow(entity);
}
void SceneManager::DestroyImmediate(Component& component) {
    SceneRuntime::DestroyNow(component);
}

namespace {

void ForEveryComponent(bool includeInactive, const std::function<void(Component&)>& visit) {
    // Everything is gathered first and visited afterwards, active scene before persistent. A visit
    // may therefore create or destroy objects: new ones are not reached in this round and
    // destroyed ones are skipped.
    std::vector<Ref<Component>> all;
    for (Scene* scene : {&SceneManager::Active(), &SceneManager::Persistent()}) {
        for (Entity* root : scene->Roots()) {
            root->VisitTree(includeInactive, [&all](Entity& entity) {
                for (auto& component : entity.Components())
                    all.emplace_back(component.get());
            });
        }
    }
    for (auto& handle : all) {
        if (Component* component = handle.Get())
            visit(*component);
    }
}

}  // namespace

void SceneManager::Broadcast(std::string_view method, bool includeInactive,
                             const std::vector<std::string>& arguments) {
    ForEveryComponent(includeInactive, [&](Component& component) {
        if (!component.IsAwake() || component.IsBeingDestroyed())
            return;
        // The gathering filters by entity only, so a disabled component is turned away here, as is
        // one that an earlier receiver has just switched off.
        if (!includeInactive && !component.IsActiveAndEnabled())
            return;
        FrameLoop::Guard("Broadcast", [&] { component.SendMessage(method, arguments); });
    });
}

void SceneManager::NotifyApplicationPause(bool paused) {
    ForEveryComponent(false, [paused](Component& component) {
        if (!component.IsActiveAndEnabled())
            return;
        FrameLoop::Guard("OnApplicationPause", [&] { component.OnApplicationPause(paused); });
    });
}

void SceneManager::NotifyApplicationQuit() {
    ForEveryComponent(false, [](Component& component) {
        if (!component.IsActiveAndEnabled())
            return;
        FrameLoop::Guard("OnApplicationQuit", [&] { component.OnApplicationQuit(); });
    });
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    // Listeners are called in the order they were added, and stay until Reset clears them.
    State().sceneLoaded.push_back(std::move(listener));
}

}  // namespace Engine
