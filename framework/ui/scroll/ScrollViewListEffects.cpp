// The recycling list's optional item effects: a scale by the distance from the middle and a
// sideways shift of the items' children by their distance from a centre marker.
#include <algorithm>
#include <cmath>

#include "framework/ui/scroll/ScrollViewListBase.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Waits.h"

namespace Korvo {

void ScrollViewListBase::StartAnimation() {
    if (!isStarted)
        return;
    StartScaleAnimation();
    StartDistanceAnimation();
}

// Stops the old routine before starting another, so two never set scales in the same frame.
// Without a pool or while inactive the handle stays empty, and the effect has to be started again
// later.
void ScrollViewListBase::StartScaleAnimation() {
    if (!itemScaleAct)
        return;
    doScaleAnimation.Stop();
    doScaleAnimation = {};
    if (poolMade && IsActiveAndEnabled())
        doScaleAnimation = Engine::Scheduler::Start(DoScaleAnimation(Engine::Ref<ScrollViewListBase>(this)),
                                                    Engine::Ref<Object>(this));
}

void ScrollViewListBase::StopScaleAnimation() {
    if (!itemScaleAct)
        return;
    doScaleAnimation.Stop();
    doScaleAnimation = {};
}

void ScrollViewListBase::StartDistanceAnimation() {
    if (!itemDistanceAct)
        return;
    doDistanceAnimation.Stop();
    doDistanceAnimation = {};
    if (poolMade && IsActiveAndEnabled())
        doDistanceAnimation = Engine::Scheduler::Start(
            DoDistanceAnimation(Engine::Ref<ScrollViewListBase>(this)), Engine::Ref<Object>(this));
}

void ScrollViewListBase::StopDistanceAnimation() {
    if (!itemDistanceAct)
        return;
    doDistanceAnimation.Stop();
    doDistanceAnimation = {};
}

// The list is looked up again after each wait, because it may be destroyed while the routine is
// suspended.
Engine::Routine ScrollViewListBase::DoScaleAnimation(Engine::Ref<ScrollViewListBase> self) {
    for (;;) {
        ScrollViewListBase* list = self.Get();
        if (list == nullptr)
            co_return;
        const bool vertical = list->IsVertical();
        for (const auto& entry : list->itemList) {
            ScrollViewItemBase* item = entry.Get();
            if (item == nullptr)
                continue;
            // The distance is the absolute coordinate on the scroll axis, so the middle is where
            // that coordinate is 0.
            const glm::vec3 at = item->GetScaleTarget().position();
            const float p = std::abs(vertical ? at.y : at.x);
            float scale = list->scaleFactor;
            // The scale falls off as a square and meets scaleFactor at the limit without a jump.
            // With distLimit 2, scaleMax 0.5 and scaleFactor 1, an item at 0 gets 1.5, at 1 gets
            // 1.125 and from 2 on gets 1. As p is not negative, passing this test also means the
            // divisor is above 0.
            if (list->distLimit > p) {
                const float t = (list->distLimit - p) / list->distLimit;
                scale = (list->scaleMax * t * t + 1.0f) * list->scaleFactor;
            }
            item->SetScale(scale);
        }
        co_await Engine::WaitForNextFrame{};
    }
}

Engine::Routine ScrollViewListBase::DoDistanceAnimation(Engine::Ref<ScrollViewListBase> self) {
    ScrollViewListBase* start = self.Get();
    if (start == nullptr || !start->centerMark || !start->maxDistanceMark)
        co_return;
    // The markers are read once, before the loop; moving them later has no effect until the
    // routine is started again.
    const float c = start->centerMark->position().x;
    const float span = std::abs(c - start->maxDistanceMark->position().x);
    // Markers on one x leave no distance to scale by: every item then takes its full shift
    // (the rate is capped at 1), rather than dividing by zero.
    const float k = span > 0.0f ? 1.0f / span : 0.0f;
    for (;;) {
        ScrollViewListBase* list = self.Get();
        if (list == nullptr)
            co_return;
        for (const auto& entry : list->itemList) {
            ScrollViewItemBase* item = entry.Get();
            if (item == nullptr)
                continue;
            const float x = item->transform().position().x;
            // With c at 0 and the other marker at 4, k is 0.25: an item at -2 gets rate 0.5 and
            // shifts by half its moveLimit to the negative side, while one at 6 is capped at 1.
            const float rate = k > 0.0f ? std::min(std::abs(x - c) * k, 1.0f) : (x == c ? 0.0f : 1.0f);
            item->MoveVisual(x < c ? -rate * item->moveLimit : rate * item->moveLimit);
        }
        co_await Engine::WaitForNextFrame{};
    }
}

}  // namespace Korvo
