// libFuzzer harness of the board record; see BoardRecordEntry.h.
#include "tools/fuzz/BoardRecordEntry.h"
#include "tools/fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Fuzz::Run(Fuzz::BoardRecord, data, size);
}
