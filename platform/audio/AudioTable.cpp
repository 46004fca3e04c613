/*
 * Turns the JSON text of the audio table into categories and items, and throws at the first thing
 * that does not fit, so a caller gets a complete table or none. `Load` reads the file and hands
 * its text to `Parse`, which takes the categories first and then checks each item against their
 * names. The `Reader` helpers fetch one field each and report problems through a single `Fail`,
 * which puts the source and the entry into the message.
 */
#include "platform/audio/AudioTable.h"

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Holds only a view of the source name, so the text behind it must outlive the reader; in `Parse`
// it does.
class Reader {
public:
    explicit Reader(std::string_view source) : source(source) {}

    [[noreturn]] void Fail(std::string_view where, std::string_view what) const {
        throw std::runtime_error(fmt::format("audio table {}: {}: {}", source, where, what));
    }

    // Refuses fields outside `known`, so a misspelt optional field such as "volum" is an error and
    // does not silently fall back to its default.
    void CheckFields(const Json& entry, std::string_view where,
                     std::initializer_list<std::string_view> known) const {
        if (!entry.is_object())
            Fail(where, "is not an object");
        for (const auto& field : entry.items()) {
            bool found = false;
            for (auto name : known)
                found = found || field.key() == name;
            if (!found)
                Fail(where, fmt::format("unknown field '{}'", field.key()));
        }
    }

    std::string Text(const Json& entry, std::string_view where, const char* field) const {
        auto it = entry.find(field);
        if (it == entry.end() || !it->is_string() || it->get<std::string>().empty())
            Fail(where, fmt::format("'{}' must be a text that is not empty", field));
        return it->get<std::string>();
    }

    bool Flag(const Json& entry, std::string_view where, const char* field, bool fallback) const {
        auto it = entry.find(field);
        if (it == entry.end())
            return fallback;
        if (!it->is_boolean())
            Fail(where, fmt::format("'{}' must be true or false", field));
        return it->get<bool>();
    }

    float Volume(const Json& entry, std::string_view where) const {
        auto it = entry.find("volume");
        if (it == entry.end())
            return 1.0f;
        if (!it->is_number())
            Fail(where, "'volume' must be a number");
        double value = it->get<double>();
        // Checked as a double, before narrowing to float; both ends are allowed, so 0 and 1 pass
        // and 1.01 fails.
        if (!(value >= 0.0 && value <= 1.0))
            Fail(where, fmt::format("'volume' {} lies outside 0 to 1", value));
        return static_cast<float>(value);
    }

    // Both lists are required, though an empty one passes. The result refers into `root`, which
    // must stay alive while it is walked.
    const Json& List(const Json& root, const char* field) const {
        auto it = root.find(field);
        if (it == root.end() || !it->is_array())
            Fail("table", fmt::format("'{}' must be a list", field));
        return *it;
    }

private:
    std::string_view source;
};

}  // namespace

AudioTable AudioTable::Parse(std::string_view json, std::string_view source) {
    Reader reader(source);
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::parse_error& error) {
        reader.Fail("table", error.what());
    }
    reader.CheckFields(root, "table", {"categories", "items"});

    AudioTable table;
    std::unordered_set<std::string> names;
    for (const auto& entry : reader.List(root, "categories")) {
        // Until the name is known, the entry goes by its zero-based position, which is the number
        // of entries accepted so far: the third is "category 2". After that, messages use the
        // name.
        std::string where = fmt::format("category {}", table.categories.size());
        reader.CheckFields(entry, where, {"name", "volume"});
        AudioCategoryDef category;
        category.name = reader.Text(entry, where, "name");
        where = fmt::format("category '{}'", category.name);
        category.volume = reader.Volume(entry, where);
        // `insert` reports false for a name already present, so one call both records the name and
        // finds duplicates.
        if (!names.insert(category.name).second)
            reader.Fail(where, "stands twice");
        table.categories.push_back(std::move(category));
    }

    std::unordered_set<std::string> ids;
    for (const auto& entry : reader.List(root, "items")) {
        std::string where = fmt::format("item {}", table.items.size());
        reader.CheckFields(entry, where, {"id", "category", "file", "music", "loop", "volume"});
        AudioItemDef item;
        item.id = reader.Text(entry, where, "id");
        where = fmt::format("item '{}'", item.id);
        item.category = reader.Text(entry, where, "category");
        item.file = reader.Text(entry, where, "file");
        item.isMusic = reader.Flag(entry, where, "music", false);
        // The default is the value just read for "music", so that field must be read first: music
        // without "loop" gets true, a sound effect false.
        item.loop = reader.Flag(entry, where, "loop", item.isMusic);
        item.volume = reader.Volume(entry, where);
        // Works wherever "items" stands in the file, because the whole category list has been read
        // by now.
        if (!names.contains(item.category))
            reader.Fail(where, fmt::format("unknown category '{}'", item.category));
        if (!ids.insert(item.id).second)
            reader.Fail(where, "stands twice");
        table.items.push_back(std::move(item));
    }
    return table;
}

AudioTable AudioTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("audio table {}: cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file arrives as empty text, which the JSON parser rejects, so it throws like any
    // other malformed table.
    return Parse(text.str(), file.string());
}

}  // namespace Engine
