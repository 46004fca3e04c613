#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/ArrayExtension.h"

namespace Korvo {

/// A fixed-capacity ring that keeps the last items added; the navigation histories are kept
/// in such rings. Indexing and iteration go oldest first; `ToString` joins the stored slots
/// in storage order (after a wrap that is not oldest first: capacity 3 after a, b, c, d
/// gives "d, b, c"). Nothing is allocated after construction except by `ToString`.
template <class T>
class CircularBuffer {
public:
    /// `capacity` must be at least 1 to take items; `Add` on a ring of capacity 0 throws.
    explicit CircularBuffer(std::int32_t capacity) {
        if (capacity < 0)
            throw std::invalid_argument("capacity");
        elements.resize(static_cast<std::size_t>(capacity));
    }

    std::int32_t Count() const { return count; }
    std::int32_t Capacity() const { return static_cast<std::int32_t>(elements.size()); }

    /// Writes at the tail; when full the oldest item is overwritten.
    void Add(T element) {
        if (elements.empty())
            throw std::out_of_range("Index was outside the bounds of the array.");
        elements[static_cast<std::size_t>(tail)] = std::move(element);
        if (count < Capacity())
            ++count;
        tail = (tail + 1) % Capacity();
    }

    /// The item `index` places after the oldest; an index of `Count` or more wraps. A negative
    /// index or an empty ring is an `std::out_of_range` error.
    const T& operator[](std::int32_t index) const { return elements[Slot(index)]; }
    T& operator[](std::int32_t index) { return elements[Slot(index)]; }

    /// Forgets the items (their slots keep their contents, uncounted).
    void Clear() {
        count = 0;
        tail = 0;
    }

    std::string ToString() const {
        return ArrayExtension::Join(std::span<const T>(elements.data(), static_cast<std::size_t>(count)),
                                    ", ");
    }

    /// Walks the items oldest first. Each `MoveNext` advances and succeeds while the position
    /// is below `Count`, read at that step, so items added during the walk are visited too.
    class Enumerator {
    public:
        explicit Enumerator(const CircularBuffer& buffer) : buffer(&buffer) {}
        bool MoveNext() { return ++currentIndex < buffer->Count(); }
        /// The item at the current position, read through the indexer.
        const T& Current() const { return (*buffer)[currentIndex]; }

    private:
        const CircularBuffer* buffer;
        std::int32_t currentIndex = -1;
    };
    Enumerator GetEnumerator() const { return Enumerator(*this); }

    /// The enumerator in the shape of a range-for loop.
    class Iterator {
    public:
        explicit Iterator(Enumerator walk) : walk(walk), more(this->walk.MoveNext()) {}
        const T& operator*() const { return walk.Current(); }
        Iterator& operator++() {
            more = walk.MoveNext();
            return *this;
        }
        bool operator!=(const Iterator&) const { return more; }

    private:
        Enumerator walk;
        bool more;
    };
    Iterator begin() const { return Iterator(GetEnumerator()); }
    Iterator end() const { return Iterator(GetEnumerator()); }

private:
    std::size_t Slot(std::int32_t index) const {
        if (index < 0 || count == 0)
            throw std::out_of_range("Index was outside the bounds of the array.");
        return static_cast<std::size_t>((tail + index) % count);
    }

    std::vector<T> elements;
    std::int32_t tail = 0;
    std::int32_t count = 0;
};

}  // namespace Korvo
