// The board record's kept fuzzing inputs, each fed to the harness's own entry point.
#include <gtest/gtest.h>

#include "tools/fuzz/BoardRecordEntry.h"
#include "tools/fuzz/KeptInputs.h"

namespace Tallyplunk {
namespace {

TEST(BoardRecordFuzzCases, EveryKeptInputIsReadSoundly) {
    auto inputs = Fuzz::KeptInputs("BoardRecordFuzz");
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, bytes] : inputs)
        EXPECT_EQ(Fuzz::BoardRecord(bytes), "") << name;
    Engine::World::Reset();
}

}  // namespace
}  // namespace Tallyplunk
