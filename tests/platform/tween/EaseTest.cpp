/*
 * Checks the easing functions at chosen points and the keyed curve class that can stand in for
 * them. The built-in eases go through one static call taking the ease, a time from 0 to 1 and up
 * to two extra parameters, whose meaning depends on the ease. The tests pin the enum's numbers
 * first, because two loops walk the enum by integer and rely on its order. EaseCurve is built from
 * keys and evaluated on its own, without the enum.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"

namespace Engine {
namespace {

// Other code converts eases to plain indexes by these numbers.
static_assert(static_cast<int>(Ease::Unset) == 0 && static_cast<int>(Ease::Linear) == 1);
// From InSine on, the curves come in threes: in, out, in-out. With InSine at 2 and InOutQuad at 7,
// the in-out forms sit at 4, 7, 10 and so on up to 31, which the loop with step 3 below needs.
static_assert(static_cast<int>(Ease::InSine) == 2 && static_cast<int>(Ease::InOutQuad) == 7);
static_assert(static_cast<int>(Ease::InElastic) == 23 && static_cast<int>(Ease::InBack) == 26);
static_assert(static_cast<int>(Ease::InOutBounce) == 31 && static_cast<int>(Ease::Flash) == 32);

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    for (int i = static_cast<int>(Ease::Unset); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-6f);
    }
    // The third argument is the number of legs for the flash eases. An odd count is needed here,
    // since with an even one the curve finishes at 0.
    for (Ease flash : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        EXPECT_EQ(Easing::Evaluate(flash, 0.0f, 3.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(flash, 1.0f, 3.0f), 1.0f);
    }
    // InternalZero jumps straight to the end value, so it gives 1 even at time 0. It lies outside
    // the loop above for that reason.
    EXPECT_EQ(Easing::Evaluate(Ease::InternalZero, 0.0f), 1.0f);
}

TEST(Ease, KnownPointsInside) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The sine of 45 degrees, which the sine eases reach at one half.
    const float halfRoot = std::sqrt(0.5f);
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::Unset, 0.5f, 0.75f},  // the default ease, out-quad
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.0f - halfRoot},
        {Ease::OutSine, 0.5f, halfRoot},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::OutBounce, 0.5f, 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
        {Ease::InBounce, 0.5f, 1.0f - (7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f)},
        {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
    };
    // OutBounce at 0.5 is in its second arc, between 1/2.75 and 2/2.75, and gives 0.015625 + 0.75
    // = 0.765625. At 0.2 it is still in the first arc, a plain 7.5625t².
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
    // Every in-out curve passes the middle at one half.
    for (int i = static_cast<int>(Ease::InOutSine); i <= static_cast<int>(Ease::InOutBounce); i += 3) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(i), 0.5f), 0.5f, 1e-5f);
    }
}

TEST(Ease, OvershootingCurvesLeaveTheRange) {
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f), 1.0f);
    // A larger overshoot dips further.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f, 3.0f), Easing::Evaluate(Ease::InBack, 0.2f));
    // Elastic swings past the end at no obvious point, so the peak is searched for in 99 samples.
    float highest = 0.0f;
    for (int i = 1; i < 100; ++i)
        highest = std::max(highest, Easing::Evaluate(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(highest, 1.0f);
}

TEST(Ease, FlashRunsLegsToTheEndAndBack) {
    // Three legs split the time in thirds: up to 1, back to 0, up to 1 again. Time 0.5 is halfway
    // down the second leg.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 3.0f, 3.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 2.0f / 3.0f, 3.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 3.0f), 0.5f, 1e-5f);
    // One sixth is halfway through the first leg, and the in form squares that: 0.5² = 0.25.
    EXPECT_NEAR(Easing::Evaluate(Ease::InFlash, 1.0f / 6.0f, 3.0f), 0.25f, 1e-5f);
    // An even count ends back at the start; a positive period pulls the swings to the end.
    EXPECT_EQ(Easing::Evaluate(Ease::Flash, 1.0f, 2.0f), 0.0f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 2.0f / 3.0f, 3.0f, 0.5f), 1.0f / 3.0f, 1e-5f);
}

TEST(EaseCurve, HermiteSegmentsBetweenKeysAndHeldEnds) {
    const EaseCurve flat({{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});  // sorted on construction
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);  // flat tangents give 3s² - 2s³
    EXPECT_FLOAT_EQ(flat.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(flat.Evaluate(2.0f), 1.0f);

    const EaseCurve straight({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(straight.Evaluate(0.25f), 0.25f);

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent makes the segment a step that holds the left key's value until the next
    // key.
    const EaseCurve step({{0.0f, 0.0f, 0.0f, inf}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_EQ(step.Evaluate(0.9f), 0.0f);
    // A curve without keys returns the time unchanged, like a linear ease.
    EXPECT_EQ(EaseCurve().Evaluate(0.3f), 0.3f);
}

}  // namespace
}  // namespace Engine
