#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/PromotionInfo.h"

namespace Korvo {

/// The catalogue of the makers' other apps for cross-promotion: loaded once per process
/// through a cache file, without this app itself, and asked for picks by the promotion
/// widget. A catalogue that loaded stays for the rest of the process; a failed load leaves
/// nothing loaded, and the next `CheckData` tries again. Failures are silent. Main thread.
class PromotionControl {
public:
    static constexpr std::string_view PROMOTION_URL = "_PROMOTION_URL";
    static constexpr std::string_view PROMOTION_CACHE = "_PROMOTION_CACHE";
    /// Followed by an app id: the app was marked.
    static constexpr std::string_view MARK_PREFIX = "_XP_";

    using Callback = std::function<void(bool hasData)>;

    /// Loads the catalogue unless loaded (from its cache file, else the network), then
    /// `callback(hasData)`. After a successful load the previous day's cache file goes.
    static void CheckData(const std::string& url, const Callback& callback);
    static void FetchData(const std::string& url, const std::string& cacheFilepath, const Callback& callback);
    /// Without a cache file.
    static void FetchData(const std::string& url, const Callback& callback);

    /// One entry: the only one, a weighted pick, or with `notInstalled` a uniform pick among
    /// the apps not installed; none without data.
    static std::optional<PromotionInfo> Get(bool notInstalled = false);
    /// The first entry with this `appId` ("i").
    static std::optional<PromotionInfo> Get(std::string_view appId);
    // A text literal must not pick the `bool` overload.
    static std::optional<PromotionInfo> Get(const char* appId) { return Get(std::string_view(appId)); }
    static std::optional<std::vector<PromotionInfo>> GetNotInstalled();
    static std::optional<std::vector<PromotionInfo>> GetAll(PromotionReward type);
    /// The entries with an extra text, whatever `hasExtra` says.
    static std::optional<std::vector<PromotionInfo>> GetAll(bool hasExtra);
    static std::optional<std::vector<PromotionInfo>> GetAll(PromotionReward type, bool hasExtra);

    static bool IsInstalled(const PromotionInfo& info);
    static bool IsMarked(std::string_view appId);
    static void MarkApp(std::string_view appId);

    static bool isReady();
    static bool hasData();
    static const std::optional<std::vector<PromotionInfo>>& infos();

private:
    static bool Parse(const std::optional<std::string>& text);
};

}  // namespace Korvo
