#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "tools/soak/SoakRun.h"

namespace {

/// A short slice of the soak run: a few seeds, a few minutes of game time each, over the real
/// game with restarts, careless input and both states of the cash-reward service.
class SoakSlice : public ::testing::TestWithParam<std::uint32_t> {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() /
            ("tallyplunk-soak-slice-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + std::to_string(GetParam()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
};

TEST_P(SoakSlice, PlaysMinutesWithoutGettingStuckOrGoingWrong) {
    Tools::Soak::SoakOptions options;
    options.seed = GetParam();
    // Under a game minute each keeps the slice short under the sanitizers; short segments
    // still restart the game over its data a few times.
    options.gameHours = 0.75 / 60.0;
    options.segmentActions = 90;
    options.dataFolder = folder;
    const Tools::Soak::SoakSummary summary = Tools::Soak::SoakRun(options).Run();
    EXPECT_EQ(summary.failures, 0) << summary.failure;
    EXPECT_GE(summary.gameHours, options.gameHours);
    EXPECT_GT(summary.actions, 0u);
    EXPECT_GE(summary.maxStage, 1);
    RecordProperty("summary", summary.ToJson().dump());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakSlice, ::testing::Values(1u, 2u, 3u));

}  // namespace
