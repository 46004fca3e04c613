#pragma once

#include "platform/render/Color.h"
#include "platform/tween/Tween.h"

namespace Engine {
class UIWidget;
class UIRect;
class UIProgressBar;
}  // namespace Engine

namespace Korvo {

/// Tweens of widget-kit widgets. Each tween's target is the widget, so that tweens can be
/// stopped by target, and it is linked to the widget, so it ends when the widget goes.
class TweenExtension {
public:
    /// The widget's colour from its current colour to `colour`.
    static Engine::Tween AnimateColor(Engine::UIWidget& widget, Engine::Color colour, float duration);
    /// The rect's own alpha from its current value to `alpha`.
    static Engine::Tween AnimateAlpha(Engine::UIRect& rect, float alpha, float duration);
    /// The bar's value from its current value to `value`.
    static Engine::Tween AnimateProgress(Engine::UIProgressBar& bar, float value, float duration);
};

}  // namespace Korvo
