#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/Signal.h"
#include "platform/scene/Entity.h"

namespace Engine {

class UIRoot;
class UICamera;
class UIBlocker;
class UIToggle;

/// What the UI camera knows of one touch between its press and its release.
struct UITouchState {
    std::uint32_t touchId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    /// The entity pressed (a widget's, or the fall-through target's).
    Ref<Entity> pressed;
    /// What lies under the touch now.
    Ref<Entity> over;
    bool dragStarted = false;
    /// The press landed on no widget and went to the fall-through target.
    bool fallThrough = false;
    /// Swallowed by a blocker: no events at all.
    bool blocked = false;
};

/// What the widget kit keeps for the whole process: enabled roots, cameras and blockers,
/// the fall-through target and the toggles by group. It comes to life on first use and
/// goes with the world (`World::Reset`), so that every test starts afresh.
struct UIState {
    std::vector<UIRoot*> roots;
    std::vector<UICamera*> cameras;
    std::vector<UIBlocker*> blockers;
    std::vector<UIToggle*> toggles;
    Ref<Entity> fallThrough;
    Ref<Entity> hovered;
    Ref<Entity> selected;
    std::map<std::uint32_t, UITouchState> touches;
    const UITouchState* currentTouch = nullptr;
    Ref<Entity> lastClicked;
    double lastClickTime = -1.0;
    Subscription touchPhase;
    /// Sprites whose nine-slice borders have been given to the atlas.
    std::map<std::string, bool> slicedSprites;

    static UIState& Get();
};

}  // namespace Engine
