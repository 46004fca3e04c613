#pragma once

// A replacement of the global allocation functions that counts every heap allocation of the
// process, so that a test or the benchmark can tell how many a stretch of code made (the
// difference of `Count()` across it). With `SetTracing(true)` each allocation also writes
// its call stack to standard error, to find where an unwanted one comes from.
//
// The replacement functions are defined here, not only declared: include this header in
// exactly one source file of a program.

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

// The replacement pairs malloc with free on purpose; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace CountingAllocator {

inline std::atomic<std::uint64_t> allocations{0};
inline std::atomic<bool> tracing{false};

/// Allocations made by the process so far.
inline std::uint64_t Count() {
    return allocations.load(std::memory_order_relaxed);
}

/// Turns the call-stack trace of each allocation on or off.
inline void SetTracing(bool on) {
    if (on) {
        // The unwinder loads its library on first use, which allocates: do that first.
        void* frames[4];
        backtrace(frames, 4);
    }
    tracing.store(on, std::memory_order_relaxed);
}

namespace Detail {

inline void Trace(std::size_t size) {
    // The trace itself must not be traced (nor counted twice) when the unwinder allocates.
    thread_local bool inside = false;
    if (inside)
        return;
    inside = true;
    char line[64];
    const int length = std::snprintf(line, sizeof line, "allocation of %zu bytes at:\n", size);
    if (length > 0)
        (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(length));
    void* frames[24];
    const int depth = backtrace(frames, 24);
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    inside = false;
}

inline void Note(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (tracing.load(std::memory_order_relaxed))
        Trace(size);
}

inline void* Allocate(std::size_t size) noexcept {
    Note(size);
    return std::malloc(size == 0 ? 1 : size);
}

inline void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
    Note(size);
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
    return std::aligned_alloc(align, rounded);
}

inline void* OrThrow(void* memory) {
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

}  // namespace Detail
}  // namespace CountingAllocator

void* operator new(std::size_t size) {
    return CountingAllocator::Detail::OrThrow(CountingAllocator::Detail::Allocate(size));
}
void* operator new[](std::size_t size) {
    return CountingAllocator::Detail::OrThrow(CountingAllocator::Detail::Allocate(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountingAllocator::Detail::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountingAllocator::Detail::Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return CountingAllocator::Detail::OrThrow(CountingAllocator::Detail::AllocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return CountingAllocator::Detail::OrThrow(CountingAllocator::Detail::AllocateAligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return CountingAllocator::Detail::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return CountingAllocator::Detail::AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
