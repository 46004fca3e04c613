/*
 * Finds the first reward rule with a given event name and works out an offer's worth in cents.
 */
#include "platform/publisher/CashRewardRules.h"

#include <algorithm>

namespace Engine {

ENGINE_ASSET(CashRewardRules);

const CashRewardRules::EventRule* CashRewardRules::Find(std::string_view name) const {
    for (const auto& rule : events) {
        if (rule.name == name)
            return &rule;
    }
    return nullptr;
}

std::int32_t CashRewardRules::Value(const EventRule& rule, std::int32_t balance, std::int32_t goal) {
    std::int64_t value = rule.cents;
    if (goal > 0) {
        const std::int64_t left = std::max<std::int64_t>(0, static_cast<std::int64_t>(goal) - balance);
        // With 50 cents, balance 750 and goal 1000, 50 * 250 / 1000 gives 12; past the goal it
        // gives 0.
        value = value * left / goal;
    }
    return static_cast<std::int32_t>(std::max<std::int64_t>(value, std::max(rule.floorCents, 1)));
}

}  // namespace Engine
