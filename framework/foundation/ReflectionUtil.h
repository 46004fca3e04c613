#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "framework/foundation/Variant.h"

namespace Korvo {

/// The one conversion of the data context's untyped values into the types of the setters:
/// flags, floats and texts. A big integer asked for as text gives its short number form
/// ("1,235M"); other values follow the standard conversions (numbers to flags by "not 0",
/// texts to flags by "True"/"False" in any case, texts to floats by the invariant parse,
/// anything to text by its text form). Every other target converts only a value that already
/// is of that type.
class ReflectionUtil {
public:
    /// The value as T; an empty value gives T's default (false, 0, the empty text). Throws
    /// `InvalidCastError` "Can't cast value '{0}' to type '{1}'" when it cannot be converted.
    template <class T>
    static T GetValue(const Variant& rawValue) {
        Variant converted = ConvertValue<T>(rawValue);
        if (converted.IsEmpty())
            return T{};
        if (const T* value = converted.TryGet<T>())
            return *value;
        throw InvalidCastError(CastMessage(rawValue, std::string(TypeNameOf<T>())));
    }

    /// The converted value; T's default for an empty value when T is a flag or a number; the
    /// raw value unchanged when no conversion applies.
    template <class T>
    static Variant ConvertValue(const Variant& rawValue) {
        if (rawValue.IsEmpty()) {
            if constexpr (std::is_arithmetic_v<T>)
                return Variant(T{});
            else
                return Variant();
        }
        Variant converted;
        if (TryConvertValue<T>(rawValue, converted))
            return converted;
        return rawValue;
    }

    /// True with the converted value, or false with an empty one.
    template <class T>
    static bool TryConvertValue(const Variant& rawValue, Variant& convertedValue) {
        convertedValue = Variant();
        if (rawValue.Is<T>()) {
            convertedValue = rawValue;
            return true;
        }
        std::optional<Variant> result;
        if constexpr (std::is_same_v<T, bool>)
            result = ToBool(rawValue);
        else if constexpr (std::is_same_v<T, float>)
            result = ToFloat(rawValue);
        else if constexpr (std::is_same_v<T, std::string>)
            result = ToText(rawValue);
        if (!result)
            return false;
        convertedValue = std::move(*result);
        return true;
    }

private:
    static std::optional<Variant> ToBool(const Variant& value);
    static std::optional<Variant> ToFloat(const Variant& value);
    static std::optional<Variant> ToText(const Variant& value);
    static std::string CastMessage(const Variant& value, const std::string& typeName);
};

}  // namespace Korvo
