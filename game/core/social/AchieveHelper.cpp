/*
 * Translates achievement ids into reward ids and acts on them. Init builds a per-world index from
 * reward id back to achievement id, which GetAchieveStatus reads; the lists of rewards go the
 * other way, through the achievement service. Newly unlocked chefs are written to the saved player
 * data as they are collected, while decorations are worked out again on each request.
 */
#include "game/core/social/AchieveHelper.h"

#include <unordered_map>

#include "framework/foundation/Formatter.h"
#include "framework/services/AchieveControl.h"
#include "framework/services/AchieveSettings.h"
#include "game/core/data/GameData.h"
#include "platform/scene/World.h"

namespace Tallyplunk {
namespace {

constexpr std::int32_t kLastChefReward = 1000;

struct Table {
    std::unordered_map<std::int32_t, std::int32_t> rewardIdToSettingId;
    bool built = false;
};

Table& TheTable() {
    return Engine::WorldState<Table>::Get();
}

}  // namespace

std::string AchieveHelper::AchieveStatus::ToString() const {
    const Korvo::Variant values[] = {rewardId, achieveId, current, total, progress};
    return Korvo::Formatter::Format("R:{0} , A:{1} , {2}/{3} ({4})", values);
}

void AchieveHelper::Init() {
    Table& table = TheTable();
    // The flag, not an empty map, marks the work as done, so a settings table without entries is
    // not walked again.
    if (table.built)
        return;
    table.built = true;
    Korvo::AchieveSettings& settings = Korvo::AchieveSettings::instance();
    for (std::int32_t id : settings.ids()) {
        if (const Korvo::AchieveSetting* setting = settings[id])
            table.rewardIdToSettingId[setting->rewardId] = id;
    }
}

std::vector<std::int32_t> AchieveHelper::GetRewards(const std::vector<std::int32_t>& achieveIds) {
    Korvo::AchieveControl& control = Korvo::AchieveControl::instance();
    std::vector<std::int32_t> rewards;
    for (std::int32_t id : achieveIds) {
        const std::int32_t reward = control.GetReward(id);
        if (reward > 0)
            rewards.push_back(reward);
    }
    // Runs once after the loop, and also when the list is empty or no reward passed the test.
    control.Flush();
    return rewards;
}

std::optional<std::vector<std::int32_t>> AchieveHelper::GetNewUnlocked() {
    std::vector<std::int32_t> rewards =
        GetRewards(Korvo::AchieveControl::instance().GetNewUnlockedAchieveIds());
    if (rewards.empty())
        return std::nullopt;
    for (std::int32_t reward : rewards) {
        // With rewards 3 and 1002, only 3 is added as a chef, yet both are returned to the caller.
        if (reward <= kLastChefReward)
            GameData::instance().AddChef(reward);
    }
    return rewards;
}

std::vector<std::int32_t> AchieveHelper::GetUnlockedDecos() {
    std::vector<std::int32_t> decos;
    for (std::int32_t reward : GetRewards(Korvo::AchieveSettings::instance().GetUnlockedAchieveIds())) {
        // Reward 1000 is still a chef and is skipped; 1001 gives decoration 1.
        if (reward > kLastChefReward)
            decos.push_back(reward - kLastChefReward);
    }
    return decos;
}

AchieveHelper::AchieveStatus AchieveHelper::GetAchieveStatus(std::int32_t rewardId) {
    AchieveStatus status;
    status.rewardId = rewardId;
    const Table& table = TheTable();
    const auto found = table.rewardIdToSettingId.find(rewardId);
    // An index that is not built yet looks the same as an unknown reward id: the status comes back
    // with only rewardId filled in.
    if (found == table.rewardIdToSettingId.end())
        return status;
    const Korvo::AchieveSetting* setting = Korvo::AchieveSettings::instance()[found->second];
    if (setting == nullptr)
        return status;
    status.achieveId = found->second;
    status.desc = setting->description;
    status.current = setting->current();
    status.total = setting->total();
    status.progress = setting->progress();
    return status;
}

float AchieveHelper::GetDecoProgress() {
    return 0.0f;
}

void AchieveHelper::WatchAd() {}

}  // namespace Tallyplunk
