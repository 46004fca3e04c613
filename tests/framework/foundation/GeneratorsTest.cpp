/*
 * Compares random number generators with known sequences and with each other, then tests the
 * range, choice and distribution helpers built on them. A scripted generator feeds fixed draws, so
 * the arithmetic can be checked by hand, while seeded real generators cover limits over many
 * draws. The last test captures log output from the benchmark component.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "framework/foundation/IRandomNumberGenerator.h"
#include "framework/foundation/PRNG.h"
#include "framework/foundation/TestPRNG.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/scene/Entity.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

// A generator that replays given draws and counts them.
struct Scripted : IRandomNumberGenerator {
    std::vector<float> values;
    // Counts draws without wrapping, so a test can tell how many a helper consumed. Tests that
    // swap the values set it back to 0 to start from the first one.
    std::size_t used = 0;
    void Seed(std::uint32_t) override {}
    void Seed(std::string_view) override {}
    // Repeats the values in a cycle. The list must hold at least one, or the remainder would
    // divide by zero.
    float Next() override { return values[used++ % values.size()]; }
};

TEST(GeneratorsTest, MersenneTwisterMatchesTheReferenceSequence) {
    MersenneTwister ours(5489);
    std::mt19937 reference(5489);
    // The twister refills its 624-word state as it goes; 2000 draws cross several refills, where a
    // mistake in the mixing would show.
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(ours.NextBits(), reference()) << i;
    MersenneTwister again(5489);
    std::mt19937 second(5489);
    // A float draw is one 32-bit output divided by 2^32.
    EXPECT_EQ(again.Next(), static_cast<float>(second() / 4294967296.0));
}

TEST(GeneratorsTest, XorshiftFamily) {
    // Shifts and xors cannot lead out of an all-zero state, so seed 0, like Reset, yields 0 on
    // each draw.
    Xor128 zero(0);
    Xor128 reset(9);
    reset.Reset();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(zero.Next(), 0.0f);
        EXPECT_EQ(reset.Next(), 0.0f);
    }
    // The characters are xored: 65 ^ 66 = 3. Seeding by text must therefore match seeding by the
    // number 3.
    EXPECT_EQ(Xor128::Seed_("AB"), 3u);
    Xor128 byText(1), byNumber(1);
    byText.Seed(std::string_view("AB"));
    byNumber.Seed(3u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(byText.Next(), byNumber.Next());
    std::uint32_t randomSeed = Xor128::Seed_("");
    EXPECT_LT(randomSeed, 128u);  // eight capitals xor to a 7-bit value

    XorshiftPlus a(0), b(1), c(2);
    // Seeds 0 and 1 give the same first draw.
    EXPECT_EQ(a.Next(), b.Next());
    float v = c.Next();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);

    SystemRandom s1(42), s2(42);
    EngineRandom engine(7);
    // EngineRandom seeds the engine's shared state. The copy is taken before any draw, since
    // drawing would move the state away from what InitState(7) produces.
    auto state = Engine::Random::GetState();
    Engine::Random::InitState(7);
    EXPECT_EQ(state.w, Engine::Random::GetState().w);
    for (int i = 0; i < 100; ++i) {
        float x = s1.Next();
        EXPECT_EQ(x, s2.Next());
        EXPECT_LT(x, 1.0f);
        float e = engine.Next();
        EXPECT_TRUE(e >= 0.0f && e <= 1.0f);
    }
}

TEST(PRNGTest, RangesAndChoices) {
    PRNG<Scripted> prng(Scripted{});
    prng.generator().values = {0.0f, 0.5f, 0.999f, 1.0f};
    // A range holding one value returns it without using a draw.
    EXPECT_EQ(prng.Range(3, 3), 3);
    EXPECT_EQ(prng.generator().used, 0u);
    // Bounds may come in either order and both are included, so 5, 2 covers four values. The draw
    // 0 gives 2, 0.5 gives 2 + 2 = 4, and 0.999 gives 2 + 3 = 5.
    EXPECT_EQ(prng.Range(5, 2), 2);
    EXPECT_EQ(prng.Range(5, 2), 4);
    EXPECT_EQ(prng.Range(5, 2), 5);
    EXPECT_EQ(prng.Range(5, 2), 5);  // a draw of exactly 1 stays in range
    EXPECT_EQ(prng.generator().used, 4u);

    PRNG<Xor128> real(Xor128(11));
    // With 3000 draws over so few results, a value missing by chance is practically impossible, so
    // the whole set can be compared.
    std::set<int> joined;
    for (int i = 0; i < 3000; ++i)
        joined.insert(real.Range(0, 2, 10, 12));
    EXPECT_EQ(joined, (std::set<int>{0, 1, 2, 11, 12}));
    EXPECT_EQ(real.RandomString(0), "");
    EXPECT_EQ(real.RandomString(-4), "");
    std::string text = real.RandomString(50);
    EXPECT_EQ(text.size(), 50u);
    EXPECT_EQ(text.find_first_not_of(PRNG<Xor128>::AVAILABLE_CHARS), std::string::npos);
    EXPECT_EQ(PRNG<Xor128>::AVAILABLE_CHARS.size(), 92u);
    EXPECT_EQ(PRNG<Xor128>::AVAILABLE_ALPHANUM_CHARS.size(), 62u);
    const std::int32_t weights[] = {0, 5, 0};
    // Index 1 holds all of the weight, so the choice is certain whatever is drawn.
    EXPECT_EQ(real.Choice(weights, 5), 1);
    EXPECT_FALSE(real.RandomBool(0.0f));
    EXPECT_EQ(real.RandomPN(0.0f), -1);
}

TEST(PRNGTest, DistributionsDrawAsDocumented) {
    PRNG<Scripted> prng(Scripted{});
    prng.generator().values = {0.5f};
    EXPECT_EQ(prng.Triangular(), 0.5f);
    prng.generator().values = {0.25f, 0.75f};
    prng.generator().used = 0;
    // Two uniform draws produce two normal values. The first call returns one and keeps the other,
    // so the second call leaves the counter at 2.
    float first = prng.Gauss(0.0f, 1.0f);
    EXPECT_EQ(prng.generator().used, 2u);
    float second = prng.Gauss(0.0f, 1.0f);
    EXPECT_EQ(prng.generator().used, 2u);
    // r = sqrt(-2 ln 0.25), angle = π/2: z ≈ 0 and the kept value is r.
    EXPECT_NEAR(first, 0.0f, 1e-6f);
    EXPECT_NEAR(second, std::sqrt(-2.0f * std::log(0.25f)), 1e-5f);
    PRNG<Xor128> real(Xor128(3));
    for (int i = 0; i < 200; ++i) {
        float t = real.Triangular(2.0f, 4.0f, 3.0f);
        EXPECT_TRUE(t >= 2.0f && t <= 4.0f);
    }
}

TEST(TestPRNGTest, BenchLogsOneLinePerGenerator) {
    Engine::Entity& entity = Engine::Entity::Create("bench");
    auto& bench = entity.AddComponent<TestPRNG>();
    bench.count = 1000;
    std::vector<std::string> lines;
    // The listener writes into a local list, so it must be removed before the test ends.
    auto id = Engine::Log::AddListener(
        [&](Engine::Log::Level, std::string_view message, std::string_view) { lines.emplace_back(message); });
    MersenneTwister twister(1);
    Xor128 zero(0);
    bench.Bench(twister);
    bench.Bench(zero);
    Engine::Log::RemoveListener(id);
    EXPECT_GE(bench.maxTime, 0);
    ASSERT_EQ(lines.size(), 3u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check.
    EXPECT_EQ(lines[0].rfind(" - MersenneTwister: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("% / repeat=0.00%"), std::string::npos) << lines[0];
    // The zero-seeded generator accounts for the last two lines: its name, then figures in which
    // every draw repeats.
    EXPECT_EQ(lines[1], "Xor128");
    EXPECT_NE(lines[2].find("repeat=100.00%"), std::string::npos) << lines[2];
    // This test has no fixture to clear the world, so it removes its entity itself.
    Engine::World::Reset();
}

}  // namespace
}  // namespace Korvo
