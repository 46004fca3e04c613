/*
 * Keeps cloned materials alive for an entity; Find goes by name and returns the first match, while
 * Release goes by address.
 */
#include "platform/render/scene/MaterialHolder.h"

#include <algorithm>

namespace Engine {

ENGINE_COMPONENT(MaterialHolder);

Material& MaterialHolder::Copy(const Material& from, std::string name) {
    // The list holds pointers, so references handed out earlier stay valid when it grows.
    owned.push_back(from.Clone(std::move(name)));
    return *owned.back();
}

Material* MaterialHolder::Find(std::string_view name) const {
    for (const auto& material : owned)
        if (material->name == name)
            return material.get();
    return nullptr;
}

bool MaterialHolder::Release(const Material& material) {
    const auto at =
        std::find_if(owned.begin(), owned.end(), [&](const auto& m) { return m.get() == &material; });
    if (at == owned.end())
        return false;
    owned.erase(at);
    return true;
}

void MaterialHolder::Awake() {
    // Empty references are skipped; copies keep the asset's name for Find.
    for (const Ref<Material>& shared : materials)
        if (const Material* from = shared.Get())
            Copy(*from, from->name);
}

}  // namespace Engine
