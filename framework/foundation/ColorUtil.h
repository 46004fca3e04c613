#pragma once

#include <glm/vec4.hpp>

#include "framework/foundation/GeometryTypes.h"

namespace Korvo {

/// Colours are four floats (r, g, b, a) held in x, y, z and w, each nominally 0 … 1.
using Color = glm::vec4;

/// Darker, lighter and translucent forms of a colour; alpha is kept by the first two.
class ColorExtension {
public:
    static Color Darken(Color c, float rate = 0.2f);
    static Color Lighten(Color c, float rate = 0.2f);
    static Color WithA(Color c, float alpha) { return {c.x, c.y, c.z, alpha}; }
};

/// Colours from 0–255 channels (alpha stays 0 … 1), mixing, and RGB–HSL conversion.
class ColorUtil {
public:
    static const Color WHITE_ALPHA_ZERO;

    static Color GetColor(float v);
    static Color GetColor(float v, float a);
    static Color GetColor(float r, float g, float b);
    static Color GetColor(float r, float g, float b, float a);
    /// Each channel c1 × weight + c2 × (1 − weight), clamped to 0 … 1.
    static Color MixColor(Color c1, Color c2, float weight);
    /// Hue from −60 to 300 (negative where red leads and blue exceeds green); alpha ignored.
    static ColorHSL RGBToHSL(Color color);
    static void RGBToHSL(Color color, float& h, float& s, float& l);
    /// An opaque colour; serves hues from 0 to 360.
    static Color HSLToRGB(ColorHSL hsl) { return HSLToRGB(hsl.h, hsl.s, hsl.l); }
    static Color HSLToRGB(float h, float s, float l);
};

}  // namespace Korvo
