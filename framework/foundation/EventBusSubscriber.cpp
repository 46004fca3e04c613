/*
 * Replays the kept callers from the components' lifecycle hooks, while Keep subscribes a new
 * binding at once, so one made after Awake or OnEnable still takes effect.
 */
#include "framework/foundation/EventBusSubscriber.h"

namespace Korvo {

ENGINE_COMPONENT(EventBusDestroySubscriber);
ENGINE_COMPONENT(EventBusDisableSubscriber);

void EventBusSubscriberBase::Keep(std::vector<Caller>& callers, const Caller& caller) {
    callers.push_back(caller);
    // Awake or OnEnable may subscribe this delegate again; the bus replaces an equal entry, so it
    // is held once.
    caller(true);
}

void EventBusSubscriberBase::CallAll(bool subscribe) {
    // A subscription may run code that binds again; call the callers kept now.
    auto callers = subscribeCaller;
    for (const Caller& caller : callers)
        caller(subscribe);
    callers = subscribeCallerWithParam;
    for (const Caller& caller : callers)
        caller(subscribe);
}

void EventBusDestroySubscriber::Awake() {
    CallAll(true);
}

void EventBusDestroySubscriber::OnDestroy() {
    CallAll(false);
}

void EventBusDisableSubscriber::OnEnable() {
    CallAll(true);
}

void EventBusDisableSubscriber::OnDisable() {
    CallAll(false);
}

}  // namespace Korvo
