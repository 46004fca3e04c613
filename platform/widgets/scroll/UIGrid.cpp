/*
 * Places the children of an entity on a grid, and springs a scroll view until a chosen child sits
 * in the middle of its window. A layout reads the direct children afresh and keeps nothing about
 * cells between calls; setting `repositionNow` defers it to `LateUpdate`. Centring follows the end
 * of a drag: the nearest active child is picked and handed to `CenterOn`, which leaves the
 * movement to `SpringPanel`.
 */
#include "platform/widgets/scroll/UIGrid.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/scene/Transform.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/scroll/UIScrollView.h"

namespace Engine {

ENGINE_COMPONENT(UIGrid);
ENGINE_COMPONENT(UICenterOnChild);

void UIGrid::Reposition() {
    // Cleared before the work, so an `onReposition` callback that sets it again gets another
    // layout in a later `LateUpdate`.
    repositionNow = false;
    std::vector<Transform*> cells;
    for (Transform* child : transform().children())
        if (!hideInactive || child->entity().activeSelf())
            cells.push_back(child);
    if (sorting == Sorting::Alphabetic)
        std::stable_sort(cells.begin(), cells.end(), [](Transform* a, Transform* b) {
            return a->entity().GetName() < b->entity().GetName();
        });
    const int count = static_cast<int>(cells.size());
    const int perLine = maxPerLine > 0 ? maxPerLine : std::max(count, 1);
    // Rounds up: 7 cells at 3 per line make (7 + 2) / 3 = 3 lines. `perLine` is at least 1, so an
    // empty grid does not divide by zero.
    const int lines = count == 0 ? 0 : (count + perLine - 1) / perLine;
    const int columns = arrangement == Arrangement::Horizontal ? std::min(count, perLine) : lines;
    const int rows = arrangement == Arrangement::Horizontal ? lines : std::min(count, perLine);
    const float spanX = static_cast<float>(std::max(columns - 1, 0)) * cellWidth;
    const float spanY = static_cast<float>(std::max(rows - 1, 0)) * cellHeight;
    // The spans run between the centres of the first and last cells. Three columns of 200 span
    // 400, so `pivot.x` 0.5 puts them at -200, 0 and 200; `pivot.y` 1 puts the first row at 0 and
    // later rows below it.
    const float shiftX = -pivot.x * spanX;
    const float shiftY = (1.0f - pivot.y) * spanY;
    for (int i = 0; i < count; ++i) {
        const int along = i % perLine;
        const int across = i / perLine;
        const int column = arrangement == Arrangement::Horizontal ? along : across;
        const int row = arrangement == Arrangement::Horizontal ? across : along;
        const float z = cells[static_cast<std::size_t>(i)]->localPosition().z;
        cells[static_cast<std::size_t>(i)]->SetLocalPosition({shiftX + static_cast<float>(column) * cellWidth,
                                                              shiftY - static_cast<float>(row) * cellHeight,
                                                              z});
    }
    onReposition.Execute();
}

void UIGrid::Start() {
    Reposition();
}

void UIGrid::LateUpdate() {
    if (repositionNow)
        Reposition();
}

void UICenterOnChild::Start() {
    if (UIScrollView* view = entity().GetComponentInParent<UIScrollView>())
        view->onDragFinished.Add(EventDelegate::Bind(this, &UICenterOnChild::Recenter));
}

void UICenterOnChild::Recenter() {
    const UIScrollView* view = entity().GetComponentInParent<UIScrollView>();
    const UIPanel* window = view != nullptr ? view->panel() : nullptr;
    if (window == nullptr)
        return;
    const auto corners = window->WorldCorners();
    const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
    Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Transform* child : transform().children()) {
        if (!child->entity().activeInHierarchy())
            continue;
        const glm::vec3 d = child->position() - middle;
        const float distance = glm::dot(d, d);
        // Squared distances order the same as real ones; on a tie the earlier child stays.
        if (distance < best) {
            best = distance;
            nearest = child;
        }
    }
    if (nearest != nullptr)
        CenterOn(*nearest);
}

void UICenterOnChild::CenterOn(Transform& target) {
    UIScrollView* view = entity().GetComponentInParent<UIScrollView>();
    const UIPanel* window = view != nullptr ? view->panel() : nullptr;
    if (window == nullptr)
        return;
    const auto corners = window->WorldCorners();
    const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
    Transform& moved = view->transform();
    const Transform* space = moved.parent();
    // The spring's target is a local position, so both points are taken into the space of the
    // view's parent. A child 150 right of the middle gives an offset of 150, and the view is sent
    // 150 left.
    const glm::vec3 a =
        space != nullptr ? space->InverseTransformPoint(target.position()) : target.position();
    const glm::vec3 b = space != nullptr ? space->InverseTransformPoint(middle) : middle;
    glm::vec3 offset = a - b;
    if (!view->canMoveHorizontally())
        offset.x = 0.0f;
    if (!view->canMoveVertically())
        offset.y = 0.0f;
    offset.z = 0.0f;
    view->DisableSpring();
    SpringPanel::Begin(view->entity(), moved.localPosition() - offset, springStrength);
    // Set before the callback, which can then read `centeredObject`; the copy lets the callback
    // replace `onCenter` while it runs.
    centered = Ref<Entity>(&target.entity());
    if (onCenter) {
        auto call = onCenter;
        call(&target.entity());
    }
}

}  // namespace Engine
