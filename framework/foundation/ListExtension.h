#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/MathUtil.h"
#include "framework/foundation/NumberText.h"
#include "framework/foundation/TextForm.h"
#include "platform/device/Random.h"

namespace Korvo {

/// Helpers over growable lists. The forms taking a pointer accept an absent list where the
/// name promises a test; elsewhere a bad index is an `std::out_of_range` error, never clamped.
/// `Choice` and `Shuffle` draw from the engine's global generator.
class ListExtension {
public:
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>& list) {
        return list.empty();
    }

    template <class T, class U>
    static bool Has(const std::vector<T>* list, const U& item) {
        return list != nullptr && Has(*list, item);
    }
    template <class T, class U>
    static bool Has(const std::vector<T>& list, const U& item) {
        for (const auto& element : list)
            if (element == item)
                return true;
        return false;
    }

    /// Wrap-around index: `index` mod n from 0 on, and (`index` + n) mod n below, so −1 is the
    /// last element; below −n, or on an empty list, an error.
    template <class T>
    static T& Get(std::vector<T>& list, std::int64_t index) {
        return list.at(Position(list.size(), index));
    }
    template <class T>
    static const T& Get(const std::vector<T>& list, std::int64_t index) {
        return list.at(Position(list.size(), index));
    }

    /// The elements after the first `offset` (none skipped when ≤ 0), at most `count`.
    template <class T>
    static std::vector<T> Splice(const std::vector<T>& list, std::int32_t offset, std::int32_t count) {
        std::vector<T> result;
        std::size_t start = offset <= 0 ? 0 : static_cast<std::size_t>(offset);
        for (std::size_t i = start; i < list.size() && static_cast<std::int64_t>(result.size()) < count; ++i)
            result.push_back(list[i]);
        return result;
    }

    /// A uniformly drawn element; T's default (0, empty) for an absent or empty list, without
    /// a draw.
    template <class T>
    static T Choice(const std::vector<T>* list) {
        return list == nullptr ? T{} : Choice(*list);
    }
    template <class T>
    static T Choice(const std::vector<T>& list) {
        if (list.empty())
            return T{};
        return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    /// Forward Fisher–Yates: for i from 0 to n − 2, swaps element i with one drawn from
    /// [i, n). Lists of fewer than two elements are left alone without a draw.
    template <class T>
    static void Shuffle(std::vector<T>* list) {
        if (list != nullptr)
            Shuffle(*list);
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        if (list.size() < 2)
            return;
        int n = static_cast<int>(list.size());
        for (int i = 0; i < n - 1; ++i) {
            int j = Engine::Random::Range(i, n);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    /// Nothing for an empty list or a `dstIndex` outside it; `srcIndex` must be valid.
    template <class T>
    static void Swap(std::vector<T>& list, std::int32_t srcIndex, std::int32_t dstIndex) {
        if (list.empty() || dstIndex < 0 || static_cast<std::size_t>(dstIndex) >= list.size())
            return;
        std::swap(list.at(static_cast<std::size_t>(srcIndex)), list[static_cast<std::size_t>(dstIndex)]);
    }

    /// Each element's text form parsed; a text that is not a number throws `FormatError`.
    template <class T>
    static std::vector<std::int32_t> ToIntArray(const std::vector<T>& list) {
        std::vector<std::int32_t> result;
        for (const auto& element : list)
            result.push_back(NumberText::ParseInt32(TextForm(element)));
        return result;
    }
    template <class T>
    static std::vector<float> ToFloatArray(const std::vector<T>& list) {
        std::vector<float> result;
        for (const auto& element : list)
            result.push_back(NumberText::ParseFloat(TextForm(element)));
        return result;
    }
    template <class T>
    static std::vector<std::string> ToStringArray(const std::vector<T>& list) {
        std::vector<std::string> result;
        for (const auto& element : list)
            result.push_back(TextForm(element));
        return result;
    }

    /// Calls `action` on each element by index, reading the count again before each call, so
    /// elements appended by the action are visited too.
    template <class T, class F>
    static void ForEach(std::vector<T>& list, F&& action) {
        for (std::size_t i = 0; i < list.size(); ++i)
            action(list[i]);
    }

    /// Each element's own `Clone()`; an empty element stays empty.
    template <class T>
    static std::vector<std::unique_ptr<T>> Clone(const std::vector<std::unique_ptr<T>>& list) {
        std::vector<std::unique_ptr<T>> result;
        for (const auto& element : list)
            result.push_back(element ? element->Clone() : nullptr);
        return result;
    }

    static float Mean(const std::vector<float>& values) { return MathUtil::Mean(values); }
    static float Median(const std::vector<float>& values) { return MathUtil::Median(values); }
    static float Variance(const std::vector<float>& values, float mean) {
        return MathUtil::Variance(values, mean);
    }
    static float Variance(const std::vector<float>& values) { return MathUtil::Variance(values); }
    static float StdDev(const std::vector<float>& values) { return MathUtil::StdDev(values); }
    static float StdDev(const std::vector<float>& values, float mean) {
        return MathUtil::StdDev(values, mean);
    }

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
