#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/foundation/Singleton.h"

namespace Korvo {

/// The achievement service: reads and changes progress counters by item texts, by item id
/// or by hash, tells which achievements have become unlocked since it last looked, and
/// writes the counters to the preference store at `Flush`.
///
/// The by-text operations touch a list of item hashes. With `matchAll` it is the one hash of
/// all three texts, when an item carries it (otherwise an error is logged). Without it, the
/// hashes of (category, action, name), (category, action), (category, name) and (category)
/// that some item carries, most specific first and each once: a change reaches the category
/// item as well, and a read gives the most specific counter. An empty action or name counts
/// as none.
///
/// Changes stay in memory until `Flush` (or `GetNewUnlockedAchieveIds`, which flushes). With
/// `checkUnlock`, `Set` and `Incr` look for new unlocks once after each counter they change
/// and return every id found; without it they return none. `Init` runs once at start-up:
/// achievements unlocked by then are never reported as new. Main thread only.
class AchieveControl : public SingletonMB<AchieveControl> {
public:
    using Ids = std::vector<std::int32_t>;

    void Init();
    void Flush();
    void Clear();

    /// The counter of the item with this id; 0 when it has none or no item has the id.
    std::int32_t Get(std::int32_t itemId);
    std::int32_t GetByHash(std::int32_t hash);
    /// The counter of the first touched hash; -1 when no item matches.
    std::int32_t Get(std::string_view category, std::string_view action, std::string_view name,
                     bool matchAll);

    std::optional<Ids> Set(std::string_view category, std::string_view action, std::string_view name,
                           bool matchAll, std::int32_t progress, bool checkUnlock);
    /// Sets the counter under `itemId` used as the hash itself, without lookup.
    std::optional<Ids> Set(std::int32_t itemId, std::int32_t progress, bool checkUnlock);
    /// Adds `amount` (which may be negative) to every touched counter.
    std::optional<Ids> Incr(std::string_view category, std::string_view action, std::string_view name,
                            bool matchAll, std::int32_t amount, bool checkUnlock);
    /// Adds to the counter under `itemId` used as the hash itself.
    std::optional<Ids> Incr(std::int32_t itemId, std::int32_t amount, bool checkUnlock);

    /// The achievements unlocked now that were not when last looked, once each in table
    /// order; remembers the new set (so one that locks again is reported again when it
    /// unlocks) and flushes the counters.
    Ids GetNewUnlockedAchieveIds();
    /// The reward id of an achievement; 0 for an id that no setting has.
    std::int32_t GetReward(std::int32_t id);

    bool WantsUpdates() const override { return false; }

private:
    std::vector<std::int32_t> TouchedHashes(std::string_view operation, std::string_view category,
                                            std::string_view action, std::string_view name, bool matchAll);

    Ids unlockedAchieveIds;
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> availableHasheLookup;
    std::vector<std::int32_t> availableHashes;
};

}  // namespace Korvo
