#include "game/screens/menus/SensitivityScale.h"

namespace Tallyplunk {

float SensitivityScale::ToSensitivity(float slider) const {
    if (slider == 0.5f)
        return mid;
    if (slider < 0.5f)
        return min + 2.0f * slider * (mid - min);
    return mid + 2.0f * (slider - 0.5f) * (max - mid);
}

float SensitivityScale::ToSlider(float sensitivity) const {
    if (sensitivity == mid)
        return 0.5f;
    // A half whose ends coincide would divide by zero; the midpoint is the honest answer.
    if (sensitivity < mid)
        return mid == min ? 0.5f : (sensitivity - min) / (mid - min) * 0.5f;
    return max == mid ? 0.5f : (sensitivity - mid) / (max - mid) * 0.5f + 0.5f;
}

}  // namespace Tallyplunk
