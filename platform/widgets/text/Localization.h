#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The widget kit's dictionary of texts: a CSV pack whose first row names the key column
/// and then one column per language ("KEY,English,Korean"), and whose other rows give a
/// key and its text in each language. Fields may be quoted, with "" for a quote and line
/// breaks inside the quotes; a byte-order mark and CR LF line ends are accepted.
///
/// The pack is the built-in resource "Localization" (Resources/Localization.csv) unless a
/// load function is installed; it is read on first use and again after `Reload`.
/// Changing the language sends "OnLocalize" to every active component that has it.
class Localization {
public:
    /// Reads a pack, replacing the dictionary; false (and nothing changed) when the text
    /// has no header row with at least one language.
    static bool LoadCsv(std::string_view text);
    /// Replaces the source of the pack; empty goes back to the built-in resource.
    static void SetLoadFunction(std::function<std::string()> load);
    /// Forgets the dictionary; the next lookup reads the pack again.
    static void Reload();
    static bool isLoaded();

    static const std::vector<std::string>& knownLanguages();
    /// The current language: the one set last, else the pack's first.
    static std::string language();
    /// Switches to a language of the pack and tells every component; an unknown one is ignored.
    static void SetLanguage(const std::string& name);

    /// The text of a key in the current language; an empty cell takes the first language's
    /// text; a key the pack lacks gives the key itself.
    static std::string Get(const std::string& key);
    static bool Exists(const std::string& key);

    /// Splits CSV text into rows of fields (the parser behind `LoadCsv`).
    static std::vector<std::vector<std::string>> ParseCsv(std::string_view text);
};

}  // namespace Engine
