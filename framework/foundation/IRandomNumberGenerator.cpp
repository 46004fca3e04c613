/*
 * Turns several pseudo-random algorithms into float draws behind one interface. `EngineRandom`
 * forwards to state shared with the whole engine, while the other generators advance state held in
 * the object, so equal seeds repeat equal sequences. An empty text seed for `Xor128` is the
 * exception, since its letters come from the engine's generator.
 */
#include "framework/foundation/IRandomNumberGenerator.h"

#include "platform/device/Random.h"

namespace Korvo {

void EngineRandom::Seed(std::uint32_t seed) {
    Engine::Random::InitState(seed);
}

float EngineRandom::Next() {
    return Engine::Random::Value();
}

void SystemRandom::Seed(std::uint32_t seed) {
    // The seed is sign-extended to 64 bits: 0xFFFFFFFF becomes −1 and then 0xFFFFFFFFFFFFFFFF, not
    // 4294967295.
    rng = std::mt19937_64(
        static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(seed))));
}

float SystemRandom::Next() {
    // A 31-bit draw below 2^31 − 1, so the quotient stays below 1.
    std::uint64_t draw;
    // The shift keeps the top 31 bits. The one rejected value equals the divisor and would give
    // exactly 1.
    do
        draw = rng() >> 33;
    while (draw == 0x7FFFFFFFu);
    return static_cast<float>(static_cast<double>(draw) / 2147483647.0);
}

MersenneTwister::MersenneTwister(std::int32_t seed) {
    mt[0] = static_cast<std::uint32_t>(seed);
    for (std::uint32_t i = 1; i < 624; ++i)
        mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + i;
    // Zero makes the first `NextBits` run `Generate` before it reads a word.
    index = 0;
}

void MersenneTwister::Generate() {
    // The update works in place, so later words mix in ones already replaced: from i = 227 on, (i
    // + 397) % 624 wraps to new words.
    for (std::size_t i = 0; i < 624; ++i) {
        std::uint32_t y = (mt[i] & 0x80000000u) | (mt[(i + 1) % 624] & 0x7FFFFFFFu);
        mt[i] = mt[(i + 397) % 624] ^ (y >> 1);
        if ((y & 1u) != 0)
            mt[i] ^= 0x9908B0DFu;
    }
}

std::uint32_t MersenneTwister::NextBits() {
    if (index == 0)
        Generate();
    std::uint32_t y = mt[static_cast<std::size_t>(index)];
    index = (index + 1) % 624;
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

float MersenneTwister::Next() {
    return static_cast<float>(static_cast<double>(NextBits()) / 4294967296.0);
}

void Xor128::Seed(std::uint32_t seed) {
    x = seed;
    y = z = w = 0;
    // Only `x` holds the seed at first; these steps spread it over all four words before the first
    // draw.
    for (int i = 0; i < 64; ++i)
        Step();
}

std::uint32_t Xor128::Step() {
    std::uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

float Xor128::Next() {
    return static_cast<float>(Step()) * 2.3283064e-10f;
}

std::uint32_t Xor128::Seed_(std::string_view text) {
    std::string filled;
    if (text.empty()) {
        for (int i = 0; i < 8; ++i)
            filled.push_back(static_cast<char>(Engine::Random::Range('A', 'Z' + 1)));
        text = filled;
    }
    // Exclusive-or over UTF-16 units: decode each UTF-8 character, split beyond the BMP.
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::uint32_t code = lead;
        std::size_t length = 1;
        if (lead >= 0xF0) {
            code = lead & 0x07u;
            length = 4;
        } else if (lead >= 0xE0) {
            code = lead & 0x0Fu;
            length = 3;
        } else if (lead >= 0xC0) {
            code = lead & 0x1Fu;
            length = 2;
        }
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        // U+1F600 leaves 0xF600, giving the units 0xD83D and 0xDE00. Exclusive-or ignores order,
        // so "AB" and "BA" both yield 3.
        if (code >= 0x10000) {
            code -= 0x10000;
            bits ^= 0xD800u + (code >> 10);
            bits ^= 0xDC00u + (code & 0x3FFu);
        } else {
            bits ^= code;
        }
        i += length;
    }
    return bits;
}

XorshiftPlus::XorshiftPlus(std::int32_t seed) {
    std::uint64_t factor = static_cast<std::uint32_t>(seed);
    // A factor of 0 would zero both state words and every later draw, so seed 0 acts as seed 1.
    if (factor == 0)
        factor = 1;
    A *= factor;
    B *= factor;
}

float XorshiftPlus::Next() {
    std::uint64_t s1 = A;
    std::uint64_t s0 = B;
    A = s0;
    s1 ^= s1 << 23;
    B = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    // `B` is already the new word and `s0` the previous one; their sum wraps at 2^64 before the
    // division.
    return static_cast<float>(static_cast<double>(B + s0) / 18446744073709551616.0);
}

}  // namespace Korvo
