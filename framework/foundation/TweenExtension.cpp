/*
 * Builds tweens that read a widget's current value through one lambda and write each step back
 * through another, towards a given end value. The lambdas capture a handle by value, so they keep
 * no reference to the function's own parameters once it has returned. Target and link are set
 * before the tween is handed out.
 */
#include "framework/foundation/TweenExtension.h"

#include "platform/tween/TweenManager.h"
#include "platform/widgets/controls/UIProgressBar.h"
#include "platform/widgets/core/UIWidget.h"

namespace Korvo {
namespace {

glm::vec4 ToVector(Engine::Color colour) {
    return glm::vec4(colour.r, colour.g, colour.b, colour.a);
}

}  // namespace

Engine::Tween TweenExtension::AnimateColor(Engine::UIWidget& widget, Engine::Color colour, float duration) {
    Engine::Ref<Engine::UIWidget> handle(&widget);
    // The tween runs on a four-part vector so that red, green, blue and alpha move together; the
    // setter unpacks each step in the order `ToVector` packed it.
    return Engine::TweenManager::To<glm::vec4>(
               [handle] { return ToVector(handle->color); },
               [handle](glm::vec4 value) {
                   handle->color = Engine::Color{value.x, value.y, value.z, value.w};
               },
               ToVector(colour), duration)
        .SetTarget(&widget)
        .SetLink(widget);
}

Engine::Tween TweenExtension::AnimateAlpha(Engine::UIRect& rect, float alpha, float duration) {
    Engine::Ref<Engine::UIRect> handle(&rect);
    return Engine::TweenManager::To<float>([handle] { return handle->alpha(); },
                                           [handle](float value) { handle->SetAlpha(value); }, alpha,
                                           duration)
        .SetTarget(&rect)
        .SetLink(rect);
}

Engine::Tween TweenExtension::AnimateProgress(Engine::UIProgressBar& bar, float value, float duration) {
    Engine::Ref<Engine::UIProgressBar> handle(&bar);
    return Engine::TweenManager::To<float>([handle] { return handle->value(); },
                                           [handle](float next) { handle->SetValue(next); }, value, duration)
        .SetTarget(&bar)
        .SetLink(bar);
}

}  // namespace Korvo
