#include "platform/publisher/PublisherSettings.h"

#include "platform/scene/World.h"

namespace Engine {
namespace {

struct Holder {
    PublisherSettings settings;
};

Holder& TheHolder() {
    return WorldState<Holder>::Get();
}

}  // namespace

const PublisherSettings& PublisherSettings::Current() {
    return TheHolder().settings;
}

// Replaces all fields together; to change one, start from a copy of `Current()`.
void PublisherSettings::Set(const PublisherSettings& settings) {
    TheHolder().settings = settings;
}

std::optional<PublisherSettings::AdOutcome> PublisherSettings::ParseAdOutcome(std::string_view text) {
    if (text == "complete")
        return AdOutcome::Complete;
    if (text == "early-close")
        return AdOutcome::EarlyClose;
    if (text == "no-fill")
        return AdOutcome::NoFill;
    return std::nullopt;
}

// Test the result for a value before reading it: "closed" gives an optional that holds false,
// which is not the same as none.
std::optional<bool> PublisherSettings::ParseCashService(std::string_view text) {
    if (text == "open")
        return true;
    if (text == "closed")
        return false;
    return std::nullopt;
}

}  // namespace Engine
