/*
 * Keeps one shared `Catalogue` of apps to promote, which the queries here read and `Parse` fills.
 * `CheckData` or `FetchData` obtains the text through `RequestUtil`, `Parse` turns it into entries
 * and sets the flags, and the caller's callback then receives the outcome. Lookups copy entries
 * out, so a result stays valid when the catalogue is replaced later. Until a load has left at
 * least one usable entry, the pick and list queries return `nullopt`. The marks on apps live apart
 * from this, in `EncryptedPrefs`.
 */
#include "framework/services/PromotionControl.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "framework/foundation/DeviceUtil.h"
#include "framework/foundation/JsonExtensions.h"
#include "framework/foundation/ListExtension.h"
#include "framework/foundation/MathUtil.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/services/RequestUtil.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

// `isReady` says that a non-empty text arrived, `hasData` that it also gave at least one entry. A
// failed load clears `hasData` but leaves `infos` as it was, so readers here test `hasData` before
// they touch the list.
struct Catalogue {
    bool isReady = false;
    bool hasData = false;
    std::optional<std::vector<PromotionInfo>> infos;
};

Catalogue& State() {
    return Engine::WorldState<Catalogue>::Get();
}

/// The weights of the entries, scaled down where their sum would not fit a 32-bit integer:
/// they come from the catalogue, so any value may arrive.
std::vector<std::int32_t> WeightsOf(const std::vector<PromotionInfo>& infos, std::int32_t& total) {
    // Summed in 64 bits, because two weights near the 32-bit maximum already exceed 32 bits.
    std::int64_t sum = 0;
    for (const PromotionInfo& info : infos)
        sum += std::max<std::int32_t>(1, info.weight);
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    const std::int64_t count = static_cast<std::int64_t>(infos.size());
    std::vector<std::int32_t> weights;
    weights.reserve(infos.size());
    total = 0;
    for (const PromotionInfo& info : infos) {
        std::int64_t weight = std::max<std::int32_t>(1, info.weight);
        // Scaling to `limit - count` leaves room for every entry to be raised to 1 without `total`
        // passing the limit. Two weights of 2,000,000,000 sum to 4,000,000,000, so each becomes
        // 2,000,000,000 * 2,147,483,645 / 4,000,000,000 = 1,073,741,822, and the total
        // 2,147,483,644 fits. The multiplication comes before the division, or the integer
        // quotient would be 0.
        if (sum > limit)
            weight = std::max<std::int64_t>(1, weight * (limit - count) / sum);
        weights.push_back(static_cast<std::int32_t>(weight));
        total += static_cast<std::int32_t>(weight);
    }
    return weights;
}

// Copies the entries that `keep` accepts, in catalogue order. `nullopt` means there is no data,
// while an empty list means there is data but nothing matched.
template <class Keep>
std::optional<std::vector<PromotionInfo>> Filter(Keep keep) {
    const Catalogue& catalogue = State();
    if (!catalogue.hasData || !catalogue.infos)
        return std::nullopt;
    std::vector<PromotionInfo> kept;
    for (const PromotionInfo& info : *catalogue.infos) {
        if (keep(info))
            kept.push_back(info);
    }
    return kept;
}

}  // namespace

PromotionInfo PromotionInfo::FromJson(const nlohmann::json& entry) {
    PromotionInfo info;
    info.appBundleId = JsonExtensions::GetString(entry, "a", "");
    info.appId = JsonExtensions::GetString(entry, "i", "");
    info.appScheme = JsonExtensions::GetString(entry, "s", "");
    // A missing, zero or negative weight becomes 1, so every entry can be drawn.
    info.weight = std::max<std::int32_t>(1, JsonExtensions::GetInt(entry, "w", 0));
    info.appName = JsonExtensions::GetString(entry, "n", "");
    info.appDesc = JsonExtensions::GetString(entry, "d", "");
    info.appLink = JsonExtensions::GetString(entry, "l", "");
    info.imgThumb = JsonExtensions::GetString(entry, "t", "");
    info.imgBanner = JsonExtensions::GetString(entry, "b", "");
    info.imgPopup = JsonExtensions::GetString(entry, "p", "");
    info.vidClip = JsonExtensions::GetString(entry, "c", "");
    info.reward = static_cast<PromotionReward>(JsonExtensions::GetInt(entry, "r", 0));
    info.extra = JsonExtensions::GetString(entry, "e", "");
    return info;
}

bool PromotionControl::isReady() {
    return State().isReady;
}

bool PromotionControl::hasData() {
    return State().hasData;
}

const std::optional<std::vector<PromotionInfo>>& PromotionControl::infos() {
    return State().infos;
}

void PromotionControl::CheckData(const std::string& url, const Callback& callback) {
    // With data present the callback runs before this method returns; otherwise it runs when the
    // fetch reports back. Callers have to cope with both.
    if (State().hasData) {
        if (callback)
            callback(true);
        return;
    }
    // Read before the fetch, because a successful load overwrites this preference with the new
    // path.
    const std::string oldPath = EncryptedPrefs::GetString(PROMOTION_CACHE, "");
    const std::string newPath = RequestUtil::GetCacheFilepath(url);
    FetchData(url, newPath, [url, oldPath, newPath, callback](bool loaded) {
        if (loaded) {
            // The same address as last time names the same file, which was just read: keep it.
            if (!oldPath.empty() && oldPath != newPath) {
                // The `error_code` overload reports a file that cannot be removed without
                // throwing, and the result is dropped on purpose.
                std::error_code ignored;
                std::filesystem::remove(oldPath, ignored);
            }
            // Stored only after a successful load. A failure keeps the old path on record, so the
            // next success can still remove that file.
            EncryptedPrefs::SetString(PROMOTION_URL, url);
            EncryptedPrefs::SetString(PROMOTION_CACHE, newPath);
        }
        if (callback)
            callback(loaded);
    });
}

// Does not look at `hasData`, so unlike `CheckData` it loads again over an existing catalogue. The
// callback gets what `Parse` returned, not merely whether text arrived.
void PromotionControl::FetchData(const std::string& url, const std::string& cacheFilepath,
                                 const Callback& callback) {
    RequestUtil::Text(url, cacheFilepath, [callback](const std::optional<std::string>& text) {
        bool loaded = Parse(text);
        if (callback)
            callback(loaded);
    });
}

void PromotionControl::FetchData(const std::string& url, const Callback& callback) {
    FetchData(url, std::string(), callback);
}

bool PromotionControl::Parse(const std::optional<std::string>& text) {
    Catalogue& catalogue = State();
    if (!text || text->empty()) {
        catalogue.isReady = false;
        catalogue.hasData = false;
        return false;
    }
    // Set before parsing, so a malformed text still leaves `isReady` true with `hasData` false.
    catalogue.isReady = true;
    try {
        nlohmann::json document = nlohmann::json::parse(*text);
        // The throw ends in the handler below, so a wrong top level is treated like a syntax
        // error.
        if (!document.is_object())
            throw std::invalid_argument("the catalogue is no object");
        const std::string self = DeviceUtil::GetApplicationID();
        std::vector<PromotionInfo> kept;
        // Entries collect in `kept` first. If one of them throws, `catalogue.infos` has not been
        // touched and the whole text counts as failed.
        for (const nlohmann::json& entry : JsonExtensions::GetDictionaryList(document, "p")) {
            PromotionInfo info = PromotionInfo::FromJson(entry);
            if (info.appBundleId != self)
                kept.push_back(std::move(info));
        }
        // Must come before the move, which takes the entries out of `kept`.
        catalogue.hasData = !kept.empty();
        catalogue.infos = std::move(kept);
    } catch (const std::exception&) {
        catalogue.hasData = false;
    }
    return catalogue.hasData;
}

std::optional<PromotionInfo> PromotionControl::Get(bool notInstalled) {
    const Catalogue& catalogue = State();
    if (!catalogue.hasData || !catalogue.infos)
        return std::nullopt;
    const std::vector<PromotionInfo>& all = *catalogue.infos;
    std::optional<std::vector<PromotionInfo>> candidates;
    if (notInstalled)
        candidates = GetNotInstalled();
    // A reference, not a copy, so `candidates` has to stay alive as long as `list` is used. When
    // every app is installed it falls back to the whole catalogue.
    const std::vector<PromotionInfo>& list = candidates && !candidates->empty() ? *candidates : all;
    if (list.empty())
        return std::nullopt;
    // One entry needs no draw. Through the fallback above, a catalogue of a single app yields that
    // app even when it is installed, while a longer one with everything installed ends in
    // `nullopt` below.
    if (list.size() == 1)
        return list.front();
    if (notInstalled) {
        auto fresh = GetNotInstalled();
        if (!fresh || fresh->empty())
            return std::nullopt;
        return ListExtension::Choice(*fresh);
    }
    std::int32_t total = 0;
    // Weights follow the order of `all`, so the drawn index applies to it directly. Weights 1 and
    // 3 give a total of 4.
    std::vector<std::int32_t> weights = WeightsOf(all, total);
    std::int32_t index = MathUtil::RandomChoice(weights, total);
    // Keeps the index inside the list whatever the draw returns; `all` has at least two entries
    // here.
    index = std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(all.size()) - 1);
    return all[static_cast<std::size_t>(index)];
}

std::optional<PromotionInfo> PromotionControl::Get(std::string_view appId) {
    const Catalogue& catalogue = State();
    if (!catalogue.hasData || !catalogue.infos)
        return std::nullopt;
    for (const PromotionInfo& info : *catalogue.infos) {
        if (info.appId == appId)
            return info;
    }
    return std::nullopt;
}

std::optional<std::vector<PromotionInfo>> PromotionControl::GetNotInstalled() {
    return Filter([](const PromotionInfo& info) { return !IsInstalled(info); });
}

std::optional<std::vector<PromotionInfo>> PromotionControl::GetAll(PromotionReward type) {
    return Filter([type](const PromotionInfo& info) { return info.reward == type; });
}

std::optional<std::vector<PromotionInfo>> PromotionControl::GetAll(bool /*hasExtra*/) {
    return Filter([](const PromotionInfo& info) { return !info.extra.empty(); });
}

std::optional<std::vector<PromotionInfo>> PromotionControl::GetAll(PromotionReward type, bool /*hasExtra*/) {
    return Filter([type](const PromotionInfo& info) { return info.reward == type && !info.extra.empty(); });
}

// Asks the device on each call and stores nothing, by `appId` rather than the `appBundleId` that
// `Parse` compares with this app.
bool PromotionControl::IsInstalled(const PromotionInfo& info) {
    return DeviceUtil::IsInstalled(info.appId);
}

// The id is part of the key: app "42" is looked up under "_XP_42". A key that was never written
// reads as 0, so the app counts as unmarked.
bool PromotionControl::IsMarked(std::string_view appId) {
    return EncryptedPrefs::GetInt(std::string(MARK_PREFIX) + std::string(appId), 0) == 1;
}

void PromotionControl::MarkApp(std::string_view appId) {
    EncryptedPrefs::SetInt(std::string(MARK_PREFIX) + std::string(appId), 1);
}

}  // namespace Korvo
