/*
 * Scales x and y by a constant and zeroes z, so converting there and back does not restore depth.
 */
#include "game/core/effects/Vector3Extension.h"

#include "game/core/data/Constants.h"

namespace Tallyplunk {

glm::vec3 Vector3Extension::ToUnitPosition(glm::vec3 v) {
    return {v.x * Constants::UPP, v.y * Constants::UPP, 0.0f};
}

glm::vec3 Vector3Extension::ToPixelPosition(glm::vec3 v) {
    return {v.x * Constants::PPU, v.y * Constants::PPU, 0.0f};
}

}  // namespace Tallyplunk
