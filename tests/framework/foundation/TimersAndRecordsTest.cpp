/*
 * Checks the foundation layer's timers, random ranges, tag list and editor attributes. Timers are
 * stepped by hand with fixed deltas, so their results do not depend on real frame time. Ranges
 * draw either from the seeded engine generator or from a scripted one that supplies the exact draw
 * under test. The tag tests use the world fixture because one of them writes the resource that the
 * tag data then reads.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/EditorAttributes.h"
#include "framework/foundation/IRandomNumberGenerator.h"
#include "framework/foundation/PRNG.h"
#include "framework/foundation/RandomRanges.h"
#include "framework/foundation/TagData.h"
#include "framework/foundation/Timers.h"
#include "platform/device/Random.h"
#include "support/WorldFixture.h"

namespace Korvo {
namespace {

// Feeds the same delta count times and returns the Update results in order, so an expectation
// shows the exact step on which a timer fired. The timer keeps its state, so callers can go on to
// query it.
std::vector<bool> Steps(TimerBase& timer, float step, int count) {
    std::vector<bool> fired;
    for (int i = 0; i < count; ++i)
        fired.push_back(timer.Update(step));
    return fired;
}

TEST(TimersTest, EachKindFiresByItsRule) {
    OnceTimer once(1.0f);
    // The second step brings the elapsed time to exactly 1.0 and does not fire; the third, at 1.5,
    // does. The delay has to be passed, not just reached.
    EXPECT_EQ(Steps(once, 0.5f, 5), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_TRUE(once.isOver());

    RepeatTimer repeat(0.0f, 1.0f);
    EXPECT_EQ(Steps(repeat, 0.6f, 5), (std::vector<bool>{false, true, false, true, false}));

    DurationTimer duration(1.0f, 1.0f);
    // The step at 1.2 fires but the one at 1.8 does not, although the two arguments add up to 2.0,
    // so the window is not a plain test of total elapsed time.
    EXPECT_EQ(Steps(duration, 0.6f, 4), (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(duration.isOver());

    ForeverTimer forever(0.5f);
    EXPECT_EQ(Steps(forever, 0.3f, 4), (std::vector<bool>{false, true, true, true}));
    forever.Kill();
    EXPECT_FALSE(forever.Update(1.0f));
}

TEST(TimersTest, RemainPauseAndReset) {
    OnceTimer timer(2.0f);
    timer.Update(0.5f);
    EXPECT_FLOAT_EQ(timer.remain(), 1.5f);
    timer.Pause();
    EXPECT_FALSE(timer.Update(5.0f));
    EXPECT_FLOAT_EQ(timer.delayTimer(), 0.5f) << "a paused timer does not advance";
    timer.Resume();
    EXPECT_FALSE(timer.Update(1.0f));
    // The 5.0 fed while paused is dropped: 0.5 + 1.0 + 0.6 = 2.1 passes the delay of 2.0 only on
    // this step.
    EXPECT_TRUE(timer.Update(0.6f));
    // After overshooting by 0.1 the remainder is held at zero instead of going negative.
    EXPECT_FLOAT_EQ(timer.remain(), 0.0f);

    timer.Reset();
    EXPECT_FALSE(timer.isOver());
    EXPECT_FLOAT_EQ(timer.remain(), 2.0f);
    EXPECT_EQ(Steps(timer, 1.5f, 2), (std::vector<bool>{false, true}));

    RepeatTimer repeat(0.0f, 1.0f);
    repeat.Update(0.8f);
    repeat.Reset();
    EXPECT_EQ(repeat.repeatTimer(), 0.0f);
    // Without the cleared counter, 0.8 + 0.8 would pass 1.0 and fire here.
    EXPECT_FALSE(repeat.Update(0.8f)) << "the repeat counter starts again after a reset";
}

TEST(RangesTest, IntRangeExcludesItsMaximumAndFloatRangeIncludesIt) {
    // A fixed seed makes the draws repeatable.
    Engine::Random::InitState(3);
    IntRange ints{1, 3};
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(static_cast<std::int32_t>(ints));
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    // When both ends are equal there is nothing below the maximum, and the range yields that
    // value.
    EXPECT_EQ((IntRange{4, 4}).Get(), 4);

    FloatRange floats{1.0f, 3.0f};
    for (int i = 0; i < 500; ++i) {
        const float v = floats.Get();
        EXPECT_TRUE(v >= 1.0f && v <= 3.0f) << v;
    }
}

// A generator that replays given draws.
struct Scripted : IRandomNumberGenerator {
    std::vector<float> values;
    std::size_t used = 0;
    void Seed(std::uint32_t) override {}
    void Seed(std::string_view) override {}
    // The list must not be empty, since the index is taken modulo its size. With a single value
    // every draw returns it, however far the counter has moved on.
    float Next() override { return values[used++ % values.size()]; }
};

TEST(RangesTest, GeneratorRangesFloorNegativeDrawsAndStayWithinBounds) {
    PRNG<Scripted> prng(Scripted{});
    struct Case {
        float draw;
        std::int32_t min, max, expected;
    };
    // The expected values follow floor(min + draw * (max - min + 1)), held to max. For 0.1 in
    // -5..-1 that is -5 + 0.5 = -4.5, floored to -5; a draw of 1.0 reaches 0 and is held to -1.
    // The full 32-bit span has 2^32 values, so its size does not fit in an int32.
    const Case cases[] = {
        {0.0f, -5, -1, -5},
        {0.1f, -5, -1, -5},  // truncation toward zero would give -4
        {0.5f, -5, -1, -3},
        {0.999f, -5, -1, -1},
        {1.0f, -5, -1, -1},
        {0.5f, -2, 2, 0},
        {0.3f, -2, 2, -1},
        {1.0f, INT32_MIN, INT32_MAX, INT32_MAX},
        {0.0f, INT32_MIN, INT32_MAX, INT32_MIN},
    };
    for (const Case& c : cases) {
        prng.generator().values = {c.draw};
        EXPECT_EQ(prng.Range(c.min, c.max), c.expected) << c.draw << " in " << c.min << ".." << c.max;
    }
}

class TagDataTest : public WorldFixture {};

TEST_F(TagDataTest, WithoutAResourceNoTagIsValid) {
    // "Player" is a built-in engine tag, yet validity asks only the project's list, which is empty
    // here.
    EXPECT_FALSE(TagData::IsValidTag("Player"));
    EXPECT_TRUE(TagData::Tags().empty());
    EXPECT_TRUE(TagData::loaded());
    const std::pair<const char*, bool> engineTags[] = {
        {"Untagged", true},       {"Respawn", true},    {"Finish", true},
        {"EditorOnly", true},     {"MainCamera", true}, {"Player", true},
        {"GameController", true}, {"Root", false},      {"Enemy", false}};
    for (const auto& [tag, expected] : engineTags)
        EXPECT_EQ(TagData::IsDefaultEngineTag(tag), expected) << tag;
}

TEST_F(TagDataTest, TheResourceIsReadOnceAndTheHelperEditsIt) {
    // The file has to exist before the first lookup, because later lookups do not read it again.
    Write("TagData.json", R"({"type": "TagData", "tags": ["Root", "Enemy"]})");
    EXPECT_TRUE(TagData::IsValidTag("Enemy"));
    std::vector<std::string> listed(TagData::instance().begin(), TagData::instance().end());
    EXPECT_EQ(listed, (std::vector<std::string>{"Root", "Enemy"}));

    TagData::EditorHelper helper(TagData::instance());
    EXPECT_EQ(&helper.Target(), &TagData::instance());
    helper.UpdateTags(std::vector<std::string>{"Boss"});
    EXPECT_EQ(helper.Tags(), (std::vector<std::string>{"Boss"}));
    EXPECT_TRUE(TagData::IsValidTag("Boss"));
    EXPECT_FALSE(TagData::IsValidTag("Enemy"));
    // Caught by hand so that the message can be compared as well as the type.
    try {
        helper.UpdateTags(nullptr);
        FAIL() << "a null list is an argument error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "tags");
    }
}

TEST(EditorAttributesTest, ConstructorsKeepTheirDefaults) {
    ExposeMethodInEditorAttribute spaced("Run", ExposeMethodInEditorAttribute::Spacing::After);
    EXPECT_EQ(spaced.name(), "Run");
    EXPECT_EQ(spaced.mode(), ExposeMethodInEditorAttribute::Mode::AlwaysEnabled);
    EXPECT_EQ(spaced.spacing(), ExposeMethodInEditorAttribute::Spacing::After);
    ReorderableAttribute list;
    EXPECT_EQ(list.header(), "");
    EXPECT_TRUE(list.isZeroIndex());
    EXPECT_FALSE(list.isSingleLine());
    EXPECT_TRUE(EmbedInspectorAttribute().embeded);
}

}  // namespace
}  // namespace Korvo
