#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/ui/scroll/ScrollViewItemBase.h"
#include "framework/ui/scroll/UIWrapContentExtend.h"
#include "platform/async/Routine.h"
#include "platform/async/TaskHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/controls/UIProgressBar.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/scroll/UIGrid.h"
#include "platform/widgets/scroll/UIScrollView.h"

namespace Korvo {

/// Shows a long list of data entries in a scrolling window while keeping only as many item
/// objects alive as fit in the window plus four: the kit's wrap-around content moves the
/// objects that leave one end to the other and the list binds each to the entry that now
/// belongs there. The list adds the pool made from one item template, an initial focus,
/// centring on an entry, page buttons, a scroll bar kept in step both ways, replacing and
/// removing data while shown, and two optional per-frame item effects (a scale by the
/// distance from the middle, a sideways shift of the items' children by their distance
/// from a centre marker).
///
/// Concrete lists derive from it, build their entries (ids 0, 1, 2 ...), set `started` to
/// false and call `Init`; they override `OnFocusItem`. Lookups of an id that is not in the
/// data list throw `std::out_of_range` where a value is needed and do nothing elsewhere.
class ScrollViewListBase : public Engine::Component {
public:
    using DataBase = ScrollViewItemBase::DataBase;
    using Data = ScrollViewItemBase::Data;
    enum class InitialFocusType : std::int32_t { CenterOnItem = 0, DirectMove = 1 };

    /// How a list is set up.
    struct Config {
        /// Resource path of the item template, used when `itemTemplateRef` is not set.
        std::string itemTemplatePath;
        Engine::Template* itemTemplateRef = nullptr;
        InitialFocusType initialFocusType = InitialFocusType::CenterOnItem;
        int dataIndex = 0;
        /// The template: the reference, else loaded from the path.
        Engine::Template& itemTemplate() const;
    };

    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("clipPanel", &ScrollViewListBase::clipPanel);
        fields.Add("scrollView", &ScrollViewListBase::scrollView);
        fields.Add("wrapContent", &ScrollViewListBase::wrapContent);
        fields.Add("scrollbar", &ScrollViewListBase::scrollbar);
        fields.Add("btnScrollUp", &ScrollViewListBase::btnScrollUp);
        fields.Add("btnScrollDn", &ScrollViewListBase::btnScrollDn);
        fields.Add("maxDistanceMark", &ScrollViewListBase::maxDistanceMark);
        fields.Add("centerMark", &ScrollViewListBase::centerMark);
        fields.Add("columns", &ScrollViewListBase::columns);
        fields.Add("itemDistanceAct", &ScrollViewListBase::itemDistanceAct);
        fields.Add("itemScaleAct", &ScrollViewListBase::itemScaleAct);
        fields.Add("distLimit", &ScrollViewListBase::distLimit);
        fields.Add("scaleMax", &ScrollViewListBase::scaleMax);
        fields.Add("scaleFactor", &ScrollViewListBase::scaleFactor);
    }

    Engine::Ref<Engine::UIPanel> clipPanel;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<UIWrapContentExtend> wrapContent;
    Engine::Ref<Engine::UIScrollBar> scrollbar;
    Engine::Ref<Engine::UIButton> btnScrollUp;
    Engine::Ref<Engine::UIButton> btnScrollDn;
    Engine::Ref<Engine::Transform> maxDistanceMark;
    Engine::Ref<Engine::Transform> centerMark;
    bool itemDistanceAct = false;
    bool itemScaleAct = false;
    float distLimit = 1.0f;
    float scaleMax = 1.0f;
    float scaleFactor = 1.0f;

    /// Sets up and shows the list; an empty list does nothing.
    void Init(std::vector<Data> itemDataList, Config config);
    void FocusItem(int dataIndex, bool isDirect);
    void SetDataList(std::vector<Data> itemDataList, bool resetPos = false);
    void RemoveData(int dataId);
    /// The pool item that shows `data.dataId` draws the new entry; nothing when none does.
    void UpdateData(const Data& data, bool focus);
    void ClearItems();
    /// The pool, in pool order; a destroyed item reads as null.
    const std::vector<Engine::Ref<ScrollViewItemBase>>& GetVisibleItems() const { return itemList; }
    void UpdateVisibleItems() { UpdateAllItem(); }
    void CenterOn(int dataId);
    void CenterOnPrev();
    void CenterOnNext();
    void CenterOnDirectly(int dataId);
    void SetDepth(int depth);
    void InitScrollBar();
    bool started() const { return isStarted; }
    bool hasPool() const { return poolMade; }
    const glm::vec3& originScrollViewLocalPos() const { return origin; }
    int focusedDataIndex() const { return focused; }

    void Awake() override;
    void OnEnable() override;
    bool WantsUpdates() const override { return false; }

protected:
    virtual void OnBeforeCreatingItems() { ClearItems(); }
    virtual void OnFocusItem(ScrollViewItemBase* /*item*/) {}
    virtual int GetItemSize() const;
    virtual float GetItemHalfSize() const { return static_cast<float>(GetItemSize()) * 0.5f; }

    void SetStarted(bool value) { isStarted = value; }
    void UpdateAllItem();
    const Data& GetData(int dataId) const;
    int GetDataIndex(int dataId) const;
    int GetVisibleItemCount() const;
    void UpdateScrollBar(bool directly = false);

    /// Not used by the list; concrete lists pack several records into one row with it.
    int columns = 1;
    Config config;
    std::vector<Data> itemDataList;
    std::vector<Engine::Ref<ScrollViewItemBase>> itemList;

private:
    static Engine::Routine DoInit(Engine::Ref<ScrollViewListBase> self);
    static Engine::Routine DoUpdateScrollBar(Engine::Ref<ScrollViewListBase> self);
    static Engine::Routine DoScaleAnimation(Engine::Ref<ScrollViewListBase> self);
    static Engine::Routine DoDistanceAnimation(Engine::Ref<ScrollViewListBase> self);

    void CacheTransforms();
    void FinishInit();
    void CreateItems();
    void OnUpdateListItem(Engine::Entity& item, int realIndex, int dataIndex);
    int GetItemIndex(int dataId) const;
    int GetMaxItemNum() const;
    bool IsVertical() const;
    float GetClipAreaSize() const;
    glm::vec3 CornerInContent(int corner) const;
    /// The clipping panel's bottom-left and top-right corners in the wrap content's space,
    /// and their sides.
    glm::vec3 GetClipAreaBL() const { return CornerInContent(0); }
    glm::vec3 GetClipAreaTR() const { return CornerInContent(2); }
    float GetClipAreaL() const { return GetClipAreaBL().x; }
    float GetClipAreaR() const { return GetClipAreaTR().x; }
    float GetClipAreaT() const { return GetClipAreaTR().y; }
    float GetClipAreaB() const { return GetClipAreaBL().y; }
    bool IsAllItemInClipArea() const;
    void Move(float amount);
    void MoveTo(glm::vec3 targetPos);
    void ResetPosition();
    glm::vec3 GetItemVirtualLocalPos(int dataId) const;
    glm::vec3 GetCenterLocalPos() const;
    bool IsLastItemOutsideMin() const;
    void AttachToMax();
    void InitFocusDirect(int n);
    void InitFocusCenterOn(int n);
    void OnFocusItemObject(Engine::Entity* focusedItem);
    void OnClick_ScrollUp();
    void OnClick_ScrollDn();
    /// Each pool item's place below the window's top line as at the list's start (0 on the
    /// line, negative below), for the page buttons.
    std::vector<float> ItemPlaces() const;
    /// A page move: the content moves, is pulled within its bounds and the bar follows.
    void PageBy(float amount);
    void OnScrollBarChanged();
    /// The bar's press and drag notices: a release or a drag moves the content to the bar.
    void OnScrollBarPressed(Engine::Entity* go, bool isPressed);
    void OnScrollBarDragged(Engine::Entity* go, glm::vec2 delta);
    void OnSpringPanelFinished_SB();
    void OnDragStarted_SB();
    void OnDragFinished_SB();
    void OnMomentumMove_SB();
    void OnStoppedMoving_SB();
    void StopFollow();
    void RestrictInstantly();
    void StartAnimation();
    void StartScaleAnimation();
    void StopScaleAnimation();
    void StartDistanceAnimation();
    void StopDistanceAnimation();
    void DestroyItem(ScrollViewItemBase* item);

    bool isStarted = false;
    bool poolMade = false;
    bool cached = false;
    bool ignoreSetData = false;
    int focused = -1;
    glm::vec3 origin{0.0f};
    Engine::Ref<Engine::Transform> scrollViewTransform;
    Engine::Ref<Engine::Transform> wrapContentTransform;
    Engine::Ref<Engine::UICenterOnChild> itemCenterer;
    Engine::Ref<Engine::SpringPanel> scrollbarSP;
    Engine::RoutineHandle taskUpdateScrollBar;
    Engine::RoutineHandle doScaleAnimation;
    Engine::RoutineHandle doDistanceAnimation;
    Engine::TaskHandle initTask;
};

}  // namespace Korvo
