// The template loader's kept fuzzing inputs, each fed to the harness's own entry point.
#include <gtest/gtest.h>

#include "tools/fuzz/KeptInputs.h"
#include "tools/fuzz/TemplateEntry.h"

namespace Engine {
namespace {

TEST(TemplateFuzzCases, EveryKeptInputBuildsOrFailsCleanly) {
    const std::filesystem::path previousRoot = Resources::Root();
    auto inputs = Fuzz::KeptInputs("TemplateFuzz");
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, bytes] : inputs)
        EXPECT_EQ(Fuzz::TemplateText(bytes), "") << name;
    Resources::SetRoot(previousRoot);
}

}  // namespace
}  // namespace Engine
