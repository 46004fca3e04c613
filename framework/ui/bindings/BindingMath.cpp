/*
 * Holds the strict integer parser and the duration rule that the bindings share; both are pure
 * functions without state.
 */
#include "framework/ui/bindings/BindingMath.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace Korvo::BindingMath {

std::int32_t ParseInteger(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // from_chars accepts a minus sign itself, so without this check "+-5" would pass as -5.
    if (digits.empty() || digits.front() == '+' || digits.front() == '-')
        throw std::invalid_argument("'" + std::string(text) + "' is not a decimal integer");
    // 64 bits hold the magnitude before the sign is applied: "-2147483648" reads as 2147483648, is
    // negated and just fits, while the same digits without the minus are rejected.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range("'" + std::string(text) + "' does not fit 32 bits");
    // Parsing must consume the whole text, so "12a" is refused.
    if (error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("'" + std::string(text) + "' is not a decimal integer");
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        throw std::out_of_range("'" + std::string(text) + "' does not fit 32 bits");
    return static_cast<std::int32_t>(value);
}

float TweenSeconds(float amount, float duration, float amountPerDuration, float durationMin,
                   float durationMax) {
    float seconds = 1.0f;
    if (amountPerDuration > 0.0f)
        seconds = amount / amountPerDuration;
    seconds *= duration;
    // A limit of zero or less is switched off. The maximum is applied last, so it wins if the two
    // conflict. An amount of 0 with a positive amountPerDuration gives 0 seconds, raised to
    // durationMin.
    if (durationMin > 0.0f)
        seconds = std::max(durationMin, seconds);
    if (durationMax > 0.0f)
        seconds = std::min(durationMax, seconds);
    return seconds;
}

}  // namespace Korvo::BindingMath
