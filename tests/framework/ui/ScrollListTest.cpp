/*
 * Drives a virtual scroll list through real templates, taps and drags, and checks that a small
 * pool of rows always stands for the right entries. Show fills the list with entries whose ids
 * equal their positions, so a row's id tells where it belongs. The list finishes starting only
 * after its wrap content has run, which is why the tests run frames after Show before they read
 * rows. TestRow draws its entry's id and TestList records focus calls, while the fixture's
 * ContentY and Shown turn the scroll position into distances and visible ids.
 */
#include <gtest/gtest.h>

#include "framework/foundation/Formatter.h"
#include "framework/ui/scroll/ScrollViewListBase.h"
#include "platform/widgets/text/UILabel.h"
#include "tests/framework/ui/PresentationTestSupport.h"

namespace Korvo {
namespace {

using Engine::Entity;
using Engine::PointerPhase;

// A row that writes its entry's id on its label.
class TestRow : public ScrollViewItemBase {
public:
    static void Describe(Engine::Fields<TestRow>& fields) { ScrollViewItemBase::Describe(fields); }
    void SetData(Data entry) override {
        ++draws;
        ScrollViewItemBase::SetData(entry);
        // The label shows what was last drawn, so a test can compare it with the row's current id
        // and notice a row that was moved to another entry without being drawn again.
        if (auto* label = GetComponent<Engine::UILabel>())
            label->SetText(std::to_string(entry->dataId));
    }
    int draws = 0;
};
ENGINE_COMPONENT(TestRow);

// A list that reports the entries it focuses.
class TestList : public ScrollViewListBase {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        ScrollViewListBase::Describe(fields);
    }
    void Show(int count, InitialFocusType focus = InitialFocusType::DirectMove, int index = 0) {
        std::vector<Data> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back(std::make_shared<DataBase>(i));
        // Marks the list as not started, so that a test can see the start happen later, once the
        // wrap content has made its first pass.
        SetStarted(false);
        Config made;
        // The path names the Row.json that the fixture's SetUp writes.
        made.itemTemplatePath = "Row";
        made.initialFocusType = focus;
        made.dataIndex = index;
        Init(std::move(entries), made);
    }
    // The cast holds because the list makes its rows from the Row template, which carries a
    // TestRow.
    std::vector<TestRow*> Rows() const {
        std::vector<TestRow*> rows;
        for (const auto& item : GetVisibleItems())
            rows.push_back(static_cast<TestRow*>(item.Get()));
        return rows;
    }
    using ScrollViewListBase::SetDataList;
    std::vector<int> focusedIds;

protected:
    void OnFocusItem(ScrollViewItemBase* item) override { focusedIds.push_back(item->GetDataId()); }
};
ENGINE_COMPONENT(TestList);

// A vertical window 500 units high over rows 100 apart, the first row's top on the window's top.
class ScrollListTest : public PresentationWorld {
protected:
    void SetUp() override {
        PresentationWorld::SetUp();
        Write("Art/UI/row.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
        // The row template and its art are written before the screen, because the list loads rows
        // by path as soon as a test calls Show.
        Write("Row.json", R"({"name": "Row", "components": [
            {"type": "UISprite", "spriteName": "row", "width": 500, "height": 100, "raycastTarget": true},
            {"type": "UIDragScrollView"}, {"type": "UILabel", "width": 400, "height": 80, "depth": 2},
            {"type": "TestRow"}]})");
        // The window is 500 high around 0, so its top is at 250. The content starts at 200, the
        // centre of a row 100 high, which puts the first row's top on that same line. The Up and
        // Down buttons stand at 500 and -500, outside the window.
        Entity& screen = Make("Screen", R"({"name": "Screen", "components": [
            {"type": "TestList", "clipPanel": "List", "scrollView": "List", "wrapContent": "List/Content",
             "scrollbar": "Bar", "btnScrollUp": "Up", "btnScrollDn": "Down"}],
          "children": [
            {"name": "List", "components": [
               {"type": "UIPanel", "depth": 3, "clipping": "SoftClip", "baseClipRegion": [0, 0, 600, 500]},
               {"type": "UIScrollView", "movement": "Vertical"}],
             "children": [{"name": "Content", "position": [0, 200, 0], "components": [
               {"type": "UIWrapContentExtend", "itemSize": 100, "cullContent": false}]}]},
            {"name": "Up", "position": [0, 500, 0], "components": [
               {"type": "UISprite", "spriteName": "row", "width": 200, "height": 100, "raycastTarget": true},
               {"type": "UIButton"}]},
            {"name": "Down", "position": [0, -500, 0], "components": [
               {"type": "UISprite", "spriteName": "row", "width": 200, "height": 100, "raycastTarget": true},
               {"type": "UIButton"}]},
            {"name": "Bar", "position": [400, 0, 0], "components": [
               {"type": "UISprite", "spriteName": "row", "width": 20, "height": 500},
               {"type": "UIScrollBar", "backgroundWidget": "Bar", "fillDirection": "TopToBottom"}]}]})");
        list = screen.GetComponent<TestList>();
        view = screen.Find("List")->GetComponent<Engine::UIScrollView>();
    }
    // How far the content has moved up from its starting place, so 400 means that four rows have
    // gone past the top line.
    float ContentY() const {
        return view->transform().localPosition().y - list->originScrollViewLocalPos().y;
    }
    // The ids of the rows inside the window, top first.
    std::vector<int> Shown() const {
        std::vector<std::pair<float, int>> rows;
        for (TestRow* row : list->Rows()) {
            // The row's position is taken into the scroll view's space and then measured from the
            // centre of the clip region, which stays with the window while the content moves under
            // it.
            const float y = view->transform().InverseTransformPoint(row->transform().position()).y;
            const float window = y - view->GetComponent<Engine::UIPanel>()->finalClipRegion().y;
            // Half of the 500 window lies on each side of the centre. A row whose centre is
            // exactly on an edge does not count as shown.
            if (window < 250 && window > -250)
                rows.emplace_back(-window, row->GetDataId());
        }
        // The heights were stored negated, so ascending order puts the highest row first.
        std::sort(rows.begin(), rows.end());
        std::vector<int> ids;
        for (auto& [_, id] : rows)
            ids.push_back(id);
        return ids;
    }

    TestList* list = nullptr;
    Engine::UIScrollView* view = nullptr;
};

TEST_F(ScrollListTest, AListOfThirtyMakesNineRowsAndPagesByFourHundred) {
    list->Show(30);
    EXPECT_FALSE(list->started()) << "waits for the wrap content's first pass";
    Frames(2);
    ASSERT_TRUE(list->started());
    const auto rows = list->Rows();
    // Five rows fill the window of 500 and four more are spare, although there are 30 entries.
    ASSERT_EQ(rows.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(rows[static_cast<std::size_t>(i)]->entity().GetName(),
                  Formatter::Format("{0:00}", {Variant(i)}));
        EXPECT_EQ(rows[static_cast<std::size_t>(i)]->wrapIndex, i);
    }
    auto* wrap = list->entity().Find("List/Content")->GetComponent<UIWrapContentExtend>();
    // The content runs downwards, so the wrap indices go from 0 to -29 for 30 entries, while the
    // rows' own wrapIndex counts up from 0.
    EXPECT_EQ(wrap->minIndex, -29);
    EXPECT_EQ(wrap->maxIndex, 0);
    auto* bar = list->entity().Find("Bar")->GetComponent<Engine::UIScrollBar>();
    // The bar covers the window's share of the whole content, which is 30 rows of 100.
    EXPECT_FLOAT_EQ(bar->barSize, 500.0f / 3000.0f);
    EXPECT_EQ(list->focusedIds, std::vector<int>{0}) << "the first row's entry is focused";
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));

    // The Down button pages by 400, one row less than the window holds, so the last row shown
    // before, entry 4, becomes the first. The Up button takes the same distance back.
    Tap(0, -500);
    EXPECT_FLOAT_EQ(ContentY(), 400.0f);
    EXPECT_EQ(Shown().front(), 4) << "the fifth entry stands on the top line";
    EXPECT_GT(bar->value(), 0.0f);
    Tap(0, 500);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
}

TEST_F(ScrollListTest, TheScaleEffectEnlargesTheRowInTheMiddle) {
    list->itemScaleAct = true;
    list->scaleFactor = 0.8f;
    list->distLimit = 0.1f;  // world units: a row's height is about 0.104
    list->Show(30);
    Frames(2);
    // Neighbouring rows are about 0.104 from the middle, just past the limit of 0.1, and keep the
    // plain factor of 0.8. The row at distance zero gets twice that, 1.6.
    for (TestRow* row : list->Rows()) {
        const float expected = row->GetDataId() == 2 ? 1.6f : 0.8f;  // entry 2 stands at the origin
        EXPECT_NEAR(row->transform().localScale().x, expected, 1e-4f) << row->GetDataId();
    }
}

TEST_F(ScrollListTest, ADirectFocusMovesByWholeItems) {
    list->Show(20, ScrollViewListBase::InitialFocusType::DirectMove, 10);
    // The content can scroll by 2000 - 500 = 1500, so the move of 800 asked for here is not cut
    // short by the end of the list.
    Frames(2);
    // Five whole rows fit (h = 2): entry 10 comes two rows below the top, a move of 8 rows.
    EXPECT_FLOAT_EQ(ContentY(), 800.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{8, 9, 10, 11, 12}));
    for (TestRow* row : list->Rows())
        EXPECT_EQ(std::to_string(row->GetDataId()), row->GetComponent<Engine::UILabel>()->text());
}

// Ten thousand entries scroll under a finger with a handful of rows, each drawing the entry it
// stands for.
TEST_F(ScrollListTest, TenThousandEntriesScrollWithAHandfulOfRows) {
    list->Show(10000);
    Frames(2);
    EXPECT_EQ(list->Rows().size(), 9u);
    // Each stroke drags from -200 to 200 in ten moves of 40, with a frame after each event so that
    // the list follows the finger step by step.
    for (int stroke = 0; stroke < 20; ++stroke) {
        Push(PointerPhase::Down, 0, -200);
        Frames(1);
        for (int step = 1; step <= 10; ++step) {
            Push(PointerPhase::Move, 0, -200.0f + 40.0f * static_cast<float>(step));
            Frames(1);
        }
        Push(PointerPhase::Up, 0, 200);
        Frames(1);
    }
    // Lets the movement left over from the last stroke run out, so that the rows are at rest when
    // they are read.
    Frames(120);
    // The strokes cover 20 * 400 = 8000 units; asking for 350 each leaves a margin of 50 per
    // stroke.
    EXPECT_GT(ContentY(), 20 * 350.0f) << "the strokes moved the content";
    const auto shown = Shown();
    // The content may rest anywhere. Five row centres normally fall inside the window, but only
    // four when two centres lie exactly on its edges.
    ASSERT_GE(shown.size(), 4u);
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], shown[i - 1] + 1);
    for (TestRow* row : list->Rows())
        EXPECT_EQ(std::to_string(row->GetDataId()), row->GetComponent<Engine::UILabel>()->text());
    EXPECT_EQ(list->Rows().size(), 9u) << "rows are re-bound, not made";
    EXPECT_EQ(list->entity().Find("List/Content")->transform().childCount(), 9);
}

TEST_F(ScrollListTest, ReplacingAndRemovingDataKeepsThePoolInStep) {
    // Three rows take 300 of the 500 units, so the pool stays at three and there is nothing to
    // scroll.
    list->Show(3);
    Frames(2);
    EXPECT_EQ(list->Rows().size(), 3u);
    EXPECT_TRUE(view->disableDragIfFits) << "all entries fit";
    std::vector<ScrollViewListBase::Data> more;
    for (int i = 0; i < 40; ++i)
        more.push_back(std::make_shared<ScrollViewListBase::DataBase>(i));
    // Replaces the entries of a running list without a new Init, so the three rows already made
    // have to be joined by six more.
    list->SetDataList(more);
    EXPECT_EQ(list->Rows().size(), 9u) << "topped up to the window's share";
    EXPECT_TRUE(view->disableDragIfFits) << "the flag is never cleared";
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(list->Rows()[static_cast<std::size_t>(i)]->entity().GetName(),
                  Formatter::Format("{0:00}", {Variant(i)}));
    // Removing from the last entry to the first takes the list through every length from 40 to 0,
    // including those with fewer entries than rows.
    for (int id = 39; id >= 0; --id)
        list->RemoveData(id);
    EXPECT_TRUE(list->Rows().empty());
    // Entry 5 went in the loop above, and removing an id that is not in the list throws.
    EXPECT_THROW(list->RemoveData(5), std::out_of_range);
}

}  // namespace
}  // namespace Korvo
