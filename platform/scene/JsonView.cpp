/*
 * Reads JSON values through an untyped pointer, which keeps the JSON library out of the header.
 * Calls go through `Node`, which turns the pointer back into a library value, and the strict
 * accessors end in `Wrong`, which throws `DataError`. The views own nothing and point into the
 * document, so it must outlive them and stay unmodified.
 */
#include "platform/scene/JsonView.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/scene/Fields.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// A view without a node reads as JSON null, so callers can query the result of a failed `Get`
// without a check. The cast is unchecked: `node` must point at an `ordered_json`, which also keeps
// members in document order.
const Json& Node(const void* node) {
    static const Json null;
    return node != nullptr ? *static_cast<const Json*>(node) : null;
}

// Being `[[noreturn]]`, it lets the accessors finish without a return value.
[[noreturn]] void Wrong(const void* node, const char* wanted) {
    throw DataError(std::string("expected ") + wanted + ", got " + Node(node).dump());
}

}  // namespace

bool JsonView::IsNull() const {
    return Node(node).is_null();
}
bool JsonView::IsBool() const {
    return Node(node).is_boolean();
}
bool JsonView::IsNumber() const {
    return Node(node).is_number();
}
// Goes by how the number is stored: 3.0 is no integer here, though `AsInt` accepts it.
bool JsonView::IsInteger() const {
    return Node(node).is_number_integer();
}
bool JsonView::IsString() const {
    return Node(node).is_string();
}
bool JsonView::IsArray() const {
    return Node(node).is_array();
}
bool JsonView::IsObject() const {
    return Node(node).is_object();
}

bool JsonView::AsBool() const {
    const Json& value = Node(node);
    if (value.is_boolean())
        return value.get<bool>();
    // The integers 0 and 1 also count as booleans; 2, 1.0 and "true" are rejected.
    if (value.is_number_integer() && (value.get<std::int64_t>() == 0 || value.get<std::int64_t>() == 1))
        return value.get<std::int64_t>() == 1;
    Wrong(node, "true or false");
}

std::int64_t JsonView::AsInt() const {
    const Json& value = Node(node);
    // Unsigned values also pass `is_number_integer`, so they are tested first; otherwise one above
    // the signed maximum would come out negative.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            Wrong(node, "a whole number");
        return static_cast<std::int64_t>(value.get<std::uint64_t>());
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float()) {
        // Only a whole number within the 64-bit range converts; any other is no whole number.
        double number = value.get<double>();
        // The upper bound is exclusive because 2^63 is one more than the largest 64-bit integer,
        // while -2^63 just fits. So 3.0 gives 3 and 3.5 throws.
        if (number >= -0x1p63 && number < 0x1p63 && number == std::trunc(number))
            return static_cast<std::int64_t>(number);
    }
    Wrong(node, "a whole number");
}

double JsonView::AsDouble() const {
    const Json& value = Node(node);
    if (value.is_number())
        return value.get<double>();
    Wrong(node, "a number");
}

std::string JsonView::AsString() const {
    const Json& value = Node(node);
    if (value.is_string())
        return value.get<std::string>();
    Wrong(node, "a text");
}

// The library counts a text or number as size 1; here anything but a list or object has size 0.
std::size_t JsonView::Size() const {
    const Json& value = Node(node);
    return value.is_array() || value.is_object() ? value.size() : 0;
}

JsonView JsonView::At(std::size_t index) const {
    const Json& value = Node(node);
    if (!value.is_array() || index >= value.size())
        Wrong(node, "a longer list");
    return JsonView(&value[index]);
}

// Absence is no error here, unlike in `At`. A member holding null looks the same as a missing one;
// `Has` tells them apart.
JsonView JsonView::Get(std::string_view key) const {
    const Json& value = Node(node);
    if (!value.is_object())
        return JsonView();
    auto it = value.find(key);
    return it == value.end() ? JsonView() : JsonView(&*it);
}

bool JsonView::Has(std::string_view key) const {
    const Json& value = Node(node);
    return value.is_object() && value.contains(key);
}

void JsonView::ForEach(const std::function<void(std::string_view, JsonView)>& visit) const {
    const Json& value = Node(node);
    if (!value.is_object())
        return;
    for (auto it = value.begin(); it != value.end(); ++it)
        visit(it.key(), JsonView(&it.value()));
}

std::string JsonView::Dump() const {
    std::string text = Node(node).dump();
    if (text.size() > 200)
        text = text.substr(0, 200) + "...";
    return text;
}

}  // namespace Engine
