#pragma once

#include <string_view>
#include <vector>

namespace Engine {
class Transform;
}

namespace Korvo {

/// Finds the transforms of tagged entities.
class Finder {
public:
    /// The transforms of every active entity carrying `tag`, in scene order (the active
    /// scene, then the one kept across loads); with `parent`, only its direct children.
    static std::vector<Engine::Transform*> GetTransformWithTag(std::string_view tag,
                                                               const Engine::Transform* parent = nullptr);
};

}  // namespace Korvo
