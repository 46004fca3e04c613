// libFuzzer harness of the template and scene loader; see TemplateEntry.h.
#include "tools/fuzz/Harness.h"
#include "tools/fuzz/TemplateEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Fuzz::Run(Fuzz::TemplateText, data, size);
}
