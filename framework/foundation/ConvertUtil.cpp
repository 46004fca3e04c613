/*
 * Turns texts into cipher text, digests and Base64 and back, with the primitives left to
 * `Engine::Crypto`. `EncryptData` and `DecryptData` supply the framework key and pass on to
 * `Encrypt` and `Decrypt`, which build an `Aes` for one call and wrap its bytes in Base64. The
 * web-safe form is a last step when writing and a first step when reading. Both sides must agree
 * on the key, on the web-safe flag and on whether the IV travels with the text.
 */
#include "framework/foundation/ConvertUtil.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <iterator>
#include <stdexcept>

#include "BuildSettings.h"
#include "framework/foundation/Utf8.h"
#include "platform/device/Crypto.h"

namespace Korvo {
namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string Hex(const std::array<std::uint8_t, 16>& digest) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t b : digest) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    return text;
}

}  // namespace

std::span<const std::uint8_t> ConvertUtil::KORVO_AES_KEY() {
    // The array is one byte longer than the key because of its terminator, which the span leaves
    // out; a key of another length stops the build.
    static_assert(sizeof(BuildSettings::cipherKey) == 33, "the cipher key must be 32 bytes");
    return {reinterpret_cast<const std::uint8_t*>(BuildSettings::cipherKey), 32};
}

std::span<const std::uint8_t> ConvertUtil::KORVO_AES_IV() {
    static_assert(sizeof(BuildSettings::cipherIv) == 17, "the cipher IV must be 16 bytes");
    return {reinterpret_cast<const std::uint8_t*>(BuildSettings::cipherIv), 16};
}

// The stored IV does not advance between calls, so every call starts a new chain, and equal plain
// texts under one object give equal cipher bytes.
ConvertUtil::Bytes ConvertUtil::Aes::Encrypt(std::span<const std::uint8_t> plain) const {
    return Engine::Crypto::AesCbcEncrypt(key, iv, plain);
}

ConvertUtil::Bytes ConvertUtil::Aes::Decrypt(std::span<const std::uint8_t> cipher) const {
    return Engine::Crypto::AesCbcDecrypt(key, iv, cipher);
}

// A division by 30: 90 becomes 3, and `ConvertSpeedM2H` turns 3 back into 90.
float ConvertUtil::ConvertSpeedH2M(float kmsSpeed) {
    return kmsSpeed * 4.0f / 120.0f;
}

float ConvertUtil::ConvertSpeedM2H(float blockSpeed) {
    return blockSpeed * 120.0f * 0.25f;
}

// Lengths count code points rather than bytes, so a multi-byte character is not cut. For ids of 4
// to 6 characters the two pieces overlap: "abcd" gives "User#abcabcd".
std::string ConvertUtil::CreateNick(std::string_view pid) {
    std::size_t length = Utf8::CodePointCount(pid);
    if (length < 4)
        throw std::invalid_argument("pid needs at least 4 characters");
    return "User#" + std::string(Utf8::Substring(pid, 0, 3)) +
           std::string(Utf8::Substring(pid, length - 4, 4));
}

// Reads from the current position to the end and holds all of it in memory before hashing; the
// stream is left at its end.
std::string ConvertUtil::MD5(std::istream& stream) {
    std::string rest((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return MD5(rest);
}

std::string ConvertUtil::MD5(std::string_view data) {
    return Hex(Engine::Crypto::Md5(BytesOf(data)));
}

std::string ConvertUtil::MD5Sum(std::string_view data) {
    auto digest = Engine::Crypto::Md5(BytesOf(data));
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t b : digest) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    if (text.size() < 32)
        text.insert(0, 32 - text.size(), '0');
    return text;
}

// Built by shifts, so the result does not depend on the machine's byte order. A digest starting 01
// 00 00 80 gives 0x80000001, which is −2147483647.
std::int32_t ConvertUtil::MD5HashToInt(std::string_view input) {
    auto digest = Engine::Crypto::Md5(BytesOf(input));
    std::uint32_t bits =
        static_cast<std::uint32_t>(digest[0]) | (static_cast<std::uint32_t>(digest[1]) << 8) |
        (static_cast<std::uint32_t>(digest[2]) << 16) | (static_cast<std::uint32_t>(digest[3]) << 24);
    return static_cast<std::int32_t>(bits);
}

ConvertUtil::Aes ConvertUtil::CreateAES(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    return Aes(key, iv);
}

std::string ConvertUtil::Encrypt(std::string_view data, std::span<const std::uint8_t> key,
                                 std::span<const std::uint8_t> iv, bool safeBase64) {
    if (data.empty())
        return {};
    std::string result;
    // Declared outside the branch because `iv` becomes a view of this array and is still read
    // after the branch ends.
    std::array<std::uint8_t, 16> randomIv{};
    if (iv.empty()) {
        // Every IV byte is drawn from 1 to 255.
        for (auto& b : randomIv) {
            // Redraws one byte at a time until it is not zero, so the other bytes are unaffected.
            do
                Engine::Crypto::RandomBytes(std::span<std::uint8_t>(&b, 1));
            while (b == 0);
        }
        iv = randomIv;
        result = Engine::Crypto::Base64Encode(randomIv) + "|";
    }
    // Appends, so a drawn IV and its "|" stay in front. The web-safe step then covers both parts
    // at once; it leaves "|" alone, so the separator survives.
    result += Engine::Crypto::Base64Encode(CreateAES(key, iv).Encrypt(BytesOf(data)));
    return safeBase64 ? ToWebSafe(std::move(result)) : result;
}

std::string ConvertUtil::Decrypt(std::string_view data, std::span<const std::uint8_t> key,
                                 std::span<const std::uint8_t> iv, bool safeBase64) {
    if (data.empty())
        return {};
    // Must come before the split and the decoding, since both Base64 parts were translated
    // together. `cipherText` only views `text`, which therefore has to outlive it.
    std::string text = safeBase64 ? FromWebSafe(std::string(data)) : std::string(data);
    std::string_view cipherText = text;
    // Owns the decoded IV bytes that `iv` views from the branch below until the cipher is built.
    Bytes carriedIv;
    // With an IV from the caller the text is not searched for "|" and is decoded whole, so a text
    // made with a random IV has to be read with an empty `iv`.
    if (iv.empty()) {
        std::size_t bar = cipherText.find('|');
        if (bar == std::string_view::npos)
            throw Engine::CryptoError("the cipher text carries no IV");
        carriedIv = Engine::Crypto::Base64Decode(cipherText.substr(0, bar));
        if (carriedIv.size() != 16)
            throw Engine::CryptoError("the IV must be 16 bytes");
        std::string_view rest = cipherText.substr(bar + 1);
        // Anything from a second "|" on is dropped. Without one, find returns npos and substr
        // keeps the whole rest.
        cipherText = rest.substr(0, rest.find('|'));
        iv = carriedIv;
    }
    return TextOf(CreateAES(key, iv).Decrypt(Engine::Crypto::Base64Decode(cipherText)));
}

std::string ConvertUtil::EncryptData(std::string_view data, std::span<const std::uint8_t> iv,
                                     bool safeBase64) {
    return Encrypt(data, KORVO_AES_KEY(), iv, safeBase64);
}

std::string ConvertUtil::DecryptData(std::string_view data, std::span<const std::uint8_t> iv,
                                     bool safeBase64) {
    return Decrypt(data, KORVO_AES_KEY(), iv, safeBase64);
}

// With nlohmann's default object type the keys are written in sorted order, so the insertion order
// does not change the result. `dump` throws for a string that is not valid UTF-8.
std::string ConvertUtil::JsonToBase64(const nlohmann::json& dictionary) {
    return StringToWebSafeBase64(dictionary.dump());
}

std::string ConvertUtil::StringToWebSafeBase64(std::string_view data) {
    return ToWebSafe(Engine::Crypto::Base64Encode(BytesOf(data)));
}

// Only swaps characters: the input must already be Base64, as nothing is encoded here.
std::string ConvertUtil::Base64ToWebSafeBase64(std::string_view data) {
    return ToWebSafe(std::string(data));
}

std::string ConvertUtil::StringToBase64(std::string_view data, bool safeBase64) {
    if (data.empty())
        return {};
    std::string text = Engine::Crypto::Base64Encode(BytesOf(data));
    return safeBase64 ? ToWebSafe(std::move(text)) : text;
}

std::string ConvertUtil::Base64ToString(std::string_view data, bool safeBase64) {
    if (data.empty())
        return {};
    std::string text = safeBase64 ? FromWebSafe(std::string(data)) : std::string(data);
    return TextOf(Engine::Crypto::Base64Decode(text));
}

std::string ConvertUtil::ToWebSafe(std::string text) {
    for (char& c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
        else if (c == '=')
            c = ',';
    }
    return text;
}

// The exact inverse of `ToWebSafe`. Standard Base64 contains none of "-", "_" and ",", so text
// already in that form passes through unchanged.
std::string ConvertUtil::FromWebSafe(std::string text) {
    for (char& c : text) {
        if (c == '-')
            c = '+';
        else if (c == '_')
            c = '/';
        else if (c == ',')
            c = '=';
    }
    return text;
}

}  // namespace Korvo
