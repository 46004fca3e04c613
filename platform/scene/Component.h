#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"

namespace Engine {

class Entity;
class Transform;
class ComponentType;

/// The base of everything that lives on an entity: behaviours, renderers, widgets.
///
/// The frame loop calls the virtual steps of active, enabled components in this order:
/// `Awake` and `OnEnable` inside add-component or instantiate (after the template's
/// fields are set), `Start` before the component's first `Update`, then every frame
/// `FixedUpdate` (zero or more times), `Update` and `LateUpdate`. `OnDisable` runs when
/// the component or its entity is switched off, `OnDestroy` once before it goes.
/// An inactive entity's components wake when it is first activated.
class Component : public Object {
public:
    Component();
    ~Component() override;

    Entity& entity() const { return *owner; }
    Transform& transform() const;
    const std::string& GetName() const override;

    bool enabled() const { return isEnabled; }
    /// Switches the component on or off; `OnEnable`/`OnDisable` run when that changes
    /// whether it is active and enabled.
    void SetEnabled(bool value);
    /// Enabled and on an entity that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool CanRunRoutines() const override;
    bool IsAwake() const { return awoken; }
    bool IsStarted() const { return started; }
    bool IsBeingDestroyed() const { return destroying; }

    /// Counts changes to what the tree holds where: a component attached, switched on or
    /// off or destroyed, an entity given another parent. What a component caches about the
    /// components above it (the sorting group over a renderer) holds while this is unchanged.
    static std::uint64_t TreeVersion() { return treeVersion; }
    static void TreeChanged() { ++treeVersion; }

    /// The registered type of this component; null for a type that was never registered.
    const ComponentType* Type() const { return type; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;

    /// Calls a method named in the type's field table, if it has one; false when not.
    bool SendMessage(std::string_view method, const std::vector<std::string>& arguments = {});

    // The steps. Each runs inside the frame loop's error guard: an exception is logged
    // and the loop goes on.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Whether the frame loop calls `Update`, `LateUpdate` and `FixedUpdate`; a component
    /// that only reacts to events answers false and costs nothing per frame.
    virtual bool WantsUpdates() const { return true; }

    /// The order of this type's steps relative to others (lower first); the scene wakes
    /// and updates components by it, then by hierarchy order.
    int ExecutionOrder() const;

private:
    friend class Entity;
    friend class Scene;
    friend class SceneRuntime;

    Entity* owner = nullptr;
    const ComponentType* type = nullptr;
    static inline std::uint64_t treeVersion = 1;
    bool isEnabled = true;
    bool awoken = false;
    bool enableCalled = false;
    bool started = false;
    bool destroying = false;
    bool startQueued = false;
};

/// A registered component type: its name in data, how to make one and its field table.
class ComponentType {
public:
    std::string name;
    std::type_index index = std::type_index(typeid(void));
    std::function<std::unique_ptr<Component>()> create;
    const FieldTable* fields = nullptr;
    int executionOrder = 0;
    /// Only one of this type may sit on an entity (the transform).
    bool unique = false;

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index index);
    static std::vector<const ComponentType*> All();

    /// Registers `T` under `name`; `T::Describe(Fields<T>&)` fills its table when present.
    template <class T>
    static const ComponentType& Register(std::string_view name, int executionOrder = 0) {
        static Fields<T> table = [] {
            Fields<T> fields;
            if constexpr (requires { T::Describe(fields); })
                T::Describe(fields);
            return fields;
        }();
        ComponentType type;
        type.name = std::string(name);
        type.index = std::type_index(typeid(T));
        type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        type.fields = &table;
        type.executionOrder = executionOrder;
        return Add(std::move(type));
    }

private:
    static const ComponentType& Add(ComponentType type);
};

/// Registers a component type at start-up under its class name. Put it in the type's source file.
#define ENGINE_COMPONENT(Type)                                         \
    static const ::Engine::ComponentType& engineComponentType_##Type = \
        ::Engine::ComponentType::Register<Type>(#Type)
/// The same with an execution order: lower wakes and updates first.
#define ENGINE_COMPONENT_ORDERED(Type, order)                          \
    static const ::Engine::ComponentType& engineComponentType_##Type = \
        ::Engine::ComponentType::Register<Type>(#Type, order)

}  // namespace Engine
