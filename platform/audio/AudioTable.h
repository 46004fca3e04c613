#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A category of audio items; its volume scales every item in it.
struct AudioCategoryDef {
    std::string name;
    float volume = 1.0f;
};

/// One named audio item: a sound file and how it plays.
struct AudioItemDef {
    std::string id;
    std::string category;
    /// A WAV file, relative to the resource folder, with forward slashes
    /// ("Sounds/SFX_block_drop.wav"). Its length is read from the file itself, so that what
    /// plays is timed the same with a device and without one.
    std::string file;
    /// Music goes to the single music channel.
    bool isMusic = false;
    /// Whether it starts again at its end until stopped; music loops unless it says otherwise.
    bool loop = false;
    float volume = 1.0f;
};

/// The audio items and their categories, as the settings table describes them.
///
/// The table is JSON:
///
///     {
///       "categories": [ {"name": "BGM", "volume": 0.8}, {"name": "SFX"} ],
///       "items": [
///         {"id": "BGM_title", "category": "BGM", "file": "Music/BGM_title.wav", "music": true},
///         {"id": "SFX_get_coin", "category": "SFX", "file": "Sounds/SFX_get_coin.wav", "volume": 0.9}
///       ]
///     }
///
/// `volume` defaults to 1 and must lie in [0, 1]; `music` defaults to false; `loop` defaults
/// to the value of `music`. Categories and items keep the order of the file.
struct AudioTable {
    std::vector<AudioCategoryDef> categories;
    std::vector<AudioItemDef> items;

    /// Parses the text of a table. A malformed table throws `std::runtime_error` naming
    /// `source` and the entry: bad JSON, an unknown or mistyped field, a missing name, id,
    /// category or file, a repeated name or id, an item of an unknown category, a volume
    /// outside [0, 1].
    static AudioTable Parse(std::string_view json, std::string_view source);
    /// Reads and parses a table file; an unreadable file throws as well.
    static AudioTable Load(const std::filesystem::path& file);
};

}  // namespace Engine
