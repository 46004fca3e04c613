#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Korvo {

/// What promoting an app rewards.
enum class PromotionReward { None = 0, Click = 1, Install = 2 };

/// One app of the cross-promotion catalogue, read from an entry with one-letter keys.
struct PromotionInfo {
    std::string appBundleId;                         // "a"
    std::string appId;                               // "i"
    std::string appScheme;                           // "s"
    std::int32_t weight = 1;                         // "w", at least 1
    std::string appName;                             // "n"
    std::string appDesc;                             // "d"
    std::string appLink;                             // "l"
    std::string imgThumb;                            // "t"
    std::string imgBanner;                           // "b"
    std::string imgPopup;                            // "p"
    std::string vidClip;                             // "c"
    PromotionReward reward = PromotionReward::None;  // "r"
    std::string extra;                               // "e"

    /// Missing keys read as "" and 0; a null value or a number that is no 32-bit integer
    /// throws, as the typed getters do.
    static PromotionInfo FromJson(const nlohmann::json& entry);
};

}  // namespace Korvo
