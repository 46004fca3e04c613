/*
 * Checks the tweens for counters, positions, progress bars, sequences and random replays. Some
 * tests sample a tween by hand at a chosen factor, others run frames of 1/60 s and look at the
 * state afterwards. A zero duration has its effect inside Begin, so those checks run no frame.
 * Objects whose tweens must not start early are built inactive and switched on when complete.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/ui/tweens/TweenLabelCounter.h"
#include "framework/ui/tweens/TweenPositionProp.h"
#include "framework/ui/tweens/TweenProgressBar.h"
#include "framework/ui/tweens/TweenSequence.h"
#include "framework/ui/tweens/UITweenRandomPlay.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/text/Localization.h"
#include "platform/widgets/tween/UITweens.h"
#include "tests/framework/ui/UiTestWorld.h"

namespace Korvo {
namespace {

using Engine::Entity;

class WidgetTweenTest : public UiTestWorld {
protected:
    // A counter parked at its start, sampled by hand.
    TweenLabelCounter& Counter(int from, int to, const std::string& format = "") {
        // Every call makes a new entity and moves label to it, so label belongs to the counter
        // requested last.
        Entity& entity = Entity::Create("counter");
        label = &entity.AddComponent<Engine::UILabel>();
        auto& counter = TweenLabelCounter::Begin(entity, 1.0f, from, to);
        counter.uiLabel = label;
        counter.format = format;
        counter.SetEnabled(false);
        return counter;
    }
    Engine::UILabel* label = nullptr;
};

TEST_F(WidgetTweenTest, ACounterRoundsUpAndShowsExactlyItsEnds) {
    struct Case {
        int from, to;
        float factor;
        int shown;
    };
    const int big = std::numeric_limits<int>::max();
    // Fractions round up: 100 × 0.001 = 0.1 shows 1, and counting down, 100 − 99.9 = 0.1 shows 1
    // as well. 16777217 is 2^24 + 1, the first whole number a float cannot hold, so the ends have
    // to come from the integers. The largest int would likewise become 2^31 as a float and no
    // longer fit.
    const Case cases[] = {
        {0, 100, 0.001f, 1}, {0, 100, 1.0f, 100},           {100, 0, 0.999f, 1},
        {100, 0, 1.0f, 0},   {0, big, 1.0f, big},           {16777217, 0, 0.0f, 16777217},
        {-5, 5, 0.5f, 0},    {0, 16777217, 1.0f, 16777217},
    };
    for (const Case& c : cases) {
        auto& counter = Counter(c.from, c.to);
        // The second argument marks the final sample, so it is true only for the cases at factor
        // 1.
        counter.Sample(c.factor, c.factor == 1.0f);
        EXPECT_EQ(counter.currentCount(), c.shown) << c.from << " to " << c.to << " at " << c.factor;
        EXPECT_EQ(label->text(), std::to_string(c.shown));
    }
}

TEST_F(WidgetTweenTest, ACounterFormatsDirectlyOrThroughALocalizedFormat) {
    // The text after the at sign below is a key in this table, and its English column supplies the
    // format.
    Engine::Localization::LoadCsv("KEY,English\nCOINS,{0:N0} coins\n");
    Counter(0, 1234567, "{0:N0}").Sample(1.0f, true);
    EXPECT_EQ(label->text(), "1,234,567");
    // N0 groups the digits of a number but leaves text alone, so the separators seen in the direct
    // format are missing here.
    Counter(0, 1234567, "@COINS").Sample(1.0f, true);
    EXPECT_EQ(label->text(), "1234567 coins") << "a localized format receives the count as text";
}

TEST_F(WidgetTweenTest, ACounterTellsEachChangeOnceAndAZeroDurationEndsAtOnce) {
    Entity& entity = Entity::Create("counter");
    entity.AddComponent<Engine::UILabel>();
    int changes = 0;
    auto& counter = TweenLabelCounter::Begin(entity, 0.5f, 0, 3);
    counter.uiLabel = entity.GetComponent<Engine::UILabel>();
    counter.onChange.Add(Engine::EventDelegate::Lambda([&changes] { ++changes; }));
    // Sixty frames are 1 s, twice the duration, so extra notifications after the end would be
    // counted too.
    Frames(60);
    EXPECT_EQ(counter.currentCount(), 3);
    EXPECT_EQ(changes, 3) << "1, 2 and 3, not once per frame";
    EXPECT_FALSE(counter.enabled());

    // No frame runs between Begin and the checks, so the value must be applied before Begin
    // returns.
    auto& instant = TweenLabelCounter::Begin(entity, 0.0f, 7);
    EXPECT_EQ(instant.currentCount(), 7);
    EXPECT_FALSE(instant.enabled());
}

TEST_F(WidgetTweenTest, PositionTweensMoveOneAxisAndAnAnchoredRectKeepsItsOtherSide) {
    Entity& free = Entity::Create("free");
    free.transform().SetLocalPosition({5, 7, 9});
    // The start is read from the object, which gives 5. Y and z must come through untouched.
    auto& x = TweenPositionX::Begin(free, 0.0f, 40.0f);
    EXPECT_EQ(free.transform().localPosition(), glm::vec3(40, 7, 9));
    EXPECT_EQ(x.from, 5.0f);

    Entity& parent = Entity::Create("parent");
    auto& frame = parent.AddComponent<Engine::UIWidget>();
    frame.width = frame.height = 400;
    Entity& child = Entity::Create("child", &parent);
    auto& rect = child.AddComponent<Engine::UIWidget>();
    // An anchored rect gets its position from its anchors at each update, so a tween that moved
    // only the transform would be undone by the next UpdateAnchors. That is why the checks below
    // come after such a call.
    rect.SetAnchor(&parent, 10, 20, -10, -20);
    rect.UpdateAnchors();
    const float y = child.transform().localPosition().y;
    auto& tween = TweenPositionX::Begin(child, 0.0f, 30.0f);
    rect.UpdateAnchors();
    EXPECT_FLOAT_EQ(child.transform().localPosition().x, 30.0f) << "the anchors moved with it";
    EXPECT_FLOAT_EQ(child.transform().localPosition().y, y);
    EXPECT_FALSE(tween.enabled());
    // The target is given relative to the present y, and the x reached by the previous tween has
    // to survive this one.
    auto& up = TweenPositionY::Begin(child, 0.0f, y + 15.0f);
    rect.UpdateAnchors();
    EXPECT_FLOAT_EQ(child.transform().localPosition().y, y + 15.0f);
    EXPECT_FLOAT_EQ(child.transform().localPosition().x, 30.0f);
    up.Sample(2.0f, false);  // curves may overshoot; the blend is not clamped
}

TEST_F(WidgetTweenTest, BarTweensFollowTheirSpeedAndCompleteWhenDisabled) {
    Entity& entity = Entity::Create("bar");
    auto& bar = entity.AddComponent<Engine::UIProgressBar>();
    entity.AddComponent<TweenProgressBar>().SetEnabled(false);
    EXPECT_FLOAT_EQ(bar.value(), 1.0f) << "disabled, it completes at its end";
    bar.SetValue(0.5f);
    // 0.02 / 1 would be 0.02 s, which is raised to 0.1 s.
    auto* slow = TweenProgressBar::Begin(bar, 0.52f, 1.0f, 3.0f);
    ASSERT_NE(slow, nullptr);
    EXPECT_FLOAT_EQ(slow->duration, 0.1f) << "a distance of 0.02 at speed 1 takes the shortest time";
    // From about 0.5 to 0.9 at speed 0.1 would take about 4 s, so the limit of 3 s applies.
    EXPECT_EQ(TweenProgressBar::Begin(bar, 0.9f, 0.1f, 3.0f)->duration, 3.0f) << "at most maxDuration";
    TweenProgressBar::Begin(bar, 0.2f, -1.0f, 3.0f);
    EXPECT_FLOAT_EQ(bar.value(), 0.2f) << "a negative speed applies the target at once";

    // The run goes from 0.25 to 1. Its factor starts at 0.25 as well, so the bar does not jump
    // back to empty.
    auto& quarter = TweenProgressBar::Begin(entity, 1.0f, 0.25f, 1.0f);
    EXPECT_FLOAT_EQ(quarter.tweenFactor(), 0.25f) << "the factor starts where the value does";
    EXPECT_FLOAT_EQ(bar.value(), 0.25f);
    // Three frames are only 0.05 s, so the full bar seen next comes from disabling and not from
    // elapsed time.
    Frames(3);
    quarter.SetEnabled(false);
    EXPECT_FLOAT_EQ(bar.value(), 1.0f) << "disabling completes it";
}

TEST_F(WidgetTweenTest, ASequencePlaysItsTweenersInOrderAndFinishesOnce) {
    Entity& entity = Entity::Create("sequence");
    // Inactive until the list and callbacks are set, so no step plays on its own before the
    // sequence takes charge.
    entity.SetActive(false);
    std::vector<std::string> order;
    std::vector<Engine::Ref<Engine::UITweener>> steps;
    for (const char* name : {"a", "b", "c"}) {
        auto& step = Entity::Create(name, &entity).AddComponent<Engine::TweenScale>();
        step.duration = 0.1f;
        // The callback runs long after this loop pass has ended, so it holds its own copy of tag.
        std::string tag = name;
        step.onFinished.Add(Engine::EventDelegate::Lambda([&order, tag] { order.push_back(tag); }));
        steps.emplace_back(&step);
    }
    auto& sequence = entity.AddComponent<TweenSequence>();
    sequence.tweeners = steps;
    int finished = 0;
    sequence.onFinished.Add(Engine::EventDelegate::Lambda([&finished] { ++finished; }));
    entity.SetActive(true);
    // Three steps of 0.1 s need about 0.3 s. The rest of the second would reveal a second round or
    // a second finish.
    Frames(60);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(sequence.enabled());
}

TEST_F(WidgetTweenTest, APingPongReplayComesBackAtOnceThenPauses) {
    Entity& entity = Entity::Create("wiggle");
    entity.SetActive(false);
    auto& wiggle = entity.AddComponent<Engine::TweenScale>();
    // Activation turns this style into Once, so each leg ends by itself and the replay component
    // picks the next direction.
    wiggle.style = Engine::UITweener::Style::PingPong;
    wiggle.duration = 0.25f;
    wiggle.from = glm::vec3(1.0f);
    wiggle.to = glm::vec3(2.0f);
    int ends = 0;
    wiggle.onFinished.Add(Engine::EventDelegate::Lambda([&ends] { ++ends; }));
    auto& replay = entity.AddComponent<UITweenRandomPlay>();
    replay.tween = &wiggle;
    entity.SetActive(true);
    EXPECT_EQ(wiggle.style, Engine::UITweener::Style::Once);
    // 20 frames are 0.33 s, past the first leg of 0.25 s but before the end of the second at about
    // 0.5 s.
    Frames(20);
    EXPECT_EQ(replay.direction, -1) << "forward done, coming back at once";
    EXPECT_TRUE(wiggle.enabled());
    // 40 frames in all are 0.67 s, so both legs are done and the pause has begun.
    Frames(20);
    EXPECT_EQ(replay.direction, 1);
    EXPECT_FALSE(wiggle.enabled()) << "back at the start, waiting";
    // 140 frames are 2.33 s. With the return at about 0.5 s, roughly 1.8 s of the pause have
    // passed.
    Frames(100);  // well under the shortest pause of 2 s
    EXPECT_FALSE(wiggle.enabled());
    EXPECT_EQ(ends, 2);
    Frames(400);  // past the longest pause of 5 s and the replay
    // A lower bound, because the pause is random and a short one leaves time for more than one
    // further leg.
    EXPECT_GE(ends, 3) << "forward again after the pause";
}

}  // namespace
}  // namespace Korvo
