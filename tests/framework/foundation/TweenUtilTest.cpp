/*
 * Checks delayed calls and the time-scale tween, both of which run on unscaled time, and the
 * mapping between eases and their indexes. The timed tests set the scale themselves and step the
 * world with fixed frames.
 */
#include "framework/foundation/TweenUtil.h"

#include <gtest/gtest.h>

#include "platform/scene/Time.h"
#include "support/WorldFixture.h"

namespace Korvo {
namespace {

using Engine::Ease;
using Engine::Time;

class TweenUtilTest : public WorldFixture {};

TEST_F(TweenUtilTest, DelayedCallsRunOnRealTimeWhateverTheScale) {
    // At scale zero the scaled clock stands still, so a call that waited on it would not run.
    Time::SetTimeScale(0.0f);
    int calls = 0;
    double firedAt = -1.0;
    TweenUtil::DelayCall(0.2f, [&] {
        ++calls;
        firedAt = Time::unscaledTime();
    });
    // Adding 100 instead of 1 makes a call that survives Kill() stand out in the final count.
    Engine::Tween stopped = TweenUtil::DelayedCall(0.2f, [&] { calls += 100; });
    EXPECT_EQ(calls, 0) << "never inside the call";
    Frame(0.1f);
    stopped.Kill();
    Frame(0.1f);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_GE(firedAt, 0.2 - 1e-6);
    EXPECT_LE(firedAt, 0.3 + 1e-6);
}

TEST_F(TweenUtilTest, TheTimeScaleTweenReachesItsTargetEvenAtZero) {
    Time::SetTimeScale(1.0f);
    Engine::Tween tween = TweenUtil::AnimateTimeScale(0.0f, 0.5f);
    // If the tween ran on scaled time it would slow itself down as the scale fell towards zero,
    // and might not finish.
    Frame(0.1f);
    for (int i = 0; i < 10; ++i)
        Frame(0.1f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    TweenUtil::AnimateTimeScale(2.0f, 0.3f).SetEase(Ease::Linear);
    // Starting from scale 0, half of 0.3 seconds on a linear ease to 2.0 gives 1.0.
    Frame(0.15f);
    EXPECT_NEAR(Time::timeScale(), 1.0f, 1e-4f) << "half way on real time";
}

TEST(TweenUtilEaseTest, EaseValuesAndIndexesConvertBothWays) {
    struct Case {
        Ease ease;
        int index;
    };
    const Case roundTrips[] = {
        {Ease::Linear, 0}, {Ease::InSine, 1}, {Ease::OutQuad, 5}, {Ease::InOutBounce, 30}};
    for (const Case& c : roundTrips) {
        EXPECT_EQ(TweenUtil::ConvertEaseType(c.ease), c.index);
        EXPECT_EQ(TweenUtil::ConvertEaseType(c.index), c.ease);
    }
    // Eases without an index of their own share 0 with Linear, so converting them back gives
    // Linear.
    for (Ease ease : {Ease::Unset, Ease::Flash, Ease::InOutFlash, Ease::InternalZero, Ease::InternalCustom})
        EXPECT_EQ(TweenUtil::ConvertEaseType(ease), 0);
    for (int index : {-1, 31, 99})
        EXPECT_EQ(TweenUtil::ConvertEaseType(index), Ease::Linear);
    for (int index = 0; index <= 30; ++index)
        EXPECT_EQ(TweenUtil::ConvertEaseType(TweenUtil::ConvertEaseType(index)), index);
}

}  // namespace
}  // namespace Korvo
