#pragma once

namespace Tallyplunk {

/// The mapping between the menus' one sensitivity slider (0 to 1) and a touch sensitivity
/// given by its three tuning values. The scale is piecewise linear with the middle value at
/// the slider's midpoint, so that the halves below and above it may span different ranges.
/// All arithmetic is in single precision.
struct SensitivityScale {
    float min = 0.0f;
    float mid = 0.0f;
    float max = 0.0f;

    /// The sensitivity a slider position stands for: `mid` at 0.5, `min` at 0, `max` at 1.
    float ToSensitivity(float slider) const;
    /// The slider position that shows a stored sensitivity; the inverse of `ToSensitivity`
    /// on [min, max]. A degenerate half (equal ends) reads as the midpoint.
    float ToSlider(float sensitivity) const;
};

}  // namespace Tallyplunk
