/*
 * Resolves packed text in layers: lines are split at "|||", each line into a format and arguments
 * at "|", and a part is looked up in the dictionary when it starts with "@". The other functions
 * connect the kit's dictionary to a pack file named by the settings asset.
 */
#include "framework/ui/localization/Localization2.h"

#include <vector>

#include "framework/foundation/Formatter.h"
#include "framework/services/PackageAssetUtil.h"
#include "platform/device/Log.h"
#include "platform/widgets/text/Localization.h"

namespace Korvo {

ENGINE_ASSET(Localization2);

namespace {

// One format plus eight arguments.
constexpr std::size_t kMaxParts = 9;

// Empty pieces are kept, so the result has at least one element and front() is valid on it. The
// views point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

}  // namespace

std::string Localization2::Get(std::string_view text) {
    if (text.empty())
        return std::string(text);
    if (text.find('|') == std::string_view::npos)
        return SinglePart(text);
    // Tested before splitting at "|", which would read "A|||B" as format "A" with the arguments
    // "", "" and "B".
    if (text.find("|||") == std::string_view::npos)
        return MultiPart(text);
    std::string joined;
    bool first = true;
    for (std::string_view segment : Split(text, "|||")) {
        if (!first)
            joined += '\n';
        first = false;
        joined += MultiPart(segment);
    }
    return joined;
}

std::string Localization2::SinglePart(std::string_view part) {
    if (part.starts_with('@'))
        return Engine::Localization::Get(std::string(part));
    return std::string(part);
}

std::string Localization2::MultiPart(std::string_view text) {
    const auto parts = Split(text, "|");
    if (parts.size() < 2 || parts.size() > kMaxParts)
        return SinglePart(parts.front());
    std::string format = SinglePart(parts.front());
    std::vector<Variant> arguments;
    arguments.reserve(parts.size() - 1);
    for (std::size_t i = 1; i < parts.size(); ++i)
        arguments.emplace_back(SinglePart(parts[i]));
    try {
        return Formatter::Format(format, arguments);
    } catch (const std::exception& error) {
        // A placeholder the packed text has no argument for is a fault of the pack: show
        // the format as it stands rather than nothing.
        Engine::Log::Warning(std::string("[KORVO::Localization2] Get:: ") + error.what() + " in '" + format +
                             "'");
        return format;
    }
}

void Localization2::ReloadData() {
    Engine::Localization::Reload();
    SetLoadFunction(false);
}

bool Localization2::SetLoadFunction(bool /*force*/) {
    if (!IsExistInstance() && !Engine::Resources::Exists("Localization2"))
        return false;
    if (instance().languagePackFilepath.empty())
        return false;
    // The lambda captures no path: loadFunction reads it from the instance on each load, so a path
    // changed later counts from the next load.
    Engine::Localization::SetLoadFunction([] { return loadFunction(); });
    return true;
}

std::string Localization2::loadFunction() {
    auto bytes = PackageAssetUtil::ReadBytes(instance().languagePackFilepath, false);
    // A failed read hands the kit an empty text.
    if (!bytes)
        return {};
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace Korvo
