// The kept fuzzing inputs of the tagged store and of the promotion catalogue, each fed to
// its harness's own entry point.
#include <gtest/gtest.h>

#include "tools/fuzz/CatalogueEntry.h"
#include "tools/fuzz/KeptInputs.h"
#include "tools/fuzz/StoredValuesEntry.h"

namespace Korvo {
namespace {

TEST(StoredDataFuzzCases, EveryKeptInputIsReadSoundly) {
    struct Harness {
        const char* name;
        std::string (*entry)(std::string_view);
    };
    for (const Harness& harness :
         {Harness{"StoredValuesFuzz", Fuzz::StoredValues}, Harness{"CatalogueFuzz", Fuzz::Catalogue}}) {
        auto inputs = Fuzz::KeptInputs(harness.name);
        ASSERT_FALSE(inputs.empty()) << harness.name;
        for (const auto& [name, bytes] : inputs)
            EXPECT_EQ(harness.entry(bytes), "") << harness.name << ": " << name;
    }
    Engine::World::Reset();
}

}  // namespace
}  // namespace Korvo
