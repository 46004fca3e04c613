#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string_view>

namespace Korvo {

/// An interchangeable pseudo-random generator: seeding from a number or a text, and draws
/// from 0 to 1. The game's own draws do not use these (they go through `MathUtil`).
class IRandomNumberGenerator {
public:
    virtual ~IRandomNumberGenerator() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    virtual void Seed(std::string_view seed) = 0;
    virtual float Next() = 0;
};

/// The engine's global generator. Seeding it re-initialises that generator, which changes
/// every other draw made from it; a text seed does nothing. Draws run from 0 to 1, both ends
/// possible.
class EngineRandom final : public IRandomNumberGenerator {
public:
    static constexpr std::string_view typeName = "EngineRandom";
    explicit EngineRandom(std::uint32_t seed = 1) { Seed(seed); }
    void Seed(std::uint32_t seed) override;
    void Seed(std::string_view) override {}
    float Next() override;
};

/// The standard library's seeded generator (the kind behind `MathUtil`); draws are a
/// non-negative 31-bit integer divided by 2^31 − 1. A text seed does nothing.
class SystemRandom final : public IRandomNumberGenerator {
public:
    static constexpr std::string_view typeName = "SystemRandom";
    explicit SystemRandom(std::uint32_t seed = 1) { Seed(seed); }
    void Seed(std::uint32_t seed) override;
    void Seed(std::string_view) override {}
    float Next() override;

private:
    std::mt19937_64 rng;
};

/// MT19937; seeding after construction does nothing.
class MersenneTwister final : public IRandomNumberGenerator {
public:
    static constexpr std::string_view typeName = "MersenneTwister";
    explicit MersenneTwister(std::int32_t seed = 1);
    void Seed(std::uint32_t) override {}
    void Seed(std::string_view) override {}
    /// The tempered 32-bit output divided by 2^32.
    float Next() override;
    std::uint32_t NextBits();

private:
    void Generate();
    std::array<std::uint32_t, 624> mt{};
    std::int32_t index = 0;
};

/// Marsaglia's xorshift128. A seed of 0 (or `Reset`) leaves it at the all-zero state, where
/// every draw is 0; float rounding can make a draw exactly 1.
class Xor128 final : public IRandomNumberGenerator {
public:
    static constexpr std::string_view typeName = "Xor128";
    explicit Xor128(std::uint32_t seed = 1) { Seed(seed); }
    void Seed(std::uint32_t seed) override;
    /// Seeds with `Seed_` of the text.
    void Seed(std::string_view seed) override { Seed(Seed_(seed)); }
    float Next() override;
    void Reset() { x = y = z = w = 0; }
    /// The exclusive-or of the text's UTF-16 units; an empty text is first replaced by eight
    /// random capitals from the engine's generator.
    static std::uint32_t Seed_(std::string_view text);

private:
    std::uint32_t Step();
    std::uint32_t x = 0, y = 0, z = 0, w = 0;
};

/// Vigna's xorshift128+ (shifts 23, 17, 26); seeding after construction does nothing.
class XorshiftPlus final : public IRandomNumberGenerator {
public:
    static constexpr std::string_view typeName = "XorshiftPlus";
    explicit XorshiftPlus(std::int32_t seed = 1);
    void Seed(std::uint32_t) override {}
    void Seed(std::string_view) override {}
    float Next() override;

private:
    std::uint64_t A = 181353;
    std::uint64_t B = 7;
};

}  // namespace Korvo
