#pragma once

#include <glm/vec3.hpp>

namespace Tallyplunk {

/// Conversions between board units and pixels at the game's 100 pixels per unit; z is
/// dropped.
class Vector3Extension {
public:
    static glm::vec3 ToUnitPosition(glm::vec3 v);
    static glm::vec3 ToPixelPosition(glm::vec3 v);
};

}  // namespace Tallyplunk
