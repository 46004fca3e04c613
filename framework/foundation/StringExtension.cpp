/*
 * Turns short texts into vectors, rotations, number lists and colours, and cuts texts by character
 * count. The position and rotation parsers first answer the empty text, then look in a cache keyed
 * by the exact text, and only then split and parse. Both vector overloads share one cache, while
 * rotations have their own. Number parsing is left to NumberText, whose errors pass through to the
 * caller; colour parsing reports failure through an empty optional instead.
 */
#include "framework/foundation/StringExtension.h"

#include <array>
#include <map>
#include <optional>

#include "framework/foundation/Formatter.h"
#include "framework/foundation/LRUCache.h"
#include "framework/foundation/NumberText.h"
#include "framework/foundation/Utf8.h"
#include "framework/foundation/Vector3Extension.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

// Two caches are needed because one text, such as "0,90,0", means a position in one and Euler
// angles in the other.
struct Caches {
    LRUCache<std::string, glm::vec3> vector3Lookup{100};
    LRUCache<std::string, glm::quat> quaternionLookup{100};
};

Caches& State() {
    return Engine::WorldState<Caches>::Get();
}

// Empty parts are kept: "1,,3" gives three parts and an empty text gives one empty part. The parts
// are views into the text, so they must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The loop runs one step past the last character so that the final part is stored by the same
    // branch.
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// The three components, each from its part or, when that is missing or empty, from the
// fallback; `complete` tells whether every component came from the text.
glm::vec3 ParseCode(std::string_view str, glm::vec3 fallback, bool& complete) {
    auto parts = Split(str, ',');
    glm::vec3 v = fallback;
    complete = true;
    // With the fallback (1, 2, 3), "5,,7" gives (5, 2, 7) and clears the flag. Parts after the
    // third are ignored, so "1,2,3,4" still counts as complete.
    for (int k = 0; k < 3; ++k) {
        if (static_cast<std::size_t>(k) < parts.size() && !parts[static_cast<std::size_t>(k)].empty())
            v[k] = NumberText::ParseFloat(parts[static_cast<std::size_t>(k)]);
        else
            complete = false;
    }
    return v;
}

// Only the whole text matches, so "1,0,0" is still parsed as three components.
std::optional<glm::vec3> ShortRotation(std::string_view str) {
    if (str == "1")
        return glm::vec3(0, 90, 0);
    if (str == "2")
        return glm::vec3(0, 180, 0);
    if (str == "3")
        return glm::vec3(0, 270, 0);
    return std::nullopt;
}

// Gives -1 for a character that is no hex digit; the colour parser rejects such texts before it
// combines digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<glm::vec4> ParseHtmlColor(std::string_view text) {
    static const std::map<std::string, glm::vec4, std::less<>> names{
        {"red", {1, 0, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"blue", {0, 0, 1, 1}},
        {"darkblue", {0, 0, 0.627451f, 1}},
        {"lightblue", {0.678431f, 0.847059f, 0.901961f, 1}},
        {"purple", {0.501961f, 0, 0.501961f, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"silver", {0.752941f, 0.752941f, 0.752941f, 1}},
        {"grey", {0.501961f, 0.501961f, 0.501961f, 1}},
        {"gray", {0.501961f, 0.501961f, 0.501961f, 1}},
        {"black", {0, 0, 0, 1}},
        {"orange", {1, 0.647059f, 0, 1}},
        {"brown", {0.647059f, 0.164706f, 0.164706f, 1}},
        {"maroon", {0.501961f, 0, 0, 1}},
        {"green", {0, 0.501961f, 0, 1}},
        {"olive", {0.501961f, 0.501961f, 0, 1}},
        {"navy", {0, 0, 0.501961f, 1}},
        {"teal", {0, 0.501961f, 0.501961f, 1}},
        {"aqua", {0, 1, 1, 1}},
    };
    if (text.empty())
        return std::nullopt;
    // Without "#" the text is looked up as a name. The keys are lower case, so ASCII capitals are
    // lowered first and "Red" finds "red".
    if (text[0] != '#') {
        std::string lower(text);
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        auto it = names.find(lower);
        if (it == names.end())
            return std::nullopt;
        return it->second;
    }
    std::string_view hex = text.substr(1);
    for (char c : hex)
        if (HexDigit(c) < 0)
            return std::nullopt;
    // Alpha starts at 1, so the forms with three or six digits are opaque.
    std::array<float, 4> channels{0, 0, 0, 1};
    if (hex.size() == 3 || hex.size() == 4) {
        // Multiplying by 17 repeats the digit: "8" becomes 136, the same as "88", and "F" becomes
        // 255.
        for (std::size_t i = 0; i < hex.size(); ++i)
            channels[i] = static_cast<float>(HexDigit(hex[i]) * 17) / 255.0f;
    } else if (hex.size() == 6 || hex.size() == 8) {
        // Two digits form one byte: "80" is 8 * 16 + 0 = 128, or about 0.502.
        for (std::size_t i = 0; i < hex.size() / 2; ++i)
            channels[i] = static_cast<float>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1])) / 255.0f;
    } else {
        return std::nullopt;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::string StringExtension::Left(std::string_view str, std::int32_t length) {
    // The length is widened to 64 bits before it is negated, because the lowest 32-bit value has
    // no positive 32-bit counterpart.
    std::size_t wanted = static_cast<std::size_t>(length < 0 ? -static_cast<std::int64_t>(length) : length);
    if (str.empty() || wanted >= Utf8::CodePointCount(str))
        return std::string(str);
    return std::string(Utf8::Substring(str, 0, wanted));
}

std::string StringExtension::Right(std::string_view str, std::int32_t length) {
    std::size_t wanted = static_cast<std::size_t>(length < 0 ? -static_cast<std::int64_t>(length) : length);
    std::size_t count = Utf8::CodePointCount(str);
    if (str.empty() || wanted >= count)
        return std::string(str);
    // The subtraction cannot wrap, since wanted is below count here.
    return std::string(Utf8::Substring(str, count - wanted, wanted));
}

// Removes the prefix once only: "aab" without "a" gives "ab".
std::string StringExtension::EnsureNotStartWith(std::string_view str, std::string_view start) {
    if (!start.empty() && str.substr(0, start.size()) == start)
        return std::string(str.substr(start.size()));
    return std::string(str);
}

glm::vec3 StringExtension::ToVector3(std::string_view str) {
    if (str.empty() || str == "0")
        return glm::vec3(0.0f);
    auto& cache = State().vector3Lookup;
    std::string key(str);
    if (cache.Has(key))
        return cache.Get(key);
    if (auto rotation = ShortRotation(str))
        return *rotation;
    bool complete = false;
    glm::vec3 v = ParseCode(str, glm::vec3(0.0f), complete);
    // An incomplete code is not stored, because the overload with a default reads the same cache
    // and would get zeros in place of its own default.
    if (complete)
        cache.Add(key, v);
    return v;
}

// "0" is no shortcut here: it sets x to 0 and takes y and z from the default.
glm::vec3 StringExtension::ToVector3(std::string_view str, glm::vec3 defaultValue) {
    if (str.empty())
        return defaultValue;
    auto& cache = State().vector3Lookup;
    std::string key(str);
    // A hit does not depend on defaultValue, since the vector cache holds only codes that gave all
    // three components.
    if (cache.Has(key))
        return cache.Get(key);
    bool complete = false;
    glm::vec3 v = ParseCode(str, defaultValue, complete);
    if (complete)
        cache.Add(key, v);
    return v;
}

glm::quat StringExtension::ToQuaternion(std::string_view str) {
    if (str.empty() || str == "0")
        return glm::quat(1, 0, 0, 0);
    auto& cache = State().quaternionLookup;
    std::string key(str);
    if (cache.Has(key))
        return cache.Get(key);
    if (auto rotation = ShortRotation(str))
        return QuaternionExtension::FromEuler(*rotation);
    bool complete = false;
    glm::quat q = QuaternionExtension::FromEuler(ParseCode(str, glm::vec3(0.0f), complete));
    cache.Add(key, q);
    return q;
}

std::vector<float> StringExtension::ToFloatArray(std::string_view str) {
    std::vector<float> values;
    for (auto part : Split(str, ','))
        values.push_back(NumberText::ParseFloat(part));
    return values;
}

// "12,7" gives 12 and 7, while "127" gives 1, 2 and 7. Without a comma a sign or blank throws, and
// an empty text gives an empty list.
std::vector<std::int32_t> StringExtension::ToIntArray(std::string_view str) {
    std::vector<std::int32_t> values;
    auto parts = Split(str, ',');
    if (parts.size() >= 2) {
        for (auto part : parts)
            values.push_back(NumberText::ParseInt32(part));
        return values;
    }
    for (char c : str) {
        if (c < '0' || c > '9')
            throw FormatError("Input string was not in a correct format.");
        values.push_back(c - '0');
    }
    return values;
}

glm::vec4 StringExtension::ToColor(std::string_view color) {
    return ParseHtmlColor(color).value_or(glm::vec4(0.0f));
}

// Compares the exact text. Short codes such as "1" are answered without being stored, so they are
// reported as not cached.
bool StringExtension::IsVector3Cached(std::string_view str) {
    return State().vector3Lookup.Has(std::string(str));
}

bool StringExtension::IsQuaternionCached(std::string_view str) {
    return State().quaternionLookup.Has(std::string(str));
}

}  // namespace Korvo
