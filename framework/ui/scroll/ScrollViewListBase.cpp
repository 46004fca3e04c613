/*
 * Shows a long list of entries through a small pool of items that the wrap content moves round and
 * binds again as the view scrolls. Init stores the entries and waits for the wrap content, then
 * FinishInit builds the pool, the bar and the first focus. From then on wrapContent reports each
 * move of an item to OnUpdateListItem, which binds the matching entry. Long jumps set
 * ignoreSetData, so items are bound without drawing on the way, and UpdateAllItem draws them once
 * at the end. Positions are measured from origin, the content's place when Init was called.
 */
#include "framework/ui/scroll/ScrollViewListBase.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "framework/foundation/Formatter.h"
#include "framework/foundation/RoutineUtil.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Waits.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/events/UIEventListener.h"

namespace Korvo {

// A template given directly wins over the path, which is loaded only without one.
Engine::Template& ScrollViewListBase::Config::itemTemplate() const {
    if (itemTemplateRef != nullptr)
        return *itemTemplateRef;
    return Engine::Template::Load(itemTemplatePath);
}

void ScrollViewListBase::CacheTransforms() {
    if (Engine::UIScrollView* view = scrollView.Get())
        scrollViewTransform = &view->transform();
    if (UIWrapContentExtend* wrap = wrapContent.Get())
        wrapContentTransform = &wrap->transform();
    cached = true;
}

void ScrollViewListBase::Awake() {
    CacheTransforms();
}

void ScrollViewListBase::OnEnable() {
    StartAnimation();
}

int ScrollViewListBase::GetItemSize() const {
    return wrapContent->itemSize;
}

bool ScrollViewListBase::IsVertical() const {
    return scrollView->movement == Engine::UIScrollView::Movement::Vertical;
}

float ScrollViewListBase::GetClipAreaSize() const {
    const glm::vec4 region = clipPanel->finalClipRegion();
    return IsVertical() ? region.w : region.z;
}

int ScrollViewListBase::GetVisibleItemCount() const {
    // The cast drops a partly visible row: a 450 area with items of 100 counts 4.
    return static_cast<int>(GetClipAreaSize() / static_cast<float>(GetItemSize()));
}

int ScrollViewListBase::GetMaxItemNum() const {
    // The spare items beyond the visible ones are what the wrapping has to work with; 4 visible
    // rows make a pool of at most 8.
    return GetVisibleItemCount() + 4;
}

// The callers use corner 1 for the window's top and left edges and corner 3 for its bottom and
// right edges.
glm::vec3 ScrollViewListBase::CornerInContent(int corner) const {
    const auto corners = clipPanel->WorldCorners();
    return wrapContentTransform->InverseTransformPoint(corners[static_cast<std::size_t>(corner)]);
}

bool ScrollViewListBase::IsAllItemInClipArea() const {
    return GetClipAreaSize() >= static_cast<float>(itemDataList.size()) * static_cast<float>(GetItemSize());
}

// An empty list changes nothing, not even the configuration. The content must stand at its resting
// place now, because origin is read here.
void ScrollViewListBase::Init(std::vector<Data> dataList, Config configuration) {
    // Init can be called before Awake has run, and the transforms are needed below.
    if (!cached)
        CacheTransforms();
    if (dataList.empty())
        return;
    config = std::move(configuration);
    itemDataList = std::move(dataList);
    origin = scrollViewTransform->localPosition();
    // A start still waiting from an earlier call is dropped, so FinishInit does not run for both.
    initTask.Stop();
    initTask = Engine::TaskHandle::Start(DoInit(Engine::Ref<ScrollViewListBase>(this)));
}

// Waits a frame at a time until the wrap content is past its first pass. The Ref is read again
// after each wait, as the list may be gone by then.
Engine::Routine ScrollViewListBase::DoInit(Engine::Ref<ScrollViewListBase> self) {
    for (;;) {
        ScrollViewListBase* list = self.Get();
        if (list == nullptr)
            co_return;
        if (!list->wrapContent->firstTime())
            break;
        co_await Engine::WaitForNextFrame{};
    }
    if (ScrollViewListBase* list = self.Get())
        list->FinishInit();
}

// The order matters: focusing moves and binds pool items, so they must exist, and the bar is set
// last from the place where the content ended up.
void ScrollViewListBase::FinishInit() {
    OnBeforeCreatingItems();
    CreateItems();
    InitScrollBar();
    switch (config.initialFocusType) {
        case InitialFocusType::DirectMove:
            InitFocusDirect(config.dataIndex);
            break;
        case InitialFocusType::CenterOnItem:
            InitFocusCenterOn(config.dataIndex);
            break;
    }
    RestrictInstantly();
    UpdateScrollBar(true);
    if (Engine::UIButton* up = btnScrollUp.Get())
        up->onClick.Add(this, &ScrollViewListBase::OnClick_ScrollUp);
    if (Engine::UIButton* down = btnScrollDn.Get())
        down->onClick.Add(this, &ScrollViewListBase::OnClick_ScrollDn);
    isStarted = true;
    StartAnimation();
}

void ScrollViewListBase::RestrictInstantly() {
    scrollView->RestrictWithinBounds(true);
}

void ScrollViewListBase::DestroyItem(ScrollViewItemBase* item) {
    // The hook runs while the entity still exists. Destruction is immediate, so the sorting and
    // layout that follow do not meet the item among the content's children.
    item->OnBeforeDestroy();
    Engine::SceneManager::DestroyImmediate(item->entity());
}

// Fits the pool to the entries. With room for 8 items, 20 entries make 8; going down to 3 entries
// destroys the last 5, and going up to 50 adds none.
void ScrollViewListBase::CreateItems() {
    poolMade = true;
    const int count = static_cast<int>(itemDataList.size());
    if (count < static_cast<int>(itemList.size())) {
        while (static_cast<int>(itemList.size()) > count) {
            ScrollViewItemBase* last = itemList.back().Get();
            itemList.pop_back();
            if (last != nullptr)
                DestroyItem(last);
        }
    } else {
        // New items are numbered after the ones there, so pool position i keeps wrap index
        // i and the name of i in two digits, and the pool never grows past the window's share.
        Engine::Template& made = config.itemTemplate();
        const int max = GetMaxItemNum();
        const int wanted = std::min(count, max);
        while (static_cast<int>(itemList.size()) < wanted) {
            const int i = static_cast<int>(itemList.size());
            Engine::Entity& copy = made.Instantiate(&wrapContent->entity());
            auto* item = copy.GetComponent<ScrollViewItemBase>();
            if (item == nullptr) {
                // The copy is already a child of the content, so it is removed before the throw
                // rather than left there without a place in the pool.
                Engine::SceneManager::DestroyImmediate(copy);
                throw std::runtime_error("the item template " + config.itemTemplatePath +
                                         " has no ScrollViewItemBase");
            }
            // The leading zero makes the sort by name below agree with the pool order, with "09"
            // before "10".
            copy.SetName(Formatter::Format("{0:00}", {Variant(i)}));
            item->Init(i, this);
            itemList.emplace_back(item);
        }
    }
    UIWrapContentExtend& wrap = *wrapContent;
    // Vertical lists run downwards in negative indices: 10 entries give -9 to 0, where a
    // horizontal list has 0 to 9. A single vertical entry gives -1 to 0, and OnUpdateListItem
    // turns -1 away.
    if (IsVertical()) {
        wrap.minIndex = -std::max(count - 1, 1);
        wrap.maxIndex = 0;
    } else {
        wrap.minIndex = 0;
        wrap.maxIndex = count - 1;
    }
    Engine::Ref<ScrollViewListBase> self(this);
    // Set before the sort, so that a binding the sort brings about reaches this list.
    wrap.onInitializeItem = [self](Engine::Entity& item, int realIndex, int dataIndex) {
        if (ScrollViewListBase* list = self.Get())
            list->OnUpdateListItem(item, realIndex, dataIndex);
    };
    wrap.SortAlphabetically();
    if (IsAllItemInClipArea())
        scrollView->disableDragIfFits = true;
}

void ScrollViewListBase::OnUpdateListItem(Engine::Entity& /*item*/, int realIndex, int dataIndex) {
    // Vertical indices are negative, so -3 means entry 3. An index outside the entries or the pool
    // is ignored and the item keeps what it had.
    const int e = std::abs(dataIndex);
    if (e >= static_cast<int>(itemDataList.size()) || realIndex < 0 ||
        realIndex >= static_cast<int>(itemList.size()))
        return;
    ScrollViewItemBase* target = itemList[static_cast<std::size_t>(realIndex)].Get();
    if (target == nullptr)
        return;
    const Data& entry = itemDataList[static_cast<std::size_t>(e)];
    if (ignoreSetData)
        target->SetBaseData(entry);
    else
        target->SetData(entry);
}

// Draws each item from the list's current entry with the same id. Items must be bound to entries
// of this list by now, because GetData throws for an unknown id.
void ScrollViewListBase::UpdateAllItem() {
    for (const auto& entry : itemList) {
        if (ScrollViewItemBase* item = entry.Get())
            item->SetData(GetData(item->GetDataId()));
    }
}

// The reference points into itemDataList and is good only until that list changes.
const ScrollViewListBase::Data& ScrollViewListBase::GetData(int dataId) const {
    const int index = GetDataIndex(dataId);
    if (index < 0)
        throw std::out_of_range("no entry with id " + std::to_string(dataId));
    return itemDataList[static_cast<std::size_t>(index)];
}

// A linear search in which the first of several equal ids wins; -1 when there is none.
int ScrollViewListBase::GetDataIndex(int dataId) const {
    for (std::size_t i = 0; i < itemDataList.size(); ++i) {
        if (itemDataList[i]->dataId == dataId)
            return static_cast<int>(i);
    }
    return -1;
}

// Finds the pool position that shows the entry now. The answer is -1 for an entry scrolled out of
// the pool, even though the list holds it.
int ScrollViewListBase::GetItemIndex(int dataId) const {
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        if (const ScrollViewItemBase* item = itemList[i].Get();
            item != nullptr && item->GetDataId() == dataId)
            return static_cast<int>(i);
    }
    return -1;
}

// Moves in steps of at most one item, so 250 with items of 100 goes as 100, 100, 50. The item size
// must be above 0, since the loop ends only once the steps have used up the amount.
void ScrollViewListBase::Move(float amount) {
    const float size = static_cast<float>(GetItemSize());
    float step = amount < 0.0f ? -size : size;
    while (amount != 0.0f) {
        // The last step becomes the remainder itself, so the subtraction ends at exactly 0.
        if (std::abs(amount) < std::abs(step))
            step = amount;
        scrollView->MoveRelative(IsVertical() ? glm::vec3(0.0f, step, 0.0f) : glm::vec3(step, 0.0f, 0.0f));
        amount -= step;
    }
    UpdateScrollBar(true);
}

void ScrollViewListBase::MoveTo(glm::vec3 targetPos) {
    const glm::vec3 now = scrollViewTransform->localPosition();
    // Only the scrolling axis of the target is used.
    Move(IsVertical() ? targetPos.y - now.y : targetPos.x - now.x);
}

// Puts the content back at origin and lays its children out afresh from the first entry; child 3
// of a vertical list with items of 100 stands at y = -300.
void ScrollViewListBase::ResetPosition() {
    // A running spring would go on pulling the content away from origin.
    scrollView->DisableSpring();
    scrollView->MoveRelative(origin - scrollViewTransform->localPosition());
    const float size = static_cast<float>(GetItemSize());
    const auto& kids = wrapContentTransform->children();
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const float at = static_cast<float>(i) * size;
        kids[i]->SetLocalPosition(IsVertical() ? glm::vec3(0.0f, -at, 0.0f) : glm::vec3(at, 0.0f, 0.0f));
        kids[i]->entity().SetActive(true);
    }
    // Comes after the layout, so that the sort works from the new positions.
    wrapContent->SortBasedOnScrollMovement();
}

// Works out where an entry would stand even if no item shows it, counting from the first pool
// item. That item must stand at entry 0, hence the ResetPosition before it in CenterOnDirectly.
// With items of 100, entry 7 lies 700 below it.
glm::vec3 ScrollViewListBase::GetItemVirtualLocalPos(int dataId) const {
    const float k = static_cast<float>(GetDataIndex(dataId));
    const ScrollViewItemBase* first = itemList.empty() ? nullptr : itemList.front().Get();
    const glm::vec3 p = first != nullptr ? first->transform().localPosition() : glm::vec3(0.0f);
    const float size = static_cast<float>(GetItemSize());
    return IsVertical() ? p - glm::vec3(0.0f, k * size, 0.0f) : p + glm::vec3(k * size, 0.0f, 0.0f);
}

// Picks the point of the window that an entry is brought to: pivot (0.5, 1) gives the middle of
// the top edge, (0, 0) the bottom left corner.
glm::vec3 ScrollViewListBase::GetCenterLocalPos() const {
    const glm::vec3 bl = GetClipAreaBL();
    const glm::vec3 tr = GetClipAreaTR();
    const glm::vec3 m = (bl + tr) * 0.5f;
    const glm::vec2 pivot = scrollView->contentPivot;
    const float x = pivot.x == 0.0f ? bl.x : (pivot.x == 1.0f ? tr.x : m.x);
    const float y = pivot.y == 1.0f ? tr.y : (pivot.y == 0.0f ? bl.y : m.y);
    // Any pivot off the nine named points is the centre.
    const bool named = (pivot.x == 0.0f || pivot.x == 0.5f || pivot.x == 1.0f) &&
                       (pivot.y == 0.0f || pivot.y == 0.5f || pivot.y == 1.0f);
    return named ? glm::vec3(x, y, m.z) : m;
}

void ScrollViewListBase::InitFocusDirect(int n) {
    const int v = GetVisibleItemCount();
    // The first rows are visible without scrolling, so there is nothing to move for them.
    if (n > v - 1) {
        const int h = static_cast<int>(std::nearbyint(static_cast<float>(v) * 0.5f));
        const int count = static_cast<int>(itemDataList.size());
        // Leaves about half a window before entry n. With 20 entries, 4 visible and n = 10, h is 2
        // and d is 8, so a vertical list shows entries 8 to 11.
        const int d = std::max(0, std::min(count - h - 1, n - h));
        if (d == 0)
            return;
        const float size = static_cast<float>(GetItemSize());
        ignoreSetData = true;
        ResetPosition();
        // The first bound stops the move at the end of the content: n = 19 gives d = 17, but 1600
        // is moved instead of 1700.
        Move(std::min(static_cast<float>(count) * size - GetClipAreaSize(), static_cast<float>(d) * size));
        ignoreSetData = false;
        UpdateAllItem();
    }
    if (!itemList.empty() && itemList.front())
        OnFocusItemObject(&itemList.front()->entity());
}

void ScrollViewListBase::InitFocusCenterOn(int n) {
    itemCenterer = wrapContent->GetComponent<Engine::UICenterOnChild>();
    if (Engine::UICenterOnChild* centerer = itemCenterer.Get()) {
        Engine::Ref<ScrollViewListBase> self(this);
        // Focus then follows whichever item the centerer settles on, including after a drag by the
        // user.
        centerer->onCenter = [self](Engine::Entity* centred) {
            if (ScrollViewListBase* list = self.Get())
                list->OnFocusItemObject(centred);
        };
    }
    if (n < 0) {
        if (!itemList.empty() && itemList.front())
            OnFocusItemObject(&itemList.front()->entity());
        return;
    }
    CenterOnDirectly(n);
}

void ScrollViewListBase::FocusItem(int dataIndex, bool isDirect) {
    if (isDirect)
        InitFocusDirect(dataIndex);
    else
        InitFocusCenterOn(dataIndex);
}

void ScrollViewListBase::CenterOnDirectly(int dataId) {
    if (itemList.empty())
        return;
    ignoreSetData = true;
    // Starting from the known layout is what makes the computed position below valid.
    ResetPosition();
    const glm::vec3 t = GetItemVirtualLocalPos(dataId);
    const glm::vec3 c = GetCenterLocalPos();
    // An entry at y = -700 and a centre at y = -150 give a move of 550 upwards.
    Move(IsVertical() ? c.y - t.y : c.x - t.x);
    ignoreSetData = false;
    UpdateAllItem();
    // Must follow the move, because CenterOn finds only entries that a pool item now holds.
    CenterOn(dataId);
}

void ScrollViewListBase::CenterOn(int dataId) {
    const int k = GetItemIndex(dataId);
    if (k < 0)
        return;
    ScrollViewItemBase* item = itemList[static_cast<std::size_t>(k)].Get();
    // With a centerer the focus is reported through its onCenter; without one it is reported here
    // directly.
    if (Engine::UICenterOnChild* centerer = itemCenterer.Get())
        centerer->CenterOn(item->transform());
    else
        OnFocusItemObject(&item->entity());
}

void ScrollViewListBase::CenterOnPrev() {
    // `focused` is a position in itemDataList, so the neighbour's id is looked up there. The first
    // entry has none before it.
    if (focused <= 0 || focused >= static_cast<int>(itemDataList.size()))
        return;
    CenterOnDirectly(itemDataList[static_cast<std::size_t>(focused) - 1]->dataId);
}

void ScrollViewListBase::CenterOnNext() {
    if (focused < 0 || focused + 1 >= static_cast<int>(itemDataList.size()))
        return;
    CenterOnDirectly(itemDataList[static_cast<std::size_t>(focused) + 1]->dataId);
}

void ScrollViewListBase::OnFocusItemObject(Engine::Entity* focusedItem) {
    if (focusedItem == nullptr)
        return;
    auto* item = focusedItem->GetComponent<ScrollViewItemBase>();
    if (item == nullptr)
        return;
    // The entry's position is stored before OnFocusItem is called, so that call already sees the
    // new value.
    focused = GetDataIndex(item->GetDataId());
    OnFocusItem(item);
}

// Gives each item's y relative to the window's top line, which is 0. With the content 250 above
// origin, an item at -300 is at -50.
std::vector<float> ScrollViewListBase::ItemPlaces() const {
    const float offset = origin.y - scrollViewTransform->localPosition().y;
    std::vector<float> places;
    for (const auto& entry : itemList) {
        if (const ScrollViewItemBase* item = entry.Get())
            places.push_back(item->transform().localPosition().y - offset);
    }
    return places;
}

// Move sets the bar too, but the restriction may shift the content afterwards, so the bar is set
// again.
void ScrollViewListBase::PageBy(float amount) {
    Move(amount);
    RestrictInstantly();
    UpdateScrollBar(true);
}

void ScrollViewListBase::OnClick_ScrollUp() {
    // The first item on or below the top line comes to the last row: a page back.
    std::optional<float> best;
    for (const float v : ItemPlaces()) {
        if (v <= 0.0f && (!best || v > *best))
            best = v;
    }
    // With a 400 window and items of 100, a best of -50 moves the content by -250 and the item
    // lands at -300, the last row.
    if (best)
        PageBy(-(GetClipAreaSize() - static_cast<float>(GetItemSize()) + *best));
}

void ScrollViewListBase::OnClick_ScrollDn() {
    // The lowest item that still stands in the window comes to the top line: a page on.
    const float lastRow = -(GetClipAreaSize() - static_cast<float>(GetItemSize()));
    std::optional<float> best;
    for (const float v : ItemPlaces()) {
        if (v >= lastRow && (!best || v < *best))
            best = v;
    }
    // In the same window lastRow is -300; of places -50, -150, -250 and -350 the choice is -250,
    // and moving by 250 brings it to 0.
    if (best)
        PageBy(-*best);
}

// Swaps the entries, rebuilds the layout from the start and, without `resetPos`, scrolls back to
// the former place. If the new list is too short for that place, it goes to the start or to its
// last entry.
void ScrollViewListBase::SetDataList(std::vector<Data> dataList, bool resetPos) {
    itemDataList = std::move(dataList);
    ignoreSetData = true;
    CreateItems();
    // Read before ResetPosition, which moves the content.
    const glm::vec3 p = scrollViewTransform->localPosition();
    ResetPosition();
    if (resetPos) {
        scrollView->DisableSpring();
    } else {
        MoveTo(p);
        if (IsAllItemInClipArea())
            ResetPosition();
        else if (IsLastItemOutsideMin())
            AttachToMax();
    }
    ignoreSetData = false;
    UpdateAllItem();
}

void ScrollViewListBase::RemoveData(int dataId) {
    const int index = GetDataIndex(dataId);
    if (index < 0)
        throw std::out_of_range("no entry with id " + std::to_string(dataId));
    itemDataList.erase(itemDataList.begin() + index);
    // The parameter is taken by value, so the entries are moved out and then back in.
    SetDataList(std::move(itemDataList), false);
}

// Reaches only an item that shows this id now; itemDataList itself is not written.
void ScrollViewListBase::UpdateData(const Data& data, bool focus) {
    if (!data)
        return;
    const int k = GetItemIndex(data->dataId);
    if (k < 0)
        return;
    ScrollViewItemBase* item = itemList[static_cast<std::size_t>(k)].Get();
    item->SetData(data);
    if (focus)
        item->SetFocus(true);
}

// True when the last entry has reached the window's top or left edge, or gone beyond it. An entry
// that no item shows counts as false.
bool ScrollViewListBase::IsLastItemOutsideMin() const {
    if (itemDataList.empty())
        return false;
    const int k = GetItemIndex(itemDataList.back()->dataId);
    if (k < 0)
        return false;
    const glm::vec3 q = itemList[static_cast<std::size_t>(k)]->transform().localPosition();
    const glm::vec3 c = CornerInContent(1);
    return IsVertical() ? c.y <= q.y + GetItemHalfSize() : c.x >= q.x - GetItemHalfSize();
}

// Brings the last entry fully into the last row: with the bottom edge at -1300, half an item being
// 50 and the entry at -900, the content moves by -350.
void ScrollViewListBase::AttachToMax() {
    if (itemDataList.empty())
        return;
    const int k = GetItemIndex(itemDataList.back()->dataId);
    if (k < 0)
        return;
    const glm::vec3 q = itemList[static_cast<std::size_t>(k)]->transform().localPosition();
    const glm::vec3 c = CornerInContent(3);
    Move(IsVertical() ? c.y + GetItemHalfSize() - q.y : c.x - GetItemHalfSize() - q.x);
}

// Destroys the pool but keeps the entries, from which CreateItems can build it again.
void ScrollViewListBase::ClearItems() {
    if (itemList.empty())
        return;
    for (const auto& entry : itemList) {
        if (ScrollViewItemBase* item = entry.Get())
            DestroyItem(item);
    }
    itemList.clear();
    poolMade = false;
}

void ScrollViewListBase::SetDepth(int depth) {
    clipPanel->depth = depth;
}

}  // namespace Korvo
