#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Korvo {

/// Small text helpers and the parsers of the position and rotation codes: three numbers
/// separated by "," (missing or empty parts are 0) and the short rotation codes "0" to "3".
/// Recurring codes are cached (100 each, least recently used forgotten); only codes with all
/// three numbers are cached, so no caller's default reaches another through the cache.
class StringExtension {
public:
    /// The first |length| characters, or the text itself when it is not longer.
    static std::string Left(std::string_view str, std::int32_t length);
    static std::string Right(std::string_view str, std::int32_t length);
    static std::string EnsureNotStartWith(std::string_view str, std::string_view start);

    /// "", "0": zero; "1", "2", "3": the Euler angles of a quarter, half and three-quarter
    /// turn about y; otherwise "x,y,z". A part that is not a number throws `FormatError`.
    static glm::vec3 ToVector3(std::string_view str);
    /// Missing or empty parts come from `defaultValue`; no short codes; "" gives the default.
    static glm::vec3 ToVector3(std::string_view str, glm::vec3 defaultValue);
    /// The rotation of the Euler angles of the code (short codes included).
    static glm::quat ToQuaternion(std::string_view str);
    static std::vector<float> ToFloatArray(std::string_view str);
    /// With commas each part is an integer; without, each character is one digit.
    static std::vector<std::int32_t> ToIntArray(std::string_view str);
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; an unparsable text gives
    /// transparent black.
    static glm::vec4 ToColor(std::string_view color);

    /// Whether the parsed-code caches hold the text (tests and diagnostics).
    static bool IsVector3Cached(std::string_view str);
    static bool IsQuaternionCached(std::string_view str);
};

}  // namespace Korvo
