#pragma once

#include <cstdint>
#include <string_view>

namespace Korvo::BindingMath {

/// A decimal integer with an optional sign and nothing else; throws `std::invalid_argument`
/// (or `std::out_of_range` past 32 bits) naming the text otherwise.
std::int32_t ParseInteger(std::string_view text);

/// The seconds of a tween over `amount`: `duration` seconds, or `amount / amountPerDuration`
/// of them when that is above 0, kept within the limits that are above 0.
float TweenSeconds(float amount, float duration, float amountPerDuration, float durationMin,
                   float durationMax);

}  // namespace Korvo::BindingMath
