#pragma once

#include <array>
#include <functional>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "framework/foundation/TextForm.h"
#include "framework/foundation/Variant.h"

namespace Korvo {

/// Raised when a numeric wrapper is given a type that is not a number.
class NumericTypeExpectedException : public std::runtime_error {
public:
    NumericTypeExpectedException() : std::runtime_error("NumericTypeExpectedException") {}
    using std::runtime_error::runtime_error;
};

/// The number kinds: signed and unsigned integers of 8 to 64 bits and the two floats; flags
/// and characters are not numbers.
template <class T>
constexpr bool IsNumbericType() {
    using D = std::remove_cv_t<T>;
    return std::is_arithmetic_v<D> && !std::is_same_v<D, bool> && !std::is_same_v<D, char> &&
           !std::is_same_v<D, char8_t> && !std::is_same_v<D, char16_t> && !std::is_same_v<D, char32_t> &&
           !std::is_same_v<D, wchar_t>;
}

/// A wrapped number with comparisons that follow its type's own ordering; `==` means neither
/// `<` nor `>`.
template <class T>
class NumericType {
public:
    explicit NumericType(T obj) : value(obj) {
        if (!IsNumbericType<T>())
            throw NumericTypeExpectedException(
                "The type inputted into the NumericType generic must be a numeric type.");
    }

    T GetValue() const { return value; }
    Variant GetValueAsObject() const { return Variant(value); }
    void SetValue(T newValue) { value = newValue; }

    friend bool operator<(const NumericType& a, const NumericType& b) {
        if constexpr (!IsNumbericType<T>())
            throw NumericTypeExpectedException("Please compare valid numeric types with numeric generics.");
        else
            return a.value < b.value;
    }
    friend bool operator>(const NumericType& a, const NumericType& b) {
        if constexpr (!IsNumbericType<T>())
            throw NumericTypeExpectedException("Please compare valid numeric types.");
        else
            return a.value > b.value;
    }
    friend bool operator==(const NumericType& a, const NumericType& b) { return !(a > b) && !(a < b); }
    friend bool operator!=(const NumericType& a, const NumericType& b) { return a > b || a < b; }
    friend bool operator<=(const NumericType& a, const NumericType& b) { return a == b || a < b; }
    friend bool operator>=(const NumericType& a, const NumericType& b) { return a == b || a > b; }

    bool Equals(const NumericType& other) const { return *this == other; }
    std::size_t GetHashCode() const { return std::hash<T>()(value); }
    std::string ToString() const { return TextForm(value); }

private:
    T value;
};

/// An array of values with one slot per member of an enumeration whose members run 0 … N − 1.
template <class TEnum, class TValue, std::size_t N>
class EnumWrapper {
public:
    /// A member outside 0 … N − 1 throws `std::out_of_range`.
    TValue& operator[](TEnum key) { return data.at(Slot(key)); }
    const TValue& operator[](TEnum key) const { return data.at(Slot(key)); }

private:
    static std::size_t Slot(TEnum key) {
        auto index = static_cast<std::int64_t>(key);
        if (index < 0)
            throw std::out_of_range("enumeration member without a slot");
        return static_cast<std::size_t>(index);
    }
    std::array<TValue, N> data{};
};

}  // namespace Korvo
