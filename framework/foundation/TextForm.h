#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/foundation/BigInteger.h"
#include "platform/scene/Object.h"

namespace Korvo {

/// The default text form of a value, the one that joins, builders and the composite
/// formatter without a format part use: flags "True" and "False", integers in decimal,
/// floats with up to 7 significant digits and doubles with up to 15 (no trailing zeros,
/// exponent form "1E+07" only for very large or small values), texts as they are.
std::string TextForm(bool value);
std::string TextForm(char value);
std::string TextForm(std::int8_t value);
std::string TextForm(std::uint8_t value);
std::string TextForm(std::int16_t value);
std::string TextForm(std::uint16_t value);
std::string TextForm(std::int32_t value);
std::string TextForm(std::uint32_t value);
std::string TextForm(long value);
std::string TextForm(unsigned long value);
std::string TextForm(long long value);
std::string TextForm(unsigned long long value);
std::string TextForm(float value);
std::string TextForm(double value);
inline std::string TextForm(const std::string& value) {
    return value;
}
inline std::string TextForm(std::string_view value) {
    return std::string(value);
}
inline std::string TextForm(const char* value) {
    return value == nullptr ? std::string() : std::string(value);
}
inline std::string TextForm(const BigInteger& value) {
    return value.ToString();
}
/// An object's text is its name; a stale or empty handle gives the empty text.
template <class T>
std::string TextForm(const Engine::Ref<T>& ref) {
    const T* object = ref.Get();
    return object == nullptr ? std::string() : object->GetName();
}
/// Any other type: its own `ToString()` when it has one, else its type's name.
template <class T>
requires(!std::is_arithmetic_v<T>) std::string TextForm(const T& value) {
    if constexpr (requires {
                      { value.ToString() } -> std::convertible_to<std::string>;
                  })
        return value.ToString();
    else
        return typeid(T).name();
}

/// A short name of a type for messages: "Boolean", "Int32", "Single", "String" and the like
/// for the types the framework converts between, the compiler's name otherwise.
template <class T>
std::string_view TypeNameOf() {
    if constexpr (std::is_same_v<T, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return "Int32";
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return "Int64";
    else if constexpr (std::is_same_v<T, float>)
        return "Single";
    else if constexpr (std::is_same_v<T, double>)
        return "Double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "String";
    else if constexpr (std::is_same_v<T, BigInteger>)
        return "BigInteger";
    else
        return typeid(T).name();
}

}  // namespace Korvo
