#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/core/data/ProductInfo.h"

namespace Tallyplunk {

/// The game's fixed tables: chef prices and ids, the weighted reward tables, the stage-clear
/// and attendance rewards, the options of the analytics and ad services and the pixel scale.
/// Built once before first use and never changed.
///
/// A weighted table is drawn with `MathUtil::RandomChoice(weights, weight sum)`.
class Constants {
public:
    using Options = std::map<std::string, std::string, std::less<>>;

    static const Options ANALYTIC_OPTIONS;
    static const Options AD_OPTIONS;

    /// The n-th chef purchase (from 0) costs entry n; later purchases cost the last entry.
    static const std::vector<std::int32_t> CHEF_PRICES;
    /// The chefs that can be bought or won.
    static const std::vector<std::int32_t> CHEF_IDS;
    /// Every chef, the default chef 0 first.
    static const std::vector<std::int32_t> CHEF_IDS_WITH_DEFAULT;

    /// The reward of a chest hit on the board.
    static const std::vector<ChestProduct> CHESTS;
    static const std::vector<std::int32_t> CHEST_WEIGHTS;
    static const std::int32_t CHEST_WEIGHT_SUM;
    /// The extra reward of a chest for a watched video.
    static const std::vector<ChestProduct> MORE_CHESTS;
    static const std::vector<std::int32_t> MORE_CHEST_WEIGHTS;
    static const std::int32_t MORE_CHEST_WEIGHT_SUM;
    /// The reward of an odd user level-up.
    static const std::vector<ChestProduct> LEVELUP_REWARDS;
    static const std::vector<std::int32_t> LEVELUP_REWARD_WEIGHTS;
    static const std::int32_t LEVELUP_REWARD_WEIGHT_SUM;
    /// The extra reward of a level-up chest for a watched video.
    static const std::vector<ChestProduct> MORE_LEVELUP_REWARDS;
    static const std::vector<std::int32_t> MORE_LEVELUP_REWARD_WEIGHTS;
    static const std::int32_t MORE_LEVELUP_REWARD_WEIGHT_SUM;

    /// The highest goal level with its own clear reward; higher levels use its entry.
    static const std::int32_t CLEAR_REWARD_LEVEL_MAX;
    /// Goal level → the coins for clearing the stage.
    static const std::map<std::int32_t, ChestProduct> CLEAR_REWARDS;

    static const std::int32_t ATTEND_DAYS;
    /// Day 1 … 7 → the rewards of that day's visit.
    static const std::map<std::int32_t, std::vector<ChestProduct>> ATTEND_REWARDS;

    /// Pixels per world unit and its inverse.
    static const float PPU;
    static const float UPP;
};

}  // namespace Tallyplunk
