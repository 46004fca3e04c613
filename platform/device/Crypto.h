#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Thrown when a cipher text, a key, an IV or a Base64 text does not fit.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The narrow seam to the system's cryptography: AES-256 in CBC mode with PKCS7 padding,
/// MD5, cryptographically random bytes and strict standard Base64. Nothing above the
/// platform sees the library behind it.
class Crypto {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// Enciphers `plain` (any length, empty included); the result is a multiple of 16 bytes
    /// and at least 16. Throws `CryptoError` unless the key is 32 bytes and the IV 16.
    static Bytes AesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> plain);
    /// Deciphers and removes the padding. Throws `CryptoError` for a wrong key or IV size, a
    /// cipher text that is not a whole number of blocks, or bad padding.
    static Bytes AesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> cipher);

    static std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> data);

    /// Fills `out` with cryptographically random bytes; throws `CryptoError` when the system
    /// source fails.
    static void RandomBytes(std::span<std::uint8_t> out);

    /// Standard Base64 (A-Z, a-z, 0-9, "+", "/", "=" padding, no line breaks).
    static std::string Base64Encode(std::span<const std::uint8_t> data);
    /// Strict decoding: the length is a multiple of 4, only the alphabet, padding only at the
    /// end. Throws `CryptoError` otherwise.
    static Bytes Base64Decode(std::string_view text);
};

}  // namespace Engine
