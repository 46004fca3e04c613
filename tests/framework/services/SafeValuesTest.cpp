/*
 * Checks the holders for numbers, flags and strings that can mirror their value in the encrypted
 * preferences, and SafeData, which reads and writes such values by key. A holder without a key
 * lives in memory only, while a synced one stores its value on construction and writes changes
 * through. The tests therefore look at three places: the holder, EncryptedPrefs and the raw
 * Preferences below it. SetUp gives each test an empty store in memory and a fixed clock.
 */
#include <gtest/gtest.h>

#include "framework/foundation/ConvertUtil.h"
#include "framework/foundation/MathUtil.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/services/SafeBigInteger.h"
#include "framework/services/SafeBool.h"
#include "framework/services/SafeData.h"
#include "framework/services/SafeDouble.h"
#include "framework/services/SafeFloat.h"
#include "framework/services/SafeInt.h"
#include "framework/services/SafeString.h"
#include "platform/device/Clock.h"
#include "platform/device/Preferences.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

using Engine::Preferences;
using Mode = SafeData::SyncMode;

class SafeValuesTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { Engine::World::Reset(); }
    // Also called in the middle of a test, where it has to bring the random numbers back to the
    // same starting point as well as empty the store.
    static void Fresh() {
        Engine::World::Reset();
        Preferences::OpenInMemory();
        Engine::Clock::SetOverride(1797552000);
        Engine::Clock::SetLocalOffsetOverride(0);
    }
};

TEST_F(SafeValuesTest, SyncedIntStoresAtOnceAndWritesThrough) {
    SafeInt coins(5, "_COIN", Mode::Normal);
    EXPECT_EQ(EncryptedPrefs::GetInt("_COIN", -1), 5);
    EXPECT_EQ(coins.Get(), 5);
    EXPECT_EQ(coins.Incr(-3), 2);
    EXPECT_EQ(coins.Get(), 2);
    EXPECT_EQ(EncryptedPrefs::GetInt("_COIN", -1), 2);
    SafeInt again("_COIN", Mode::Normal);
    EXPECT_EQ(again.Get(), 2);

    // Written past EncryptedPrefs, so the value has no valid tag. The next holder ignores the 999,
    // takes its own 7 and stores that over it.
    Preferences::SetInt("_COIN", 999);  // without its tag
    SafeInt tampered(7, "_COIN", Mode::Normal);
    EXPECT_EQ(tampered.Get(), 7);
    EXPECT_EQ(EncryptedPrefs::GetInt("_COIN", -1), 7);

    SafeInt memory(3);
    EXPECT_EQ(memory.Reset(2147483647), 2147483647);
    // Adding 1 to the largest int wraps round to the smallest. That value is written as
    // -2147483647 - 1, because 2147483648 does not fit an int literal.
    EXPECT_EQ(memory.Incr(1), -2147483647 - 1);
    EXPECT_FALSE(Preferences::HasKey(""));
    // A synced mode needs a key to store under, so an empty one is refused in the constructor.
    EXPECT_THROW(SafeInt(1, "", Mode::Normal), std::invalid_argument);
}

TEST_F(SafeValuesTest, BoolToggles) {
    SafeBool flag(false, "_FLAG", Mode::Normal);
    EXPECT_FALSE(flag.Get());
    EXPECT_TRUE(flag.Toggle());
    EXPECT_TRUE(flag.Get());
    // The flag is stored as the integer 1, readable without the holder.
    EXPECT_EQ(Preferences::GetInt("_FLAG"), 1);
    EXPECT_FALSE(flag.Reset(false));
    EXPECT_FALSE(flag.Get());
    SafeBool stored("_FLAG", Mode::Normal);
    EXPECT_FALSE(stored.Get());
}

TEST_F(SafeValuesTest, FloatQueueFoldsAfterTenSlotsAndOnlyThenDrawsAnOffset) {
    Fresh();
    // The two numbers drawn next serve as a ruler. After nine increments the next draw must still
    // be `first`, and after ten it must be `second`, because folding the queue has used up exactly
    // one number.
    SafeFloat reference(0.5f);  // making a holder draws its first offset
    int first = MathUtil::RandomRange(0, 1000000);
    int second = MathUtil::RandomRange(0, 1000000);

    // Nine increments fill the queue without drawing an offset.
    Fresh();
    SafeFloat same(0.5f);
    EXPECT_TRUE(same.Equal(0.5f));
    float result = 0.0f;
    for (int i = 0; i < 9; ++i)
        result = same.Incr(0.1f);
    EXPECT_NEAR(result, 1.4f, 1e-5f);
    EXPECT_EQ(MathUtil::RandomRange(0, 1000000), first);

    Fresh();
    SafeFloat folded(0.5f);
    for (int i = 0; i < 10; ++i)
        result = folded.Incr(0.1f);
    EXPECT_NEAR(result, 1.5f, 1e-5f);
    EXPECT_NEAR(folded.Get(), 1.5f, 1e-5f);
    EXPECT_EQ(MathUtil::RandomRange(0, 1000000), second);
    // The queue takes increments again after folding: 1.5 plus 0.25 gives 1.75.
    EXPECT_NEAR(folded.Incr(0.25f), 1.75f, 1e-5f);

    // A new precision must not change the value held, only the way it is kept.
    folded.SetPrecision(100);
    EXPECT_EQ(folded.Precision(), 100);
    EXPECT_NEAR(folded.Get(), 1.75f, 1e-5f);
}

TEST_F(SafeValuesTest, SyncedFloatDoubleAndBigInteger) {
    SafeFloat speed(0.25f, "_SPEED", Mode::Normal);
    speed.Incr(0.5f);
    // Compared exactly, since 0.25, 0.5 and 0.75 have exact binary forms.
    EXPECT_EQ(EncryptedPrefs::GetFloat("_SPEED", 0.0f), 0.75f);
    SafeFloat reread("_SPEED", Mode::Normal);
    EXPECT_EQ(reread.Get(), 0.75f);

    SafeDouble money(1.05, "_MONEY", Mode::Normal);
    EXPECT_EQ(money.Get(), 1.05);
    // Doubles are stored as text with three decimals, and the values read back are rounded to
    // match: 2.0005 becomes 2.001, and adding -3.0 gives -0.999.
    EXPECT_EQ(Preferences::GetString("_MONEY"), "1.050");
    // The whole part of -0.5 is zero and can't carry the sign, so this value shows that the sign
    // is kept separately from it.
    EXPECT_EQ(money.Reset(-0.5), -0.5);
    EXPECT_EQ(money.Reset(-1.25), -1.25);
    EXPECT_EQ(money.Reset(2.0005), 2.001);
    EXPECT_TRUE(money.Equal(2.001));
    EXPECT_EQ(money.Incr(-3.0), -0.999);
    EXPECT_EQ(SafeDouble("_MONEY", Mode::Normal).Get(), -0.999);

    // Thirty digits exceed 64 bits, so the number has to travel as decimal text throughout.
    SafeBigInteger score(BigInteger::Parse("123456789012345678901234567890"), "_SCORE", Mode::Normal);
    EXPECT_EQ(Preferences::GetString("_SCORE"), "123456789012345678901234567890");
    EXPECT_EQ(score.Incr(-1).ToString(), "123456789012345678901234567889");
    EXPECT_EQ(SafeBigInteger("_SCORE", Mode::Normal).Get().ToString(), "123456789012345678901234567889");
}

TEST_F(SafeValuesTest, EncipheredModeStoresTheCipherOfTheText) {
    SafeData::Set("_GAMEDATA", std::string("style?|3,12"), Mode::Encrypt);
    std::string stored = EncryptedPrefs::GetString("_GAMEDATA", "");
    EXPECT_EQ(stored, ConvertUtil::EncryptData("style?|3,12", ConvertUtil::KORVO_AES_IV()));
    // The plain text contains a "|", so its absence shows that the stored text is not the plain
    // one.
    EXPECT_EQ(stored.find('|'), std::string::npos);
    EXPECT_EQ(SafeData::Get("_GAMEDATA", "none", Mode::Encrypt), "style?|3,12");

    // An empty text is stored as it is, without being enciphered, and reads back as empty.
    SafeData::Set("_EMPTY", "", Mode::Encrypt);
    EXPECT_EQ(Preferences::GetString("_EMPTY"), "");
    EXPECT_EQ(SafeData::Get("_EMPTY", "", Mode::Encrypt), "");

    SafeData::Set("_N", 42, Mode::Encrypt);
    EXPECT_EQ(SafeData::Get("_N", 0, Mode::Encrypt), 42);
    SafeData::Set("_B", true, Mode::Encrypt);
    EXPECT_TRUE(SafeData::Get("_B", false, Mode::Encrypt));
    SafeData::Set("_D", 2.5, Mode::Encrypt);
    EXPECT_EQ(SafeData::Get("_D", 0.0, Mode::Encrypt), 2.5);

    // Undecipherable or unparsable texts read as the caller's value.
    EncryptedPrefs::SetString("_N", "not a cipher");
    EXPECT_EQ(SafeData::Get("_N", 9, Mode::Encrypt), 9);
    SafeData::Set("_N", std::string("twelve"), Mode::Encrypt);
    EXPECT_EQ(SafeData::Get("_N", 9, Mode::Encrypt), 9);
    // Even the caller's value passes through text with seven digits, so a third comes back as
    // 0.3333333 and not as the float nearest to it.
    EXPECT_EQ(SafeData::Get("_MISSING", 1.0f / 3.0f, Mode::Encrypt), 0.3333333f);
    EXPECT_EQ(SafeData::Get("_MISSING", 7, Mode::None), 7);
    // Mode None neither reads nor writes: Get returned the caller's 7, and Set leaves no key
    // behind.
    SafeData::Set("_NONE", 7, Mode::None);
    EXPECT_FALSE(Preferences::HasKey("_NONE"));
}

TEST_F(SafeValuesTest, SyncedStringReadsTheStoreEachTime) {
    SafeString name("Ann", "_NAME", Mode::Normal);
    EXPECT_EQ(name.Get(), "Ann");
    // Changes the store behind the holder's back. Get returns "Bob", so a synced string keeps no
    // copy of its own that could go stale.
    EncryptedPrefs::SetString("_NAME", "Bob");
    EXPECT_EQ(name.Get(), "Bob");
    SafeString secret("s3", "_SECRET", Mode::Encrypt);
    // The raw store must not show the plain text, while Get through the holder deciphers it again.
    EXPECT_NE(Preferences::GetString("_SECRET"), "s3");
    EXPECT_EQ(secret.Get(), "s3");
    SafeString memory("m");
    EXPECT_EQ(memory.Reset("n"), "n");
    EXPECT_EQ(memory.Get(), "n");
}

}  // namespace
}  // namespace Korvo
