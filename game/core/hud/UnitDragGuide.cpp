/*
 * Moves a guide line along with the unit in play and hides it when there is nothing to aim. Init
 * must come first to supply the model; after that UpdateGuide() decides visibility from the model
 * and passes it on to the overload that moves the line.
 */
#include "game/core/hud/UnitDragGuide.h"

#include "game/core/board/GameModel.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"

namespace Tallyplunk {

ENGINE_COMPONENT(UnitDragGuide);

void UnitDragGuide::Describe(Engine::Fields<UnitDragGuide>& fields) {
    fields.Add("guideV", &UnitDragGuide::guideV);
    fields.Add("posOutside", &UnitDragGuide::posOutside);
}

void UnitDragGuide::Init(GameModel* boardModel) {
    model = boardModel;
    if (Engine::Transform* line = guideV.Get()) {
        // Later moves reuse this height, so the line shifts only in x and z.
        posOutside = {-100.0f, line->localPosition().y, 0.0f};
        line->entity().SetActive(false);
    }
    visible = false;
}

void UnitDragGuide::UpdateGuide() {
    bool enabled = false;
    // Item mode wins over the units: the guide shows there even with a unit set aside, which would
    // otherwise hide it.
    if (model != nullptr)
        enabled = model->isItemMode || (model->currUnit && !model->keepedUnit);
    UpdateGuide(enabled);
}

void UnitDragGuide::UpdateGuide(bool enabled) {
    Engine::Transform* line = guideV.Get();
    if (line == nullptr)
        return;
    // The flag remembers the last state set here, so the entity is switched only on a change.
    if (visible != enabled)
        line->entity().SetActive(enabled);
    visible = enabled;
    if (!enabled || model == nullptr)
        return;
    UnitRef unit = model->currUnit ? model->currUnit : model->keepedUnit;
    if (!unit) {
        line->SetLocalPosition(posOutside);
        return;
    }
    const glm::vec3 at = unit->GetLocalPosition();
    pos = {at.x, posOutside.y, at.z};
    line->SetLocalPosition(pos);
}

}  // namespace Tallyplunk
