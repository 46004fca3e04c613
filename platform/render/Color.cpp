#include "platform/render/Color.h"

#include <cmath>

namespace Engine {

namespace {

std::uint8_t Channel(float value) {
    if (!(value > 0.0f))
        return 0;
    if (value >= 1.0f)
        return 255;
    // nearbyint follows the default rounding mode: halves go to even.
    return static_cast<std::uint8_t>(std::nearbyint(value * 255.0f));
}

std::uint8_t Product(std::uint8_t x, std::uint8_t y) {
    const unsigned p = static_cast<unsigned>(x) * static_cast<unsigned>(y) + 128u;
    return static_cast<std::uint8_t>((p + (p >> 8)) >> 8);
}

}  // namespace

Rgba8 ToRgba8(const Color& colour) {
    return {Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
}

Rgba8 Modulate(Rgba8 x, Rgba8 y) {
    return {Product(x.r, y.r), Product(x.g, y.g), Product(x.b, y.b), Product(x.a, y.a)};
}

}  // namespace Engine
