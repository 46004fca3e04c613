#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/device/Preferences.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

class PreferencesMemory : public ::testing::Test {
protected:
    void SetUp() override { Preferences::OpenInMemory(); }
    void TearDown() override { World::Reset(); }
};

TEST_F(PreferencesMemory, KeepsTypedValuesAndReadsOtherTypesAsTheDefault) {
    Preferences::SetInt("coins", -7);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", std::string("k\0v", 3));
    EXPECT_EQ(Preferences::GetInt("coins"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), std::string("k\0v", 3));

    // A key stored under one type reads as the caller's default under the others.
    EXPECT_EQ(Preferences::GetFloat("coins", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetString("coins", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("name", 9), 9);
    EXPECT_EQ(Preferences::GetInt("absent", 4), 4);
    EXPECT_FALSE(Preferences::HasKey("absent"));

    // Writing another type replaces the entry.
    Preferences::SetString("coins", "many");
    EXPECT_EQ(Preferences::GetInt("coins", -1), -1);
    EXPECT_EQ(Preferences::GetString("coins"), "many");
    EXPECT_FALSE(Preferences::IsPersistent());
}

TEST_F(PreferencesMemory, DeletesOneKeyOrAllAndForgetsOnReset) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::CommitFrame();
    Preferences::DeleteKey("a");
    Preferences::DeleteKey("never");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("b"));
    Preferences::SetInt("c", 3);
    EXPECT_EQ(Preferences::GetInt("c"), 3);

    World::Reset();
    EXPECT_FALSE(Preferences::HasKey("c"));
}

}  // namespace
}  // namespace Engine
