/*
 * Steps tweeners through fixed frames of 0.1 seconds and checks the values they write into the
 * widget. The fixture sets up one disabled alpha tweener from 0 to 1 over 0.5 seconds, so a frame
 * of undelayed play moves the alpha by 0.2. Finish callbacks go through Note, which logs their
 * order and whether the tweener was still enabled.
 */
#include "platform/scene/Time.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/tween/UITweens.h"
#include "tests/platform/widgets/WidgetTestSupport.h"

namespace Engine::WidgetTest {
namespace {

class TweenerTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Entity& entity = Entity::Create("Widget", &root->entity());
        widget = &entity.AddComponent<UIWidget>();
        tween = &entity.AddComponent<TweenAlpha>();
        tween->from = 0.0f;
        tween->to = 1.0f;
        tween->duration = 0.5f;
        tween->SetEnabled(false);
    }
    /// Frames of a tenth of a second.
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            FrameLoop::RunFrame(0.1f);
    }
    void Note(const char* what) {
        // The finish list sees the tweener already off.
        seen.push_back(std::string(what) + (tween->enabled() ? "+on" : "+off"));
    }

    UIWidget* widget = nullptr;
    TweenAlpha* tween = nullptr;
    std::vector<std::string> seen;
};

TEST_F(TweenerTest, AOnceTweenerDisablesItselfBeforeItsFinishListRunsInBothDirections) {
    tween->onFinished.Add(EventDelegate::Lambda([this] { Note("always"); }));
    // The second argument makes the entry a one-shot: it is dropped after it has run, so the
    // reverse play adds only a third note.
    tween->onFinished.Add(EventDelegate::Lambda([this] { Note("once"); }), true);
    tween->ResetToBeginning();
    tween->PlayForward();
    // Three frames give 3 * 0.2 = 0.6; the next three would reach 1.2 but stop at 1.
    Run(3);
    EXPECT_NEAR(widget->color.a, 0.6f, 1e-4f);
    EXPECT_TRUE(seen.empty());
    Run(3);
    EXPECT_FLOAT_EQ(widget->color.a, 1.0f);
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(seen, (std::vector<std::string>{"always+off", "once+off"}));

    tween->PlayReverse();
    Run(10);
    EXPECT_FLOAT_EQ(widget->color.a, 0.0f);
    EXPECT_EQ(seen.back(), "always+off") << "the one-shot ran once";
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TweenerTest, ReversingMidwayKeepsPendingOneShotsAndFinishesAtTheStart) {
    tween->ResetToBeginning();
    tween->PlayForward();
    tween->onFinished.Add(EventDelegate::Lambda([this] { Note("opened"); }), true);
    Run(2);
    // The forward play stands at 0.4 and has not finished, so "opened" is still waiting. Turning
    // back takes two frames to reach 0, and that finish runs both one-shots in the order they were
    // added.
    tween->PlayReverse();
    tween->onFinished.Add(EventDelegate::Lambda([this] { Note("closed"); }), true);
    Run(5);
    EXPECT_FLOAT_EQ(widget->color.a, 0.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened+off", "closed+off"}));
    EXPECT_TRUE(tween->onFinished.empty());
}

TEST_F(TweenerTest, StylesDelaysAndTimeScale) {
    struct Case {
        UITweener::Style style;
        float delay;
        bool ignoreTimeScale;
        float timeScale;
        int frames;
        float expected;
    };
    // Seven frames are 0.7 seconds, or 1.4 durations. The delayed case spends 0.2 of its 0.3
    // seconds waiting, which leaves one frame of progress, 0.2.
    const Case cases[] = {
        {UITweener::Style::Loop, 0.0f, true, 1.0f, 7, 0.4f},      // 1.4 wraps to 0.4
        {UITweener::Style::PingPong, 0.0f, true, 1.0f, 7, 0.6f},  // turns at 1 and comes back
        {UITweener::Style::Once, 0.2f, true, 1.0f, 3, 0.2f},      // waits out the delay first
        {UITweener::Style::Once, 0.0f, false, 0.0f, 3, 0.0f},     // game time stands still
        {UITweener::Style::Once, 0.0f, true, 0.0f, 3, 0.6f},      // real time goes on
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        tween->style = c.style;
        tween->delay = c.delay;
        tween->ignoreTimeScale = c.ignoreTimeScale;
        tween->SetEnabled(false);
        tween->PlayForward();
        tween->ResetToBeginning();  // the start of the forward play, whatever the last play left
        Run(c.frames);
        EXPECT_NEAR(widget->color.a, c.expected, 1e-4f) << static_cast<int>(c.style) << " delay " << c.delay;
    }
    // The time scale is global, so it is put back for tests that run later in the same process.
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenerTest, BeginWithoutDurationAppliesTheEndAtOnceAndAnchoredRectsMoveWithTheirAnchors) {
    TweenAlpha& fade = TweenAlpha::Begin(widget->entity(), 0.0f, 0.25f);
    // No frame has run yet: with a duration of 0 the end value is set inside Begin.
    EXPECT_FLOAT_EQ(widget->color.a, 0.25f);
    EXPECT_FALSE(fade.enabled());

    widget->leftAnchor = {{}, true, 0.0f, 0.0f};
    widget->width = 100.0f;
    Frame();
    const float y = widget->transform().localPosition().y;
    TweenPosition& slide = TweenPosition::Begin(widget->entity(), 0.5f, {-140.0f, y, 0.0f});
    Run(10);
    EXPECT_FALSE(slide.enabled());
    EXPECT_NEAR(widget->transform().localPosition().x, -140.0f, 1e-3f);
    // The centre at -140 less half the width of 100 puts the left edge at -190, which is 350 from
    // the parent's left edge at -540.
    EXPECT_NEAR(widget->leftAnchor.absolute, 540.0f - 140.0f - 50.0f, 1e-3f) << "the anchor moved along";
    EXPECT_NEAR(widget->transform().localPosition().y, y, 1e-3f);
}

}  // namespace
}  // namespace Engine::WidgetTest
