/*
 * Holds the process-wide shader table and the numbering of property names. Both are searched
 * linearly and only ever grow, and the version counter tells callers when a kept Find result needs
 * another look.
 */
#include "platform/render/scene/Shaders.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/PixelEffects.h"

namespace Engine {

namespace {

// A deque, because adding at its end does not move existing elements: pointers returned by Find
// would dangle if a vector grew.
std::deque<ShaderInfo>& Table() {
    static std::deque<ShaderInfo> table = {
        {"Sprites/Default", "", "", ""},
        {"Effects/Grey", "grey", "", ""},
        {"Effects/White", "white", "", ""},
        {"Effects/Tint", "tint", "", "_Color"},
        {"Effects/Flash", "flash", "_FlashAmount", "_FlashColor"},
        {"Effects/Outline", "outline", "_OutlineSize", "_OutlineColor"},
    };
    return table;
}

std::uint32_t version = 1;

}  // namespace

void Shaders::Register(ShaderInfo shader) {
    // Checked before anything changes, so a rejected shader leaves table and version as they were.
    if (!shader.effect.empty() && !PixelEffects::Find(shader.effect))
        throw std::invalid_argument("shader \"" + shader.name + "\" names an unknown pixel effect \"" +
                                    shader.effect + "\"");
    ++version;
    for (ShaderInfo& existing : Table()) {
        if (existing.name == shader.name) {
            // Assigned in place, which keeps earlier pointers to this entry valid.
            existing = std::move(shader);
            return;
        }
    }
    Table().push_back(std::move(shader));
}

const ShaderInfo* Shaders::Find(std::string_view name) {
    for (const ShaderInfo& shader : Table())
        if (shader.name == name)
            return &shader;
    return nullptr;
}

std::uint32_t Shaders::Version() {
    return version;
}

// The id is the name's position plus one, so 0 is never given: the first name gets 1, a second
// gets 2, and asking for the first again gives 1.
int Shaders::PropertyToID(std::string_view property) {
    static std::vector<std::string> names;
    const auto at = std::find(names.begin(), names.end(), property);
    if (at != names.end())
        return static_cast<int>(at - names.begin()) + 1;
    names.emplace_back(property);
    return static_cast<int>(names.size());
}

}  // namespace Engine
