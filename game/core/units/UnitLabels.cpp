/*
 * Turns levels and ids into label texts, sprite names and sprites. Labels are built by MakeLabel
 * and kept for the process, while sprites found in an atlas folder are kept only with the current
 * world. Block art goes through GetSpriteLevel first, so pictures repeat past the sprite limit
 * while the labels go on counting.
 */
#include "game/core/units/UnitLabels.h"

#include <array>
#include <filesystem>
#include <map>
#include <unordered_map>

#include <fmt/format.h>

#include "game/core/data/GameSettings.h"
#include "platform/device/Log.h"
#include "platform/render/scene/Graphics.h"
#include "platform/render/scene/Sprite.h"
#include "platform/scene/Resources.h"
#include "platform/scene/World.h"

namespace Tallyplunk {
namespace {

constexpr std::array<std::string_view, 11> bLabel = {"2",   "4",   "8",   "16",   "32",  "64",
                                                     "128", "256", "512", "1024", "2048"};
// The run starts at "4" because level 11 already shows 2048, which is 2K; level 12 is 4096,
// written "4K". Ten entries then cover one factor of 1024, after which the next suffix takes over.
constexpr std::array<std::string_view, 10> rLabel = {"4",   "8",   "16",  "32",   "64",
                                                     "128", "256", "512", "1024", "2048"};
constexpr std::array<std::string_view, 4> bSuffix = {"K", "M", "B", "T"};
constexpr std::string_view rSuffix = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string MakeLabel(std::int32_t level) {
    std::int32_t i = level - 1;
    if (i < 0)
        return {};
    if (i < static_cast<std::int32_t>(bLabel.size()))
        return std::string(bLabel[static_cast<std::size_t>(i)]);
    // Level 22 gives i = 21, less 11 leaves 10: entry 0 of the run and group 1, so "4M".
    i -= static_cast<std::int32_t>(bLabel.size());
    const std::string number(rLabel[static_cast<std::size_t>(i % 10)]);
    const std::int32_t group = i / 10;
    if (group < 4)
        return number + std::string(bSuffix[static_cast<std::size_t>(group)]);
    // Groups from 4 on count through letter pairs like a two-digit number in base 26. Level 52 has
    // g = 0 and reads "4AA"; level 312 has g = 26 and reads "4BA".
    const std::int32_t g = group - 4;
    const std::int32_t first = g / 26;
    // From level 6812 on, first is 26 and would index past the end of rSuffix.
    if (first < 26)
        return number + rSuffix[static_cast<std::size_t>(first)] + rSuffix[static_cast<std::size_t>(g % 26)];
    return fmt::format("L:{}", level);
}

// Atlas lookups by folder and name; the resource folder may change between tests, so the
// cache goes with the world.
struct AtlasLookups {
    std::map<std::string, Engine::Sprite*, std::less<>> sprites;
};

std::map<std::string, Engine::Sprite*, std::less<>>& AtlasCache() {
    return Engine::WorldState<AtlasLookups>::Get().sprites;
}

Engine::Sprite* SearchArtSets(std::string_view atlas, std::string_view name) {
    // Art lying directly in the folder wins over the same name in a set and spares the directory
    // walk.
    if (Engine::Sprite* direct = Engine::Graphics::LoadSprite(std::string(atlas) + "/" + std::string(name)))
        return direct;
    std::error_code error;
    const std::filesystem::path folder = Engine::Resources::Root() / std::string(atlas);
    std::vector<std::filesystem::path> sets;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and the search ends in null.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_directory())
            sets.push_back(entry.path().filename());
    // Directory order is unspecified, so sorting decides which set wins when two of them hold the
    // same name.
    std::sort(sets.begin(), sets.end());
    for (const auto& set : sets) {
        const std::string path = std::string(atlas) + "/" + set.string() + "/" + std::string(name);
        if (Engine::Sprite* found = Engine::Graphics::LoadSprite(path))
            return found;
    }
    return nullptr;
}

}  // namespace

const std::string& UnitLabels::ConvertLevelToLabel(std::int32_t level) {
    // Entries are never erased, and the map's elements stay in place when it grows, so the
    // returned references remain valid.
    static std::unordered_map<std::int32_t, std::string> cachedLabels;
    auto found = cachedLabels.find(level);
    if (found == cachedLabels.end())
        found = cachedLabels.emplace(level, MakeLabel(level)).first;
    return found->second;
}

std::int32_t UnitLabels::GetSpriteLevel(std::int32_t level) {
    const std::int32_t limit = GameSettings::instance().unitSpriteLimit();
    // With a limit of 40, level 41 shows art 1 and level 80 shows art 40; taking 1 off before the
    // modulo keeps the result from being 0. A limit of 0 or less turns folding off, which also
    // avoids dividing by zero.
    if (limit > 0 && level > limit)
        return ((level - 1) % limit) + 1;
    return level;
}

std::string UnitLabels::GetUnitSprite(std::int32_t level) {
    return fmt::format("Crate_{:03}", GetSpriteLevel(level));
}

Engine::Sprite* UnitLabels::GetUnitTexture(UnitType type, std::int32_t level) {
    switch (type) {
        case UnitType::Block:
            return LoadTexture(fmt::format("Sprites/Sushi1/Crate_{:03}", GetSpriteLevel(level)));
        case UnitType::LevelUp:
            return LoadTexture("Sprites/Sushi1/Crate_LevelUp");
        case UnitType::Bomb:
            return LoadTexture("Sprites/Sushi1/Crate_Bomb");
        case UnitType::Chest:
            return LoadTexture("Sprites/Sushi1/Crate_Chest");
        case UnitType::Coin:
            return LoadTexture("Sprites/Sushi1/Crate_Coin");
        default:
            return nullptr;
    }
}

Engine::Sprite* UnitLabels::GetChefThumbnail(std::int32_t id) {
    return LoadTexture(fmt::format("Texture/Chef/Player_{:03}", id));
}

std::string UnitLabels::GetIngameChefSpriteName(std::int32_t id) {
    return fmt::format("Player_{:03}", id);
}

std::string UnitLabels::GetIngameGuestSpriteName(std::int32_t id) {
    return fmt::format("guest_{:03}_face", id);
}

std::string UnitLabels::GetGuestSpriteName(std::int32_t id) {
    return fmt::format("guest_{:03}_f", id);
}

Engine::Sprite* UnitLabels::FindAtlasSprite(std::string_view atlas, std::string_view name) {
    auto& cache = AtlasCache();
    std::string key = std::string(atlas) + "|" + std::string(name);
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    Engine::Sprite* sprite = SearchArtSets(atlas, name);
    // A miss is stored as null too, so a missing name costs the folder search only once per world.
    cache.emplace(std::move(key), sprite);
    return sprite;
}

// Keeps no record of misses, unlike FindAtlasSprite: each call for missing art tries both paths
// and logs again. An empty path goes straight to the warning.
Engine::Sprite* UnitLabels::LoadTexture(std::string_view path) {
    if (!path.empty()) {
        if (Engine::Sprite* sprite = Engine::Graphics::LoadSprite(path))
            return sprite;
        if (Engine::Sprite* sprite = Engine::Graphics::LoadSprite("Art/" + std::string(path)))
            return sprite;
    }
    Engine::Log::Warning(fmt::format("[TemplateUtil] Load():: no resource at '{}'", path));
    return nullptr;
}

}  // namespace Tallyplunk
