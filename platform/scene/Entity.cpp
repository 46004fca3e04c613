/*
 * Builds entities, keeps their active state in step with their ancestors and moves them between
 * scenes. Components, the transform included, enter through Attach, which links them to the
 * entity, registers them with SceneRuntime and may wake them. Parent and child links live in the
 * transforms, so lookups and walks of the tree go through those. A changed active flag spreads
 * downwards through RefreshHierarchyActive.
 */
#include "platform/scene/Entity.h"

#include <algorithm>
#include <typeindex>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Transform.h"

namespace Engine {

ENGINE_COMPONENT(Transform);

Entity::Entity(Scene& scene, std::string_view name) : owner(&scene), name(name) {
    // The transform goes in without lifecycle steps, and as the first component it is destroyed
    // last.
    auto made = std::make_unique<Transform>();
    transformComponent = made.get();
    Attach(std::move(made), TypeOf<Transform>(), false);
}

Entity::~Entity() {
    // Components go last added first, so that later ones may still reach earlier ones.
    while (!components.empty())
        components.pop_back();
}

Entity& Entity::Create(std::string_view name, Entity* parent) {
    Scene& scene = parent != nullptr ? parent->scene() : SceneManager::Active();
    return scene.CreateEntity(name, parent);
}

Entity* Entity::parent() const {
    Transform* up = transformComponent->parent();
    return up != nullptr ? &up->entity() : nullptr;
}

void Entity::SetActive(bool active) {
    if (ownActive == active)
        return;
    ownActive = active;
    // During a batch only the flags change; the activation steps are not run from here.
    RefreshHierarchyActive(!SceneRuntime::InBatch());
}

void Entity::RefreshHierarchyActive(bool runLifecycle) {
    Entity* up = parent();
    // Reads the parent's stored flag, so a parent must be refreshed before its children. A child
    // whose own flag is off stays inactive when its parent turns on, and the return below then
    // skips its subtree.
    bool now = ownActive && (up == nullptr || up->hierarchyActive);
    if (now == hierarchyActive)
        return;
    hierarchyActive = now;
    if (runLifecycle) {
        if (now)
            SceneRuntime::Activated(*this);
        else
            SceneRuntime::Deactivated(*this);
    }
    // The steps above may have changed the flags again; children follow what holds now.
    auto children = transformComponent->children();
    for (Transform* child : children)
        child->entity().RefreshHierarchyActive(runLifecycle);
}

Component& Entity::AddComponent(const ComponentType& type) {
    auto made = type.create();
    Component& component = *made;
    Attach(std::move(made), &type, true);
    return component;
}

const ComponentType* Entity::TypeOfIndex(const std::type_info& type) {
    return ComponentType::Find(std::type_index(type));
}

void Entity::Attach(std::unique_ptr<Component> component, const ComponentType* type, bool runLifecycle) {
    if (type != nullptr && type->unique) {
        for (auto& existing : components) {
            if (existing->type == type)
                throw DataError(name + ": only one " + type->name + " may sit on an entity");
        }
    }
    // Taken before the pointer is moved away. Owner and type must be set before registration and
    // waking, because the component's own methods rely on them.
    Component& added = *component;
    added.owner = this;
    added.type = type;
    components.push_back(std::move(component));
    Component::TreeChanged();
    SceneRuntime::Register(added);
    if (runLifecycle && !SceneRuntime::InBatch() && hierarchyActive)
        SceneRuntime::WakeOne(added);
}

bool Entity::IsGone(const Component& component) {
    return component.destroying;
}

void Entity::VisitTree(bool includeInactive, const std::function<void(Entity&)>& visit) const {
    if (!includeInactive && !hierarchyActive)
        return;
    visit(const_cast<Entity&>(*this));
    for (Transform* child : transformComponent->children())
        child->entity().VisitTree(includeInactive, visit);
}

Entity* Entity::Find(std::string_view path) const {
    if (path.empty() || path == ".")
        return const_cast<Entity*>(this);
    const Entity* at = this;
    while (!path.empty()) {
        // For "a/b" the first pass looks for "a" and leaves "b"; the second finds no slash and
        // empties the path, ending the loop. Inactive children match too, and among equal names
        // the first child wins.
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Entity* next = nullptr;
        for (Transform* child : at->transformComponent->children()) {
            if (child->entity().name == step) {
                next = &child->entity();
                break;
            }
        }
        if (next == nullptr)
            return nullptr;
        at = next;
    }
    return const_cast<Entity*>(at);
}

std::string Entity::Path() const {
    std::string path = name;
    for (Entity* up = parent(); up != nullptr; up = up->parent()) {
        // Built from the leaf up: "C" becomes "B/C", then "A/B/C".
        path.insert(0, "/");
        path.insert(0, up->name);
    }
    return path;
}

void Entity::DontDestroyOnLoad() {
    if (parent() != nullptr)
        transformComponent->SetParent(nullptr, true);
    Scene& persistent = SceneManager::Persistent();
    if (owner == &persistent)
        return;
    // Goes through owner, so it has to come before the move, while that is still the old scene.
    owner->RemoveRoot(*this);
    MoveToScene(persistent);
    persistent.AddRoot(*this);
}

void Entity::MoveToScene(Scene& target) {
    if (owner == &target)
        return;
    // The whole subtree, inactive entities included, is listed before any entity changes hands, so
    // the walk never runs over a half-moved tree.
    std::vector<Entity*> subtree;
    VisitTree(true, [&subtree](Entity& entity) { subtree.push_back(&entity); });
    for (Entity* entity : subtree) {
        auto held = entity->owner->Release(*entity);
        target.Adopt(std::move(held));
    }
}

bool Entity::IsPersistent() const {
    return owner == &SceneManager::Persistent();
}

}  // namespace Engine
