#pragma once

#include <cstdint>
#include <vector>

namespace Korvo {

/// Makers of constant and arithmetic integer sequences.
class ListUtil {
public:
    /// `length` copies of `value`; a negative length throws `std::length_error`.
    static std::vector<std::int32_t> Populate(std::int32_t length, std::int32_t value);
    /// `start`, `start` + `step`, … (`length` of them); with `except`, the distinct values not
    /// in it, in first-occurrence order.
    static std::vector<std::int32_t> NumericArray(std::int32_t length, std::int32_t start = 0,
                                                  std::int32_t step = 1,
                                                  const std::vector<std::int32_t>* except = nullptr);
    static std::vector<std::int32_t> NumericList(std::int32_t length, std::int32_t start = 0,
                                                 std::int32_t step = 1,
                                                 const std::vector<std::int32_t>* except = nullptr) {
        return NumericArray(length, start, step, except);
    }
};

}  // namespace Korvo
