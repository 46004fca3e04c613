/*
 * Exercises a paged view of unit blocks: 54 to a page, with levels that run on from one page to
 * the next and a label that names the range. The fixture builds the page and runs one frame; the
 * test then calls the click handlers and compares page index, label and blocks after each call.
 */
#include "game/devtools/TestUnits.h"

#include <gtest/gtest.h>

#include "game/core/units/UnitBlock.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/text/UILabel.h"
#include "tests/game/support/GameTestSupport.h"

namespace Tallyplunk::Testing {
namespace {

class TestUnitsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::Resources::SetRoot(std::filesystem::path(TALLYPLUNK_SOURCE_DIR) / "Resources");
        Engine::Entity& page = Engine::Entity::Create("Page");
        label = &Engine::Entity::Create("lblPage", &page).AddComponent<Engine::UILabel>();
        units = &page.AddComponent<TestUnits>();
        units->lblPage = label;
        // The negative height makes rows run downwards. Block 7 at column 1, row 1 means six
        // blocks to a line.
        units->unitSize = {1.0f, -1.0f};
        Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    }

    TestUnits* units = nullptr;
    Engine::UILabel* label = nullptr;
};

TEST_F(TestUnitsTest, LaysOutAPageOfBlocksAndPagesThroughTheLevels) {
    ASSERT_EQ(units->units().size(), 54u);
    EXPECT_EQ(units->units()[7]->transform().localPosition(),
              glm::vec3(1.0f, -1.0f, 0.0f));  // column 1, row 1
    EXPECT_EQ(label->text(), "1: 0 ~ 53");

    struct Step {
        void (*click)(TestUnits&);
        std::int32_t page;
        const char* text;
    };
    // The steps build on each other, so their order matters. A big step moves 20 pages: from page
    // 1 to 21, whose levels start at 21 × 54 = 1134. The label counts pages from one.
    const Step steps[] = {
        {[](TestUnits& u) { u.OnClick_Prev(); }, 0, "1: 0 ~ 53"},          // nothing before the first page
        {[](TestUnits& u) { u.OnClick_PrevM(); }, 0, "1: 0 ~ 53"},         //
        {[](TestUnits& u) { u.OnClick_Next(); }, 1, "2: 54 ~ 107"},        //
        {[](TestUnits& u) { u.OnClick_NextM(); }, 21, "22: 1134 ~ 1187"},  // no upper bound
        {[](TestUnits& u) { u.OnClick_Prev(); }, 20, "21: 1080 ~ 1133"},   //
        {[](TestUnits& u) { u.OnClick_PrevM(); }, 0, "1: 0 ~ 53"},         //
    };
    for (const Step& step : steps) {
        step.click(*units);
        EXPECT_EQ(units->pageIndex(), step.page);
        EXPECT_EQ(label->text(), step.text);
        // Proves that the blocks changed along with the label: on page 21 the last level is 1134 +
        // 53 = 1187.
        EXPECT_EQ(units->units().back()->level, units->pageIndex() * 54 + 53);
    }
    for (int i = 0; i < 5; ++i)
        units->OnClick_Next();
    units->OnClick_PrevM();  // from page 5 a big step back stops at the first page
    EXPECT_EQ(units->pageIndex(), 0);
    EXPECT_EQ(CountErrors(""), 0);
}

}  // namespace
}  // namespace Tallyplunk::Testing
