/*
 * Keeps the counters in memory and converts them to and from one text record in the encrypted
 * preferences. Operations reach the counters through Loaded, which runs Load when there are none
 * yet; Load parses the record and Format writes it back in entry order. Entries are never removed
 * singly, which keeps the positions held in the index valid.
 */
#include "framework/services/AchieveStore.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/foundation/NumberText.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/services/SafeInt.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

// The counters in the order their hashes entered, with an index by hash.
struct Counters {
    std::vector<std::pair<std::int32_t, SafeInt>> entries;
    std::unordered_map<std::int32_t, std::size_t> index;
};

struct StoreState {
    // No value means not loaded yet, which differs from loaded and empty: only the former makes
    // Loaded read the preferences.
    std::optional<Counters> counters;
};

StoreState& State() {
    return Engine::WorldState<StoreState>::Get();
}

Counters& Loaded() {
    StoreState& state = State();
    if (!state.counters)
        AchieveStore::Load();
    return *state.counters;
}

void Put(Counters& counters, std::int32_t hash, std::int32_t progress) {
    auto found = counters.index.find(hash);
    if (found != counters.index.end()) {
        counters.entries[found->second].second.Reset(progress);
        return;
    }
    // The size taken before the append is the new entry's position, so this line must precede
    // emplace_back.
    counters.index.emplace(hash, counters.entries.size());
    counters.entries.emplace_back(hash, SafeInt(progress));
}

// A decimal integer and nothing else: no blanks, no "+".
std::optional<std::int32_t> Decimal(std::string_view text) {
    if (text.empty() || text.front() == '+' || NumberText::IsBlank(text.front()) ||
        NumberText::IsBlank(text.back()))
        return std::nullopt;
    return NumberText::TryParseInt32(text);
}

}  // namespace

void AchieveStore::Load() {
    Counters counters;
    std::string text = EncryptedPrefs::GetString(ACHIEVE_STORE, "");
    std::string_view rest = text;
    while (!rest.empty()) {
        std::size_t bar = rest.find('|');
        std::string_view piece = rest.substr(0, bar);
        // The end needs its own case: npos + 1 wraps to 0, and substr(0) would give the same rest
        // forever. For "|5:3|-7:0" the pieces are "", "5:3" and "-7:0"; the empty one has no colon
        // and is skipped.
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        std::size_t colon = piece.find(':');
        if (colon == std::string_view::npos)
            continue;
        auto hash = Decimal(piece.substr(0, colon));
        auto counter = Decimal(piece.substr(colon + 1));
        if (hash && counter)
            Put(counters, *hash, *counter);
    }
    // The counters are parsed aside and moved in whole, so the old ones are dropped and not
    // merged.
    State().counters = std::move(counters);
}

std::string AchieveStore::Format() {
    std::string text;
    for (const auto& [hash, counter] : Loaded().entries)
        text += "|" + std::to_string(hash) + ":" + std::to_string(counter.Get());
    return text;
}

void AchieveStore::Flush() {
    EncryptedPrefs::SetString(ACHIEVE_STORE, Format());
}

void AchieveStore::Clear() {
    // An empty set is stored rather than no value, since the next operation would otherwise load
    // the saved record again.
    State().counters = Counters{};
}

std::int32_t AchieveStore::Get(std::int32_t hash) {
    Counters& counters = Loaded();
    auto found = counters.index.find(hash);
    return found == counters.index.end() ? 0 : counters.entries[found->second].second.Get();
}

bool AchieveStore::Has(std::int32_t hash) {
    // True also for a counter of 0, which Get cannot tell from a missing one.
    return Loaded().index.contains(hash);
}

std::int32_t AchieveStore::Set(std::int32_t hash, std::int32_t progress) {
    Put(Loaded(), hash, progress);
    return progress;
}

std::int32_t AchieveStore::Incr(std::int32_t hash, std::int32_t amount) {
    return Set(hash, WrapAdd(amount, Get(hash)));
}

}  // namespace Korvo
