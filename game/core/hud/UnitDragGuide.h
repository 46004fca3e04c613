#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace Engine {
class Transform;
}

namespace Tallyplunk {

class GameModel;

/// The vertical guide line under the falling unit (or under the unit set aside while an
/// item is used), in that unit's column; parked off the board when there is none. The
/// board controller refreshes it every frame; the model must outlive its use here.
class UnitDragGuide : public Engine::Component {
public:
    static void Describe(Engine::Fields<UnitDragGuide>& fields);

    /// Keeps the model, takes the line's height as its resting height, and hides it.
    void Init(GameModel* boardModel);
    /// Shown in item mode, or while a unit falls and none is set aside.
    void UpdateGuide();
    void UpdateGuide(bool enabled);
    bool WantsUpdates() const override { return false; }

    Engine::Ref<Engine::Transform> guideV;
    GameModel* model = nullptr;
    bool visible = false;
    glm::vec3 posOutside{-100.0f, 0.0f, 0.0f};
    glm::vec3 pos{0.0f};
};

}  // namespace Tallyplunk
