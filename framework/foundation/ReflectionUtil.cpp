/*
 * Holds the conversions behind `TryConvertValue`, which comes here only when the value is not
 * already of the target type. Each conversion probes the kinds it accepts in turn and returns no
 * value when none fits, which `GetValue` finally turns into the error built by `CastMessage`.
 */
#include "framework/foundation/ReflectionUtil.h"

#include "framework/foundation/Formatter.h"
#include "framework/foundation/NumberText.h"
#include "framework/foundation/NumericExtension.h"

namespace Korvo {
namespace {

// The value as a 64-bit integer when it is one of the integer kinds.
std::optional<std::int64_t> IntegerOf(const Variant& value) {
    // Widening to 64 bits keeps every listed kind exact, including unsigned values above
    // 2147483647. A flag is not listed, so `ToFloat` tests for it separately.
    if (auto v = value.TryGet<std::int32_t>())
        return *v;
    if (auto v = value.TryGet<std::int64_t>())
        return *v;
    // `std::int64_t` may be `long` on some platforms, where `long long` is a distinct type that
    // the probe above does not match.
    if (auto v = value.TryGet<long long>())
        return static_cast<std::int64_t>(*v);
    if (auto v = value.TryGet<std::int16_t>())
        return *v;
    if (auto v = value.TryGet<std::uint8_t>())
        return *v;
    if (auto v = value.TryGet<std::uint32_t>())
        return *v;
    return std::nullopt;
}

std::optional<double> RealOf(const Variant& value) {
    if (auto v = value.TryGet<float>())
        return *v;
    if (auto v = value.TryGet<double>())
        return *v;
    return std::nullopt;
}

}  // namespace

std::optional<Variant> ReflectionUtil::ToBool(const Variant& value) {
    if (auto i = IntegerOf(value))
        return Variant(*i != 0);
    if (auto r = RealOf(value))
        return Variant(*r != 0.0);
    if (auto text = value.TryGet<std::string>()) {
        // Only the two words count, after trimming and ASCII lowercasing: " TRUE " gives true,
        // while "1" or "yes" gives no value.
        std::string word(NumberText::Trim(*text));
        for (char& c : word)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        if (word == "true")
            return Variant(true);
        if (word == "false")
            return Variant(false);
    }
    return std::nullopt;
}

std::optional<Variant> ReflectionUtil::ToFloat(const Variant& value) {
    if (auto b = value.TryGet<bool>())
        return Variant(*b ? 1.0f : 0.0f);
    // A float holds whole numbers exactly only up to 16777216, so 16777217 becomes 16777216.
    if (auto i = IntegerOf(value))
        return Variant(static_cast<float>(*i));
    if (auto r = RealOf(value))
        return Variant(static_cast<float>(*r));
    if (auto text = value.TryGet<std::string>()) {
        if (auto parsed = NumberText::TryParseFloat(*text))
            return Variant(*parsed);
    }
    return std::nullopt;
}

std::optional<Variant> ReflectionUtil::ToText(const Variant& value) {
    // Must come before the general case, which would take the big integer too and lose its short
    // form.
    if (auto big = value.TryGet<BigInteger>())
        return Variant(NumericExtension::FormatNumber(*big));
    return Variant(value.ToString());
}

std::string ReflectionUtil::CastMessage(const Variant& value, const std::string& typeName) {
    return Formatter::Format("Can't cast value '{0}' to type '{1}'", {value.ToString(), typeName});
}

}  // namespace Korvo
