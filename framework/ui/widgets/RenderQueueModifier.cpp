/*
 * Collects the non-widget renderers below its entity once, then at each fixed step derives a queue
 * from the target widget's panel and writes it to their materials when it differs from the last
 * one.
 */
#include "framework/ui/widgets/RenderQueueModifier.h"

#include "platform/scene/Entity.h"
#include "platform/widgets/core/UIPanel.h"

namespace Korvo {

ENGINE_COMPONENT(RenderQueueModifier);

void RenderQueueModifier::Start() {
    renderers.clear();
    for (Engine::Renderer* renderer : entity().GetComponentsInChildren<Engine::Renderer>()) {
        if (dynamic_cast<Engine::UIRect*>(renderer) == nullptr)
            renderers.emplace_back(renderer);
    }
}

void RenderQueueModifier::FixedUpdate() {
    Engine::UIWidget* widget = target.Get();
    // A widget that is not drawn has no queue yet.
    Engine::UIPanel* panel = widget != nullptr && widget->IsActiveAndEnabled() ? widget->panel() : nullptr;
    if (panel == nullptr)
        return;
    std::int32_t base = panel->RenderQueue();
    // From base 3000 with offset 10, Front gives 3010 and Back 2990.
    std::int32_t queue = type == RenderType::Front ? base + queueOffset : base - queueOffset;
    if (queue == lastQueue)
        return;
    lastQueue = queue;
    for (const auto& ref : renderers) {
        // The reference is checked at each write because a renderer may have been destroyed since
        // Start.
        if (Engine::Renderer* renderer = ref.Get())
            renderer->material().renderQueue = queue;
    }
}

}  // namespace Korvo
