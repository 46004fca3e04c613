#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace Korvo {

/// Number helpers around the one shared gameplay generator. Every random decision of the
/// game draws here, except uniform picks from lists and shuffles, which use the engine's
/// generator. The generator is seeded on first use from the low 16 bits of the host's local
/// clock in 100-nanosecond ticks, so a headless run with a virtual clock repeats itself.
///
/// Each draw operation advances the generator by one primitive draw unless it says so.
/// Direction indices name moves in the ground plane: 0 toward −z, 1 toward −x, 2 toward +z,
/// 3 toward +x.
class MathUtil {
public:
    /// A double draw in [0, 1) converted to float (so 1.0 itself can come out).
    static float Random();
    static bool RandomBool();
    /// False without a draw when `prob` ≤ 0; else whether the double draw is ≤ `prob`.
    static bool RandomBool(float prob);
    /// +1 or −1.
    static int RandomPN();
    /// A uniformly drawn element; the array must not be empty.
    static std::int32_t RandomChoice(std::span<const std::int32_t> nums);
    /// A weighted index: r = RandomRange(0, max); entries of weight ≤ 0 are passed over; a
    /// single remaining entry is returned at once; otherwise the first remaining entry at which
    /// the running sum exceeds r, and the last remaining one when none does. Callers pass the
    /// sum of the weights as `max`, which favours the last entry by one outcome. Throws
    /// `std::invalid_argument` when no weight is positive.
    static std::int32_t RandomChoice(std::span<const std::int32_t> weight, std::int32_t max);
    /// The weighted pick of `RandomChoice` for an outcome `r` already drawn from 0 to the sum.
    static std::int32_t ChooseByWeight(std::span<const std::int32_t> weight, std::int32_t r);
    static std::int32_t RandomRange(std::int32_t max) { return RandomRange(0, max); }
    /// From the smaller to the larger argument, both included; equal bounds give `min` without
    /// a draw.
    static std::int32_t RandomRange(std::int32_t min, std::int32_t max);
    /// `min1` … `max1`, then `min2` + 1 … `max2`, each value equally likely.
    static std::int32_t RandomRange(std::int32_t min1, std::int32_t max1, std::int32_t min2,
                                    std::int32_t max2);
    static float RandomRangeFloat(float max) { return RandomRangeFloat(0.0f, max); }
    /// Between the two arguments in either order; equal bounds give `min` without a draw.
    static float RandomRangeFloat(float min, float max);
    static float RandomRangeFloat(float min1, float max1, float min2, float max2);

    /// The reproducible sequence (its own state, starting at 6; never touches the generator).
    static std::int32_t SeedRandomRange(std::int32_t max) { return SeedRandomRange(0, max); }
    static std::int32_t SeedRandomRange(std::int32_t min, std::int32_t max);
    /// Restarts the sequence from `seed` (0 or more) before drawing.
    static std::int32_t SeedRandomRange(std::int32_t min, std::int32_t max, std::int32_t seed);

    static std::int32_t AddDirectionIndex(std::int32_t currDir, std::int32_t offset);
    static glm::vec3 MoveByDirectionIndex(std::int32_t currDir, float dist);
    static glm::vec3 MoveByDirectionIndex(std::int32_t currDir, glm::vec3 from, float dist);
    static bool IsPast(std::int32_t dirIndex, glm::vec3 pos, glm::vec3 target);
    static glm::vec3 CalcPostionOnCircle(float radius, float deg, float cx = 0.0f, float cy = 0.0f);
    /// Into 0 … 360 (360 itself stays); the angle must be finite.
    static float ToPositiveAngle(float angle);
    /// The unsigned angle in degrees between p and (p.x, q.y, p.z).
    static float AngleY(glm::vec3 p, glm::vec3 q);
    static float BetweeenAngle(float a, float b);
    /// Whether `x` lies on the shorter arc between the angles `a` and `b`.
    static bool IsAngleBetween(float x, float a, float b);
    /// To a multiple of `roundToNearest`, halves to even.
    static float RoundToNearest(float v, float roundToNearest);
    static bool IsSame(float a, float b, float threshold = 0.01f);
    static bool IsSame(glm::vec3 a, glm::vec3 b, float threshold = 0.01f);
    static float CalcJumpDistance(float velocityX, float velocityY, float gravity);
    /// `length` (at least 2) points over the first unit of time of a throw.
    static std::vector<glm::vec3> GetJumpTrajectory(float velocityX, float velocityY, float gravity,
                                                    std::int32_t length = 12, glm::vec3 initialPos = {});

    /// NaN for an empty array.
    static float Mean(std::span<const float> values);
    /// The element at index (n − 1) ÷ 2 of a sorted copy; throws `std::out_of_range` when empty.
    static float Median(std::span<const float> values);
    /// The sample variance (divides by n − 1; NaN for fewer than two values).
    static float Variance(std::span<const float> values, float mean);
    static float Variance(std::span<const float> values) { return Variance(values, Mean(values)); }
    static float StdDev(float variance);
    static float StdDev(std::span<const float> values);
    static float StdDev(std::span<const float> values, float mean);
    /// The value below which a normal distribution falls with probability `p`. Throws
    /// `std::invalid_argument` for `p` outside 0 … 1 or a negative `sigma`.
    static float NormsInv(float p, float mu, float sigma);

private:
    /// From `lo` up to, not including, `hi`.
    static std::int32_t DrawInt(std::int32_t lo, std::int64_t hi);
    static double DrawDouble();
};

}  // namespace Korvo
