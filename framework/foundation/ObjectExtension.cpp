/*
 * Walks dotted member paths for the header's templates, which cast the result afterwards, and
 * supplies their number test and message text. Each step goes through GetFieldOrProperty, so a
 * field wins over a property of the same name.
 */
#include "framework/foundation/ObjectExtension.h"

#include "framework/foundation/Formatter.h"

namespace Korvo {

std::string ObjectExtension::Message(std::string_view format, std::string_view name,
                                     const IReflectable& obj) {
    return Formatter::Format(format, {std::string(name), obj.ReflectedTypeName()});
}

bool ObjectExtension::IsNumbericType(const Variant& value) {
    // long and long long are distinct types even where both have 64 bits, and std::int64_t names
    // just one of them, so both are tested.
    return value.Is<std::int8_t>() || value.Is<std::uint8_t>() || value.Is<std::int16_t>() ||
           value.Is<std::uint16_t>() || value.Is<std::int32_t>() || value.Is<std::uint32_t>() ||
           value.Is<long>() || value.Is<unsigned long>() || value.Is<long long>() ||
           value.Is<unsigned long long>() || value.Is<float>() || value.Is<double>();
}

Variant ObjectExtension::Follow(const IReflectable& obj, std::string_view path) {
    const IReflectable* at = &obj;
    Variant value;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = path.find('.', start);
        std::string_view part =
            path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (at == nullptr)
            throw NullReferenceError();
        // Read as Variant, the member comes back uncast, empty ones included. For "a.b", the first
        // turn must find a pointer in a, and the second returns b as it is.
        value = GetFieldOrProperty<Variant>(*at, part);
        if (dot == std::string_view::npos)
            return value;
        const IReflectable* const* next = value.TryGet<const IReflectable*>();
        if (!value.IsEmpty() && next == nullptr)
            throw InvalidCastError("Specified cast is not valid: '" + std::string(part) +
                                   "' cannot be followed");
        at = next == nullptr ? nullptr : *next;
        start = dot + 1;
    }
}

}  // namespace Korvo
