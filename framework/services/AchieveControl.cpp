/*
 * Turns item texts into hashes, changes the AchieveStore counters under those hashes and works out
 * which achievements that unlocked. The by-text operations get their list from TouchedHashes and
 * hand each hash to the by-hash overload, which changes the store and, when asked, runs
 * GetNewUnlockedAchieveIds. That method asks AchieveSettings, whose conditions read the same
 * store, so a change must be stored before the check. The member unlockedAchieveIds is the
 * baseline between checks; without Init it is empty, and the first check would report every
 * achievement already unlocked.
 */
#include "framework/services/AchieveControl.h"

#include <algorithm>
#include <string>

#include "framework/services/AchieveItems.h"
#include "framework/services/AchieveSettings.h"
#include "framework/services/AchieveStore.h"
#include "framework/services/AchieveUtil.h"
#include "platform/device/Log.h"

namespace Korvo {

ENGINE_COMPONENT(AchieveControl);

void AchieveControl::Init() {
    // Loading first makes the baseline below rest on the stored progress rather than on counters
    // already in memory.
    AchieveStore::Load();
    unlockedAchieveIds = AchieveSettings::instance().GetUnlockedAchieveIds();
}

void AchieveControl::Flush() {
    AchieveStore::Flush();
}

void AchieveControl::Clear() {
    AchieveStore::Clear();
}

std::int32_t AchieveControl::Get(std::int32_t itemId) {
    const AchieveItem* item = AchieveItems::instance().Get(itemId);
    // The id is only a key into the item table; the counter itself lies under the item's hash.
    return item == nullptr ? 0 : AchieveStore::Get(item->hash);
}

std::int32_t AchieveControl::GetByHash(std::int32_t hash) {
    return AchieveStore::Get(hash);
}

std::vector<std::int32_t> AchieveControl::TouchedHashes(std::string_view operation, std::string_view category,
                                                        std::string_view action, std::string_view name,
                                                        bool matchAll) {
    AchieveItems& items = AchieveItems::instance();
    std::int32_t full = AchieveUtil::MakeAchieveItemHash(category, action, name);
    if (matchAll) {
        if (items.IsExistsHash(full))
            return {full};
        Engine::Log::Error("[KORVO::AchieveControl] " + std::string(operation) +
                           ":: hashes.Count=0 , category=" + std::string(category) + " , action=" +
                           std::string(action) + " , name=" + std::string(name) + " , matchAll=True");
        return {};
    }
    // The list is built once per full hash and then served from the lookup, even when it came out
    // empty.
    if (auto cached = availableHasheLookup.find(full); cached != availableHasheLookup.end())
        return cached->second;
    // With an empty action and a given name, the four hashes are category^name, category,
    // category^name and category, so the loop below drops two repeats. The order must stay from
    // most to least specific, because Get reads the front entry alone.
    availableHashes = {full, AchieveUtil::MakeAchieveItemHash(category, action, {}),
                       AchieveUtil::MakeAchieveItemHash(category, {}, name),
                       AchieveUtil::MakeAchieveItemHash(category, {}, {})};
    std::vector<std::int32_t> kept;
    for (std::int32_t hash : availableHashes) {
        if (std::find(kept.begin(), kept.end(), hash) == kept.end() && items.IsExistsHash(hash))
            kept.push_back(hash);
    }
    availableHashes.clear();
    availableHasheLookup.emplace(full, kept);
    return kept;
}

std::int32_t AchieveControl::Get(std::string_view category, std::string_view action, std::string_view name,
                                 bool matchAll) {
    auto hashes = TouchedHashes("Get", category, action, name, matchAll);
    // -1 tells a missing item apart from an item whose counter was never set, which reads 0.
    return hashes.empty() ? -1 : AchieveStore::Get(hashes.front());
}

std::optional<AchieveControl::Ids> AchieveControl::Set(std::string_view category, std::string_view action,
                                                       std::string_view name, bool matchAll,
                                                       std::int32_t progress, bool checkUnlock) {
    Ids found;
    for (std::int32_t hash : TouchedHashes("Set", category, action, name, matchAll)) {
        if (auto ids = Set(hash, progress, checkUnlock))
            found.insert(found.end(), ids->begin(), ids->end());
    }
    // No value means that no check was made; an empty list means that the checks found nothing
    // new.
    if (!checkUnlock)
        return std::nullopt;
    return found;
}

std::optional<AchieveControl::Ids> AchieveControl::Set(std::int32_t itemId, std::int32_t progress,
                                                       bool checkUnlock) {
    AchieveStore::Set(itemId, progress);
    if (!checkUnlock)
        return std::nullopt;
    return GetNewUnlockedAchieveIds();
}

// Each change is checked once, inside the by-hash step, and its ids are collected; a second
// check after it would find nothing new and the caller would never hear of the unlock.
std::optional<AchieveControl::Ids> AchieveControl::Incr(std::string_view category, std::string_view action,
                                                        std::string_view name, bool matchAll,
                                                        std::int32_t amount, bool checkUnlock) {
    Ids found;
    for (std::int32_t hash : TouchedHashes("Incr", category, action, name, matchAll)) {
        if (auto ids = Incr(hash, amount, checkUnlock))
            found.insert(found.end(), ids->begin(), ids->end());
    }
    if (!checkUnlock)
        return std::nullopt;
    return found;
}

std::optional<AchieveControl::Ids> AchieveControl::Incr(std::int32_t itemId, std::int32_t amount,
                                                        bool checkUnlock) {
    AchieveStore::Incr(itemId, amount);
    if (!checkUnlock)
        return std::nullopt;
    return GetNewUnlockedAchieveIds();
}

AchieveControl::Ids AchieveControl::GetNewUnlockedAchieveIds() {
    Ids before = unlockedAchieveIds;
    Ids now = AchieveSettings::instance().GetUnlockedAchieveIds();
    // The baseline is replaced whole, not extended: with {1, 2} before and {2, 3, 3} now, the
    // result is {3} and 1 is forgotten, so it can be reported later. The second search below drops
    // an id that several settings share.
    unlockedAchieveIds = now;
    Ids result;
    for (std::int32_t id : now) {
        bool known = std::find(before.begin(), before.end(), id) != before.end();
        if (!known && std::find(result.begin(), result.end(), id) == result.end())
            result.push_back(id);
    }
    AchieveStore::Flush();
    return result;
}

std::int32_t AchieveControl::GetReward(std::int32_t id) {
    const AchieveSetting* setting = AchieveSettings::instance()[id];
    return setting == nullptr ? 0 : setting->rewardId;
}

}  // namespace Korvo
