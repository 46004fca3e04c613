/*
 * Checks the preferences wrapper that stores a tag beside each value and believes the value only
 * if the tag matches. Tests write through EncryptedPrefs and then read or alter the raw entries
 * through Preferences, which shows both the stored form and what happens when the two disagree. A
 * scalar that does not verify silently gives the caller's default, while a damaged array reads as
 * empty and logs an error.
 */
#include "framework/services/EncryptedPrefs.h"

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "framework/foundation/ConvertUtil.h"
#include "framework/foundation/DeviceUtil.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

using Engine::Preferences;

class EncryptedPrefsTest : public ::testing::Test {
protected:
    // The store lives in memory, so tests neither see nor change saved preferences. The listener
    // keeps only messages of level Error, which lets a test count the damage reports exactly.
    void SetUp() override {
        Preferences::OpenInMemory();
        logId = Engine::Log::AddListener(
            [this](Engine::Log::Level level, std::string_view message, std::string_view) {
                if (level == Engine::Log::Level::Error)
                    errors.emplace_back(message);
            });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to be removed before the fixture is
        // destroyed; a later log line would otherwise call into a dead object.
        Engine::Log::RemoveListener(logId);
        Engine::World::Reset();
    }
    std::vector<std::string> errors;
    std::uint64_t logId = 0;
};

TEST_F(EncryptedPrefsTest, ScalarRecordIsValueBesideItsTag) {
    EXPECT_EQ(EncryptedPrefs::SetInt("_COIN", 100), 100);
    EXPECT_EQ(Preferences::GetInt("_COIN"), 100);
    // The tag is the MD5 of key, type word, integrity key and value in a row, here ending in
    // "_100". The integrity key contains the device identifier, so a record copied to a device
    // with another identifier does not verify.
    std::string integrityKey = std::string(BuildSettings::tagPrefix) + DeviceUtil::GetUniqueIdentifier();
    EXPECT_EQ(Preferences::GetString("_COIN_dbl_kv"), ConvertUtil::MD5("_COIN_int_" + integrityKey + "_100"));
    EXPECT_EQ(EncryptedPrefs::GetInt("_COIN", 0), 100);

    // Written past the wrapper, so the value is now 101 while the tag still belongs to 100. The
    // read therefore gives the default 0.
    Preferences::SetInt("_COIN", 101);
    EXPECT_EQ(EncryptedPrefs::GetInt("_COIN", 0), 0);
    EXPECT_EQ(Preferences::GetInt("_COIN"), 101);  // nothing is repaired
    // With its tag gone the key counts as absent, although the value itself is still stored.
    Preferences::DeleteKey("_COIN_dbl_kv");
    EXPECT_FALSE(EncryptedPrefs::HasKey("_COIN"));
    // Failed scalar reads leave no error in the log, unlike those of arrays.
    EXPECT_TRUE(errors.empty());
}

TEST_F(EncryptedPrefsTest, FloatsAreTaggedOverTheirSevenDigitText) {
    std::string integrityKey = std::string(BuildSettings::tagPrefix) + DeviceUtil::GetUniqueIdentifier();
    // The text is part of the hashed input, so changing the number format would invalidate every
    // float already stored. It has at most seven significant digits and switches to an exponent
    // between 0.0001 and 0.00001, and for 12345678.
    struct Case {
        float value;
        const char* text;
    } cases[] = {{1.5f, "1.5"},
                 {0.00001f, "1E-05"},
                 {0.0001f, "0.0001"},
                 {1.0f / 3.0f, "0.3333333"},
                 {12345678.0f, "1.234568E+07"},
                 {-2.0f, "-2"},
                 {0.0f, "0"}};
    for (const auto& c : cases) {
        EncryptedPrefs::SetFloat("_F", c.value);
        EXPECT_EQ(Preferences::GetString("_F_dbl_kv"),
                  ConvertUtil::MD5(std::string("_F_float_") + integrityKey + "_" + c.text))
            << c.text;
        // The value comes back exactly and not from the rounded text: one third is returned in
        // full although its tag covers "0.3333333".
        EXPECT_EQ(EncryptedPrefs::GetFloat("_F", 99.0f), c.value);
    }
}

TEST_F(EncryptedPrefsTest, TextsBoolsAndDeletion) {
    EXPECT_FALSE(EncryptedPrefs::GetBool("_NEVER", false));
    EXPECT_TRUE(EncryptedPrefs::GetBool("_NEVER", true));
    EncryptedPrefs::SetBool("_FLAG", true);
    EXPECT_TRUE(EncryptedPrefs::GetBool("_FLAG", false));
    // Flags and ints share one kind of record. The 2 verifies but does not count as true, so the
    // answer is false and not the default true.
    EncryptedPrefs::SetInt("_FLAG", 2);
    EXPECT_FALSE(EncryptedPrefs::GetBool("_FLAG", true));
    EncryptedPrefs::SetString("_NAME", "Gäste|1");
    EXPECT_EQ(EncryptedPrefs::GetString("_NAME", "d"), "Gäste|1");
    // Changes the text but not its tag, so the default comes back.
    Preferences::SetString("_NAME", "Gäste|2");
    EXPECT_EQ(EncryptedPrefs::GetString("_NAME", "d"), "d");
    EncryptedPrefs::DeleteKey("_NAME");
    EXPECT_FALSE(Preferences::HasKey("_NAME"));
    // Deleting removes both the value and its tag; a leftover tag would be an orphan entry.
    EXPECT_FALSE(Preferences::HasKey("_NAME_dbl_kv"));
    EncryptedPrefs::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("_FLAG"));
    EXPECT_FALSE(Preferences::HasKey("_KV_"));
}

TEST_F(EncryptedPrefsTest, ArrayBlocksAreExact) {
    // Pins the stored text itself. A change of layout that still reads back its own output would
    // pass a round trip but fail here, and it would make arrays already saved unreadable.
    struct Block {
        const char* key;
        const char* stored;
    };
    EncryptedPrefs::SetIntArray("_I0", {});
    EncryptedPrefs::SetIntArray("_I", {1, -1});
    EncryptedPrefs::SetFloatArray("_F", {1.5f});
    EncryptedPrefs::SetBoolArray("_B", {true, false, true});
    // The empty text in the middle must survive. After the bar the texts stand joined as "abc"
    // with nothing between them, so the part before the bar has to tell where each one ends.
    EncryptedPrefs::SetStringArray("_S", {"ab", "", "c"});
    const Block blocks[] = {{"_I0", "AQ=="},
                            {"_I", "AQEAAAD/////"},
                            {"_F", "AAAAwD8="},
                            {"_B", "AgMAAAAF"},
                            {"_S", "AwIAAQ==|abc"}};
    for (const auto& b : blocks)
        EXPECT_EQ(Preferences::GetString(b.key), b.stored) << b.key;
    EXPECT_TRUE(EncryptedPrefs::GetIntArray("_I0").empty());
    EXPECT_EQ(EncryptedPrefs::GetIntArray("_I"), (std::vector<std::int32_t>{1, -1}));
    EXPECT_EQ(EncryptedPrefs::GetFloatArray("_F"), std::vector<float>{1.5f});
    EXPECT_EQ(EncryptedPrefs::GetBoolArray("_B"), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(EncryptedPrefs::GetStringArray("_S"), (std::vector<std::string>{"ab", "", "c"}));
    EXPECT_TRUE(errors.empty());

    // A bar inside a text does no harm, because the texts are not split at bars.
    EncryptedPrefs::SetStringArray("_S2", {"a|b", "😀x", "é"});
    EXPECT_EQ(EncryptedPrefs::GetStringArray("_S2"), (std::vector<std::string>{"a|b", "😀x", "é"}));
    EXPECT_EQ(Preferences::GetString("_S2").substr(0, 9), "AwMDAQ==|");
    // A text of 256 characters is refused with an exception, and this happens before anything is
    // stored, so the key does not appear.
    EXPECT_THROW(EncryptedPrefs::SetStringArray("_S3", {std::string(256, 'x')}), std::length_error);
    EXPECT_FALSE(Preferences::HasKey("_S3"));
}

TEST_F(EncryptedPrefsTest, DamagedArraysReadEmptyWithTheLog) {
    // Storing through SetString gives the damaged block a valid tag, so the reader gets past the
    // tag check and has to reject the block itself. The case below with an old tag is turned down
    // earlier.
    EncryptedPrefs::SetString("_BAD", "AQEA");
    EXPECT_TRUE(EncryptedPrefs::GetIntArray("_BAD").empty());
    EncryptedPrefs::SetIntArray("_I", {5});
    Preferences::SetString("_I", "AQYAAAA=");  // another value, old tag
    EXPECT_TRUE(EncryptedPrefs::GetIntArray("_I").empty());
    EncryptedPrefs::SetString("_S", "AwE|x");
    EXPECT_TRUE(EncryptedPrefs::GetStringArray("_S").empty());
    EncryptedPrefs::SetString("_S", "abc");
    EXPECT_TRUE(EncryptedPrefs::GetStringArray("_S").empty());
    EncryptedPrefs::SetString("_S", "AwU=|abc");
    EXPECT_TRUE(EncryptedPrefs::GetStringArray("_S").empty());
    EncryptedPrefs::SetString("_B", "AgMAAA==");
    EXPECT_TRUE(EncryptedPrefs::GetBoolArray("_B").empty());
    // Six bad reads leave one message each, in the order they were made, so index 2 is the first
    // of the three for _S.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[0], "[KORVO::EncryptedPrefs] GetIntArray:: Corrupt preference file for _BAD");
    EXPECT_EQ(errors[2], "[KORVO::EncryptedPrefs] GetStringArray:: Corrupt preference file for _S");
    EXPECT_EQ(errors[5], "[KORVO::EncryptedPrefs] GetBoolArray:: Corrupt preference file for _B");
    // A key that does not exist is not damage: the result is also empty, but nothing is logged.
    EXPECT_TRUE(EncryptedPrefs::GetIntArray("_ABSENT").empty());
    EXPECT_EQ(errors.size(), 6u);
}

TEST_F(EncryptedPrefsTest, BlocksThatDoNotFitTheirReaderReadEmptyAndTextsKeepTheirBounds) {
    // Flags counted beyond the bytes that follow: a float array's block read as flags, a cut one.
    for (const char* stored : {"AAAAgD8=", "AgkAAAAF"}) {
        // The tag is valid here too, so only a check of the count against the available bytes can
        // keep the reader from running past the end.
        EncryptedPrefs::SetString("_B", stored);
        EXPECT_TRUE(EncryptedPrefs::GetBoolArray("_B").empty()) << stored;
    }
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors.back(), "[KORVO::EncryptedPrefs] GetBoolArray:: Corrupt preference file for _B");

    // A text ending inside a character must not take the next text's bytes.
    EncryptedPrefs::SetStringArray("_S", {"a\xF0\x9F",
                                          "\x98"
                                          "b",
                                          "c"});
    // Bytes that do not form a whole character are replaced within their own text, so "b" and "c"
    // stay where they were. The error count is still 2, as this is not treated as damage.
    EXPECT_EQ(EncryptedPrefs::GetStringArray("_S"), (std::vector<std::string>{"a\xEF\xBF\xBD\xEF\xBF\xBD",
                                                                              "\xEF\xBF\xBD"
                                                                              "b",
                                                                              "c"}));
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(EncryptedPrefsTest, ArrayDefaultsAndAdding) {
    // A default is returned but not stored: the next line gets its own default of two threes, and
    // the first add gives {4} and not {7, 4}.
    EXPECT_EQ(EncryptedPrefs::GetIntArray("_C", {7}), std::vector<std::int32_t>{7});
    EXPECT_EQ(EncryptedPrefs::GetIntArray("_C", 3, 2), (std::vector<std::int32_t>{3, 3}));
    EXPECT_EQ(EncryptedPrefs::AddIntArray("_C", 4, true), std::vector<std::int32_t>{4});
    // With true a number already in the array is not added again; with false it is appended as a
    // duplicate.
    EXPECT_EQ(EncryptedPrefs::AddIntArray("_C", 4, true), std::vector<std::int32_t>{4});
    EXPECT_EQ(EncryptedPrefs::AddIntArray("_C", 4, false), (std::vector<std::int32_t>{4, 4}));
    // Now that an array is stored, the default no longer matters.
    EXPECT_EQ(EncryptedPrefs::GetIntArray("_C", {7}), (std::vector<std::int32_t>{4, 4}));
    EXPECT_EQ(EncryptedPrefs::AddStringArray("_T", "x"), std::vector<std::string>{"x"});
    EXPECT_EQ(EncryptedPrefs::AddFloatArray("_G", 0.5f), std::vector<float>{0.5f});
    EXPECT_EQ(EncryptedPrefs::GetBoolArray("_H", true, 2), (std::vector<bool>{true, true}));
}

TEST_F(EncryptedPrefsTest, ValueTypesAndKeyNames) {
    EncryptedPrefs::SetInt("_I", 3);
    EncryptedPrefs::SetFloat("_F", 2.5f);
    EncryptedPrefs::SetString("_S", "hello");
    EncryptedPrefs::SetIntArray("_A", {1});
    // The caller passes the value's text, and the type is the one whose tag matches it; this works
    // because the type word is part of the hash. A text other than the stored one, or a key with
    // no tag, gives Unknown.
    EXPECT_EQ(EncryptedPrefs::GetValueType("_I", "3"), EncryptedPrefs::ValueType::Int);
    EXPECT_EQ(EncryptedPrefs::GetValueType("_F", "2.5"), EncryptedPrefs::ValueType::Float);
    EXPECT_EQ(EncryptedPrefs::GetValueType("_S", "hello"), EncryptedPrefs::ValueType::String);
    EXPECT_EQ(EncryptedPrefs::GetValueType("_A", "AQEAAAA="), EncryptedPrefs::ValueType::IntArray);
    EXPECT_EQ(EncryptedPrefs::GetValueType("_S", "other"), EncryptedPrefs::ValueType::Unknown);
    EXPECT_EQ(EncryptedPrefs::GetValueType("_NONE", "1"), EncryptedPrefs::ValueType::Unknown);
    EXPECT_TRUE(EncryptedPrefs::IsEncryptedKey("_COIN_dbl_kv"));
    EXPECT_FALSE(EncryptedPrefs::IsEncryptedKey("_COIN"));
    EXPECT_EQ(EncryptedPrefs::DecryptKey("_COIN_dbl_kv"), "_COIN");
    // These flags go into the plain preferences without a tag, so a direct change to them is not
    // noticed.
    PrefsExtension::SetBool("plain", true);
    EXPECT_TRUE(PrefsExtension::GetBool("plain", false));
    EXPECT_FALSE(Preferences::HasKey("plain_dbl_kv"));
}

}  // namespace
}  // namespace Korvo
