/*
 * Defines the fixed tables, with small helpers computing id ranges, weight sums and clear rewards.
 * Initialisation runs from top to bottom, so a table must stand above those that copy or sum it. A
 * drawn index selects the reward, so each weight list must match its reward list in length and
 * order.
 */
#include "game/core/data/Constants.h"

#include "BuildSettings.h"

#include <numeric>

namespace Tallyplunk {
namespace {

using T = ProductItemType;

// Computing the sums keeps them right when weights are edited.
std::int32_t Sum(const std::vector<std::int32_t>& weights) {
    return std::accumulate(weights.begin(), weights.end(), 0);
}

// Both ends are included; first above last gives an empty list.
std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last) {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// The rewards shared by the video chest and the odd level-up.
const std::vector<ChestProduct> TABLE_B{{T::bomb, 2},   {T::levelUp, 2}, {T::bomb, 1},   {T::levelUp, 1},
                                        {T::coin, 100}, {T::coin, 150},  {T::coin, 200}, {T::coin, 300}};
// The sum is 63, so 100 coins come up in 20 of 63 draws.
const std::vector<std::int32_t> TABLE_B_WEIGHTS{5, 3, 10, 8, 20, 10, 5, 2};

// Levels 1 to 8 pay 10 coins, then 10 more per level: 20 at level 9, 100 at level 17.
std::map<std::int32_t, ChestProduct> ClearRewards() {
    std::map<std::int32_t, ChestProduct> rewards;
    for (std::int32_t level = 1; level <= 8; ++level)
        rewards[level] = {T::coin, 10};
    for (std::int32_t level = 9; level <= 17; ++level)
        rewards[level] = {T::coin, (level - 7) * 10};
    return rewards;
}

}  // namespace

// The analytics key is a build setting, never a text in the code.
const Constants::Options Constants::ANALYTIC_OPTIONS{{"API_KEY", BuildSettings::analyticsKey}};
const Constants::Options Constants::AD_OPTIONS{{"APP_ID", "com.brelvoka.tallyplunk"}};

// One price for each of the 14 ids in CHEF_IDS.
const std::vector<std::int32_t> Constants::CHEF_PRICES{200,  500,  1000, 1500, 2000, 2200, 2400,
                                                       2600, 2800, 3000, 3200, 3400, 3600, 3800};
const std::vector<std::int32_t> Constants::CHEF_IDS = Range(1, 14);
const std::vector<std::int32_t> Constants::CHEF_IDS_WITH_DEFAULT = Range(0, 14);

const std::vector<ChestProduct> Constants::CHESTS{{T::bomb, 1},   {T::levelUp, 1}, {T::coin, 20},
                                                  {T::coin, 30},  {T::coin, 50},   {T::coin, 100},
                                                  {T::coin, 150}, {T::coin, 200}};
const std::vector<std::int32_t> Constants::CHEST_WEIGHTS{5, 4, 20, 15, 10, 5, 3, 1};
const std::int32_t Constants::CHEST_WEIGHT_SUM = Sum(CHEST_WEIGHTS);

const std::vector<ChestProduct> Constants::MORE_CHESTS = TABLE_B;
const std::vector<std::int32_t> Constants::MORE_CHEST_WEIGHTS = TABLE_B_WEIGHTS;
const std::int32_t Constants::MORE_CHEST_WEIGHT_SUM = Sum(MORE_CHEST_WEIGHTS);

// A copy of TABLE_B, so editing that table changes this reward list too.
const std::vector<ChestProduct> Constants::LEVELUP_REWARDS = TABLE_B;
const std::vector<std::int32_t> Constants::LEVELUP_REWARD_WEIGHTS = TABLE_B_WEIGHTS;
const std::int32_t Constants::LEVELUP_REWARD_WEIGHT_SUM = Sum(LEVELUP_REWARD_WEIGHTS);

const std::vector<ChestProduct> Constants::MORE_LEVELUP_REWARDS = TABLE_B;
// Own weights with the sum 47: 300 coins come up in 4 of 47 draws instead of 2 of 63.
const std::vector<std::int32_t> Constants::MORE_LEVELUP_REWARD_WEIGHTS{5, 3, 7, 4, 10, 8, 6, 4};
const std::int32_t Constants::MORE_LEVELUP_REWARD_WEIGHT_SUM = Sum(MORE_LEVELUP_REWARD_WEIGHTS);

// Must equal the last level filled by ClearRewards.
const std::int32_t Constants::CLEAR_REWARD_LEVEL_MAX = 17;
const std::map<std::int32_t, ChestProduct> Constants::CLEAR_REWARDS = ClearRewards();

// Must match the days listed in ATTEND_REWARDS.
const std::int32_t Constants::ATTEND_DAYS = 7;
const std::map<std::int32_t, std::vector<ChestProduct>> Constants::ATTEND_REWARDS{
    {1, {{T::coin, 200}}},
    {2, {{T::bomb, 1}}},
    {3, {{T::coin, 300}}},
    {4, {{T::levelUp, 1}}},
    {5, {{T::coin, 500}}},
    {6, {{T::bomb, 2}}},
    {7, {{T::levelUp, 3}, {T::bomb, 3}}},
};

// Change both together: 250 pixels are 2.5 units.
const float Constants::PPU = 100.0f;
const float Constants::UPP = 0.01f;

}  // namespace Tallyplunk
