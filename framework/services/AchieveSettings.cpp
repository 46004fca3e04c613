/*
 * Judges achievements against the live counters. A property turns its item id into a hash through
 * AchieveItems, reads the counter from AchieveStore and compares it with its target; a setting
 * combines its properties, and the table collects the ids of the settings. Only hashes, target
 * sums and the id table are cached, while counters are read anew on each call, so a change in the
 * store shows at once.
 */
#include "framework/services/AchieveSettings.h"

#include "framework/services/AchieveItems.h"
#include "framework/services/AchieveStore.h"
#include "framework/services/SafeInt.h"

namespace Korvo {

ENGINE_ASSET(AchieveSettings);

std::int32_t AchieveProperty::hash() const {
    // 0 marks a hash not yet found, so an unknown item is searched for again on the next call.
    if (_hash == 0) {
        if (const AchieveItem* item = AchieveItems::instance().Get(itemId))
            _hash = item->hash;
    }
    return _hash;
}

std::int32_t AchieveProperty::current() const {
    std::int32_t itemHash = hash();
    return itemHash == 0 ? 0 : AchieveStore::Get(itemHash);
}

bool AchieveProperty::isActive() const {
    // A missing item counts as 0 here, so Less with target 5 holds for it, while Greater with
    // target 0 does not.
    std::int32_t c = current();
    switch (condition) {
        case AchieveCondition::Greater:
            return c > target;
        case AchieveCondition::GreaterOrEquals:
            return c >= target;
        case AchieveCondition::Less:
            return c < target;
        case AchieveCondition::LessOrEquals:
            return c <= target;
        case AchieveCondition::Equals:
            return c == target;
    }
    return false;
}

bool AchieveSetting::isUnlocked() const {
    for (const AchieveProperty& property : relatedProperties) {
        if (!property.isActive())
            return false;
    }
    return true;
}

std::int32_t AchieveSetting::current() const {
    std::int32_t sum = 0;
    for (const AchieveProperty& property : relatedProperties)
        sum = WrapAdd(sum, property.current());
    return sum;
}

std::int32_t AchieveSetting::total() const {
    // -1 marks a sum not yet computed; targets changed after the first call no longer alter the
    // result.
    if (_total == -1) {
        std::int32_t sum = 0;
        for (const AchieveProperty& property : relatedProperties)
            sum = WrapAdd(sum, property.target);
        _total = sum;
    }
    return _total;
}

float AchieveSetting::progress() const {
    // Targets that add up to nothing would divide by zero; such an achievement is either
    // done or not.
    if (total() == 0)
        return isUnlocked() ? 1.0f : 0.0f;
    // The quotient is not limited to 1: counters of 15 against targets of 10 give 1.5.
    return static_cast<float>(current()) / static_cast<float>(total());
}

void AchieveSettings::FillTable() {
    if (!table.empty())
        return;
    tableIds.clear();
    for (std::size_t at = 0; at < items.size(); ++at) {
        // emplace refuses an id already present, so tableIds lists each id once, at its first
        // position.
        if (table.emplace(items[at].id, at).second)
            tableIds.push_back(items[at].id);
    }
}

const AchieveSetting* AchieveSettings::operator[](std::int32_t id) {
    FillTable();
    auto found = table.find(id);
    return found == table.end() ? nullptr : &items[found->second];
}

const std::vector<std::int32_t>& AchieveSettings::ids() {
    FillTable();
    return tableIds;
}

std::vector<std::int32_t> AchieveSettings::GetUnlockedAchieveIds() {
    std::vector<std::int32_t> unlocked;
    // This walks `items` and not the table, so an id shared by two unlocked settings appears
    // twice.
    for (const AchieveSetting& setting : items) {
        if (setting.isUnlocked())
            unlocked.push_back(setting.id);
    }
    return unlocked;
}

std::vector<std::int32_t> AchieveSettings::GetLockedAchieveIds() {
    std::vector<std::int32_t> locked;
    for (const AchieveSetting& setting : items) {
        if (!setting.isUnlocked())
            locked.push_back(setting.id);
    }
    return locked;
}

}  // namespace Korvo
