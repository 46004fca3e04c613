#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/MathUtil.h"
#include "framework/foundation/TextForm.h"
#include "framework/foundation/Variant.h"
#include "platform/device/Random.h"

namespace Korvo {

/// Helpers over fixed-length arrays and plain sequences (anything a span can view). The forms
/// taking a pointer accept an absent array where the name promises a test.
class ArrayExtension {
public:
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    template <class T>
    static bool IsNullOrEmpty(std::span<const T> list) {
        return list.empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>& list) {
        return list.empty();
    }

    template <class T, class U>
    static bool Has(std::span<const T> list, const U& item) {
        for (const auto& element : list)
            if (element == item)
                return true;
        return false;
    }
    template <class T, class U>
    static bool Has(const std::vector<T>& list, const U& item) {
        return Has(std::span<const T>(list), item);
    }

    /// Wrap-around index: `index` mod n from 0 on, and (`index` + n) mod n below, so −1 is the
    /// last element; below −n, or on an empty array, an `std::out_of_range` error.
    template <class T>
    static const T& Get(std::span<const T> list, std::int64_t index) {
        return list[Position(list.size(), index)];
    }
    template <class T>
    static const T& Get(const std::vector<T>& list, std::int64_t index) {
        return Get(std::span<const T>(list), index);
    }

    /// The elements after the first `offset` (none skipped when ≤ 0), at most `count`.
    template <class T>
    static std::vector<T> Splice(std::span<const T> list, std::int32_t offset, std::int32_t count) {
        std::vector<T> result;
        std::size_t start = offset <= 0 ? 0 : static_cast<std::size_t>(offset);
        for (std::size_t i = start; i < list.size() && static_cast<std::int64_t>(result.size()) < count; ++i)
            result.push_back(list[i]);
        return result;
    }

    /// A uniformly drawn element from the engine's global generator; T's default (0, empty)
    /// for an empty array, without a draw.
    template <class T>
    static T Choice(std::span<const T> list) {
        if (list.empty())
            return T{};
        return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    template <class T>
    static T Choice(const std::vector<T>& list) {
        return Choice(std::span<const T>(list));
    }

    /// Forward Fisher–Yates from the engine's global generator: for i from 0 to n − 2, swaps
    /// element i with one drawn from [i, n). Fewer than two elements are left alone without a
    /// draw.
    template <class T>
    static void Shuffle(std::span<T> list) {
        if (list.size() < 2)
            return;
        int n = static_cast<int>(list.size());
        for (int i = 0; i < n - 1; ++i) {
            int j = Engine::Random::Range(i, n);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    /// A new array: the elements, then `item`.
    template <class T>
    static std::vector<T> Add(std::span<const T> list, const T& item) {
        std::vector<T> result(list.begin(), list.end());
        result.push_back(item);
        return result;
    }

    /// The two hold the same distinct elements, whatever their order and repetition.
    template <class T>
    static bool SimilarTo(std::span<const T> list1, std::span<const T> list2) {
        for (const auto& a : list1)
            if (!Has(list2, a))
                return false;
        for (const auto& b : list2)
            if (!Has(list1, b))
                return false;
        return true;
    }

    /// Whether some element equals `item` (two empty values are equal).
    static bool Contains(std::span<const Variant> list, const Variant& item) { return Has(list, item); }

    /// The first index of `item` from `startIndex` over `count` elements (to the end when
    /// `count` < 0); −1 when absent. A range outside the array is an `std::out_of_range` error.
    template <class T, class U>
    static std::int32_t IndexOf(std::span<const T> list, const U& item, std::int32_t startIndex = 0,
                                std::int32_t count = -1) {
        auto n = static_cast<std::int32_t>(list.size());
        if (startIndex < 0 || startIndex > n)
            throw std::out_of_range("startIndex");
        if (count < 0)
            count = n - startIndex;
        if (count > n - startIndex)
            throw std::out_of_range("count");
        for (std::int32_t i = startIndex; i < startIndex + count; ++i)
            if (list[static_cast<std::size_t>(i)] == item)
                return i;
        return -1;
    }
    template <class T, class U>
    static std::int32_t IndexOf(const std::vector<T>& list, const U& item, std::int32_t startIndex = 0,
                                std::int32_t count = -1) {
        return IndexOf(std::span<const T>(list), item, startIndex, count);
    }

    /// The last index of `item` searching backward from `startIndex` over `count` elements
    /// (down to index 0 when `count` < 0); −1 when absent.
    template <class T, class U>
    static std::int32_t LastIndexOf(std::span<const T> list, const U& item, std::int32_t startIndex = 0,
                                    std::int32_t count = -1) {
        auto n = static_cast<std::int32_t>(list.size());
        if (n == 0)
            return -1;
        if (startIndex < 0 || startIndex >= n)
            throw std::out_of_range("startIndex");
        if (count < 0)
            count = startIndex + 1;
        if (count > startIndex + 1)
            throw std::out_of_range("count");
        for (std::int32_t i = startIndex; i > startIndex - count; --i)
            if (list[static_cast<std::size_t>(i)] == item)
                return i;
        return -1;
    }

    /// The texts with `separator` between each two; "" for an absent or empty array. An empty
    /// element contributes an empty text.
    template <class T>
    static std::string Join(std::span<const T> list, std::string_view separator) {
        std::string text;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0)
                text += separator;
            text += TextForm(list[i]);
        }
        return text;
    }
    template <class T>
    static std::string Join(const std::vector<T>& list, std::string_view separator) {
        return Join(std::span<const T>(list), separator);
    }
    template <class T>
    static std::string Join(const std::vector<T>* list, std::string_view separator) {
        return list == nullptr ? std::string() : Join(*list, separator);
    }

    template <class T>
    static std::vector<T> Concat(std::span<const T> list, std::span<const T> append) {
        std::vector<T> result(list.begin(), list.end());
        result.insert(result.end(), append.begin(), append.end());
        return result;
    }

    template <class T>
    static void Fill(std::span<T> list, const T& item) {
        for (auto& element : list)
            element = item;
    }

    static float Mean(std::span<const float> values) { return MathUtil::Mean(values); }
    static float Median(std::span<const float> values) { return MathUtil::Median(values); }
    static float Variance(std::span<const float> values, float mean) {
        return MathUtil::Variance(values, mean);
    }
    static float Variance(std::span<const float> values) { return MathUtil::Variance(values); }
    static float StdDev(std::span<const float> values) { return MathUtil::StdDev(values); }
    static float StdDev(std::span<const float> values, float mean) { return MathUtil::StdDev(values, mean); }

    /// The slot of a wrap-around index (see `Get`).
    static std::size_t Position(std::size_t count, std::int64_t index) {
        auto n = static_cast<std::int64_t>(count);
        if (n == 0)
            throw std::out_of_range("Index was out of range: the list is empty");
        std::int64_t position = index >= 0 ? index % n : (index + n) % n;
        if (position < 0)
            throw std::out_of_range("Index was out of range");
        return static_cast<std::size_t>(position);
    }
};

}  // namespace Korvo
