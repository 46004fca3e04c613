#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/publisher/QuarvTypes.h"
#include "platform/scene/Resources.h"

namespace Engine {

/// The local cash-reward service's rules, a settings asset ("Resources/CashRewardRules.json"):
/// its configuration items (item 0 the cash-out goal in cents), and per event name how an
/// offer is paid and what it is worth. Offers shrink as the balance nears the goal, never
/// below their floor. Events marked `paced` share one clock: after one of them was offered,
/// none is offered again for `paceSeconds`, so that the board's own events interrupt play at
/// most once in that time.
class CashRewardRules final : public Asset {
public:
    struct EventRule {
        std::string name;
        PickCondition pick = PickCondition::ad;
        std::int32_t cents = 0;
        std::int32_t floorCents = 1;
        bool paced = false;

        static void Describe(Fields<EventRule>& fields) {
            fields.Add("name", &EventRule::name);
            fields.Add("pick", &EventRule::pick);
            fields.Add("cents", &EventRule::cents);
            fields.Add("floorCents", &EventRule::floorCents);
            fields.Add("paced", &EventRule::paced);
        }
    };

    std::vector<QuarvItem> items;
    std::int32_t paceSeconds = 90;
    std::vector<EventRule> events;

    static void Describe(Fields<CashRewardRules>& fields) {
        fields.Add("items", &CashRewardRules::items);
        fields.Add("paceSeconds", &CashRewardRules::paceSeconds);
        fields.Add("events", &CashRewardRules::events);
    }

    /// The rule of an event name; null for a name the rules do not know.
    const EventRule* Find(std::string_view name) const;
    /// What an offer of `rule` is worth at `balance` cents, with `goal` the cash-out goal.
    static std::int32_t Value(const EventRule& rule, std::int32_t balance, std::int32_t goal);
};

}  // namespace Engine
