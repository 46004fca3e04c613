#pragma once

#include <cstdint>

namespace Engine {

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1, as data and
/// components hold it. Drawing converts it to eight bits per channel once per vertex.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// From 0xRRGGBBAA.
    static constexpr Color FromRgba(std::uint32_t rgba) {
        return {static_cast<float>((rgba >> 24) & 0xFFu) / 255.0f,
                static_cast<float>((rgba >> 16) & 0xFFu) / 255.0f,
                static_cast<float>((rgba >> 8) & 0xFFu) / 255.0f, static_cast<float>(rgba & 0xFFu) / 255.0f};
    }

    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// Eight bits per channel, in the byte order the renderer takes per vertex.
struct Rgba8 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(const Rgba8&, const Rgba8&) = default;
};

/// Rounds each channel to the nearest of 256 steps, halves to even, clamped to [0, 1].
Rgba8 ToRgba8(const Color& colour);
/// Multiplies two eight-bit colours channel by channel, rounding to nearest.
Rgba8 Modulate(Rgba8 x, Rgba8 y);

}  // namespace Engine
