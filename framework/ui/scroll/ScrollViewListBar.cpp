// The recycling list's scroll bar: set up, followed by the content and followed by it.
#include <algorithm>
#include <cmath>

#include "framework/foundation/RoutineUtil.h"
#include "framework/ui/scroll/ScrollViewListBase.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Waits.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/events/UIEventListener.h"

namespace Korvo {

// Runs from FinishInit once the pool exists. The bar's size is the visible share of the content: a
// 400 high view over 10 entries of 100 gives 0.4.
void ScrollViewListBase::InitScrollBar() {
    Engine::UIScrollBar* bar = scrollbar.Get();
    if (bar == nullptr)
        return;
    const float length = static_cast<float>(GetItemSize()) * static_cast<float>(itemDataList.size());
    const glm::vec2 view = clipPanel->GetViewSize();
    bar->SetBarSize((IsVertical() ? view.y : view.x) / length);
    bar->SetValue(0.0f);
    Engine::Ref<ScrollViewListBase> self(this);
    for (Engine::UIWidget* widget : {bar->foregroundWidget.Get(), bar->backgroundWidget.Get()}) {
        if (widget == nullptr)
            continue;
        auto& listener = Engine::UIEventListener::Get(widget->entity());
        // The handler already there is kept and called first, because the assignment below
        // replaces it. The new one holds a Ref, so it skips the list once that is gone.
        auto pressBefore = listener.onPress;
        listener.onPress = [self, pressBefore](Engine::Entity* go, bool isPressed) {
            if (pressBefore)
                pressBefore(go, isPressed);
            if (ScrollViewListBase* list = self.Get())
                list->OnScrollBarPressed(go, isPressed);
        };
        auto dragBefore = listener.onDrag;
        listener.onDrag = [self, dragBefore](Engine::Entity* go, glm::vec2 delta) {
            if (dragBefore)
                dragBefore(go, delta);
            if (ScrollViewListBase* list = self.Get())
                list->OnScrollBarDragged(go, delta);
        };
    }
    Engine::UIScrollView& view2 = *scrollView;
    // A drag starts the routine that moves the bar each frame, and its end or a standstill stops
    // it. Momentum moves the bar from its own event instead.
    view2.onDragStarted.Add(this, &ScrollViewListBase::OnDragStarted_SB);
    view2.onDragFinished.Add(this, &ScrollViewListBase::OnDragFinished_SB);
    view2.onMomentumMove.Add(this, &ScrollViewListBase::OnMomentumMove_SB);
    view2.onStoppedMoving.Add(this, &ScrollViewListBase::OnStoppedMoving_SB);
}

void ScrollViewListBase::OnScrollBarPressed(Engine::Entity* /*go*/, bool isPressed) {
    // Only the release counts here; movement while held comes through OnScrollBarDragged.
    if (!isPressed)
        OnScrollBarChanged();
}

void ScrollViewListBase::OnScrollBarDragged(Engine::Entity* /*go*/, glm::vec2 /*delta*/) {
    OnScrollBarChanged();
}

// Turns the bar's value into a content position, the inverse of UpdateScrollBar. With length 1000,
// view 400 and value 0.5, vertical content goes to 300 above origin.y; horizontal content goes 300
// left of origin.x.
void ScrollViewListBase::OnScrollBarChanged() {
    const Engine::UIScrollBar* bar = scrollbar.Get();
    if (bar == nullptr)
        return;
    const glm::vec3 p = scrollViewTransform->localPosition();
    const float b = bar->value();
    const float length = static_cast<float>(GetItemSize()) * static_cast<float>(itemDataList.size());
    const glm::vec2 view = clipPanel->GetViewSize();
    const glm::vec3 target = IsVertical() ? glm::vec3(p.x, b * (length - view.y) + origin.y, p.z)
                                          : glm::vec3(origin.x - b * (length - view.x), p.y, p.z);
    // The handler comes off the former spring before a new one begins, so it is not registered
    // twice if Begin hands back the same spring.
    if (Engine::SpringPanel* before = scrollbarSP.Get())
        before->onFinished.Remove(this, &ScrollViewListBase::OnSpringPanelFinished_SB);
    Engine::SpringPanel& spring = Engine::SpringPanel::Begin(clipPanel->entity(), target, 8.0f);
    scrollbarSP = &spring;
    spring.onFinished.Add(this, &ScrollViewListBase::OnSpringPanelFinished_SB);
}

// Unregisters itself first, then lets the scroll view bring the content back within its bounds
// without forcing it there at once.
void ScrollViewListBase::OnSpringPanelFinished_SB() {
    if (Engine::SpringPanel* spring = scrollbarSP.Get())
        spring->onFinished.Remove(this, &ScrollViewListBase::OnSpringPanelFinished_SB);
    scrollView->RestrictWithinBounds(false);
}

void ScrollViewListBase::StopFollow() {
    taskUpdateScrollBar.Stop();
    taskUpdateScrollBar = {};
}

void ScrollViewListBase::OnDragStarted_SB() {
    // Stopping first keeps two follow routines from running side by side.
    StopFollow();
    taskUpdateScrollBar = Engine::Scheduler::Start(DoUpdateScrollBar(Engine::Ref<ScrollViewListBase>(this)),
                                                   Engine::Ref<Object>(this));
}

Engine::Routine ScrollViewListBase::DoUpdateScrollBar(Engine::Ref<ScrollViewListBase> self) {
    for (;;) {
        co_await RoutineUtil::waitForEndOfFrame;
        // The list may have been destroyed during the wait, so the Ref is read again after each
        // one. Otherwise the loop runs until StopFollow.
        ScrollViewListBase* list = self.Get();
        if (list == nullptr)
            co_return;
        list->UpdateScrollBar(false);
    }
}

void ScrollViewListBase::OnDragFinished_SB() {
    StopFollow();
}

void ScrollViewListBase::OnStoppedMoving_SB() {
    StopFollow();
}

void ScrollViewListBase::OnMomentumMove_SB() {
    UpdateScrollBar(false);
}

// Sets the bar from the content's distance to origin, at once when `directly` is on, else a part
// of the way.
void ScrollViewListBase::UpdateScrollBar(bool directly) {
    Engine::UIScrollBar* bar = scrollbar.Get();
    if (bar == nullptr)
        return;
    const float length = static_cast<float>(GetItemSize()) * static_cast<float>(itemDataList.size());
    const glm::vec3 p = scrollViewTransform->localPosition();
    const glm::vec2 view = clipPanel->GetViewSize();
    const float range = IsVertical() ? length - view.y : length - view.x;
    // Content no longer than the view has no range to scroll: the bar stays at its start.
    float r = range > 0.0f ? (IsVertical() ? (p.y - origin.y) / range : (origin.x - p.x) / range) : 0.0f;
    // Content pulled back before its start gives a negative ratio, which counts as 0.
    r = std::clamp(r, 0.0f, 100.0f);
    // Each call closes a fifth of the gap: from 0.5 towards 1 the bar goes to 0.6, then 0.68.
    if (!directly)
        r = bar->value() + (r - bar->value()) * 0.2f;
    // Easing alone would only creep up to the ends, so values close to them snap. This also brings
    // a ratio above 1, from content pulled past its end, down to 1.
    if (r < 0.001f)
        r = 0.0f;
    else if (r > 0.999f)
        r = 1.0f;
    bar->SetValue(r);
}

}  // namespace Korvo
