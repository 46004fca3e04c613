#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class Entity;
class Transform;
class UIButton;
class UIRect;
class UIScrollView;
class UITweener;
}  // namespace Engine

namespace Korvo {

/// Helpers over a tree or a pair of widgets: collecting tweeners and rects, centring a
/// scroll view, placing a UI element over a point of the game world, switching a pair.
class WidgetUtil {
public:
    /// The tweeners on the root and its active descendants (the root's own included once),
    /// latest end time (delay + duration) first; end times less than half a second apart
    /// compare as equal. Empty when there are none.
    static std::vector<Engine::UITweener*> GetTweeners(Engine::Transform& root);
    /// The rects on the root and its active descendants, the root's own included once. Empty
    /// when there are none.
    static std::vector<Engine::UIRect*> GetUIRects(Engine::Transform& root);

    /// Slides the scroll view's content so that the target (or a world point) sits at the
    /// centre of its panel, on the axes it can move along, then keeps the content inside its
    /// bounds.
    static void CenterOn(Engine::UIScrollView& scrollView, Engine::Transform& target);
    static void CenterOn(Engine::UIScrollView& scrollView, glm::vec3 worldPoint);

    /// The first object active when `isOn` is false, the second when it is true.
    static void ToggleButton(const std::array<Engine::UIButton*, 2>& buttons, bool isOn);
    static void ToggleButton(const std::array<Engine::Entity*, 2>& objects, bool isOn);

    /// The world point at which the UI element would sit over the target: the target seen by
    /// the main camera, taken back into the world by the camera that draws the element's layer.
    static glm::vec3 GetPosition(Engine::Transform& ui, Engine::Transform& target);
    /// Places the UI element over the target, its local x and y rounded down to whole units.
    static void SetPosition(Engine::Transform& ui, Engine::Transform& target);
    /// Places the UI element at a viewport point (0 to 1) of its UI camera, rounded the same way.
    static void SetPosition(Engine::Transform& ui, glm::vec2 viewportPoint);
};

}  // namespace Korvo
