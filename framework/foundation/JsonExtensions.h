#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Korvo {

/// Typed getters over dictionaries as the JSON reader produces them.
class JsonExtensions {
public:
    /// The text form of the value under `key` (texts as they are, whole numbers without
    /// decimals, flags "True"/"False"); `defaultValue` when the key is absent. A null value is
    /// an `InvalidCastError`.
    static std::string GetString(const nlohmann::json& dict, std::string_view key,
                                 std::string_view defaultValue);
    /// The value's text form parsed as a 32-bit integer (blanks and a sign allowed);
    /// `defaultValue` when the key is absent. A null value, a fraction, a number out of range
    /// or another text throws.
    static std::int32_t GetInt(const nlohmann::json& dict, std::string_view key, std::int32_t defaultValue);
    /// The list under `key`, each element a dictionary or null; an empty list when the key is
    /// absent. A value that is not a list, or an element that is neither, is an `InvalidCastError`.
    static std::vector<nlohmann::json> GetDictionaryList(const nlohmann::json& dict, std::string_view key);

    /// The text form of any JSON value, as `GetString` gives it.
    static std::string TextOf(const nlohmann::json& value);
};

}  // namespace Korvo
