/*
 * Holds the event bus's non-template parts: component registration, emptying the observer tables
 * and warning about undelivered events.
 */
#include "framework/foundation/EventBusInternal.h"

#include "framework/foundation/Formatter.h"
#include "platform/device/Log.h"

namespace Korvo {

ENGINE_COMPONENT(EventBusInternal);

// Callbacks with and without a parameter live in separate tables, so both must be emptied.
void EventBusInternal::Clear() {
    eventObservers.clear();
    eventWithParamObservers.clear();
}

void EventBusInternal::ReportUndelivered(const Variant& tag, const std::string& action,
                                         const Variant& param) {
    Engine::Log::Warning(Formatter::Format(
        "[KORVO::EventBusInternal] {0}:: EventBus.Dispatch failed to send: (tag:{1}, action:{2}, param:{3})",
        {"Dispatch", tag, action, param}));
}

}  // namespace Korvo
