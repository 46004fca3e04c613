#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/foundation/Variant.h"

namespace Korvo {

/// No field of the asked name.
class FieldNotFoundException : public std::runtime_error {
public:
    FieldNotFoundException() : std::runtime_error("FieldNotFoundException") {}
    using std::runtime_error::runtime_error;
};

/// No property of the asked name.
class PropertyNotFoundException : public std::runtime_error {
public:
    PropertyNotFoundException() : std::runtime_error("PropertyNotFoundException") {}
    using std::runtime_error::runtime_error;
};

/// Neither a field nor a property of the asked name.
class PropertyOrFieldNotFoundException : public std::runtime_error {
public:
    PropertyOrFieldNotFoundException() : std::runtime_error("PropertyOrFieldNotFoundException") {}
    using std::runtime_error::runtime_error;
};

/// A null object followed.
class NullReferenceError : public std::logic_error {
public:
    NullReferenceError() : std::logic_error("Object reference not set to an instance of an object.") {}
};

/// An object whose instance fields and properties can be read by name. A value that is itself
/// readable by name is handed out as a `const IReflectable*`, so that paths can go through it.
class IReflectable {
public:
    virtual ~IReflectable() = default;
    /// The short name of the object's type, for messages.
    virtual std::string ReflectedTypeName() const = 0;
    /// The field's value (empty for a null one), or nullopt when there is no such field.
    virtual std::optional<Variant> ReadField(std::string_view name) const = 0;
    /// The property's value through its getter, or nullopt when there is no such property.
    virtual std::optional<Variant> ReadProperty(std::string_view name) const = 0;
};

/// Reads named fields and properties of objects, also along dotted paths.
class ObjectExtension {
public:
    /// Whether the value is one of the number kinds (integers of 8 to 64 bits, floats);
    /// flags, characters and texts are not.
    static bool IsNumbericType(const Variant& value);

    /// The field's value: T's default when null, the value when it is a T, else `InvalidCastError`.
    template <class T>
    static T GetField(const IReflectable& obj, std::string_view name) {
        auto value = obj.ReadField(name);
        if (!value)
            throw FieldNotFoundException(Message(
                "Couldn't find a field with the name of '{0}' inside of the object '{1}'", name, obj));
        return As<T>(*value);
    }

    template <class T>
    static T GetProperty(const IReflectable& obj, std::string_view name) {
        auto value = obj.ReadProperty(name);
        if (!value)
            throw PropertyNotFoundException(Message(
                "Couldn't find a property with the name of '{0}' inside of the object '{1}'", name, obj));
        return As<T>(*value);
    }

    /// The field, else the property; neither: `PropertyOrFieldNotFoundException`. A cast error
    /// passes through unchanged.
    template <class T>
    static T GetFieldOrProperty(const IReflectable& obj, std::string_view name) {
        try {
            return GetField<T>(obj, name);
        } catch (const FieldNotFoundException&) {
        }
        try {
            return GetProperty<T>(obj, name);
        } catch (const PropertyNotFoundException&) {
            throw PropertyOrFieldNotFoundException(Message(
                "Couldn't find a filed nor a property with the name of '{0}' inside of the object '{1}'",
                name, obj));
        }
    }

    /// Follows the dotted `path` member by member; a null in the middle is a `NullReferenceError`
    /// on the next step.
    template <class T>
    static T GetNestedObject(const IReflectable& obj, std::string_view path) {
        return As<T>(Follow(obj, path));
    }

private:
    static Variant Follow(const IReflectable& obj, std::string_view path);
    static std::string Message(std::string_view format, std::string_view name, const IReflectable& obj);

    template <class T>
    static T As(const Variant& value) {
        if constexpr (std::is_same_v<T, Variant>)
            return value;
        if (value.IsEmpty())
            return T{};
        if (const T* held = value.TryGet<T>())
            return *held;
        throw InvalidCastError("Specified cast is not valid: a " + value.TypeName() + " value read as " +
                               std::string(TypeNameOf<T>()));
    }
};

}  // namespace Korvo
