#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Fields.h"

namespace Engine {

/// Where the publisher's cash-reward service stands; only `QUARV_OPEN` is usable.
enum class QuarvStatus { NOT_INIT = 0, INITING = 1, QUARV_OPEN = 2, QUARV_CLOSE = 3 };

/// How an offer is paid: only after a watched rewarded video, at once, or at once and
/// doubled by a watched video.
enum class PickCondition { ad = 0, direct = 1, doubleRule = 2 };

template <>
struct EnumNames<PickCondition> {
    static const std::vector<std::pair<std::string_view, PickCondition>>* Table() {
        static const std::vector<std::pair<std::string_view, PickCondition>> names{
            {"ad", PickCondition::ad},
            {"direct", PickCondition::direct},
            {"doubleRule", PickCondition::doubleRule}};
        return &names;
    }
};

/// The service's answer for one event now: whether an offer may be shown, why not, how it
/// is paid and what it is worth in cents of play money.
struct CanShowResult {
    bool canShow = false;
    std::string reason;
    PickCondition pickCondition = PickCondition::ad;
    std::int32_t value = 0;
};

/// One configuration item of the service; item 0's value is the cash-out goal in cents.
struct QuarvItem {
    std::string name;
    std::int32_t value = 0;
    std::string conditions;

    static void Describe(Fields<QuarvItem>& fields) {
        fields.Add("name", &QuarvItem::name);
        fields.Add("value", &QuarvItem::value);
        fields.Add("conditions", &QuarvItem::conditions);
    }
};

/// What the game hands the service at start: its id and version, the player and the
/// install channel ("Organic" or the media source).
struct InitInfo {
    InitInfo(std::string gameId, std::string gameVersion, std::string puid, std::string channel)
        : gameId(std::move(gameId)),
          gameVersion(std::move(gameVersion)),
          puid(std::move(puid)),
          channel(std::move(channel)) {}

    std::string gameId;
    std::string gameVersion;
    std::string puid;
    std::string channel;
    std::string idfa;
    std::string system = "android";
};

}  // namespace Engine
