/*
 * Reads typed values out of a JSON dictionary by key. Each getter looks the key up through `Find`
 * and falls back only when that gives a null pointer; the scalar getters then pass through
 * `TextOf`, so a number and its quoted form are read alike.
 */
#include "framework/foundation/JsonExtensions.h"

#include <nlohmann/json.hpp>

#include "framework/foundation/NumberText.h"
#include "framework/foundation/Variant.h"

namespace Korvo {
namespace {

// Returns a pointer into `dict`, valid only while that stays unchanged. A `dict` that is not an
// object counts as lacking the key, whereas a key holding JSON null is found and gives a non-null
// pointer.
const nlohmann::json* Find(const nlohmann::json& dict, std::string_view key) {
    if (!dict.is_object())
        return nullptr;
    auto it = dict.find(std::string(key));
    return it == dict.end() ? nullptr : &*it;
}

}  // namespace

std::string JsonExtensions::TextOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            throw InvalidCastError("Object reference not set to an instance of an object.");
        case nlohmann::json::value_t::string:
            // Taken directly because `dump` would add quotes and escapes.
            return value.get<std::string>();
        case nlohmann::json::value_t::boolean:
            return TextForm(value.get<bool>());
        case nlohmann::json::value_t::number_integer:
            return TextForm(value.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            return TextForm(value.get<std::uint64_t>());
        case nlohmann::json::value_t::number_float:
            return TextForm(value.get<double>());
        default:
            // Lists and dictionaries end up here and become compact JSON text.
            return value.dump();
    }
}

std::string JsonExtensions::GetString(const nlohmann::json& dict, std::string_view key,
                                      std::string_view defaultValue) {
    const nlohmann::json* value = Find(dict, key);
    return value == nullptr ? std::string(defaultValue) : TextOf(*value);
}

std::int32_t JsonExtensions::GetInt(const nlohmann::json& dict, std::string_view key,
                                    std::int32_t defaultValue) {
    const nlohmann::json* value = Find(dict, key);
    // Going through text lets both 42 and "42" give 42; a present null throws in `TextOf` instead
    // of yielding the default.
    return value == nullptr ? defaultValue : NumberText::ParseInt32(TextOf(*value));
}

std::vector<nlohmann::json> JsonExtensions::GetDictionaryList(const nlohmann::json& dict,
                                                              std::string_view key) {
    std::vector<nlohmann::json> list;
    const nlohmann::json* value = Find(dict, key);
    if (value == nullptr)
        return list;
    // A null under the key also throws here; only an absent key gives the empty list.
    if (!value->is_array())
        throw InvalidCastError("Specified cast is not valid: the value is not a list");
    for (const auto& element : *value) {
        if (!element.is_object() && !element.is_null())
            throw InvalidCastError("Specified cast is not valid: a list element is not a dictionary");
        // Elements are copied, so the result does not depend on `dict` afterwards.
        list.push_back(element);
    }
    return list;
}

}  // namespace Korvo
