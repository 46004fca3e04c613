/*
 * Does the arithmetic for colours channel by channel and converts between RGB and HSL. The shorter
 * `GetColor` forms all end in the four-argument one, which scales r, g and b by 1/255 but leaves
 * alpha as given. Nothing here keeps state.
 */
#include "framework/foundation/ColorUtil.h"

#include <algorithm>
#include <cmath>

namespace Korvo {

const Color ColorUtil::WHITE_ALPHA_ZERO{1.0f, 1.0f, 1.0f, 0.0f};

Color ColorExtension::Darken(Color c, float rate) {
    return {std::max(c.x - rate, 0.0f), std::max(c.y - rate, 0.0f), std::max(c.z - rate, 0.0f), c.w};
}

Color ColorExtension::Lighten(Color c, float rate) {
    return {std::min(c.x + rate, 1.0f), std::min(c.y + rate, 1.0f), std::min(c.z + rate, 1.0f), c.w};
}

Color ColorUtil::GetColor(float v) {
    return GetColor(v, v, v, 1.0f);
}
Color ColorUtil::GetColor(float v, float a) {
    return GetColor(v, v, v, a);
}
Color ColorUtil::GetColor(float r, float g, float b) {
    return GetColor(r, g, b, 1.0f);
}
Color ColorUtil::GetColor(float r, float g, float b, float a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

Color ColorUtil::MixColor(Color c1, Color c2, float weight) {
    // Reduces to `weight` itself. A weight outside 0 to 1 extrapolates past the two colours, and
    // the clamp then bounds the result.
    float w = ((2.0f * weight - 1.0f) + 1.0f) * 0.5f;
    auto mix = [w](float a, float b) { return std::clamp(a * w + b * (1.0f - w), 0.0f, 1.0f); };
    return {mix(c1.x, c2.x), mix(c1.y, c2.y), mix(c1.z, c2.z), mix(c1.w, c2.w)};
}

ColorHSL ColorUtil::RGBToHSL(Color color) {
    ColorHSL hsl;
    RGBToHSL(color, hsl.h, hsl.s, hsl.l);
    return hsl;
}

void ColorUtil::RGBToHSL(Color color, float& h, float& s, float& l) {
    float r = color.x, g = color.y, b = color.z;
    float max = std::max({r, g, b});
    float min = std::min({r, g, b});
    l = (max + min) * 0.5f;
    float d = max - min;
    // A grey has no hue, and leaving here avoids dividing by zero below.
    if (d == 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = l < 0.5f ? d / (max + min) : d / (2.0f - max - min);
    // The leading channel picks the 120-degree sector. For (0, 1, 0.5) green leads and d is 1, so
    // h = 60 × (0.5 + 2) = 150.
    if (r == max)
        h = 60.0f * ((g - b) / d);
    else if (g == max)
        h = 60.0f * ((b - r) / d + 2.0f);
    else
        h = 60.0f * ((r - g) / d + 4.0f);
}

Color ColorUtil::HSLToRGB(float h, float s, float l) {
    if (s == 0.0f)
        return {l, l, l, 1.0f};
    float q = l < 0.5f ? (s + 1.0f) * l : s + l - s * l;
    float p = 2.0f * l - q;
    float hue = h / 360.0f;
    // Red and blue read the same curve a third of a turn either side of green. With h 90, s 1, l
    // 0.5: q = 1, p = 0, and t is 0.583, 0.25 and 0.917, giving (0.5, 1, 0).
    auto channel = [p, q](float t) {
        if (t < 0.16666667f)
            return p + (q - p) * 6.0f * t;
        if (t < 0.5f)
            return q;
        if (t < 0.6666667f)
            return p + (q - p) * 6.0f * (0.6666667f - t);
        return p;
    };
    return {channel(std::fmod(hue + 0.33333334f, 1.0f)), channel(hue),
            channel(std::fmod(hue + 0.6666667f, 1.0f)), 1.0f};
}

}  // namespace Korvo
