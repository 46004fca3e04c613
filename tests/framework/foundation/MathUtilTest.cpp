/*
 * Checks MathUtil's random draws, direction and angle helpers, jump formulas, sample statistics
 * and inverse normal. The fixture resets the world and pins the clock before each test, so the
 * shared generator starts from a known state. Draw tests compare the numbers that follow an
 * operation with those that follow nothing, which shows whether the operation used up a draw. The
 * other tests compare results with values worked out by hand, including equal bounds, unknown
 * direction indexes, an empty sample and the probabilities 0 and 1.
 */
#include "framework/foundation/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "platform/device/Clock.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

class MathUtilTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { Engine::World::Reset(); }
    // The generator is seeded from the clock, so a pinned clock gives the same sequence.
    static void Fresh() {
        Engine::World::Reset();
        Engine::Clock::SetOverride(1797552000);
        Engine::Clock::SetLocalOffsetOverride(0);
    }
    // The draws that follow `before`, to tell how far `before` advanced the generator.
    static std::vector<int> After(const std::function<void()>& before) {
        // Without a restart here each call would continue the sequence left by the one before, and
        // no two results could be compared.
        Fresh();
        before();
        std::vector<int> next;
        // Eight draws over a million and one values make it practically impossible for a shifted
        // sequence to match by chance.
        for (int i = 0; i < 8; ++i)
            next.push_back(MathUtil::RandomRange(0, 1000000));
        return next;
    }
};

TEST_F(MathUtilTest, OperationsThatPromiseNoDrawLeaveTheGeneratorAlone) {
    auto untouched = After([] {});
    auto oneDraw = After([] { MathUtil::RandomRange(0, 7); });
    // This control keeps the comparisons below meaningful: if one draw did not change what
    // follows, each equality would pass whatever the operation did.
    EXPECT_NE(untouched, oneDraw);
    // Equal bounds leave a single possible result, so no draw is spent on it.
    EXPECT_EQ(After([] { EXPECT_EQ(MathUtil::RandomRange(5, 5), 5); }), untouched);
    EXPECT_EQ(After([] { EXPECT_FALSE(MathUtil::RandomBool(0.0f)); }), untouched);
    EXPECT_EQ(After([] { EXPECT_FALSE(MathUtil::RandomBool(-1.0f)); }), untouched);
    EXPECT_EQ(After([] { EXPECT_EQ(MathUtil::RandomRangeFloat(2.0f, 2.0f), 2.0f); }), untouched);
    // The seeded sequence keeps its own state, apart from the shared generator.
    EXPECT_EQ(After([] { MathUtil::SeedRandomRange(0, 99); }), untouched);
    const std::int32_t single[] = {0, 5, 0};
    // With 5, the sum of the weights, the choice costs exactly one draw; with 0 it costs none.
    // Both give index 1, the entry with a positive weight.
    EXPECT_EQ(After([&] { EXPECT_EQ(MathUtil::RandomChoice(single, 5), 1); }), oneDraw);
    EXPECT_EQ(After([&] { EXPECT_EQ(MathUtil::RandomChoice(single, 0), 1); }), untouched);
}

TEST_F(MathUtilTest, RangesIncludeBothEndsInEitherOrder) {
    // At the top of the int range an inclusive upper bound cannot be handled by adding one in int,
    // since that would overflow.
    constexpr int top = std::numeric_limits<int>::max();
    std::set<int> seen, joined, highest;
    // With 2000 passes, the chance of missing one of the five values from 3 to 7 is negligible, so
    // the sets can be compared exactly.
    for (int i = 0; i < 2000; ++i) {
        seen.insert(MathUtil::RandomRange(7, 3));
        highest.insert(MathUtil::RandomRange(top, top - 1));
        joined.insert(MathUtil::RandomRange(0, 2, 10, 12));
        float f = MathUtil::RandomRangeFloat(5.0f, 2.0f);
        EXPECT_TRUE(f >= 2.0f && f <= 5.0f);
        EXPECT_TRUE(MathUtil::RandomBool(1.0f));
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7}));
    // The expected set takes 0 to 2 from the first range and 11 and 12 from the second, without
    // its lower bound 10.
    EXPECT_EQ(joined, (std::set<int>{0, 1, 2, 11, 12}));
    EXPECT_EQ(highest, (std::set<int>{top - 1, top}));
}

TEST_F(MathUtilTest, WeightedChoiceFavoursTheLastEntryByOneOutcome) {
    const std::int32_t weights[] = {1, 1};
    // Each choice returns index 0 or 1, so the sum of the results counts how often the second
    // entry was picked.
    int second = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i)
        second += MathUtil::RandomChoice(weights, 2);
    // A total of 2 gives three equally likely outcomes, 0, 1 and 2. One falls to the first entry
    // and two to the last, hence 2/3. Over 30000 draws the share has a standard deviation of about
    // 0.0027, so the tolerance leaves ample room.
    EXPECT_NEAR(second / static_cast<double>(draws), 2.0 / 3.0, 0.02);
    // No entry here has a positive weight, so there is nothing to choose and the call throws.
    const std::int32_t none[] = {0, -1};
    EXPECT_THROW(MathUtil::RandomChoice(none, 0), std::invalid_argument);
}

TEST_F(MathUtilTest, SeededSequenceRepeatsAndRestarts) {
    std::vector<int> first, again;
    for (int i = 0; i < 5; ++i)
        first.push_back(MathUtil::SeedRandomRange(0, 99));
    // From state 6: (6 × 9301 + 49297) mod 233280 = 105103, and 105103 / 233280 × 100 floors to 45.
    EXPECT_EQ(first[0], 45);
    // The third argument sets the state back to 6, so this call and the four after it must repeat
    // the first run.
    again.push_back(MathUtil::SeedRandomRange(0, 99, 6));
    for (int i = 1; i < 5; ++i)
        again.push_back(MathUtil::SeedRandomRange(0, 99));
    EXPECT_EQ(first, again);
}

TEST_F(MathUtilTest, AnglesAndDirections) {
    // Direction indexes run from 0 to 3 and wrap at both ends.
    EXPECT_EQ(MathUtil::AddDirectionIndex(3, 1), 0);
    EXPECT_EQ(MathUtil::AddDirectionIndex(0, -1), 3);
    // Index 1 points along negative x: 1 - 2 = -1. An index outside the four directions, such as
    // 9, leaves the position unchanged.
    EXPECT_EQ(MathUtil::MoveByDirectionIndex(1, glm::vec3(1, 2, 3), 2.0f), glm::vec3(-1, 2, 3));
    EXPECT_EQ(MathUtil::MoveByDirectionIndex(9, glm::vec3(1, 2, 3), 2.0f), glm::vec3(1, 2, 3));
    EXPECT_TRUE(MathUtil::IsPast(2, glm::vec3(0, 0, 5), glm::vec3(0, 0, 4)));
    EXPECT_FALSE(MathUtil::IsPast(7, glm::vec3(0, 0, 5), glm::vec3(0, 0, 4)));
    // A full turn comes out as 360 here, not as 0.
    EXPECT_EQ(MathUtil::ToPositiveAngle(720.0f), 360.0f);
    EXPECT_EQ(MathUtil::ToPositiveAngle(-90.0f), 270.0f);
    // The difference is taken the short way across zero: 10 + (360 - 350) = 20.
    EXPECT_EQ(MathUtil::BetweeenAngle(10.0f, 350.0f), 20.0f);
    // The arc from 350 to 10 passes through zero, so it holds 0 but not 180, although the start is
    // numerically larger than the end.
    EXPECT_TRUE(MathUtil::IsAngleBetween(0.0f, 350.0f, 10.0f));
    EXPECT_FALSE(MathUtil::IsAngleBetween(180.0f, 350.0f, 10.0f));
    // Ties go to the even multiple: 2.5 steps become 2 and 3.5 steps become 4.
    EXPECT_EQ(MathUtil::RoundToNearest(25.0f, 10.0f), 20.0f);
    EXPECT_EQ(MathUtil::RoundToNearest(35.0f, 10.0f), 40.0f);
    EXPECT_NEAR(MathUtil::AngleY(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)), 45.0f, 1e-4f);
    // The flight lasts 2 × 4 / 10 = 0.8, and 0.8 × 3 = 2.4.
    EXPECT_NEAR(MathUtil::CalcJumpDistance(3.0f, 4.0f, 10.0f), 2.4f, 1e-5f);
    // The flight lasts 2 × 2 / 4 = 1, so the last of the three points is one unit further along x
    // and back at the launch height.
    auto points = MathUtil::GetJumpTrajectory(1.0f, 2.0f, 4.0f, 3, glm::vec3(1, 1, 0));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], glm::vec3(1, 1, 0));
    EXPECT_EQ(points[2], glm::vec3(2, 1, 0));  // 2 up, then 4 × ½ down
}

TEST_F(MathUtilTest, SampleStatistics) {
    const float five[] = {5, 1, 4, 2, 3};
    const float four[] = {4, 1, 3, 2};
    const float one[] = {7};
    EXPECT_EQ(MathUtil::Median(five), 3.0f);
    // With an even count the lower of the two middle values is returned, 2 here and not the
    // average 2.5.
    EXPECT_EQ(MathUtil::Median(four), 2.0f);
    EXPECT_EQ(MathUtil::Median(one), 7.0f);
    // The caller's array must keep its order, so the median may not sort it in place.
    EXPECT_EQ(five[0], 5.0f);
    EXPECT_THROW(MathUtil::Median(std::span<const float>()), std::out_of_range);
    const float values[] = {1, 2, 3, 4};
    EXPECT_EQ(MathUtil::Mean(values), 2.5f);
    // The squared deviations add up to 2.25 + 0.25 + 0.25 + 2.25 = 5, divided by n - 1 = 3. A
    // single value would divide by zero, which gives NaN.
    EXPECT_FLOAT_EQ(MathUtil::Variance(values), 5.0f / 3.0f);
    EXPECT_FLOAT_EQ(MathUtil::StdDev(values), std::sqrt(5.0f / 3.0f));
    EXPECT_TRUE(std::isnan(MathUtil::Variance(one)));
}

TEST_F(MathUtilTest, InverseNormal) {
    EXPECT_NEAR(MathUtil::NormsInv(0.5f, 0.0f, 1.0f), 0.0f, 1e-7f);
    EXPECT_NEAR(MathUtil::NormsInv(0.975f, 0.0f, 1.0f), 1.95996f, 1e-4f);
    EXPECT_NEAR(MathUtil::NormsInv(0.025f, 0.0f, 1.0f), -1.95996f, 1e-4f);
    EXPECT_NEAR(MathUtil::NormsInv(1e-7f, 0.0f, 1.0f), -5.19934f, 1e-3f);
    // 0.84134 is the probability up to one standard deviation above the mean, so the result is 10
    // + 1 × 2 = 12.
    EXPECT_NEAR(MathUtil::NormsInv(0.84134f, 10.0f, 2.0f), 12.0f, 1e-3f);
    // With a deviation of zero the result is the mean, whatever the probability.
    EXPECT_EQ(MathUtil::NormsInv(0.3f, 10.0f, 0.0f), 10.0f);
    // The exact ends 0 and 1 give infinities; a value beyond them, such as 1.5, throws.
    EXPECT_EQ(MathUtil::NormsInv(0.0f, 0.0f, 1.0f), -INFINITY);
    EXPECT_EQ(MathUtil::NormsInv(1.0f, 0.0f, 1.0f), INFINITY);
    try {
        MathUtil::NormsInv(1.5f, 0.0f, 1.0f);
        // Without this, a call that returned normally would skip the catch block and let the test
        // pass.
        FAIL();
    } catch (const std::invalid_argument& e) {
        // The message is compared character by character, so its spelling must not change on one
        // side alone.
        EXPECT_STREQ(e.what(), "The probality p must be bigger than 0 and smaller than 1");
    }
    EXPECT_THROW(MathUtil::NormsInv(0.5f, 0.0f, -1.0f), std::invalid_argument);
}

}  // namespace
}  // namespace Korvo
