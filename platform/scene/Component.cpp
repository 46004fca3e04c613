/*
 * Keeps the program-wide table of component types and answers a component's questions about its
 * own state. Registration goes through Add, which owns the type and indexes it by name and by C++
 * type; both Find overloads and All read that same table. A component points back to its entity
 * and its registered type, and both are null until it is attached.
 */
#include "platform/scene/Component.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/scene/Entity.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Transform.h"

namespace Engine {
namespace {

struct TypeTable {
    std::vector<std::unique_ptr<ComponentType>> types;
    std::map<std::string, const ComponentType*, std::less<>> byName;
    std::map<std::type_index, const ComponentType*> byIndex;
};

TypeTable& Types() {
    // Built on first use, so registrations run by static initialisers in other source files find
    // it ready in whatever order they come.
    static TypeTable table;
    return table;
}

}  // namespace

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
    return owner->transform();
}

const std::string& Component::GetName() const {
    return owner != nullptr ? owner->GetName() : Object::GetName();
}

void Component::SetEnabled(bool value) {
    if (isEnabled == value)
        return;
    // The flag changes before the runtime is told, so the runtime already sees the new state.
    isEnabled = value;
    TreeChanged();
    SceneRuntime::EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return isEnabled && owner != nullptr && owner->activeInHierarchy() && !destroying;
}

// Leaves isEnabled out, so switching off the component alone does not bar its routines.
bool Component::CanRunRoutines() const {
    return owner != nullptr && owner->activeInHierarchy() && !destroying;
}

bool Component::SendMessage(std::string_view method, const std::vector<std::string>& arguments) {
    if (type == nullptr || type->fields == nullptr)
        return false;
    const MethodInfo* info = type->fields->FindMethod(method);
    if (info == nullptr)
        return false;
    info->invoke(this, arguments);
    return true;
}

int Component::ExecutionOrder() const {
    return type != nullptr ? type->executionOrder : 0;
}

const ComponentType& ComponentType::Add(ComponentType type) {
    auto& table = Types();
    auto made = std::make_unique<ComponentType>(std::move(type));
    const ComponentType* pointer = made.get();
    // Checked before either index is touched, so a duplicate name throws with the table unchanged.
    if (table.byName.count(pointer->name) != 0)
        throw DataError("component type registered twice: " + pointer->name);
    table.byName.emplace(pointer->name, pointer);
    table.byIndex.emplace(pointer->index, pointer);
    // The heap object stays put when the vector grows, which keeps the pointers in both maps
    // valid.
    table.types.push_back(std::move(made));
    return *pointer;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    auto& table = Types();
    auto it = table.byName.find(name);
    return it == table.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentType::Find(std::type_index index) {
    auto& table = Types();
    auto it = table.byIndex.find(index);
    return it == table.byIndex.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> all;
    for (auto& type : Types().types)
        all.push_back(type.get());
    return all;
}

}  // namespace Engine
