#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "platform/scene/Fields.h"

namespace Korvo {

enum class AchieveCondition { Greater = 0, GreaterOrEquals = 1, Less = 2, LessOrEquals = 3, Equals = 4 };

/// One condition of an achievement: the counter of an item compared with a target.
struct AchieveProperty {
    std::int32_t itemId = 0;
    AchieveCondition condition = AchieveCondition::Greater;
    std::int32_t target = 0;

    static void Describe(Engine::Fields<AchieveProperty>& fields) {
        fields.Add("itemId", &AchieveProperty::itemId);
        fields.Add("condition", &AchieveProperty::condition);
        fields.Add("target", &AchieveProperty::target);
    }

    /// The item's hash, looked up in `AchieveItems` once; 0 while no item has `itemId`.
    std::int32_t hash() const;
    /// The counter under `hash`; 0 for an item that does not exist or has no counter.
    std::int32_t current() const;
    /// Whether the condition holds now; false for a condition outside the enumeration.
    bool isActive() const;

private:
    mutable std::int32_t _hash = 0;
};

/// One achievement: unlocked while all its conditions hold; names a reward id.
struct AchieveSetting {
    std::int32_t id = 0;
    std::vector<AchieveProperty> relatedProperties;
    std::int32_t rewardId = 0;
    std::string description;

    static void Describe(Engine::Fields<AchieveSetting>& fields) {
        fields.Add("id", &AchieveSetting::id);
        fields.Add("relatedProperties", &AchieveSetting::relatedProperties);
        fields.Add("rewardId", &AchieveSetting::rewardId);
        fields.Add("description", &AchieveSetting::description);
    }

    /// Every condition holds; true for an achievement without conditions.
    bool isUnlocked() const;
    /// The sum of its conditions' counters, not clamped to the targets.
    std::int32_t current() const;
    /// The sum of its conditions' targets, computed once.
    std::int32_t total() const;
    /// `current` / `total`; with a total of 0, 1 when unlocked and else 0.
    float progress() const;

private:
    mutable std::int32_t _total = -1;
};

/// The achievement table, a settings asset loaded from "AchieveSettings". The table by id
/// is filled from `items` on first use (again while it is empty); of two settings with one
/// id the first counts.
class AchieveSettings : public SingletonSO<AchieveSettings> {
public:
    static void Describe(Engine::Fields<AchieveSettings>& fields) {
        fields.Add("items", &AchieveSettings::items);
    }

    /// The setting of an achievement id, or null.
    const AchieveSetting* operator[](std::int32_t id);
    /// Every achievement id, in list order.
    const std::vector<std::int32_t>& ids();
    /// Ids of the settings unlocked now, and of those locked, in list order.
    std::vector<std::int32_t> GetUnlockedAchieveIds();
    std::vector<std::int32_t> GetLockedAchieveIds();

    std::vector<AchieveSetting> items;

private:
    void FillTable();
    std::unordered_map<std::int32_t, std::size_t> table;
    std::vector<std::int32_t> tableIds;
};

}  // namespace Korvo
