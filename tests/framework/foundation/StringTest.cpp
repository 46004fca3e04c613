/*
 * Pins down the text helpers: the StringOp builder, StringUtil formatting and joining, and the
 * StringExtension parsers with their caches. Several checks build on the state left by the check
 * before, in a builder or in a parse cache, so their order matters.
 */
#include <gtest/gtest.h>

#include <thread>

#include "framework/foundation/StringExtension.h"
#include "framework/foundation/StringOp.h"
#include "framework/foundation/StringUtil.h"
#include "framework/foundation/Vector3Extension.h"
#include "platform/device/Log.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

TEST(StringOpTest, SharedBuilderChainsAndEmptiesOnEachRead) {
    // Turning the chain into a std::string empties the shared builder, so the next chain starts
    // from nothing.
    std::string first = StringOp::i() + "a:" + 5 + true;
    EXPECT_EQ(first, "a:5True");
    std::string second = StringOp::i() + 1.5f + ' ' + std::string("x") + static_cast<const char*>(nullptr);
    EXPECT_EQ(second, "1.5 x");
    StringOp other = StringOp::small();
    other + "z";
    std::string third = StringOp::i() + other + false;
    EXPECT_EQ(third, "zFalse");
}

TEST(StringOpTest, AnotherThreadGetsAPrivateBuilderAndTheError) {
    StringOp::i();  // this thread owns the shared builder now
    std::vector<std::string> errors;
    auto id =
        Engine::Log::AddListener([&](Engine::Log::Level level, std::string_view message, std::string_view) {
            if (level == Engine::Log::Level::Error)
                errors.emplace_back(message);
        });
    StringOp& shared = StringOp::i() + "kept";
    std::string fromWorker;
    std::thread worker([&] { fromWorker = StringOp::i() + "w"; });
    // The join comes before fromWorker and errors are read, so the reads do not race with the
    // worker.
    worker.join();
    Engine::Log::RemoveListener(id);
    EXPECT_EQ(fromWorker, "w");
    EXPECT_EQ(shared.ToString(), "kept");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Execute from another thread.");
}

TEST(StringOpTest, EditingOperations) {
    auto b = StringOp::Create(8);
    b + "  ab  ";
    // ToString leaves the text in this builder, so the next line works on the result of this one.
    EXPECT_EQ(b.TrimEnd().ToString(), "  ab");
    EXPECT_EQ(b.TrimStart().ToString(), "ab");
    auto c = StringOp::small();
    c + " a b ";
    EXPECT_EQ(c.Trim().ToString(), "a b");
    auto blanks = StringOp::small();
    blanks + "   ";
    // Text made of blanks alone is left as it is, not trimmed to nothing.
    EXPECT_EQ(blanks.Trim().ToString(), "   ");
    auto d = StringOp::small();
    d + "AbC";
    EXPECT_EQ(d.ToLower().ToString(), "abc");
    EXPECT_EQ(d.ToUpper().Replace("B", "xx").ToString(), "AxxC");
    EXPECT_EQ(d.Remove(1, 2).ToString(), "AC");
    EXPECT_THROW(d.Remove(1, 5), std::out_of_range);
    d.Length(1);
    EXPECT_EQ(d.ToString(), "A");
    EXPECT_EQ(d.Clear().Length(), 0);
}

TEST(StringUtilTest, FormatConcatJoinCombine) {
    EXPECT_EQ(StringUtil::Format("{0}-{1}", 1, "b"), "1-b");
    EXPECT_THROW(StringUtil::Format("{0}-{1}", 1), FormatError);
    EXPECT_EQ(StringUtil::Format("{0}", std::span<const Variant>()), "");
    EXPECT_EQ(StringUtil::Concat({"Base Layer", ".", "Idle"}), "Base Layer.Idle");
    const Variant values[] = {1, true, "x"};
    EXPECT_EQ(StringUtil::Concat(values), "1Truex");
    const Variant withNull[] = {1, Variant()};
    // A null inside an array throws, but as a separate argument it adds nothing: 1, null and 2.5
    // give 12.5.
    EXPECT_THROW(StringUtil::Concat(withNull), std::invalid_argument);
    EXPECT_EQ(StringUtil::Concat(1, Variant(), 2.5f), "12.5");
    const std::string parts[] = {"a", "", "b"};
    EXPECT_EQ(StringUtil::Join(",", parts), "a,,b");
    // An empty part in the middle still brings its slash; at the front it brings none.
    EXPECT_EQ(StringUtil::Combine(parts), "a//b");
    const std::string leading[] = {"", "a"};
    EXPECT_EQ(StringUtil::Combine(leading), "a");
    const std::string abc[] = {"a", "b", "c"};
    EXPECT_EQ(StringUtil::Combine(abc), "a/b/c");
}

TEST(StringExtensionTest, LeftRightAndPrefix) {
    // A negative length counts by its absolute value, and a length past the end gives the whole
    // text.
    EXPECT_EQ(StringExtension::Left("hello", -2), "he");
    EXPECT_EQ(StringExtension::Right("hello", 2), "lo");
    EXPECT_EQ(StringExtension::Left("hi", 5), "hi");
    EXPECT_EQ(StringExtension::Left("", 5), "");
    // Counts characters, not bytes: in UTF-8 each of these letters takes two.
    EXPECT_EQ(StringExtension::Left("äöü", 2), "äö");
    EXPECT_EQ(StringExtension::EnsureNotStartWith("xkey", "x"), "key");
    EXPECT_EQ(StringExtension::EnsureNotStartWith("key", "x"), "key");
}

class CodeParseTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::World::Reset(); }
};

TEST_F(CodeParseTest, VectorCodes) {
    // An empty field takes the default, 0 here, whereas a field holding just a blank throws.
    EXPECT_EQ(StringExtension::ToVector3("1,,3"), glm::vec3(1, 0, 3));
    // A lone 2 is a code for a half turn about y, while a lone 5 is plain x.
    EXPECT_EQ(StringExtension::ToVector3("2"), glm::vec3(0, 180, 0));
    EXPECT_EQ(StringExtension::ToVector3("5"), glm::vec3(5, 0, 0));
    EXPECT_EQ(StringExtension::ToVector3("0"), glm::vec3(0));
    EXPECT_EQ(StringExtension::ToVector3(" 1.5 ,-2,1e2"), glm::vec3(1.5f, -2, 100));
    EXPECT_THROW(StringExtension::ToVector3("1, ,3"), FormatError);
    EXPECT_THROW(StringExtension::ToVector3("a,b,c"), FormatError);
    EXPECT_FALSE(StringExtension::IsVector3Cached("a,b,c"));
    // Round trip with the compact writer.
    glm::vec3 v(1.25f, 0, -3);
    EXPECT_EQ(StringExtension::ToVector3(Vector3Extension::ToStringCodeCompact(v)), v);
}

TEST_F(CodeParseTest, OneCallersDefaultNeverReachesAnother) {
    // The same text with another default must give another vector, so a result that used a default
    // cannot be shared under the text alone. A lone 1 with the default {0, 2, 3} is read as x = 1,
    // not as a turn.
    EXPECT_EQ(StringExtension::ToVector3("7", {1, 2, 3}), glm::vec3(7, 2, 3));
    EXPECT_EQ(StringExtension::ToVector3("7", {4, 5, 6}), glm::vec3(7, 5, 6));
    EXPECT_EQ(StringExtension::ToVector3("7"), glm::vec3(7, 0, 0));
    EXPECT_EQ(StringExtension::ToVector3("7", {1, 2, 3}), glm::vec3(7, 2, 3));
    EXPECT_EQ(StringExtension::ToVector3("", {1, 2, 3}), glm::vec3(1, 2, 3));
    EXPECT_EQ(StringExtension::ToVector3("1", {0, 2, 3}), glm::vec3(1, 2, 3));
    EXPECT_EQ(StringExtension::ToVector3("4,5,6", {1, 2, 3}), glm::vec3(4, 5, 6));
    // All three fields were given, so the default had no part in the result and it may be cached.
    EXPECT_TRUE(StringExtension::IsVector3Cached("4,5,6"));
}

TEST_F(CodeParseTest, RotationCodesAndTheCacheBound) {
    glm::quat a = StringExtension::ToQuaternion("0,90,0");
    glm::quat b = StringExtension::ToQuaternion("1");
    // A quaternion and its negative are the same rotation, hence the absolute value. The code 1
    // means 90 degrees about y.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-6f);
    EXPECT_TRUE(StringExtension::IsQuaternionCached("0,90,0"));
    EXPECT_FALSE(StringExtension::IsQuaternionCached("1"));
    EXPECT_EQ(StringExtension::ToQuaternion(""), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(QuaternionExtension::ToStringCodeCompact(StringExtension::ToQuaternion("3")), "3");

    StringExtension::ToVector3("0,0,1");
    // Together with 0,0,1 this makes 101 codes. The oldest must be gone and the first of the
    // hundred still there, so the two checks hold the bound from both sides.
    for (int i = 0; i < 100; ++i)
        StringExtension::ToVector3("1,1," + std::to_string(i + 2));
    EXPECT_FALSE(StringExtension::IsVector3Cached("0,0,1"));
    EXPECT_TRUE(StringExtension::IsVector3Cached("1,1,2"));
}

TEST(StringExtensionTest, ArraysAndColours) {
    EXPECT_EQ(StringExtension::ToIntArray("1,23"), (std::vector<std::int32_t>{1, 23}));
    // Without a comma each character is read as one digit, so 123 gives three numbers and a minus
    // sign is an error.
    EXPECT_EQ(StringExtension::ToIntArray("123"), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(StringExtension::ToIntArray("").empty());
    EXPECT_THROW(StringExtension::ToIntArray("-1"), FormatError);
    EXPECT_EQ(StringExtension::ToFloatArray("0.5,2"), (std::vector<float>{0.5f, 2.0f}));
    EXPECT_THROW(StringExtension::ToFloatArray(""), FormatError);
    // Alpha is the last pair: hex 80 is 128 of 255. Without that pair alpha is 1.
    EXPECT_EQ(StringExtension::ToColor("#FF000080"), glm::vec4(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(StringExtension::ToColor("#00ff00"), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(StringExtension::ToColor("#fff"), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(StringExtension::ToColor("Red"), glm::vec4(1, 0, 0, 1));
    // An unknown name or a wrong digit count gives zero in all four channels rather than an
    // exception.
    EXPECT_EQ(StringExtension::ToColor("nonsense"), glm::vec4(0));
    EXPECT_EQ(StringExtension::ToColor("#12345"), glm::vec4(0));
}

}  // namespace
}  // namespace Korvo
