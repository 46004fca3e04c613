/*
 * Builds texts by formatting, concatenating and joining. Each method collects its output in a
 * local string, so an exception leaves the caller with no partial text.
 */
#include "framework/foundation/StringUtil.h"

#include <stdexcept>

namespace Korvo {

std::string StringUtil::Format(std::string_view format, std::span<const Variant> args) {
    // Without arguments the result is empty, even when the format holds plain text.
    if (format.empty() || args.empty())
        return {};
    return Formatter::Format(format, args);
}

std::string StringUtil::Concat(std::initializer_list<std::string_view> texts) {
    std::string result;
    for (auto text : texts)
        result += text;
    return result;
}

std::string StringUtil::Concat(std::span<const std::string> texts) {
    std::string result;
    for (const auto& text : texts)
        result += text;
    return result;
}

std::string StringUtil::Concat(std::span<const Variant> args) {
    std::string result;
    for (const auto& value : args) {
        // An empty value is an error here, whereas Join makes no such check.
        if (value.IsEmpty())
            throw std::invalid_argument("Object reference not set to an instance of an object.");
        result += value.ToString();
    }
    return result;
}

std::string StringUtil::Join(std::string_view separator, std::span<const std::string> value) {
    std::string result;
    // The separator goes by position, so empty items keep theirs: "" and "a" joined with "," give
    // ",a".
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0)
            result += separator;
        result += value[i];
    }
    return result;
}

std::string StringUtil::Join(std::string_view separator, std::span<const Variant> args) {
    std::string result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0)
            result += separator;
        result += args[i].ToString();
    }
    return result;
}

std::string StringUtil::Combine(std::span<const std::string> values) {
    std::string result;
    for (const auto& value : values) {
        // The slash depends on the text so far, not on the position: "", "a", "", "b" give "a//b",
        // without a leading slash.
        if (!result.empty())
            result += '/';
        result += value;
    }
    return result;
}

}  // namespace Korvo
