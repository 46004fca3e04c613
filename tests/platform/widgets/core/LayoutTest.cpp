/*
 * Checks how widgets are laid out against the screen and how alpha is passed down. The anchor
 * tests set the output size, run a frame so that the root and the anchors are brought up to date,
 * and then read sizes and local positions in design units. Those positions are measured from the
 * parent's centre, which is why the expected values work with half widths and heights. The alpha
 * test reads its results without running a frame.
 */
#include "platform/widgets/core/UIWidget.h"
#include "tests/platform/widgets/WidgetTestSupport.h"

namespace Engine::WidgetTest {
namespace {

class LayoutTest : public WidgetFixture {};

TEST_F(LayoutTest, AnchorsFollowTheScreenFromThreeByFourToNineByTwentyOne) {
    // A frame stretched inside the screen with margins, and a corner button that keeps its size.
    Entity& frameEntity = Entity::Create("Frame", &root->entity());
    auto& frame = frameEntity.AddComponent<UIWidget>();
    // The last two values are a fraction of the screen and an offset in design units. Here the
    // edge is the screen's left plus 20 and the next one its right minus 20, so 1080 leaves a
    // width of 1040.
    frame.leftAnchor = {{}, true, 0.0f, 20.0f};
    frame.rightAnchor = {{}, true, 1.0f, -20.0f};
    frame.bottomAnchor = {{}, true, 0.0f, 100.0f};
    frame.topAnchor = {{}, true, 1.0f, -100.0f};
    Entity& cornerEntity = Entity::Create("Corner", &frameEntity);
    auto& corner = cornerEntity.AddComponent<UIWidget>();
    corner.width = corner.height = 120.0f;
    // Only the right and top edges are anchored, so the size stays 120 and the button moves as a
    // whole. At 1080 wide its centre is 1040 / 2 - 10 - 60 = 450.
    corner.rightAnchor = {Ref<Entity>(&frameEntity), false, 1.0f, -10.0f};
    corner.topAnchor = {Ref<Entity>(&frameEntity), false, 1.0f, -10.0f};

    struct Case {
        int outputWidth, outputHeight;
        float screenWidth, screenHeight;
    };
    // A screen wider than the design keeps 1920 in height: 1920 * 1440 / 1920 = 1440 wide. A
    // narrower one keeps 1080 in width: 1080 * 2100 / 900 = 2520 high.
    const Case cases[] = {
        {1080, 1920, 1080.0f, 1920.0f},  // the design, 9:16
        {1440, 1920, 1440.0f, 1920.0f},  // 3:4 keeps the height and gains width
        {900, 2100, 1080.0f, 2520.0f},   // 9:21 keeps the design width and gains height
        {540, 960, 1080.0f, 1920.0f},    // a smaller window of the same shape
    };
    for (const Case& c : cases) {
        Camera::SetOutputSize(c.outputWidth, c.outputHeight);
        Frame();
        SCOPED_TRACE(std::to_string(c.outputWidth) + "x" + std::to_string(c.outputHeight));
        EXPECT_FLOAT_EQ(root->activeHeight(), c.screenHeight);
        // The camera's orthographic size of 1 shows two world units from bottom to top, so the
        // root's scale fits the whole design height into them.
        EXPECT_FLOAT_EQ(root->transform().localScale().y, 2.0f / c.screenHeight);
        EXPECT_NEAR(frame.width, c.screenWidth - 40.0f, 1e-2f);
        EXPECT_NEAR(frame.height, c.screenHeight - 200.0f, 1e-2f);
        EXPECT_NEAR(frameEntity.transform().localPosition().x, 0.0f, 1e-2f);
        EXPECT_FLOAT_EQ(corner.width, 120.0f);
        EXPECT_NEAR(cornerEntity.transform().localPosition().x, (c.screenWidth - 40.0f) / 2 - 10.0f - 60.0f,
                    1e-2f);
        EXPECT_NEAR(cornerEntity.transform().localPosition().y, (c.screenHeight - 200.0f) / 2 - 10.0f - 60.0f,
                    1e-2f);
    }
}

TEST_F(LayoutTest, MovingAnAnchoredRectMovesItsAnchorsSoTheMoveHolds) {
    Entity& entity = Entity::Create("Bar", &root->entity());
    auto& bar = entity.AddComponent<UIWidget>();
    // Both side anchors override this width, which is 1080 once a frame has run.
    bar.width = 200.0f;
    bar.leftAnchor = {{}, true, 0.0f, 0.0f};
    bar.rightAnchor = {{}, true, 1.0f, 0.0f};
    bar.topAnchor = {{}, true, 1.0f, -50.0f};
    Frame();
    const float y = entity.transform().localPosition().y;
    // The top edge is 50 below the screen's top at 960, and the bar's centre lies half its height,
    // another 50, below that: 860.
    EXPECT_NEAR(y, 960.0f - 50.0f - 50.0f, 1e-2f);

    // Shifting only the transform would not last, as the next frame places the bar from its
    // anchors again. The move has to end up in the anchor offsets for 560 to hold.
    bar.MoveRect(0.0f, -300.0f);
    Frame();
    EXPECT_NEAR(entity.transform().localPosition().y, y - 300.0f, 1e-3f) << "the anchors keep the move";
    EXPECT_NEAR(bar.width, 1080.0f, 1e-2f);

    // The design height becomes 2520, so the top edge goes from 960 to 1260 and the bar returns to
    // 860.
    Camera::SetOutputSize(900, 2100);  // taller: the top edge moves up by 300
    Frame();
    EXPECT_NEAR(entity.transform().localPosition().y, y - 300.0f + 300.0f, 1e-2f);
}

TEST_F(LayoutTest, AlphaIsInheritedThroughPanelsAndRects) {
    Square("white", "#ffffff");
    Entity& panel = Panel("Panel", 1);
    panel.GetComponent<UIPanel>()->SetAlpha(0.5f);
    UISprite& outer = Sprite("Outer", panel, "white", {0, 0}, {100, 100});
    outer.color.a = 0.5f;
    UISprite& inner = Sprite("Inner", outer.entity(), "white", {0, 0}, {50, 50});
    // The factors multiply down the hierarchy: 0.5 from the panel, 0.5 from the outer sprite and 1
    // from the inner one.
    EXPECT_FLOAT_EQ(inner.finalAlpha(), 0.25f);
    inner.color.a = 0.0f;
    EXPECT_FLOAT_EQ(inner.finalAlpha(), 0.0f);
}

}  // namespace
}  // namespace Engine::WidgetTest
