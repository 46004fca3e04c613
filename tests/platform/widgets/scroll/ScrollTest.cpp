/*
 * Drives a clipped scroll window with simulated pointer drags and direct moves, then checks where
 * the content ends up. SetUp builds what the tests share: a soft-clipping panel, a scroll view on
 * the same entity and a content entity beneath it, to which Items adds draggable rows. Drag feeds
 * pointer events one frame at a time, while Offset reads the scroll view's own position, which is
 * what moves. The wrapping list and the grid are added to that same content.
 */
#include <map>

#include "platform/widgets/scroll/UIGrid.h"
#include "platform/widgets/scroll/UIScrollView.h"
#include "platform/widgets/scroll/UIWrapContent.h"
#include "tests/platform/widgets/WidgetTestSupport.h"

namespace Engine::WidgetTest {
namespace {

// A vertical list window 400 units high at the screen's centre, over items 100 apart.
class ScrollTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Square("white", "#ffffff");
        Entity& window = Panel("List", 10);
        auto& panel = *window.GetComponent<UIPanel>();
        panel.clipping = UIPanel::Clipping::SoftClip;
        panel.baseClipRegion = {0, 0, 600, 400};
        view = &window.AddComponent<UIScrollView>();
        content = &Entity::Create("Content", &window);
        content->transform().SetLocalPosition({0, 150, 0});  // the first item's top at the window's
    }
    void Items(int count) {
        for (int i = 0; i < count; ++i) {
            UISprite& item = Sprite(("Item" + std::to_string(i)).c_str(), *content, "white",
                                    {0, -100.0f * static_cast<float>(i)}, {500, 100});
            item.raycastTarget = true;
            item.entity().AddComponent<UIDragScrollView>();
        }
    }
    void Drag(float fromY, float toY, int steps) {
        Input::PushPointer(At(PointerPhase::Down, 0, fromY));
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::PushPointer(
                At(PointerPhase::Move, 0, fromY + (toY - fromY) * static_cast<float>(i) / steps));
            Frame();
        }
        Input::PushPointer(At(PointerPhase::Up, 0, toY));
        Frame();
    }
    float Offset() const { return view->transform().localPosition().y; }

    UIScrollView* view = nullptr;
    Entity* content = nullptr;
};

TEST_F(ScrollTest, ADragMovesTheContentAndPastItsEndItSpringsBack) {
    Items(10);  // content from y 200 down to -800, in a window from -200 to 200
    Frame();
    const float start = Offset();
    Drag(20, 220, 4);
    EXPECT_GT(Offset(), start + 150.0f) << "the content followed the finger";
    EXPECT_EQ(view->panel()->clipOffset.y, -Offset()) << "the window stays in place";
    for (int i = 0; i < 240; ++i)
        Frame();
    // Ten items fill 1000 units against a window of 400, so a scroll of about 200 lies within the
    // range and no spring may undo it.
    EXPECT_GT(Offset(), start + 150.0f);

    Drag(20, -280, 4);  // down past the top: rubber band, then the spring takes it back
    for (int i = 0; i < 240; ++i)
        Frame();
    EXPECT_NEAR(Offset(), start, 0.5f);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollTest, WrapContentRebindsItemsInsideTheMoveThatNeedsThem) {
    Items(6);
    auto& wrap = content->AddComponent<UIWrapContent>();
    wrap.itemSize = 100;
    wrap.minIndex = -49;
    wrap.maxIndex = 0;
    std::map<std::string, int> bound;
    // Indices fall as the list goes down, from maxIndex 0 to minIndex -49; the sign is flipped
    // here so that Item5 at y -500 is noted as 5.
    wrap.onInitializeItem = [&bound](Entity& item, int, int realIndex) {
        bound[item.GetName()] = -realIndex;
    };
    EXPECT_TRUE(wrap.firstTime());
    Frame();
    EXPECT_FALSE(wrap.firstTime());
    // Checked before the lookups, because operator[] on a missing name inserts 0 and would let the
    // Item0 check pass without a callback.
    EXPECT_EQ(bound.size(), 6u);
    EXPECT_EQ(bound["Item0"], 0);
    EXPECT_EQ(bound["Item5"], 5);

    // Scrolling by 350 takes Item0..Item2 off the top; they come back at 6, 7 and 8 at once.
    view->MoveRelative({0, 350, 0});
    // No Frame() runs between the move and this check, so the rebinding must have happened inside
    // MoveRelative. Six items of 100 make a cycle of 600: Item0 goes from y 0 to -600 and from
    // index 0 to 6.
    EXPECT_EQ(bound["Item0"], 6);
    EXPECT_EQ(bound["Item1"], 7);
    EXPECT_EQ(bound["Item3"], 3);
    EXPECT_NEAR(content->Find("Item0")->transform().localPosition().y, -600.0f, 1e-3f);

    // Back past the first entry: nothing moves before index 0.
    view->MoveRelative({0, -350 - 500, 0});
    for (const auto& [name, index] : bound)
        EXPECT_GE(index, 0) << name;
    EXPECT_TRUE(view->restrictWithinPanel) << "the list's ends keep the content in bounds";
}

TEST_F(ScrollTest, AGridLaysOutItsChildrenInRowsAroundItsPivot) {
    auto& grid = content->AddComponent<UIGrid>();
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    grid.maxPerLine = 3;
    grid.pivot = {0.5f, 0.5f};
    for (const char* name : {"c", "a", "d", "b", "e"})
        Entity::Create(name, content);
    grid.sorting = UIGrid::Sorting::Alphabetic;
    // Sorted, the names fill the rows as a, b, c and d, e. The short second row keeps the columns
    // of the first, so e stands at x 0.
    grid.Reposition();
    // Three columns and two rows, centred: x -100, 0, 100 and y 25, -25.
    EXPECT_EQ(content->Find("a")->transform().localPosition(), glm::vec3(-100, 25, 0));
    EXPECT_EQ(content->Find("c")->transform().localPosition(), glm::vec3(100, 25, 0));
    EXPECT_EQ(content->Find("e")->transform().localPosition(), glm::vec3(0, -25, 0));
}

}  // namespace
}  // namespace Engine::WidgetTest
