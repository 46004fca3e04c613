#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace Engine {

class Transform;
class UIPanel;
class UIScrollView;

/// Endless lists with few objects: the children of its entity (inside a scroll view) stand
/// `itemSize` units apart along the scroll view's axis, and as the content moves, a child
/// that leaves the window on one side jumps to the other, and `onInitializeItem` binds it
/// to the entry that belongs there (child, its place among the children, and its real
/// index: its position divided by the item size, rounded; negative downwards in a
/// vertical list). With `minIndex` below `maxIndex` no child jumps past that range, and
/// the scroll view then keeps the content within its bounds. The re-binding runs inside
/// every move of the panel's clip, so nothing shows stale for a frame.
///
/// `firstTime` stays true until the first layout pass (at start) has run.
class UIWrapContent : public Component {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        fields.Add("itemSize", &UIWrapContent::itemSize);
        fields.Add("cullContent", &UIWrapContent::cullContent);
        fields.Add("minIndex", &UIWrapContent::minIndex);
        fields.Add("maxIndex", &UIWrapContent::maxIndex);
        fields.Add("hideInactive", &UIWrapContent::hideInactive);
    }

    int itemSize = 100;
    bool cullContent = true;
    int minIndex = 0;
    int maxIndex = 0;
    bool hideInactive = false;
    /// (child, index among the children, real index).
    std::function<void(Entity&, int, int)> onInitializeItem;

    bool firstTime() const { return mFirstTime; }
    /// Lays the children out in order of their names, then binds each.
    void SortAlphabetically();
    /// Lays the children out in their order along the axis, then binds each.
    void SortBasedOnScrollMovement();
    /// Moves children that left the window to the other side and binds them.
    virtual void WrapContent();

    UIScrollView* scrollView() const;

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

protected:
    bool mFirstTime = true;

private:
    bool Horizontal() const;
    void ResetChildPositions();
    void UpdateItem(Transform& child, int index);

    std::vector<Transform*> children;
};

}  // namespace Engine
