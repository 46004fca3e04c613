/*
 * Draws gameplay random numbers and computes grid moves, angles, jump arcs, simple statistics and
 * normal quantiles. The random part keeps two independent sequences in one state object fetched
 * through State(): an engine advanced by DrawInt and DrawDouble, and a small integer stepped by
 * SeedRandomRange. Engine-based pickers all end in one of those two draws, so adding, dropping or
 * reordering a draw shifts the results that follow it. The other functions depend on their
 * arguments alone and can be called in any order.
 */
#include "framework/foundation/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <random>
#include <stdexcept>

#include "platform/device/Clock.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

// Holds both sequences side by side. Reseeding the small one through SeedRandomRange leaves the
// engine where it was, and engine draws leave the small one alone.
struct Generator {
    std::mt19937_64 engine;
    // Start value of the reproducible sequence until a caller passes its own seed. The first step
    // turns 6 into (6 × 9301 + 49297) % 233280 = 105103.
    std::int32_t seed = 6;

    Generator() {
        double local =
            Engine::Clock::NowUnixSecondsPrecise() + static_cast<double>(Engine::Clock::LocalOffsetSeconds());
        // One second is 10,000,000 ticks of 100 nanoseconds, hence the factor 1e7.
        auto ticks = static_cast<std::int64_t>(std::floor(local * 1e7));
        engine.seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(ticks) & 0xFFFFu));
    }
};

Generator& State() {
    return Engine::WorldState<Generator>::Get();
}

constexpr float degToRad = 0.017453292f;

// Standard normal quantile for p strictly between 0 and 1; NormsInv handles both ends first, since
// the logarithm below has no finite value there. The curve is split into a middle part and two
// tail parts, each a quotient of two degree-7 polynomials whose coefficients are stored lowest
// power first.
float Ppnd16(float p) {
    static const float a[] = {3.387132872796366608f,  133.14166789178437745f, 1971.5909503065514427f,
                              13731.693765509461125f, 45921.953931549871457f, 67265.770927008700853f,
                              33430.575583588128105f, 2509.0809287301226727f};
    static const float b[] = {1.0f,
                              42.313330701600911252f,
                              687.1870074920579083f,
                              5394.1960214247511077f,
                              21213.794301586595867f,
                              39307.89580009271061f,
                              28729.085735721942674f,
                              5226.495278852545925f};
    static const float c[] = {1.42343711074968357734f,   4.6303378461565452959f,   5.7694972214606914055f,
                              3.64784832476320460504f,   1.27045825245236838258f,  0.24178072517745061177f,
                              0.0227238449892691845833f, 7.7454501427834140764e-4f};
    static const float d[] = {1.0f,
                              2.05319162663775882187f,
                              1.6763848301838038494f,
                              0.68976733498510000455f,
                              0.14810397642748007459f,
                              0.0151986665636164571966f,
                              5.475938084995344946e-4f,
                              1.05075007164441684324e-9f};
    static const float e[] = {6.6579046435011037772f,     5.4637849111641143699f,
                              1.7848265399172913358f,     0.29656057182850489123f,
                              0.026532189526576123093f,   0.0012426609473880784386f,
                              2.71155556874348757815e-5f, 2.01033439929228813265e-7f};
    static const float f[] = {1.0f,
                              0.59983220655588793769f,
                              0.13692988092273580531f,
                              0.014875361290850615025f,
                              7.868691311456132591e-4f,
                              1.8463183175100546818e-5f,
                              1.4215117583164458887e-7f,
                              2.04426310338993978564e-15f};
    // Horner evaluation from k[7] down to k[0], so each table needs exactly eight entries in
    // ascending order of power.
    auto poly = [](const float* k, float r) {
        return ((((((k[7] * r + k[6]) * r + k[5]) * r + k[4]) * r + k[3]) * r + k[2]) * r + k[1]) * r + k[0];
    };
    float q = p - 0.5f;
    // The middle part covers p from about 0.075 to 0.925. There r = 0.425² − q² stays within 0 to
    // 0.180625, and the factor q gives the result its sign, so p = 0.5 yields 0.
    if (std::fabs(q) <= 0.425f) {
        float r = 0.180625f - q * q;
        return q * poly(a, r) / poly(b, r);
    }
    // Both tails are computed from the smaller tail probability, which makes them mirror images;
    // the last line of the function restores the minus sign for the lower one.
    float r = q < 0.0f ? p : 1.0f - p;
    r = std::sqrt(-std::log(r));
    float value;
    // r = 5 corresponds to a tail probability of e^−25, about 1.4e-11. Just below 1 a float p
    // leaves a tail of about 6e-8, so the far branch is reached from the lower side alone.
    if (r <= 5.0f) {
        r -= 1.6f;
        value = poly(c, r) / poly(d, r);
    } else {
        r -= 5.0f;
        value = poly(e, r) / poly(f, r);
    }
    return q < 0.0f ? -value : value;
}

}  // namespace

// Base of the integer pickers. The upper bound is exclusive and 64 bits wide, so the span can be
// the full 2^32 values of an int32. An empty range returns `lo` and leaves the engine untouched.
std::int32_t MathUtil::DrawInt(std::int32_t lo, std::int64_t hi) {
    if (lo >= hi)
        return lo;
    auto span = static_cast<std::uint64_t>(hi - lo);
    // Rejection keeps every value equally likely.
    std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t raw;
    // `limit` is a multiple of `span`, so the accepted outputs split into equally large groups per
    // remainder. A rejected output is thrown away, which means one call can advance the engine
    // more than once.
    do
        raw = State().engine();
    while (raw >= limit);
    // The sum is formed in 64 bits because the offset alone can exceed the int32 range, as when
    // `lo` is the smallest int.
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(raw % span));
}

double MathUtil::DrawDouble() {
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^−53. The
    // largest result is 1 − 2^−53, so 1.0 cannot occur here.
    return static_cast<double>(State().engine() >> 11) * 0x1.0p-53;
}

float MathUtil::Random() {
    return static_cast<float>(DrawDouble());
}

bool MathUtil::RandomBool() {
    return RandomRange(0, 1) == 1;
}

bool MathUtil::RandomBool(float prob) {
    if (prob <= 0.0f)
        return false;
    // A probability of 1 or more is true for any draw, yet still consumes one, unlike the early
    // exit for 0 or less.
    return DrawDouble() <= static_cast<double>(prob);
}

int MathUtil::RandomPN() {
    return RandomRange(0, 1) == 1 ? 1 : -1;
}

std::int32_t MathUtil::RandomChoice(std::span<const std::int32_t> nums) {
    if (nums.empty())
        throw std::out_of_range("RandomChoice of an empty array");
    // The exclusive upper bound of DrawInt matches the array size. A one-element array still
    // consumes a draw, whereas RandomRange with equal bounds does not.
    return nums[static_cast<std::size_t>(DrawInt(0, static_cast<std::int32_t>(nums.size())))];
}

std::int32_t MathUtil::RandomChoice(std::span<const std::int32_t> weight, std::int32_t max) {
    // The outcome is drawn before the weights are looked at. A nonzero `max` therefore advances
    // the engine even when a single candidate makes the outcome irrelevant or when the call goes
    // on to throw.
    return ChooseByWeight(weight, RandomRange(0, max));
}

// With weights {2, 0, 3}, outcomes 0 and 1 give index 0, outcomes 2 to 4 give index 2, and 5,
// which no running sum exceeds, falls through to the last candidate, index 2 again.
std::int32_t MathUtil::ChooseByWeight(std::span<const std::int32_t> weight, std::int32_t r) {
    std::int32_t candidates = 0, last = -1;
    for (std::size_t i = 0; i < weight.size(); ++i)
        if (weight[i] > 0) {
            ++candidates;
            last = static_cast<std::int32_t>(i);
        }
    if (candidates == 0)
        throw std::invalid_argument("RandomChoice needs a positive weight");
    if (candidates == 1)
        return last;
    // Summed in 64 bits so that large weights do not overflow the running total.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < weight.size(); ++i) {
        if (weight[i] <= 0)
            continue;
        sum += weight[i];
        if (sum > r)
            return static_cast<std::int32_t>(i);
    }
    return last;
}

std::int32_t MathUtil::RandomRange(std::int32_t min, std::int32_t max) {
    if (min == max)
        return min;
    std::int32_t lo = std::min(min, max), hi = std::max(min, max);
    // The bound past the top is counted wider, so that a range up to the largest int fits.
    return DrawInt(lo, static_cast<std::int64_t>(hi) + 1);
}

std::int32_t MathUtil::RandomRange(std::int32_t min1, std::int32_t max1, std::int32_t min2,
                                   std::int32_t max2) {
    // Draws from one joined range, then shifts whatever lies past `max1` over the gap. For 1, 3,
    // 10, 12 the draw gives v from 1 to 5; 4 and 5 move up by 7 to 11 and 12, and 10 itself is not
    // produced. The bounds must be in ascending order.
    std::int32_t v = min1 + RandomRange(0, (max1 - min1) - min2 + max2);
    if (v > max1)
        v += min2 - max1;
    return v;
}

float MathUtil::RandomRangeFloat(float min, float max) {
    if (min == max)
        return min;
    float lo = std::min(min, max), hi = std::max(min, max);
    float d = static_cast<float>(DrawDouble());
    return lo + (hi - lo) * d;
}

float MathUtil::RandomRangeFloat(float min1, float max1, float min2, float max2) {
    float d = static_cast<float>(DrawDouble());
    // Same joining of two ranges, weighted by their lengths. For 0 to 1 and 5 to 7 the total
    // length is 3; a draw of 0.5 gives 1.5, which is past 1 and becomes 5.5.
    float v = ((max1 - min1) + max2 - min2) * d + min1;
    return v > max1 ? (min2 - max1) + v : v;
}

std::int32_t MathUtil::SeedRandomRange(std::int32_t min, std::int32_t max) {
    auto& state = State();
    // The product is taken in 64 bits because a caller's seed can be as large as the largest int.
    // The remainder leaves the state between 0 and 233279, which keeps the fraction below 1.
    state.seed = static_cast<std::int32_t>((static_cast<std::int64_t>(state.seed) * 9301 + 49297) % 233280);
    float fraction = static_cast<float>(state.seed) / 233280.0f;
    // Scales the fraction over max − min + 1 values so that `max` can come out. From the initial
    // state, 0 to 9 gives 105103 / 233280 ≈ 0.4505, times 10, floored to 4.
    return min + static_cast<std::int32_t>(std::floor(fraction * static_cast<float>(max - min + 1)));
}

std::int32_t MathUtil::SeedRandomRange(std::int32_t min, std::int32_t max, std::int32_t seed) {
    // A negative seed could leave a negative remainder, and with it a fraction below 0 and results
    // under `min`.
    if (seed < 0)
        throw std::invalid_argument("the seed must not be negative");
    // The new seed stays in the shared state, so later calls without a seed continue from it.
    State().seed = seed;
    return SeedRandomRange(min, max);
}

std::int32_t MathUtil::AddDirectionIndex(std::int32_t currDir, std::int32_t offset) {
    // Adding 8, two full turns, keeps the dividend non-negative for offsets down to −8, since %
    // keeps the sign in C++. Direction 0 with offset −1 gives 7 % 4 = 3.
    return (currDir + offset + 8) % 4;
}

glm::vec3 MathUtil::MoveByDirectionIndex(std::int32_t currDir, float dist) {
    return MoveByDirectionIndex(currDir, glm::vec3(0.0f), dist);
}

// Works on its own copy of `from`. An index outside 0 to 3 returns the position unchanged, as
// callers must pass an already wrapped index.
glm::vec3 MathUtil::MoveByDirectionIndex(std::int32_t currDir, glm::vec3 from, float dist) {
    switch (currDir) {
        case 0:
            from.z -= dist;
            break;
        case 1:
            from.x -= dist;
            break;
        case 2:
            from.z += dist;
            break;
        case 3:
            from.x += dist;
            break;
        default:
            break;
    }
    return from;
}

// Tests the same axis and sign that MoveByDirectionIndex uses for the index. The comparison is
// strict, so standing exactly on the target does not count as past it.
bool MathUtil::IsPast(std::int32_t dirIndex, glm::vec3 pos, glm::vec3 target) {
    switch (dirIndex) {
        case 0:
            return pos.z < target.z;
        case 1:
            return pos.x < target.x;
        case 2:
            return pos.z > target.z;
        case 3:
            return pos.x > target.x;
        default:
            return false;
    }
}

// The circle lies in the x-y plane with z at 0. Zero degrees points along +x and 90 along +y.
glm::vec3 MathUtil::CalcPostionOnCircle(float radius, float deg, float cx, float cy) {
    float theta = deg * degToRad;
    return {std::cos(theta) * radius + cx, std::sin(theta) * radius + cy, 0.0f};
}

float MathUtil::ToPositiveAngle(float angle) {
    // Takes off one turn at a time: 725 becomes 365, then 5, and −30 becomes 330.
    while (angle > 360.0f)
        angle -= 360.0f;
    while (angle < 0.0f)
        angle += 360.0f;
    return angle;
}

float MathUtil::AngleY(glm::vec3 p, glm::vec3 q) {
    // Both vectors start at the origin and share x and z, so q contributes its height alone. For p
    // = (1, 0, 0) and q.y = 1 the angle is 45.
    glm::vec3 other(p.x, q.y, p.z);
    float denominator = std::sqrt(glm::dot(p, p) * glm::dot(other, other));
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the quotient slightly beyond 1, where acos returns NaN; the clamp prevents
    // that.
    float cosine = std::clamp(glm::dot(p, other) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

float MathUtil::BetweeenAngle(float a, float b) {
    float d = std::max(a, b) - std::min(a, b);
    // Takes the shorter way round: 350 and 10 differ by 340, so the answer is 20. The angles must
    // be at most 360 apart, or 360 − d turns negative.
    return std::min(d, 360.0f - d);
}

bool MathUtil::IsAngleBetween(float x, float a, float b) {
    // Signed offset from x to a, wrapped into −180 up to 180. The second fmod is needed because
    // the first keeps the sign of a negative difference.
    float c = std::fmod(std::fmod(a - x + 180.0f, 360.0f) + 360.0f, 360.0f) - 180.0f;
    float d = std::fmod(std::fmod(b - x + 180.0f, 360.0f) + 360.0f, 360.0f) - 180.0f;
    // The ends must lie on opposite sides of x and less than half a turn apart. For a = 350, b =
    // 20, x = 0 gives −10 and 20, which passes; x = 180 gives 170 and −160, 330 apart, which
    // fails. An x equal to either end gives a zero product and false.
    return c * d < 0.0f && -180.0f < c - d && c - d < 180.0f;
}

float MathUtil::RoundToNearest(float v, float roundToNearest) {
    float q = v / roundToNearest;
    // nearbyint follows the current rounding mode, by default halves to even: with a step of 5,
    // both 7.5 and 12.5 become 10. The step must not be zero.
    return std::nearbyint(q) * roundToNearest;
}

bool MathUtil::IsSame(float a, float b, float threshold) {
    return std::fabs(a - b) <= threshold;
}

bool MathUtil::IsSame(glm::vec3 a, glm::vec3 b, float threshold) {
    // Compares axis by axis, so the tolerance is a box around the point and not a distance.
    return IsSame(a.x, b.x, threshold) && IsSame(a.y, b.y, threshold) && IsSame(a.z, b.z, threshold);
}

float MathUtil::CalcJumpDistance(float velocityX, float velocityY, float gravity) {
    // Time to the peak, with gravity given as a positive magnitude. For velocityX 2, velocityY 10
    // and gravity 10 the rise takes 1, the peak height is 5, the fall takes 1, and the distance is
    // 2 × 2 = 4.
    float t = velocityY / gravity;
    float h = t * velocityY - 0.5f * t * (t * gravity);
    float fall = std::sqrt(2.0f * h / gravity);
    return (t + fall) * velocityX;
}

std::vector<glm::vec3> MathUtil::GetJumpTrajectory(float velocityX, float velocityY, float gravity,
                                                   std::int32_t length, glm::vec3 initialPos) {
    if (length < 2)
        throw std::invalid_argument("a trajectory needs at least 2 points");
    glm::vec3 acceleration(0.0f, -gravity, 0.0f);
    glm::vec3 velocity(velocityX, velocityY, 0.0f);
    std::vector<glm::vec3> points(static_cast<std::size_t>(length));
    for (std::int32_t i = 0; i < length; ++i) {
        // Runs from exactly 0 to exactly 1, so both ends of the time span are included. Dividing
        // by length − 1 is why a single point is refused.
        float c = static_cast<float>(i) / static_cast<float>(length - 1);
        points[static_cast<std::size_t>(i)] = acceleration * c * c * 0.5f + velocity * c + initialPos;
    }
    return points;
}

float MathUtil::Mean(std::span<const float> values) {
    float sum = 0.0f;
    for (float v : values)
        sum += v;
    return sum / static_cast<float>(values.size());
}

float MathUtil::Median(std::span<const float> values) {
    if (values.empty())
        throw std::out_of_range("the median of no values");
    std::vector<float> sorted(values.begin(), values.end());
    std::stable_sort(sorted.begin(), sorted.end());
    // An even count yields the lower of the two middle values without averaging: 4, 1, 3, 2 gives
    // index 1 of the sorted copy, which is 2.
    return sorted[(sorted.size() - 1) / 2];
}

float MathUtil::Variance(std::span<const float> values, float mean) {
    float sum = 0.0f;
    for (float v : values)
        sum += (mean - v) * (mean - v);
    return sum / (static_cast<float>(values.size()) - 1.0f);
}

float MathUtil::StdDev(float variance) {
    return std::sqrt(variance);
}
float MathUtil::StdDev(std::span<const float> values) {
    return std::sqrt(Variance(values));
}
float MathUtil::StdDev(std::span<const float> values, float mean) {
    return std::sqrt(Variance(values, mean));
}

float MathUtil::NormsInv(float p, float mu, float sigma) {
    if (p < 0.0f || p > 1.0f)
        throw std::invalid_argument("The probality p must be bigger than 0 and smaller than 1");
    if (sigma < 0.0f)
        throw std::invalid_argument("The standard deviation sigma must be positive");
    // The ends are settled before sigma is looked at, so p = 0 or 1 gives an infinity even with a
    // sigma of 0.
    if (p == 0.0f)
        return -std::numeric_limits<float>::infinity();
    if (p == 1.0f)
        return std::numeric_limits<float>::infinity();
    if (sigma == 0.0f)
        return mu;
    return Ppnd16(p) * sigma + mu;
}

}  // namespace Korvo
