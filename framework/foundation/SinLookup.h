#pragma once

namespace Korvo {

/// Table sine, cosine and tangent in hundredths of a degree. The table holds the sines of
/// 0 to 90 degrees truncated to six decimals; angles are folded into it, so results carry
/// that truncation. Angles from −720 degrees upward are served.
class SinLookup {
public:
    static float Sin(float deg);
    static float Cos(float deg);
    /// Infinite where the table cosine is 0.
    static float Tan(float deg);
    static float SinWithRadian(float radian) { return Sin(radian * 57.29578f); }
    static float CosWithRadian(float radian) { return Cos(radian * 57.29578f); }
    static float TanWithRadian(float radian) { return Tan(radian * 57.29578f); }

    /// Entry j is the sine of j ÷ 100 degrees (j from 0 to 9000).
    static float Entry(int j);
};

}  // namespace Korvo
