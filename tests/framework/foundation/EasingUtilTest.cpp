/*
 * Checks easing curves that take time, start, change and duration, then the sine table in
 * hundredths of a degree. A list of function pointers covers the shared contract of start at time
 * 0 and start plus change at the end, and single calls cover curves with other end values. Exact
 * comparison is used where the result is representable in a float, and a tolerance where rounding
 * enters.
 */
#include "framework/foundation/EasingUtil.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/foundation/SinLookup.h"

namespace Korvo {
namespace {

using Curve = float (*)(float, float, float, float);

TEST(EasingUtilTest, EveryCurveRunsFromStartToEnd) {
    // Exceptions to "b at 0, b + c at d" are the documented ones: the expo ends and ElasticIn(Out) at 0.
    const Curve curves[] = {
        &EasingUtil::Linear,      &EasingUtil::QuadIn,     &EasingUtil::QuadOut,   &EasingUtil::QuadInOut,
        &EasingUtil::QuadOutIn,   &EasingUtil::CubicIn,    &EasingUtil::CubicOut,  &EasingUtil::CubicInOut,
        &EasingUtil::CubicOutIn,  &EasingUtil::QuartIn,    &EasingUtil::QuartOut,  &EasingUtil::QuartInOut,
        &EasingUtil::QuartOutIn,  &EasingUtil::QuintIn,    &EasingUtil::QuintOut,  &EasingUtil::QuintInOut,
        &EasingUtil::QuintOutIn,  &EasingUtil::SineIn,     &EasingUtil::SineOut,   &EasingUtil::SineInOut,
        &EasingUtil::SineOutIn,   &EasingUtil::CircIn,     &EasingUtil::CircOut,   &EasingUtil::CircInOut,
        &EasingUtil::CircOutIn,   &EasingUtil::BackIn,     &EasingUtil::BackOut,   &EasingUtil::BackInOut,
        &EasingUtil::BackOutIn,   &EasingUtil::BounceIn,   &EasingUtil::BounceOut, &EasingUtil::BounceInOut,
        &EasingUtil::BounceOutIn, &EasingUtil::ElasticOut,
    };
    for (Curve curve : curves) {
        // With start 3, change 2 and duration 4 the ends are 3 and 5. A curve that forgot the
        // start offset or did not divide by the duration would pass with 0, 1, 1 but fails here.
        EXPECT_NEAR(curve(0.0f, 3.0f, 2.0f, 4.0f), 3.0f, 1e-5f);
        EXPECT_NEAR(curve(4.0f, 3.0f, 2.0f, 4.0f), 5.0f, 1e-5f);
    }
    // 2 to the power -10 is 1/1024, so ExpoIn starts that far above 0 and ExpoOut stops the same
    // distance short of 1. Each half of ExpoInOut covers half the change, hence 1/2048.
    EXPECT_EQ(EasingUtil::ExpoIn(0, 0, 1, 1), 1.0f / 1024.0f);
    EXPECT_EQ(EasingUtil::ExpoOut(1, 0, 1, 1), 1023.0f / 1024.0f);
    EXPECT_NEAR(EasingUtil::ExpoInOut(0, 0, 1, 1), 1.0f / 2048.0f, 1e-7f);
    EXPECT_NEAR(EasingUtil::ElasticIn(0, 0, 1, 1), -1.0f / 2048.0f, 1e-5f);
    EXPECT_EQ(EasingUtil::ElasticOut(1, 0, 1, 1), 1.0f);
    EXPECT_EQ(EasingUtil::ElasticInOut(1, 0, 1, 1), 1.0f);
}

TEST(EasingUtilTest, KnownMidpoints) {
    EXPECT_EQ(EasingUtil::QuadIn(0.5f, 1, 2, 1), 1.5f);
    // An OutIn curve plays the Out form at doubled time over half the change, then the In form. At
    // 0.25 that is QuadOut(0.5) = 0.75, halved to 0.375; at 0.75 it is 0.5 + 0.25 / 2 = 0.625.
    EXPECT_EQ(EasingUtil::QuadOutIn(0.25f, 0, 1, 1), 0.375f);
    EXPECT_EQ(EasingUtil::QuadOutIn(0.75f, 0, 1, 1), 0.625f);
    // Back curves leave the range on purpose: BackIn dips below the start, and BackOut is its
    // mirror, 1 + 0.0877.
    EXPECT_NEAR(EasingUtil::BackIn(0.5f, 0, 1, 1), -0.0877f, 1e-4f);
    EXPECT_NEAR(EasingUtil::BackOut(0.5f, 0, 1, 1), 1.0877f, 1e-4f);
    EXPECT_NEAR(EasingUtil::BackOutIn(0.25f, 0, 1, 1), EasingUtil::BackOut(0.5f, 0, 0.5f, 1), 1e-7f);
    EXPECT_EQ(EasingUtil::BounceOut(1, 0, 1, 1), 1.0f);
    EXPECT_EQ(EasingUtil::Punch(0, 5, 2, 1), 1.0f);
    EXPECT_EQ(EasingUtil::Punch(1, 5, 2, 1), 1.0f);
    // The end point comes before the control points. At 0.5 the quadratic weights are 1/4, 1/2,
    // 1/4, so x is 2/4 + 1/2 = 1. The cubic weights are 1/8, 3/8, 3/8, 1/8, so y is 3/8 * 3 * 2 =
    // 2.25.
    EXPECT_EQ(EasingUtil::Bezier2({0, 0, 0}, {2, 0, 0}, {1, 2, 0}, 0.5f), glm::vec3(1, 1, 0));
    EXPECT_EQ(EasingUtil::Bezier3({0, 0, 0}, {3, 0, 0}, {1, 3, 0}, {2, 3, 0}, 0.5f),
              glm::vec3(1.5f, 2.25f, 0));
    // The expected values fit one step per millisecond, each closing strength / 1000 of the gap.
    // Strength 1000 closes it at once, 0.0004 s rounds to no step at all, and strength 100 over
    // ten steps leaves 0.9^10 of it.
    EXPECT_EQ(EasingUtil::SpringLerp(1000, 0.01f), 1.0f);
    EXPECT_EQ(EasingUtil::SpringLerp(10, 0.0004f), 0.0f);
    EXPECT_NEAR(EasingUtil::SpringLerp(100, 0.01f), 1.0f - std::pow(0.9f, 10.0f), 1e-5f);
    EXPECT_NEAR(EasingUtil::SpringLerp(2.0f, 4.0f, 1000, 0.01f), 4.0f, 0.0f);
}

TEST(SinLookupTest, TableValuesAreTruncatedToSixDecimals) {
    EXPECT_EQ(SinLookup::Entry(0), 0.0f);
    // The sine of 0.01 degrees is 0.00017453, cut to 0.000174. Entry 3 tells cutting from
    // rounding: 0.0005236 would round to 0.000524.
    EXPECT_EQ(SinLookup::Entry(1), 0.000174f);
    EXPECT_EQ(SinLookup::Entry(3), 0.000523f);
    EXPECT_EQ(SinLookup::Entry(3000), 0.499999f);
    EXPECT_EQ(SinLookup::Entry(4500), 0.707106f);
    EXPECT_EQ(SinLookup::Entry(8999), 0.999999f);
    EXPECT_EQ(SinLookup::Entry(9000), 1.0f);
    EXPECT_EQ(SinLookup::Sin(30), 0.499999f);
    EXPECT_EQ(SinLookup::Sin(90), 1.0f);
    EXPECT_EQ(SinLookup::Sin(-90), -1.0f);
    EXPECT_EQ(SinLookup::Sin(210), -0.499999f);
    EXPECT_EQ(SinLookup::Cos(180), -1.0f);
    EXPECT_EQ(SinLookup::Cos(0), 1.0f);
    EXPECT_EQ(SinLookup::Cos(60), 0.499999f);
    // Angles go to the nearest hundredth of a degree, so 0.004 reads entry 0 and 0.006 reads entry
    // 1.
    EXPECT_EQ(SinLookup::Sin(0.004f), SinLookup::Entry(0));
    EXPECT_EQ(SinLookup::Sin(0.006f), SinLookup::Entry(1));
    EXPECT_EQ(SinLookup::Tan(45), 1.0f);
    // The cosine of 90 degrees is exactly 0 in the table, so the quotient is infinite rather than
    // merely large.
    EXPECT_TRUE(std::isinf(SinLookup::Tan(90)));
    EXPECT_EQ(EasingUtil::SineIn(0, 0, 1, 1), 0.0f);
    EXPECT_EQ(EasingUtil::SineOut(1, 0, 1, 1), 1.0f);
}

}  // namespace
}  // namespace Korvo
