#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/scene/Material.h"
#include "platform/scene/Component.h"

namespace Engine {

/// Owns material copies made at run time for the objects of its entity (greyed, flashed,
/// faded copies), so that they live exactly as long as the scene object that uses them.
/// Others hold `Ref<Material>` to them. The materials listed in `materials` are copied
/// from their assets when the holder wakes.
class MaterialHolder : public Component {
public:
    static void Describe(Fields<MaterialHolder>& fields) {
        fields.Add("materials", &MaterialHolder::materials);
    }

    /// Shared materials to copy when the holder wakes.
    std::vector<Ref<Material>> materials;

    /// A copy of `from` named `name`, kept until `Release` or the holder's end.
    Material& Copy(const Material& from, std::string name);
    /// The copy called `name`, or null.
    Material* Find(std::string_view name) const;
    /// Destroys a copy this holder owns; false when it owns no such material.
    bool Release(const Material& material);
    std::size_t Count() const { return owned.size(); }

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    std::vector<std::unique_ptr<Material>> owned;
};

}  // namespace Engine
