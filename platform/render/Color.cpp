#include "platform/render/Color.h"

#include <cmath>

namespace Engine {

namespace {

std::uint8_t Channel(float value) {
    if (!(value > 0.0f))
        return 0;
    if (value >= 1.0f)
        return 255;
    // To the nearest, halves to even (as the default rounding mode has it), without a call
    // into the maths library: the frame converts hundreds of colours.
    const float scaled = value * 255.0f;
    auto rounded = static_cast<unsigned>(scaled + 0.5f);
    if (static_cast<float>(rounded) - scaled == 0.5f && (rounded & 1u) != 0)
        --rounded;
    return static_cast<std::uint8_t>(rounded);
}

std::uint8_t Product(std::uint8_t x, std::uint8_t y) {
    const unsigned p = static_cast<unsigned>(x) * static_cast<unsigned>(y) + 128u;
    return static_cast<std::uint8_t>((p + (p >> 8)) >> 8);
}

}  // namespace

Rgba8 ToRgba8(const Color& colour) {
    // Most colours drawn are plain white.
    if (colour == Color::White())
        return {};
    return {Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
}

Rgba8 Modulate(Rgba8 x, Rgba8 y) {
    return {Product(x.r, y.r), Product(x.g, y.g), Product(x.b, y.b), Product(x.a, y.a)};
}

}  // namespace Engine
