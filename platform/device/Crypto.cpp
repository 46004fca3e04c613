/*
 * Enciphers, hashes, encodes and draws random bytes by way of OpenSSL, turning a failed library
 * call into a `CryptoError`. Encrypting and decrypting share `RunCipher`, which checks the sizes
 * before it creates a context. Nothing is kept between calls: each cipher run owns its own context
 * and returns a fresh buffer.
 */
#include "platform/device/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace Engine {
namespace {

// Lets the smart pointer release the context on every way out of `RunCipher`, the throws included.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

Crypto::Bytes RunCipher(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                        std::span<const std::uint8_t> input) {
    if (key.size() != 32)
        throw CryptoError("the key must be 32 bytes");
    if (iv.size() != 16)
        throw CryptoError("the IV must be 16 bytes");
    // Padding adds at least one byte, so even an empty plain text enciphers to one full block; an
    // empty cipher text can therefore never be a valid one.
    if (!encrypt && (input.empty() || input.size() % 16 != 0))
        throw CryptoError("the cipher text is not a whole number of blocks");
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context)
        throw CryptoError("no cipher context");
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          encrypt ? 1 : 0) != 1)
        throw CryptoError("cipher set-up failed");
    // Padding adds 1 to 16 bytes, so one spare block is enough. 20 bytes in: room for 36,
    // `EVP_CipherUpdate` writes 16, the final call 16 more, and the result is cut to 32.
    Crypto::Bytes output(input.size() + 16);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1)
        throw CryptoError("cipher failed");
    int last = 0;
    // The final call handles the padding block: it writes it when enciphering, and checks and
    // strips it when deciphering. It must write behind the bytes already there, hence the offset.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        throw CryptoError(encrypt ? "cipher failed" : "bad padding");
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}

// Gives the 6-bit value of a Base64 character, or -1 outside the alphabet. "=" also gives -1, so
// `Base64Decode` handles padding before it asks here.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

}  // namespace

Crypto::Bytes Crypto::AesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                    std::span<const std::uint8_t> plain) {
    return RunCipher(true, key, iv, plain);
}

Crypto::Bytes Crypto::AesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                    std::span<const std::uint8_t> cipher) {
    return RunCipher(false, key, iv, cipher);
}

std::array<std::uint8_t, 16> Crypto::Md5(std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, 16> digest{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != 16)
        throw CryptoError("digest failed");
    return digest;
}

void Crypto::RandomBytes(std::span<std::uint8_t> out) {
    if (out.empty())
        return;
    if (RAND_bytes(out.data(), static_cast<int>(out.size())) != 1)
        throw CryptoError("no random bytes");
}

std::string Crypto::Base64Encode(std::span<const std::uint8_t> data) {
    // Each started group of 3 bytes becomes 4 characters: 5 bytes give 4 * (7 / 3) = 8.
    // `EVP_EncodeBlock` also writes a closing NUL, which lands on the string's own terminator.
    std::string text(4 * ((data.size() + 2) / 3), '\0');
    if (data.empty())
        return text;
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(),
                                  static_cast<int>(data.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

Crypto::Bytes Crypto::Base64Decode(std::string_view text) {
    // The library's decoder skips blanks and accepts stray padding, so the shape is checked
    // here first; it then only has to do the arithmetic.
    if (text.size() % 4 != 0)
        throw CryptoError("Base64 text length is not a multiple of 4");
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '=') {
            // Padding may stand only in the last two places: in 8 characters, at index 6 or 7.
            if (i + 2 < text.size())
                throw CryptoError("Base64 padding inside the text");
            ++padding;
            continue;
        }
        // Once a "=" was seen, only another may follow, so "AB=C" is refused here.
        if (padding > 0 || Base64Value(c) < 0)
            throw CryptoError("not a Base64 text");
    }
    if (text.empty())
        return {};
    Bytes bytes(text.size() / 4 * 3);
    int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (written < 0)
        throw CryptoError("not a Base64 text");
    // `EVP_DecodeBlock` counts padding as zero bytes: "QQ==" decodes to 3 bytes, and taking off
    // the 2 padding characters leaves the single byte 65.
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

}  // namespace Engine
