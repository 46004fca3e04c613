/*
 * Polls the list once per frame and plays a sound when a different item has come within range of
 * the pivot. Init stores the items and starts the Watch routine, which asks FirstInRange for a
 * candidate and compares it with the two remembered items.
 */
#include "framework/ui/scroll/UIScrollViewSFX.h"

#include <cmath>

#include "framework/foundation/RoutineUtil.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Waits.h"
#include "platform/scene/Entity.h"

namespace Korvo {

ENGINE_COMPONENT(UIScrollViewSFX);

// Which axes are tested is settled here; changing a range later alters the tolerance but does not
// switch its axis on or off.
void UIScrollViewSFX::Awake() {
    checkH = rangeH > 0.0f;
    checkV = rangeV > 0.0f;
}

bool UIScrollViewSFX::IsInRangeH(const Engine::Transform& item) const {
    return pivot && std::abs(pivot->position().x - item.position().x) < rangeH;
}

bool UIScrollViewSFX::IsInRangeV(const Engine::Transform& item) const {
    return pivot && std::abs(pivot->position().y - item.position().y) < rangeV;
}

bool UIScrollViewSFX::IsInTarget(const Engine::Transform& item) const {
    if (!item.entity().activeSelf())
        return false;
    if (checkH && checkV)
        return IsInRangeH(item) && IsInRangeV(item);
    if (checkH)
        return IsInRangeH(item);
    if (checkV)
        return IsInRangeV(item);
    return false;
}

// List order decides, not nearness: with two items in range the earlier one is returned.
Engine::Transform* UIScrollViewSFX::FirstInRange() const {
    for (const auto& entry : itemList) {
        if (Engine::Transform* item = entry.Get(); item != nullptr && IsInTarget(*item))
            return item;
    }
    return nullptr;
}

void UIScrollViewSFX::Init(std::vector<Engine::Ref<Engine::Transform>> items, Engine::Transform* item) {
    itemList = std::move(items);
    // Remembering the item found in range keeps Watch from ticking for it straight after the tick
    // below, even when it is not the one passed in.
    prevItem = FirstInRange();
    currItem = item;
    update.Stop();
    Play();
    update = Engine::Scheduler::Start(Watch(Engine::Ref<UIScrollViewSFX>(this)), Engine::Ref<Object>(this));
}

Engine::Routine UIScrollViewSFX::Watch(Engine::Ref<UIScrollViewSFX> self) {
    for (;;) {
        co_await RoutineUtil::waitForEndOfFrame;
        UIScrollViewSFX* sfx = self.Get();
        if (sfx == nullptr)
            co_return;
        if (sfx->itemList.empty())
            continue;
        Engine::Transform* t = sfx->FirstInRange();
        // With A current, B ticks and the pair becomes A, B; returning to A is silent. Once C
        // ticks the pair is B, C, and A can tick again.
        if (t != nullptr && t != sfx->prevItem.Get() && t != sfx->currItem.Get()) {
            sfx->prevItem = sfx->currItem;
            sfx->currItem = t;
            sfx->Play();
        }
    }
}

}  // namespace Korvo
