/*
 * Registers the listener component and finds or adds an entity's listener, so repeated calls share
 * one set of callbacks.
 */
#include "platform/widgets/events/UIEventListener.h"

#include "platform/scene/Entity.h"

namespace Engine {

ENGINE_COMPONENT(UIEventListener);

UIEventListener& UIEventListener::Get(Entity& target) {
    if (UIEventListener* found = target.GetComponent<UIEventListener>())
        return *found;
    return target.AddComponent<UIEventListener>();
}

}  // namespace Engine
