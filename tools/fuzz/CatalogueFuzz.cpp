// libFuzzer harness of the cross-promotion catalogue; see CatalogueEntry.h.
#include "tools/fuzz/CatalogueEntry.h"
#include "tools/fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Fuzz::Run(Fuzz::Catalogue, data, size);
}
