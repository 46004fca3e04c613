#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/Entity.h"

namespace Engine {

class UIRoot;
class UICamera;
class UIBlocker;
class UIToggle;

/// What the widget kit keeps for the whole process: enabled roots, cameras and blockers,
/// the fall-through target and the toggles by group. It comes to life on first use and
/// goes with the world (`World::Reset`), so that every test starts afresh.
struct UIState {
    std::vector<UIRoot*> roots;
    std::vector<UICamera*> cameras;
    std::vector<UIBlocker*> blockers;
    std::vector<UIToggle*> toggles;
    Ref<Entity> fallThrough;
    /// Sprites whose nine-slice borders have been given to the atlas.
    std::map<std::string, bool> slicedSprites;

    static UIState& Get();
};

}  // namespace Engine
