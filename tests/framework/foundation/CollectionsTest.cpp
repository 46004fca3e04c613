/*
 * Pins down how the collection helpers treat the ends of their input: empty and null lists,
 * indices outside the range, zero capacity and keys that are not there. The expected values are
 * literals, except in the shuffle test, which replays the engine's seeded generator to predict the
 * result. The ring and cache tests run as sequences on one object, so each expectation depends on
 * the calls above it. Reordering or dropping a call there changes which items are still held.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/foundation/ArrayExtension.h"
#include "framework/foundation/CircularBuffer.h"
#include "framework/foundation/DictionaryExtension.h"
#include "framework/foundation/Formatter.h"
#include "framework/foundation/LRUCache.h"
#include "framework/foundation/ListExtension.h"
#include "framework/foundation/ListUtil.h"

namespace Korvo {
namespace {

TEST(ListExtensionTest, WrapAroundIndex) {
    std::vector<std::string> list{"a", "b", "c"};
    // Indices at or past the end wrap as often as needed: 7 in a list of three is 7 - 3 - 3 = 1,
    // hence "b". Negative ones count back from the end, so -1 is "c" and -3 is "a".
    struct Case {
        int index;
        const char* value;
    } cases[] = {{0, "a"}, {3, "a"}, {7, "b"}, {-1, "c"}, {-3, "a"}};
    for (const auto& c : cases)
        EXPECT_EQ(ListExtension::Get(list, c.index), c.value) << c.index;
    // Wrapping below zero happens only once, so -4 is already out of range for three elements.
    EXPECT_THROW(ListExtension::Get(list, -4), std::out_of_range);
    std::vector<std::string> empty;
    EXPECT_THROW(ListExtension::Get(empty, 0), std::out_of_range);
    EXPECT_EQ(ArrayExtension::Get(list, -1), "c");
}

TEST(ListExtensionTest, ChoiceAndShuffleDrawFromTheEngineGenerator) {
    Engine::Random::InitState(7);
    auto before = Engine::Random::GetState();
    std::vector<int> none;
    std::vector<int> one{4};
    // Nothing to choose from gives a value-initialised int, for an empty list and for a null
    // pointer alike. The state comparison below also requires that neither these calls nor
    // shuffling a single element uses up a random number.
    EXPECT_EQ(ListExtension::Choice(none), 0);
    EXPECT_EQ(ListExtension::Choice<int>(nullptr), 0);
    ListExtension::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{4});
    auto after = Engine::Random::GetState();
    EXPECT_EQ(before.w, after.w);

    // Three elements: draws from [0, 3) then [1, 3), swapping each time.
    std::vector<int> list{10, 20, 30};
    Engine::Random::InitState(7);
    int j0 = Engine::Random::Range(0, 3);
    int j1 = Engine::Random::Range(1, 3);
    std::vector<int> expected{10, 20, 30};
    std::swap(expected[0], expected[static_cast<std::size_t>(j0)]);
    std::swap(expected[1], expected[static_cast<std::size_t>(j1)]);
    // The state after exactly two draws. Comparing it with the state Shuffle leaves behind catches
    // an extra draw for the last element, which the resulting order alone would not show.
    auto drawn = Engine::Random::GetState();
    Engine::Random::InitState(7);
    ListExtension::Shuffle(list);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(Engine::Random::GetState().w, drawn.w);
}

TEST(ListExtensionTest, SpliceSwapForEachAndConversions) {
    std::vector<int> list{1, 2, 3, 4, 5};
    EXPECT_EQ(ListExtension::Splice(list, 1, 2), (std::vector<int>{2, 3}));
    // A range that reaches beyond both ends returns the part that exists, here the whole list.
    // Splice copies and leaves its source as it was, which the swaps below rely on.
    EXPECT_EQ(ListExtension::Splice(list, -1, 9), list);
    EXPECT_TRUE(ListExtension::Splice(list, 0, 0).empty());
    // The two indices are treated differently: a second index outside the list makes the call do
    // nothing, while a first index outside it throws.
    ListExtension::Swap(list, 0, 5);
    EXPECT_EQ(list[0], 1);
    EXPECT_THROW(ListExtension::Swap(list, 5, 0), std::out_of_range);
    ListExtension::Swap(list, 0, 4);
    EXPECT_EQ(list[0], 5);

    std::vector<int> grow{1, 2};
    int visited = 0;
    // The callback appends to the list being walked: 1 adds 3, 2 adds 4, and 3 and 4 add nothing,
    // so there are four visits. ForEach must therefore look at the size again at each step and
    // hold no iterator across the call, since push_back may move the elements.
    ListExtension::ForEach(grow, [&](int v) {
        ++visited;
        if (v < 3)
            grow.push_back(v + 2);
    });
    EXPECT_EQ(visited, 4);

    std::vector<std::string> texts{"1", " -2 ", "3"};
    EXPECT_EQ(ListExtension::ToIntArray(texts), (std::vector<std::int32_t>{1, -2, 3}));
    EXPECT_THROW(ListExtension::ToIntArray(std::vector<std::string>{"x"}), FormatError);
    EXPECT_EQ(ListExtension::ToStringArray(std::vector<bool>{true}), std::vector<std::string>{"True"});
    EXPECT_TRUE(ListExtension::Has(texts, "3"));
    // The element type is spelled out because it cannot be deduced from nullptr.
    EXPECT_FALSE(ListExtension::Has<std::string>(nullptr, "3"));
}

TEST(ArrayExtensionTest, JoinSearchAndSets) {
    std::vector<std::string> none;
    EXPECT_EQ(ArrayExtension::Join(none, ","), "");
    EXPECT_EQ(ArrayExtension::Join<std::string>(nullptr, ","), "");
    EXPECT_EQ(ArrayExtension::Join(std::vector<std::string>{"a"}, ", "), "a");
    EXPECT_EQ(ArrayExtension::Join(std::vector<std::string>{"a", "b"}, ", "), "a, b");
    EXPECT_EQ(ArrayExtension::Join(std::vector<int>{1, -2}, ","), "1,-2");
    // A null text joins as an empty one but keeps its separators, which gives the two commas in a
    // row.
    EXPECT_EQ(ArrayExtension::Join(std::vector<const char*>{"a", nullptr, "b"}, ","), "a,,b");
    EXPECT_EQ(ArrayExtension::Join(std::vector<float>{0.5f, 2.0f}, ""), "0.52");

    std::vector<int> values{5, 1, 5, 2};
    EXPECT_EQ(ArrayExtension::IndexOf(values, 5), 0);
    EXPECT_EQ(ArrayExtension::IndexOf(values, 5, 1), 2);
    // The last argument limits how many elements are looked at: from index 1 with a count of 1,
    // only the value 1 is checked.
    EXPECT_EQ(ArrayExtension::IndexOf(values, 5, 1, 1), -1);
    EXPECT_THROW(ArrayExtension::IndexOf(values, 5, 5), std::out_of_range);
    EXPECT_EQ(ArrayExtension::LastIndexOf(std::span<const int>(values), 5, 3), 2);
    EXPECT_EQ(ArrayExtension::LastIndexOf(std::span<const int>(values), 5), 0);
    // The search runs backwards from index 2 over two elements, 5 and 1, so it never reaches the 2
    // at index 3.
    EXPECT_EQ(ArrayExtension::LastIndexOf(std::span<const int>(values), 2, 2, 2), -1);

    // SimilarTo compares as sets: a and b both reduce to {1, 2}. In b against c the first lies
    // wholly inside the second, so a check in one direction only would wrongly accept it.
    const int a[] = {1, 1, 2}, b[] = {2, 1}, c[] = {1, 2, 3};
    EXPECT_TRUE(ArrayExtension::SimilarTo<int>(a, b));
    EXPECT_FALSE(ArrayExtension::SimilarTo<int>(b, c));
    std::vector<std::string> first{"a"};
    auto added = ArrayExtension::Add<std::string>(first, "b");
    EXPECT_EQ(added.size(), 2u);
    EXPECT_EQ(first.size(), 1u);
    // Two empty variants are equal, but an int 3 and a 64-bit 3 are not, because the held type is
    // part of the comparison.
    const Variant untyped[] = {Variant(), Variant(3)};
    EXPECT_TRUE(ArrayExtension::Contains(untyped, Variant()));
    EXPECT_FALSE(ArrayExtension::Contains(untyped, Variant(std::int64_t{3})));
    const float five[] = {5, 1, 4, 2, 3};
    EXPECT_EQ(ArrayExtension::Median(five), 3.0f);
    // The mean is passed in. The squared deviations from 2.5 add up to 2.25 + 0.25 + 0.25 + 2.25 =
    // 5, divided by n - 1 = 3.
    EXPECT_FLOAT_EQ(ListExtension::Variance(std::vector<float>{1, 2, 3, 4}, 2.5f), 5.0f / 3.0f);
}

TEST(DictionaryExtensionTest, HasAndGet) {
    std::map<std::string, Variant> dict{{"x", 1}, {"empty", ""}, {"null", Variant()}};
    EXPECT_EQ(DictionaryExtension::Get(dict, std::string("y"), Variant(5)), Variant(5));
    EXPECT_EQ(DictionaryExtension::Get(dict, std::string("x"), Variant(5)), Variant(1));
    using Map = std::map<std::string, Variant>;
    EXPECT_EQ(DictionaryExtension::Get<Map>(nullptr, std::string("x"), Variant(5)), Variant(5));
    EXPECT_TRUE(DictionaryExtension::Has(dict, std::string("x")));
    // Has asks for a usable value, not just for the key: empty text and a null variant are present
    // in the map and still count as missing.
    EXPECT_FALSE(DictionaryExtension::Has(dict, std::string("empty")));
    EXPECT_FALSE(DictionaryExtension::Has(dict, std::string("null")));
    EXPECT_FALSE(DictionaryExtension::Has(dict, std::string("y")));
    enum class Flags { A = 1, B = 4 };
    EXPECT_EQ(static_cast<int>(EnumExtension::SetFlag(Flags::A, Flags::B)), 5);
}

TEST(CircularBufferTest, KeepsTheLastItemsOldestFirst) {
    CircularBuffer<std::string> ring(3);
    EXPECT_EQ(ring.ToString(), "");
    ring.Add("a");
    ring.Add("b");
    EXPECT_EQ(ring.Count(), 2);
    EXPECT_EQ(ring.ToString(), "a, b");
    ring.Add("c");
    ring.Add("d");
    EXPECT_EQ(ring.Count(), 3);
    std::string walked;
    for (const auto& item : ring)
        walked += item;
    EXPECT_EQ(walked, "bcd");
    // The enumerator starts before the first item, so MoveNext has to succeed before Current is
    // read.
    auto walk = ring.GetEnumerator();
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), "b");
    ASSERT_TRUE(walk.MoveNext());
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), "d");
    EXPECT_FALSE(walk.MoveNext());
    EXPECT_EQ(ring[0], "b");
    EXPECT_EQ(ring[2], "d");
    // Indices count from the oldest item and wrap at the count: 4 becomes 4 - 3 = 1, the second
    // oldest.
    EXPECT_EQ(ring[4], "c");
    // ToString lists the storage slots, not the age order: "d" took the slot of "a" at the front,
    // so it is printed first although it is the newest.
    EXPECT_EQ(ring.ToString(), "d, b, c");
    EXPECT_THROW(ring[-1], std::out_of_range);
    ring.Clear();
    ring.Add("x");
    EXPECT_EQ(ring.Count(), 1);
    EXPECT_EQ(ring[0], "x");
    // A ring without capacity can be built; it fails on first use.
    CircularBuffer<int> none(0);
    EXPECT_THROW(none.Add(1), std::out_of_range);
    EXPECT_THROW(none[0], std::out_of_range);
}

TEST(LRUCacheTest, OnlyGetRefreshesAKey) {
    LRUCache<std::string, int> cache(2);
    cache.Add("a", 1);
    cache.Add("b", 2);
    // The indexer reads through Get, so it refreshes the key as Get does.
    EXPECT_EQ(static_cast<int>(cache["a"]), 1);
    // The cache is full, and reading "a" has left "b" as the least recently used key, so storing
    // "c" drops "b".
    cache["c"] = 3;
    EXPECT_FALSE(cache.Has("b"));
    EXPECT_TRUE(cache.Has("a"));
    EXPECT_EQ(cache.Get("c"), 3);

    LRUCache<std::string, int> again(2);
    again.Add("a", 1);
    again.Add("b", 2);
    // Assigning through the indexer is Add: the value changes, the recency does not.
    again["a"] = 9;
    EXPECT_TRUE(again.Has("a"));
    // "a" was written last but has not been read since it was added, so it is still the oldest and
    // makes room for "c".
    again.Add("c", 3);
    EXPECT_FALSE(again.Has("a"));
    EXPECT_EQ(again.Get("b"), 2);
    EXPECT_EQ(again.Get("missing"), 0);
    again.Remove("b");
    again.Remove("missing");
    EXPECT_EQ(again.Count(), 1);
    LRUCache<int, int> zero(0);
    EXPECT_THROW(zero.Add(1, 1), std::out_of_range);
}

TEST(ListUtilTest, Sequences) {
    EXPECT_EQ(ListUtil::NumericList(5, 2, 3), (std::vector<std::int32_t>{2, 5, 8, 11, 14}));
    EXPECT_EQ(ListUtil::NumericArray(4, 0, 0), (std::vector<std::int32_t>{0, 0, 0, 0}));
    std::vector<std::int32_t> except{1};
    // With an exclusion list, repeats collapse too: the four zeros come back as one, although 0 is
    // not excluded.
    EXPECT_EQ(ListUtil::NumericArray(4, 0, 0, &except), (std::vector<std::int32_t>{0}));
    // The count applies before the exclusion: 0, 1, 2, 3 are produced and 1 is taken out, leaving
    // three values.
    EXPECT_EQ(ListUtil::NumericArray(4, 0, 1, &except), (std::vector<std::int32_t>{0, 2, 3}));
    EXPECT_EQ(ListUtil::Populate(3, 7), (std::vector<std::int32_t>{7, 7, 7}));
    EXPECT_THROW(ListUtil::Populate(-1, 0), std::length_error);
}

}  // namespace
}  // namespace Korvo
