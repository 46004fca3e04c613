#include "platform/render/scene/Shaders.h"

#include <deque>
#include <stdexcept>

#include "platform/render/PixelEffects.h"

namespace Engine {

namespace {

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

}  // namespace

void Shaders::Register(ShaderInfo shader) {
    if (!shader.effect.empty() && !PixelEffects::Find(shader.effect))
        throw std::invalid_argument("shader \"" + shader.name + "\" names an unknown pixel effect \"" +
                                    shader.effect + "\"");
    for (ShaderInfo& existing : Table()) {
        if (existing.name == shader.name) {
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

}  // namespace Engine
