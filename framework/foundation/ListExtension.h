#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/ArrayExtension.h"
#include "framework/foundation/MathUtil.h"
#include "framework/foundation/NumberText.h"
#include "framework/foundation/TextForm.h"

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
        return ArrayExtension::Has(std::span<const T>(list), item);
    }

    /// Wrap-around index, as `ArrayExtension::Get`.
    template <class T>
    static T& Get(std::vector<T>& list, std::int64_t index) {
        return list.at(ArrayExtension::Position(list.size(), index));
    }
    template <class T>
    static const T& Get(const std::vector<T>& list, std::int64_t index) {
        return ArrayExtension::Get(std::span<const T>(list), index);
    }

    /// As `ArrayExtension::Splice`.
    template <class T>
    static std::vector<T> Splice(const std::vector<T>& list, std::int32_t offset, std::int32_t count) {
        return ArrayExtension::Splice(std::span<const T>(list), offset, count);
    }

    /// A uniformly drawn element; T's default (0, empty) for an absent or empty list, without
    /// a draw.
    template <class T>
    static T Choice(const std::vector<T>* list) {
        return list == nullptr ? T{} : Choice(*list);
    }
    template <class T>
    static T Choice(const std::vector<T>& list) {
        return ArrayExtension::Choice(std::span<const T>(list));
    }

    /// As `ArrayExtension::Shuffle`.
    template <class T>
    static void Shuffle(std::vector<T>* list) {
        if (list != nullptr)
            Shuffle(*list);
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        ArrayExtension::Shuffle(std::span<T>(list));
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
};

}  // namespace Korvo
