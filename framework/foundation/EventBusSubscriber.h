#pragma once

#include <functional>
#include <vector>

#include "framework/foundation/EventBus.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// The base of the components that tie event bus subscriptions to an entity's life. Each
/// binding leaves a caller that subscribes (true) or unsubscribes (false) its delegate; the
/// component keeps every caller of every binding made on its entity, so all of them are
/// removed with it, not only the last. An unsubscription made once the bus has gone does
/// nothing, so that tearing down does not bring the bus back.
class EventBusSubscriberBase : public Engine::Component {
public:
    using Caller = std::function<void(bool subscribe)>;

    /// Keeps a caller for `onEvent` under (`tag`, T) and subscribes it at once.
    template <class T>
    void SetSubscribeCaller(const Variant& tag, const Engine::Delegate<void(T)>& onEvent) {
        Keep(subscribeCaller, MakeCaller<T>(tag, onEvent));
    }
    template <class T>
    void SetSubscribeCaller(const Variant& tag, const Engine::Delegate<void(T, const Variant&)>& onEvent) {
        Keep(subscribeCallerWithParam, MakeCaller<T>(tag, onEvent));
    }

    bool WantsUpdates() const override { return false; }

protected:
    /// Calls every kept caller of both shapes.
    void CallAll(bool subscribe);

    std::vector<Caller> subscribeCaller;
    std::vector<Caller> subscribeCallerWithParam;

private:
    template <class T, class D>
    static Caller MakeCaller(const Variant& tag, const D& onEvent) {
        return [tag, onEvent](bool subscribe) {
            if (subscribe)
                EventBus::Subscribe<T>(tag, onEvent);
            else if (EventBusInternal::IsExistInstance())
                EventBusInternal::instance().Unsubscribe<T>(tag, onEvent);
        };
    }
    static void Keep(std::vector<Caller>& callers, const Caller& caller);
};

/// Subscriptions that last until the entity is destroyed.
class EventBusDestroySubscriber final : public EventBusSubscriberBase {
public:
    void Awake() override;
    void OnDestroy() override;
};

/// Subscriptions that exist only while the component is enabled on an active entity.
class EventBusDisableSubscriber final : public EventBusSubscriberBase {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvo
