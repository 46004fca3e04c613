/*
 * Looks up a backdrop template by kind, turning the text-keyed rows into a map on first use.
 * `BuildTable` parses each key and throws on an unknown or repeated one.
 */
#include "framework/ui/tables/PanelBackdropTemplates.h"

#include <charconv>
#include <optional>

namespace Korvo {

ENGINE_ASSET(PanelBackdropTemplates);

namespace {

std::optional<PanelBackdropType> ParseKind(std::string_view key) {
    for (const auto& [name, kind] : *Engine::EnumNames<PanelBackdropType>::Table()) {
        if (name == key)
            return kind;
    }
    std::int32_t number = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The number must fill the whole key: "2" gives Gray, while "2x" is refused. Any 32-bit value
    // is accepted, so "7" becomes a kind with no name.
    if (key.empty() || error != std::errc() || end != key.data() + key.size())
        return std::nullopt;
    return static_cast<PanelBackdropType>(number);
}

}  // namespace

Engine::Template* PanelBackdropTemplates::operator[](PanelBackdropType type) {
    if (table.empty())
        BuildTable();
    auto found = table.find(type);
    return found != table.end() ? found->second.Get() : nullptr;
}

void PanelBackdropTemplates::BuildTable() {
    table.clear();
    for (const auto& row : items) {
        std::optional<PanelBackdropType> kind = ParseKind(row.key);
        if (!kind)
            throw Engine::DataError(name + ": \"" + row.key + "\" is not a backdrop kind");
        // `emplace` never overwrites, so a false result marks a repeat; "Gray" and "2" count as
        // the same kind.
        if (!table.emplace(*kind, row.value).second)
            throw Engine::DataError(name + ": the backdrop kind \"" + row.key + "\" stands twice");
    }
}

}  // namespace Korvo
