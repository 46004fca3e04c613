/*
 * Records where an item's children stand at setup and later shifts them sideways from those
 * places, so repeated shifts do not add up.
 */
#include "framework/ui/scroll/ScrollViewItemBase.h"

#include <cmath>

#include "framework/ui/scroll/ScrollViewListBase.h"

namespace Korvo {

void ScrollViewItemBase::Init(int index, ScrollViewListBase* list) {
    wrapIndex = index;
    scrollView = list;
    // Without a mark no children are recorded and moveLimit stays 0, so MoveVisual has nothing to
    // move.
    Engine::Transform* mark = moveLimitMark.Get();
    if (mark == nullptr)
        return;
    moveLimit = std::abs(mark->localPosition().x);
    for (Engine::Transform* child : transform().children()) {
        children.emplace_back(child);
        childrenOriginLocalPos.push_back(child->localPosition());
    }
}

void ScrollViewItemBase::SetScale(float scale) {
    GetScaleTarget().SetLocalScale({scale, scale, scale});
}

void ScrollViewItemBase::MoveVisual(float distance) {
    if (distance == curMoveX)
        return;
    curMoveX = distance;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Engine::Transform* child = children[i].Get();
        if (child == nullptr)
            continue;
        // Only x comes from the recorded place; y and z keep what other code has set since.
        const glm::vec3 now = child->localPosition();
        child->SetLocalPosition({childrenOriginLocalPos[i].x + distance, now.y, now.z});
    }
}

}  // namespace Korvo
