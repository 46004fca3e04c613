/*
 * Parses a CSV pack into a table of texts and answers lookups in the current language. Lookups and
 * language changes go through Loaded, which reads the pack on first use and hands the text to
 * LoadCsv, which in turn relies on ParseCsv for the rows. They share one Dictionary taken from the
 * world's state, where the chosen language outlives a reload as long as the new pack lists it.
 */
#include "platform/widgets/text/Localization.h"

#include <map>

#include "platform/device/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace Engine {

namespace {

struct Dictionary {
    bool loaded = false;
    std::function<std::string()> load;
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>, std::less<>> texts;
    std::string current;
};

Dictionary& State() {
    return WorldState<Dictionary>::Get();
}

Dictionary& Loaded() {
    Dictionary& state = State();
    if (state.loaded)
        return state;
    // Set before the pack is read, so a missing or unusable pack is not tried again at each
    // lookup, and a load function that itself looks up a text does not recurse.
    state.loaded = true;
    std::string text;
    if (state.load) {
        text = state.load();
    } else if (Resources::Exists("Localization", ".csv")) {
        text = Resources::ReadText("Localization", ".csv");
    } else {
        return state;
    }
    if (!Localization::LoadCsv(text))
        Log::Warning("Localization: the pack has no languages");
    return State();
}

}  // namespace

std::vector<std::vector<std::string>> Localization::ParseCsv(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    // Tells a blank line, which yields no row, from a line with an empty field: a line holding
    // only "" still gives a row with one empty field.
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote is one quote character and a single one closes the quoted part, so
            // "a ""b""",c gives the fields a "b" and c.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            // A moved-from string has no specified content, so it is cleared before the next
            // field.
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            if (any || !field.empty()) {
                row.push_back(std::move(field));
                rows.push_back(std::move(row));
            }
            row.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // Takes in a last line that has no line break after it.
    if (any || !field.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool Localization::LoadCsv(std::string_view text) {
    auto rows = ParseCsv(text);
    if (rows.empty() || rows.front().size() < 2)
        return false;
    Dictionary& state = State();
    state.loaded = true;
    state.languages.assign(rows.front().begin() + 1, rows.front().end());
    state.texts.clear();
    for (std::size_t r = 1; r < rows.size(); ++r) {
        auto& row = rows[r];
        if (row.empty() || row.front().empty())
            continue;
        std::vector<std::string> values(row.begin() + 1, row.end());
        // Short rows are padded with empty cells and long ones cut, so each key holds exactly one
        // value per language.
        values.resize(state.languages.size());
        // A key given twice keeps its first row.
        state.texts.emplace(row.front(), std::move(values));
    }
    bool known = false;
    for (const auto& name : state.languages)
        known = known || name == state.current;
    // A language chosen earlier stays in force if this pack has it too.
    if (!known)
        state.current = state.languages.front();
    return true;
}

// Does not read anything by itself: once a pack is loaded, the new source is used only after
// Reload.
void Localization::SetLoadFunction(std::function<std::string()> load) {
    State().load = std::move(load);
}

void Localization::Reload() {
    // The old texts stay in place until the next lookup reads the pack and LoadCsv accepts it.
    State().loaded = false;
}

bool Localization::isLoaded() {
    return State().loaded;
}

// The reference points into the dictionary, so a later load changes the list the caller holds.
const std::vector<std::string>& Localization::knownLanguages() {
    return Loaded().languages;
}

std::string Localization::language() {
    return Loaded().current;
}

void Localization::SetLanguage(const std::string& name) {
    Dictionary& state = Loaded();
    if (name == state.current)
        return;
    bool known = false;
    for (const auto& entry : state.languages)
        known = known || entry == name;
    if (!known)
        return;
    // Stored before the broadcast, so that handlers calling Get already receive the new language.
    state.current = name;
    // Woken components on inactive objects (a closed tab, a hidden popup) hear it too, so
    // that they show the new language as soon as they appear.
    SceneManager::Broadcast("OnLocalize", true);
}

std::string Localization::Get(const std::string& key) {
    Dictionary& state = Loaded();
    auto found = state.texts.find(key);
    if (found == state.texts.end())
        return key;
    std::size_t column = 0;
    for (std::size_t i = 0; i < state.languages.size(); ++i)
        if (state.languages[i] == state.current)
            column = i;
    // With the languages English and Korean and the row OK,Yes, the Korean cell is empty, so
    // Korean falls back to Yes.
    const auto& values = found->second;
    if (column < values.size() && !values[column].empty())
        return values[column];
    if (!values.empty() && !values.front().empty())
        return values.front();
    return key;
}

// Also true for a key whose cells are all empty, for which Get returns the key itself.
bool Localization::Exists(const std::string& key) {
    return Loaded().texts.contains(key);
}

}  // namespace Engine
