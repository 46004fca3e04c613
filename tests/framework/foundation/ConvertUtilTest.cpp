/*
 * Checks the text conversions in both directions: encryption, digests, base64 and its web-safe
 * form, nicknames and typed reads from JSON. The cipher and MD5 are held against published answers
 * first, and the later tests build on them with round trips and exact text lengths. Encrypted text
 * has two layouts: with an IV from the caller it is the cipher alone, otherwise a random IV and a
 * bar stand in front. Decryption has to be called with the same IV choice and the same web-safe
 * flag as encryption.
 */
#include "framework/foundation/ConvertUtil.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "framework/foundation/JsonExtensions.h"
#include "framework/foundation/Variant.h"
#include "platform/device/Crypto.h"

namespace Korvo {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Known answers: the AES-256-CBC vector F.2.5 of NIST SP 800-38A (one block, no padding there,
// so the first 16 cipher bytes must match), and RFC 1321's MD5 suite.
TEST(ConvertUtilTest, CipherAndDigestsMatchKnownAnswers) {
    const std::uint8_t key[32] = {0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca, 0x71, 0xbe, 0x2b, 0x73, 0xae,
                                  0xf0, 0x85, 0x7d, 0x77, 0x81, 0x1f, 0x35, 0x2c, 0x07, 0x3b, 0x61,
                                  0x08, 0xd7, 0x2d, 0x98, 0x10, 0xa3, 0x09, 0x14, 0xdf, 0xf4};
    std::uint8_t iv[16];
    for (int i = 0; i < 16; ++i)
        iv[i] = static_cast<std::uint8_t>(i);
    const std::uint8_t plain[16] = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96,
                                    0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
    const std::uint8_t expected[16] = {0xf5, 0x8c, 0x4c, 0x04, 0xd6, 0xe5, 0xf1, 0xba,
                                       0x77, 0x9e, 0xab, 0xfb, 0x5f, 0x7b, 0xfb, 0xd6};
    auto cipher = ConvertUtil::CreateAES(key, iv).Encrypt(plain);
    ASSERT_EQ(cipher.size(), 32u);  // one block of PKCS7 padding follows a whole block
    EXPECT_TRUE(std::equal(expected, expected + 16, cipher.begin()));
    // Decrypting removes the padding block again, so the 32 cipher bytes give back exactly the 16
    // plain ones.
    EXPECT_EQ(ConvertUtil::CreateAES(key, iv).Decrypt(cipher), std::vector<std::uint8_t>(plain, plain + 16));

    EXPECT_EQ(ConvertUtil::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ConvertUtil::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ConvertUtil::MD5Sum("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // Two characters are read off first, which shows that the digest covers the stream from its
    // current position on and does not rewind.
    std::istringstream stream("xxabc");
    stream.get();
    stream.get();
    EXPECT_EQ(ConvertUtil::MD5(stream), "900150983cd24fb0d6963f7d28e17f72");
    // The integer is made of the first four digest bytes, 90 01 50 98, lowest byte first. That
    // gives 0x98500190, which is negative as a signed 32-bit value.
    EXPECT_EQ(ConvertUtil::MD5HashToInt("abc"), static_cast<std::int32_t>(0x98500190u));
}

TEST(ConvertUtilTest, FixedIvTextIsStableAndRandomIvTravelsInFront) {
    // The text is 11 bytes long and is padded to one block of 16, which base64 writes as 24
    // characters. The IV is not part of the result, so whoever decrypts it must supply the same
    // one.
    std::string fixed = ConvertUtil::EncryptData("style?|12,3", ConvertUtil::KORVO_AES_IV());
    EXPECT_EQ(fixed, ConvertUtil::EncryptData("style?|12,3", ConvertUtil::KORVO_AES_IV()));
    EXPECT_EQ(fixed.find('|'), std::string::npos);
    EXPECT_EQ(fixed.size(), 24u);  // 16 cipher bytes
    EXPECT_EQ(ConvertUtil::DecryptData(fixed, ConvertUtil::KORVO_AES_IV()), "style?|12,3");

    const std::string text = "Gäste: 1234567890abcdef!";
    std::string a = ConvertUtil::EncryptData(text);
    std::string b = ConvertUtil::EncryptData(text);
    EXPECT_NE(a, b);
    // 16 IV bytes take 24 base64 characters ending in "==", so the bar sits at index 24 and the
    // cipher starts at 25.
    ASSERT_EQ(a.find('|'), 24u);
    EXPECT_EQ(a.substr(22, 2), "==");
    auto iv = Engine::Crypto::Base64Decode(a.substr(0, 24));
    // A generated IV holds no zero byte. With evenly drawn bytes a zero would turn up in roughly 6
    // of 100 IVs, so breaking this rule would show as an occasional failure, not a steady one.
    EXPECT_EQ(std::count(iv.begin(), iv.end(), 0), 0);
    EXPECT_EQ(ConvertUtil::DecryptData(a), text);

    // An empty IV argument asks for a random one, just as leaving it out does. The web-safe
    // alphabet applies to the IV in front as well as to the cipher.
    std::string safe = ConvertUtil::EncryptData(text, {}, true);
    EXPECT_EQ(safe.substr(22, 3), ",,|");
    EXPECT_EQ(safe.find_first_of("+/="), std::string::npos);
    EXPECT_EQ(ConvertUtil::DecryptData(safe, {}, true), text);

    // Empty text stays empty, with no IV, bar or padding block.
    EXPECT_EQ(ConvertUtil::EncryptData(""), "");
    EXPECT_EQ(ConvertUtil::DecryptData(""), "");
}

TEST(ConvertUtilTest, DecryptRefusesDamagedTexts) {
    std::string good = ConvertUtil::EncryptData("hello");
    std::string noBar = good.substr(25);
    // In order: no bar at all, an IV that decodes to 3 bytes instead of 16, characters outside the
    // base64 alphabet, and well-formed base64 of one whole block that was not produced by
    // encryption.
    const std::string bad[] = {noBar, "AAAA|" + noBar, good.substr(0, 25) + "not base64!",
                               good.substr(0, 25) + "AAAAAAAAAAAAAAAAAAAAAA=="};
    for (const auto& text : bad)
        EXPECT_THROW(ConvertUtil::DecryptData(text), Engine::CryptoError) << text;
    std::string other = ConvertUtil::Encrypt("hello", Bytes("0123456789abcdef0123456789abcdef"),
                                             ConvertUtil::KORVO_AES_IV(), false);
    EXPECT_THROW(ConvertUtil::DecryptData(other, ConvertUtil::KORVO_AES_IV()), Engine::CryptoError);
}

TEST(ConvertUtilTest, Base64FormsAndNick) {
    struct Case {
        const char* text;
        const char* standard;
        const char* safe;
    } cases[] = {
        {"???", "Pz8/", "Pz8_"}, {">>>", "Pj4+", "Pj4-"}, {"~~", "fn4=", "fn4,"}, {"f", "Zg==", "Zg,,"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertUtil::StringToBase64(c.text), c.standard);
        EXPECT_EQ(ConvertUtil::StringToWebSafeBase64(c.text), c.safe);
        EXPECT_EQ(ConvertUtil::Base64ToWebSafeBase64(c.standard), c.safe);
        EXPECT_EQ(ConvertUtil::Base64ToString(c.safe, true), c.text);
        EXPECT_EQ(ConvertUtil::Base64ToString(c.standard), c.text);
    }
    EXPECT_EQ(ConvertUtil::StringToBase64(""), "");
    EXPECT_THROW(ConvertUtil::Base64ToString("Zg="), Engine::CryptoError);
    EXPECT_EQ(ConvertUtil::JsonToBase64(nlohmann::json{{"a", 1}}), "eyJhIjoxfQ,,");

    // A nick takes the first three characters and the last four: "012" and "6789". With four
    // characters the two parts overlap, and with three there are too few for the second part.
    EXPECT_EQ(ConvertUtil::CreateNick("0123456789"), "User#0126789");
    EXPECT_EQ(ConvertUtil::CreateNick("abcd"), "User#abcabcd");
    EXPECT_THROW(ConvertUtil::CreateNick("abc"), std::invalid_argument);
    EXPECT_FLOAT_EQ(ConvertUtil::ConvertSpeedH2M(60.0f), 2.0f);
    EXPECT_FLOAT_EQ(ConvertUtil::ConvertSpeedM2H(2.0f), 60.0f);
}

TEST(JsonExtensionsTest, TypedGetters) {
    auto dict = nlohmann::json::parse(R"({"n": 12, "t": " 12 ", "f": 12.0, "h": 12.5, "s": "x", "z": null,
        "big": 3000000000, "b": true, "list": [{"a": 1}, null], "bad": [1]})");
    // The fallback is only for a key that is absent. A key that holds null throws instead.
    EXPECT_EQ(JsonExtensions::GetInt(dict, "missing", 7), 7);
    EXPECT_EQ(JsonExtensions::GetInt(dict, "n", 0), 12);
    EXPECT_EQ(JsonExtensions::GetInt(dict, "t", 0), 12);
    EXPECT_EQ(JsonExtensions::GetInt(dict, "f", 0), 12);
    // A fraction is refused, not rounded, while 12.0 passes because it is whole. 3000000000 is
    // refused because it exceeds the 32-bit maximum of 2147483647.
    EXPECT_ANY_THROW(JsonExtensions::GetInt(dict, "h", 0));
    EXPECT_ANY_THROW(JsonExtensions::GetInt(dict, "s", 0));
    EXPECT_ANY_THROW(JsonExtensions::GetInt(dict, "big", 0));
    EXPECT_ANY_THROW(JsonExtensions::GetInt(dict, "z", 0));
    EXPECT_EQ(JsonExtensions::GetString(dict, "n", ""), "12");
    EXPECT_EQ(JsonExtensions::GetString(dict, "b", ""), "True");
    EXPECT_EQ(JsonExtensions::GetString(dict, "missing", "d"), "d");
    EXPECT_THROW(JsonExtensions::GetString(dict, "z", ""), InvalidCastError);
    EXPECT_TRUE(JsonExtensions::GetDictionaryList(dict, "missing").empty());
    auto list = JsonExtensions::GetDictionaryList(dict, "list");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["a"], 1);
    // Null entries keep their place in the list, so callers must expect them; an entry of any
    // other kind that is not an object, like the 1 in "bad", makes the whole call throw.
    EXPECT_TRUE(list[1].is_null());
    EXPECT_THROW(JsonExtensions::GetDictionaryList(dict, "bad"), InvalidCastError);
    EXPECT_THROW(JsonExtensions::GetDictionaryList(dict, "n"), InvalidCastError);
}

}  // namespace
}  // namespace Korvo
