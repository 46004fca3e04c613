#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Resources.h"

namespace Korvo {

/// The project's tag list, a settings asset read from the built-in resource "TagData". The
/// first query loads it once; without such a resource (or with one of another type) an empty
/// list is used, and the load is never tried again until the world is reset.
class TagData : public Engine::Asset {
public:
    static void Describe(Engine::Fields<TagData>& fields) { fields.Add("tags", &TagData::tags); }

    /// The engine's own tag names, and the framework's "Root".
    struct Constants {
        static constexpr std::string_view UNTAGGED = "Untagged";
        static constexpr std::string_view RESPAWN = "Respawn";
        static constexpr std::string_view FINISH = "Finish";
        static constexpr std::string_view EDITORONLY = "EditorOnly";
        static constexpr std::string_view MAINCAMERA = "MainCamera";
        static constexpr std::string_view GAMECONTROLLER = "GameController";
        static constexpr std::string_view PLAYER = "Player";
        static constexpr std::string_view ROOT = "Root";
    };

    /// Edits the tag list of one asset.
    class EditorHelper {
    public:
        explicit EditorHelper(TagData& data) : data(&data) {}
        TagData& Target() const { return *data; }
        const std::vector<std::string>& Tags() const { return data->readonlyTags(); }
        /// Replaces the tag list by a copy of `tags`; null is an argument error naming "tags".
        void UpdateTags(const std::vector<std::string>* tags);
        void UpdateTags(const std::vector<std::string>& tags) { UpdateTags(&tags); }

    private:
        TagData* data;
    };

    /// The tags as edited.
    std::vector<std::string> tags;
    /// The read-only view of `tags`.
    const std::vector<std::string>& readonlyTags() const { return tags; }

    auto begin() const { return tags.begin(); }
    auto end() const { return tags.end(); }

    /// The asset in use, loaded on first use.
    static TagData& instance();
    /// Whether the load has been tried.
    static bool loaded();
    static const std::vector<std::string>& Tags() { return instance().readonlyTags(); }
    static bool IsValidTag(std::string_view tag);
    /// True exactly for the engine's seven built-in tags (not for "Root").
    static bool IsDefaultEngineTag(std::string_view tag);
};

}  // namespace Korvo
