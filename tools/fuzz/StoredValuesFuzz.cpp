// libFuzzer harness of the tagged preference store; see StoredValuesEntry.h.
#include "tools/fuzz/Harness.h"
#include "tools/fuzz/StoredValuesEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Fuzz::Run(Fuzz::StoredValues, data, size);
}
