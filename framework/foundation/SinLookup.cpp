/*
 * Serves sines and cosines from one lazily built quarter-wave table. An angle is folded into one
 * turn, its quadrant picks the mirrored table angle and the sign, and the nearest entry is read.
 */
#include "framework/foundation/SinLookup.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Korvo {
namespace {

// Built on the first call and shared afterwards. Truncation goes toward zero, so 45 degrees is
// stored as 0.707106, not 0.707107.
const std::array<float, 9001>& Table() {
    static const std::array<float, 9001> table = [] {
        std::array<float, 9001> t{};
        for (int j = 0; j <= 9000; ++j) {
            double sine = std::sin(j / 100.0 * std::numbers::pi / 180.0);
            t[static_cast<std::size_t>(j)] = static_cast<float>(std::trunc(sine * 1e6) / 1e6);
        }
        return t;
    }();
    return table;
}

float Read(float x) {
    return SinLookup::Entry(static_cast<int>(std::floor(x + 0.5f)));
}

// fmod keeps the sign of its dividend, so two turns are added first: -90 becomes 630, then 270.
float Fold(float deg) {
    return std::fmod(deg + 720.0f, 360.0f);
}

}  // namespace

float SinLookup::Entry(int j) {
    if (j < 0 || j > 9000)
        throw std::out_of_range("angle outside the sine table");
    return Table()[static_cast<std::size_t>(j)];
}

float SinLookup::Sin(float deg) {
    float a = Fold(deg);
    if (a <= 90.0f)
        return Read(a * 100.0f);
    // Sine mirrors about 90 degrees: 150 reads entry 3000, the sine of 30.
    if (a <= 180.0f)
        return Read((180.0f - a) * 100.0f);
    if (a <= 270.0f)
        return -Read((a - 180.0f) * 100.0f);
    return -Read((360.0f - a) * 100.0f);
}

float SinLookup::Cos(float deg) {
    float a = Fold(deg);
    if (a <= 90.0f)
        return Read((90.0f - a) * 100.0f);
    if (a <= 180.0f)
        return -Read((a - 90.0f) * 100.0f);
    if (a <= 270.0f)
        return -Read((270.0f - a) * 100.0f);
    return Read((a - 270.0f) * 100.0f);
}

float SinLookup::Tan(float deg) {
    float a = Fold(deg);
    float whole = std::floor(a);
    if (whole == 90.0f || whole == 270.0f)
        a = std::floor(a * 100.0f) * 0.01f;
    return Sin(a) / Cos(a);
}

}  // namespace Korvo
