/*
 * Keeps a short row of children under a moving scroll window: a child that falls more than half
 * the row's length from the window's centre is carried over to the far end and bound to its new
 * entry. Start orders the children, runs one pass and then hooks WrapContent to the panel's clip
 * moves, so later passes follow the scrolling. The passes work on the list filled by the last
 * sort, so a child added afterwards joins only with another sort. Both ways of placing a child end
 * in UpdateItem, which reads the real index back from the position.
 */
#include "platform/widgets/scroll/UIWrapContent.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/scroll/UIScrollView.h"

namespace Engine {

ENGINE_COMPONENT(UIWrapContent);

UIScrollView* UIWrapContent::scrollView() const {
    return entity().GetComponentInParent<UIScrollView>();
}

bool UIWrapContent::Horizontal() const {
    const UIScrollView* view = scrollView();
    return view != nullptr && view->movement == UIScrollView::Movement::Horizontal;
}

// The sort comes first because WrapContent walks the list it fills. The flag drops last, so that
// the first pass also binds the children that did not jump.
void UIWrapContent::Start() {
    SortBasedOnScrollMovement();
    WrapContent();
    if (UIScrollView* view = scrollView())
        if (UIPanel* window = view->panel())
            window->onClipMove = Delegate<void()>::Bind(this, &UIWrapContent::WrapContent);
    mFirstTime = false;
}

// Empties the panel's handler, which would otherwise still be bound to this component.
void UIWrapContent::OnDestroy() {
    if (UIScrollView* view = scrollView())
        if (UIPanel* window = view->panel())
            window->onClipMove = {};
}

void UIWrapContent::SortAlphabetically() {
    children.clear();
    for (Transform* child : transform().children())
        if (!hideInactive || child->entity().activeInHierarchy())
            children.push_back(child);
    std::stable_sort(children.begin(), children.end(), [](Transform* a, Transform* b) {
        return a->entity().GetName() < b->entity().GetName();
    });
    ResetChildPositions();
}

void UIWrapContent::SortBasedOnScrollMovement() {
    children.clear();
    for (Transform* child : transform().children())
        if (!hideInactive || child->entity().activeInHierarchy())
            children.push_back(child);
    if (Horizontal())
        std::stable_sort(children.begin(), children.end(), [](Transform* a, Transform* b) {
            return a->localPosition().x < b->localPosition().x;
        });
    else
        std::stable_sort(children.begin(), children.end(), [](Transform* a, Transform* b) {
            // Local y grows upwards, so the largest y is the first item.
            return a->localPosition().y > b->localPosition().y;
        });
    ResetChildPositions();
}

void UIWrapContent::ResetChildPositions() {
    const bool horizontal = Horizontal();
    for (std::size_t i = 0; i < children.size(); ++i) {
        Transform& child = *children[i];
        const float along = static_cast<float>(i) * static_cast<float>(itemSize);
        child.SetLocalPosition(horizontal ? glm::vec3(along, 0.0f, 0.0f) : glm::vec3(0.0f, -along, 0.0f));
        UpdateItem(child, static_cast<int>(i));
    }
}

void UIWrapContent::UpdateItem(Transform& child, int index) {
    if (!onInitializeItem || itemSize == 0)
        return;
    const glm::vec3 at = child.localPosition();
    // With an itemSize of 100, the third child of a fresh vertical list stands at y -200: its real
    // index is -2, while its index stays 2.
    const float along = Horizontal() ? at.x : at.y;
    const int realIndex = static_cast<int>(std::nearbyint(along / static_cast<float>(itemSize)));
    // Runs a copy, so a handler that replaces onInitializeItem does not destroy the function it is
    // running in.
    auto call = onInitializeItem;
    call(child.entity(), index, realIndex);
}

void UIWrapContent::WrapContent() {
    UIScrollView* view = scrollView();
    UIPanel* window = view != nullptr ? view->panel() : nullptr;
    if (window == nullptr || itemSize <= 0)
        return;
    // Children may have gone since the last layout.
    std::erase_if(children, [this](Transform* child) {
        const auto& now = transform().children();
        return std::find(now.begin(), now.end(), child) == now.end();
    });
    const bool horizontal = Horizontal();
    const int axis = horizontal ? 0 : 1;
    const float size = static_cast<float>(itemSize);
    // Half the length of the whole row. Six children of 100 give 300: with the centre at 60, a
    // child at -300 is 360 behind, so it jumps by 600 to 300 and becomes entry 3.
    const float extents = size * static_cast<float>(children.size()) * 0.5f;
    const auto corners = window->WorldCorners();
    const glm::vec3 low = transform().InverseTransformPoint(corners[0]);
    const glm::vec3 high = transform().InverseTransformPoint(corners[2]);
    const float centre = (low[axis] + high[axis]) * 0.5f;
    // Culling tests a child's position alone, so one item of margin on both sides keeps children
    // at the window's edge active.
    const float min = std::min(low[axis], high[axis]) - size;
    const float max = std::max(low[axis], high[axis]) + size;
    bool allWithinRange = true;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Transform& child = *children[i];
        glm::vec3 position = child.localPosition();
        float distance = position[axis] - centre;
        float jump = 0.0f;
        if (distance < -extents)
            jump = extents * 2.0f;
        else if (distance > extents)
            jump = -extents * 2.0f;
        if (jump != 0.0f) {
            position[axis] += jump;
            const int realIndex = static_cast<int>(std::nearbyint(position[axis] / size));
            // Equal limits mean no range at all. A refused child keeps its place and its binding.
            if (minIndex == maxIndex || (minIndex <= realIndex && realIndex <= maxIndex)) {
                child.SetLocalPosition(position);
                UpdateItem(child, static_cast<int>(i));
            } else {
                allWithinRange = false;
            }
        } else if (mFirstTime) {
            UpdateItem(child, static_cast<int>(i));
        }
        if (cullContent) {
            const float at = child.localPosition()[axis];
            const bool visible = at > min && at < max;
            if (child.entity().activeSelf() != visible)
                child.entity().SetActive(visible);
        }
    }
    // A refused jump means that an end of the range is reached, so the view has to hold its
    // content; with none refused, the content may move on freely.
    view->restrictWithinPanel = !allWithinRange;
}

}  // namespace Engine
