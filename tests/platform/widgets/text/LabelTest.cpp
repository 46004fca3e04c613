/*
 * Lays out labels and checks the resulting line count, font size and box. The overflow test feeds
 * a table of cases through the same steps and calls ProcessText directly, so the layout can be
 * read without running a frame. The font test changes replacement links and asks the label for its
 * font name again.
 */
#include "platform/widgets/text/UILabel.h"
#include "tests/platform/widgets/WidgetTestSupport.h"

namespace Engine::WidgetTest {
namespace {

class LabelTest : public WidgetFixture {};

TEST_F(LabelTest, OverflowModesWrapShrinkClampAndResize) {
    struct Case {
        const char* name;
        UILabel::Overflow overflow;
        const char* text;
        int maxLines;
        // Bounds on the line count of the finished layout, unlike maxLines, which is handed to the
        // label; a maxLines of 0 sets no limit, as the wrapping cases need at least 2 lines.
        int minLines, maxLinesSeen;
        bool shrinks;
    };
    const Case cases[] = {
        {"wraps inside a word without spaces", UILabel::Overflow::ResizeHeight, "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
         0, 2, 99, false},
        {"wraps at spaces", UILabel::Overflow::ResizeHeight, "one two three four five six", 0, 2, 99, false},
        {"cuts after the line limit", UILabel::Overflow::ResizeHeight, "one two three four five six", 2, 2, 2,
         false},
        {"clamps to the box", UILabel::Overflow::ClampContent, "one two three four five six", 0, 1, 1, false},
        {"shrinks to fit the box", UILabel::Overflow::ShrinkContent, "one two three four five six", 0, 1, 99,
         true},
        {"grows to one line", UILabel::Overflow::ResizeFreely, "one two three", 0, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity& entity = Entity::Create(c.name, &root->entity());
        auto& label = entity.AddComponent<UILabel>();
        label.width = 200;
        label.height = 60;
        label.fontSize = 40;
        label.overflowMethod = c.overflow;
        label.maxLineCount = c.maxLines;
        label.SetText(c.text);
        label.ProcessText();
        const TextLayout& set = label.layout();
        EXPECT_GE(set.lineCount, c.minLines);
        EXPECT_LE(set.lineCount, c.maxLinesSeen);
        EXPECT_EQ(set.size < 40.0f, c.shrinks) << set.size;
        // In this mode the layout's height replaces the 60 set above.
        if (c.overflow == UILabel::Overflow::ResizeHeight) {
            EXPECT_NEAR(label.height, set.height, 1e-3f);
        }
        // The text needs more than the 200 units set above, and the label takes the layout's
        // width.
        if (c.overflow == UILabel::Overflow::ResizeFreely) {
            EXPECT_GT(label.width, 200.0f);
            EXPECT_NEAR(label.width, set.width, 1e-3f);
        }
        if (c.overflow == UILabel::Overflow::ShrinkContent) {
            EXPECT_LE(set.height, 60.0f + 1e-3f);
        }
    }
}

TEST_F(LabelTest, AFontReferenceFollowsItsReplacement) {
    UIFont normal, korean;
    korean.fontName = "DroidSansFallback";
    Entity& entity = Entity::Create("Label", &root->entity());
    auto& label = entity.AddComponent<UILabel>();
    label.font = Ref<UIFont>(&normal);
    EXPECT_EQ(label.FontName(), "Quicksand-Bold");
    // The label still refers to normal; the new name is found through the link.
    normal.replacement = Ref<UIFont>(&korean);
    EXPECT_EQ(label.FontName(), "DroidSansFallback");
    korean.replacement = Ref<UIFont>(&normal);  // a loop stops where it closes
    // From normal the walk reaches korean, whose link leads back to normal, so korean's name is
    // the answer.
    EXPECT_EQ(label.FontName(), "DroidSansFallback");
}

}  // namespace
}  // namespace Engine::WidgetTest
