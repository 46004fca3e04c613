/*
 * Passes two physics messages on to event lists that are bound by name to scene data, without
 * filtering contacts or keeping any state.
 */
#include "framework/ui/colliders/ColliderEventProxy.h"

namespace Korvo {

ENGINE_COMPONENT(ColliderEventProxy);

void ColliderEventProxy::Describe(Engine::Fields<ColliderEventProxy>& fields) {
    fields.Add("onTriggerEnter", &ColliderEventProxy::onTriggerEnter);
    fields.Add("onTriggerExit", &ColliderEventProxy::onTriggerExit);
    // The physics finds its receivers by these strings, so they must match it exactly.
    fields.Method("OnTriggerEnter2D", &ColliderEventProxy::OnTriggerEnter2D);
    fields.Method("OnTriggerExit2D", &ColliderEventProxy::OnTriggerExit2D);
}

void ColliderEventProxy::OnTriggerEnter2D(const std::string&) {
    onTriggerEnter.Execute();
}

void ColliderEventProxy::OnTriggerExit2D(const std::string&) {
    onTriggerExit.Execute();
}

}  // namespace Korvo
