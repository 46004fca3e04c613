#pragma once

#include <cstdint>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvo {

/// The framework's text conversions: its symmetric text cipher (AES-256, CBC, PKCS7), MD5
/// digests as hexadecimal text, standard and web-safe Base64, a player nickname and two
/// speed conversions. Texts go to bytes and back as UTF-8.
///
/// Cipher text: with a random IV, the Base64 of the 16 IV bytes (24 characters), "|" and the
/// Base64 of the cipher bytes; with an IV given by the caller, the Base64 of the cipher bytes
/// alone. The web-safe form replaces "+" by "-", "/" by "_" and "=" by "," in the whole text.
class ConvertUtil {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// The framework key and its fixed IV, from the build settings.
    static std::span<const std::uint8_t> KORVO_AES_KEY();
    static std::span<const std::uint8_t> KORVO_AES_IV();

    /// An AES-256 cipher in CBC mode with PKCS7 padding over one key and IV.
    class Aes {
    public:
        Aes(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv)
            : key(key.begin(), key.end()), iv(iv.begin(), iv.end()) {}
        Bytes Encrypt(std::span<const std::uint8_t> plain) const;
        /// Throws `Engine::CryptoError` for a key or IV that does not fit or bad padding.
        Bytes Decrypt(std::span<const std::uint8_t> cipher) const;

    private:
        Bytes key;
        Bytes iv;
    };

    static float ConvertSpeedH2M(float kmsSpeed);
    static float ConvertSpeedM2H(float blockSpeed);
    /// "User#", the first 3 characters of `pid`, its last 4; throws `std::invalid_argument`
    /// for an id shorter than 4 characters.
    static std::string CreateNick(std::string_view pid);

    /// MD5 of the rest of the stream, 32 lower-case hexadecimal digits.
    static std::string MD5(std::istream& stream);
    static std::string MD5(std::string_view data);
    /// The same text as `MD5`, spelled out byte by byte; the integrity tags use it.
    static std::string MD5Sum(std::string_view data);
    /// The first four digest bytes as a little-endian signed 32-bit integer.
    static std::int32_t MD5HashToInt(std::string_view input);

    static Aes CreateAES(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);

    /// The cipher text of `data`; "" for an empty text. An empty `iv` means a new random IV
    /// (16 bytes, none of them zero) that travels in front of the text.
    static std::string Encrypt(std::string_view data, std::span<const std::uint8_t> key,
                               std::span<const std::uint8_t> iv, bool safeBase64);
    /// The plain text of a cipher text; "" for an empty text. Throws for a text that is not
    /// Base64, one that should carry its IV but has no "|", an IV that is not 16 bytes, a key
    /// that does not fit or bad padding (`Engine::CryptoError`).
    static std::string Decrypt(std::string_view data, std::span<const std::uint8_t> key,
                               std::span<const std::uint8_t> iv, bool safeBase64);
    static std::string EncryptData(std::string_view data, std::span<const std::uint8_t> iv = {},
                                   bool safeBase64 = false);
    static std::string DecryptData(std::string_view data, std::span<const std::uint8_t> iv = {},
                                   bool safeBase64 = false);

    /// The dictionary written as compact JSON, then web-safe Base64 of that text.
    static std::string JsonToBase64(const nlohmann::json& dictionary);
    static std::string StringToWebSafeBase64(std::string_view data);
    static std::string Base64ToWebSafeBase64(std::string_view data);
    static std::string StringToBase64(std::string_view data, bool safeBase64 = false);
    /// Throws `Engine::CryptoError` for a text that is not Base64.
    static std::string Base64ToString(std::string_view data, bool safeBase64 = false);

    static std::string ToWebSafe(std::string text);
    static std::string FromWebSafe(std::string text);
};

}  // namespace Korvo
