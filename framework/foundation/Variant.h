#pragma once

#include <any>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "framework/foundation/TextForm.h"

namespace Korvo {

/// Thrown when a value is read as a type it does not hold, or cannot be converted to one.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An untyped value that carries its own type: a flag, a number, a text, a big integer, an
/// object handle or any other copyable value, or empty. The data context holds its values
/// this way; two values are equal when they hold the same type and equal contents.
///
/// Integers are kept as the type given: an `int` and an `int64_t` of the same number are
/// different values. A text literal is kept as `std::string`, never as a flag.
class Variant {
public:
    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(const char* text) : Variant(text == nullptr ? Variant() : Variant(std::string(text))) {}
    Variant(std::string_view text) : Variant(std::string(text)) {}

    template <class T, class D = std::decay_t<T>,
              class = std::enable_if_t<!std::is_same_v<D, Variant> && !std::is_same_v<D, const char*> &&
                                       !std::is_same_v<D, char*> && !std::is_same_v<D, std::string_view> &&
                                       !std::is_same_v<D, std::nullptr_t>>>
    Variant(T&& value) : box(std::in_place_type<D>, std::forward<T>(value)), ops(&OpsOf<D>::table) {}

    bool IsEmpty() const { return ops == nullptr; }
    explicit operator bool() const { return !IsEmpty(); }

    template <class T>
    bool Is() const {
        return ops != nullptr && box.type() == typeid(T);
    }

    /// The value as `T`; throws `InvalidCastError` when it is empty or holds another type.
    template <class T>
    const T& As() const {
        if (const T* held = TryGet<T>())
            return *held;
        throw InvalidCastError("Specified cast is not valid: a " + TypeName() + " value read as " +
                               std::string(TypeNameOf<T>()));
    }

    template <class T>
    const T* TryGet() const {
        return std::any_cast<T>(&box);
    }

    /// The value's own text form (see `TextForm`); the empty text for an empty value.
    std::string ToString() const { return ops == nullptr ? std::string() : ops->text(box); }
    /// A short name of the held type ("Int32", "String", ...); "null" when empty.
    std::string TypeName() const { return ops == nullptr ? std::string("null") : ops->name(); }
    const std::type_info& Type() const { return box.type(); }

    friend bool operator==(const Variant& a, const Variant& b) {
        if (a.ops == nullptr || b.ops == nullptr)
            return a.ops == b.ops;
        return a.box.type() == b.box.type() && a.ops->equals(a.box, b.box);
    }

private:
    struct Ops {
        bool (*equals)(const std::any&, const std::any&);
        std::string (*text)(const std::any&);
        std::string (*name)();
    };

    template <class T>
    struct OpsOf {
        static bool Equals(const std::any& a, const std::any& b) {
            if constexpr (std::is_floating_point_v<T>) {
                // NaN equals NaN here, so that storing NaN twice is no change.
                T x = *std::any_cast<T>(&a), y = *std::any_cast<T>(&b);
                return x == y || (std::isnan(x) && std::isnan(y));
            } else if constexpr (std::equality_comparable<T>)
                return *std::any_cast<T>(&a) == *std::any_cast<T>(&b);
            else
                return std::any_cast<T>(&a) == std::any_cast<T>(&b);
        }
        static std::string Text(const std::any& a) { return TextForm(*std::any_cast<T>(&a)); }
        static std::string Name() { return std::string(TypeNameOf<T>()); }
        static constexpr Ops table{&Equals, &Text, &Name};
    };

    std::any box;
    const Ops* ops = nullptr;
};

}  // namespace Korvo
