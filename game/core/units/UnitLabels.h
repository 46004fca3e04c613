#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/board/UnitType.h"

namespace Engine {
class Sprite;
}

namespace Tallyplunk {

/// How every place that shows a unit names and draws it: the value label of a block level,
/// the sprite and texture of a unit, and the sprite and texture names of chefs and guests.
/// A block of level n stands for the value 2^n; its label shortens large values ("4K",
/// "2048T", "4AA"). These are the saved player data's static rules (`GameData` derives them). Main thread
/// only; the label cache is not locked.
class UnitLabels {
public:
    /// The value label of a block level: "" below level 1, "2" … "2048" for levels 1 to 11,
    /// then a number of the repeating run "4" … "2048" with the suffix K, M, B, T and then
    /// two letters "AA" … "ZZ"; past "2048ZZ" (level 6811) the text "L:" and the level.
    /// Each level is computed once and cached for the process.
    static const std::string& ConvertLevelToLabel(std::int32_t level);

    /// The level whose art a block shows: levels above the tuning's unitSpriteLimit fold
    /// back, ((level − 1) mod limit) + 1.
    static std::int32_t GetSpriteLevel(std::int32_t level);
    /// "Crate_" and the sprite level with at least three digits ("Crate_001").
    static std::string GetUnitSprite(std::int32_t level);
    /// The texture of a unit by kind; none for LevelUpTop and unknown kinds, and none (with
    /// the loader's log line) for art missing from the resources.
    static Engine::Sprite* GetUnitTexture(UnitType type, std::int32_t level);
    /// The chef's thumbnail "Texture/Chef/Player_NNN".
    static Engine::Sprite* GetChefThumbnail(std::int32_t id);
    static std::string GetIngameChefSpriteName(std::int32_t id);
    static std::string GetIngameGuestSpriteName(std::int32_t id);
    static std::string GetGuestSpriteName(std::int32_t id);

    /// A sprite of an atlas (a resource folder such as the tuning's gameAtlas) by its name:
    /// found directly in the folder or in one of its art sets (sub-folders), looked up once.
    /// None when neither has it.
    static Engine::Sprite* FindAtlasSprite(std::string_view atlas, std::string_view name);
    /// A texture by resource path, also looked for under the art folder ("Art/" + path);
    /// none, with a logged line, when missing.
    static Engine::Sprite* LoadTexture(std::string_view path);
};

}  // namespace Tallyplunk
