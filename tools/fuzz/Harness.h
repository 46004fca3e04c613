#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Fuzz {

/// Feeds one input to an entry point and stops the run, so that the fuzzer keeps the input,
/// when the entry reports a broken promise. Entries return an empty text when all is sound.
template <class Entry>
int Run(Entry entry, const std::uint8_t* data, std::size_t size) {
    std::string fault = entry(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "broken promise: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

}  // namespace Fuzz
