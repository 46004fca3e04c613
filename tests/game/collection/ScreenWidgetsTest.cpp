/*
 * Covers small screen widgets that adapt the scene to the device, format numbers, open panels with
 * hooks or switch sorting groups. The screen-size tests build an entity switched off, configure it
 * and then activate it, so the widget meets finished values when it starts. The panel test counts
 * frames of a sixtieth of a second to place a close before or after the delayed hook. The output
 * size outlives a single case, and the test world's TearDown sets it back.
 */
#include <gtest/gtest.h>

#include "game/screens/widgets/CameraFieldOfViewModifier.h"
#include "game/screens/widgets/FixSortingGroupError.h"
#include "game/screens/widgets/WidgetFormattedNumber.h"
#include "game/screens/widgets/WidgetOpenPanel.h"
#include "platform/host/Screen.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/SortingGroup.h"
#include "platform/scene/Transform.h"
#include "tests/game/collection/CollectionTestWorld.h"

namespace Tallyplunk::Testing {
namespace {

using ScreenWidgetsTest = CollectionTestWorld;

TEST_F(ScreenWidgetsTest, TheCameraGrowsOnOneLineAboveSixteenByNineAndOnlyThere) {
    // Above 16:9 the size grows by about 2 for each 1 of height over width: 2340 / 1080 = 2.167
    // gives 5.92, and 2760 / 1080 = 2.556 gives 0.78 more, 6.70. At 16:9 and below, the camera
    // keeps its own 4.0.
    const struct {
        int width, height;
        float expected;
    } cases[] = {{1080, 2340, 5.92f},  // 19.5:9
                 {1080, 2760, 6.70f},  // 23:9
                 {1080, 3000, 7.15f},  // beyond, on the same line
                 {1080, 1920, 4.0f},   // exactly 16:9 keeps the scene's size
                 {1536, 2048, 4.0f}};  // a tablet keeps it too
    for (const auto& c : cases) {
        Engine::Screen::SetOutputSize(c.width, c.height);
        Engine::Entity& eye = Engine::Entity::Create("Eye");
        // The entity stays off until the camera has its size, so the modifier does not start from
        // a default value.
        eye.SetActive(false);
        eye.AddComponent<Engine::Camera>().orthographicSize = 4.0f;
        eye.AddComponent<CameraFieldOfViewModifier>();
        eye.SetActive(true);
        EXPECT_NEAR(eye.GetComponent<Engine::Camera>()->orthographicSize, c.expected, 0.01f)
            << c.width << "x" << c.height;
    }
}

TEST_F(ScreenWidgetsTest, TheThemeTakesItsTabletPlaceOnlyOnWideScreens) {
    for (const bool tablet : {true, false}) {
        Engine::Screen::SetOutputSize(tablet ? 1536 : 1080, tablet ? 2048 : 1920);
        Engine::Entity& theme = Engine::Entity::Create("Theme");
        theme.SetActive(false);
        // A height of 1.0 differs from the tablet's place, so the second pass can show that a
        // phone leaves the position alone.
        theme.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        theme.AddComponent<DeviceThemeSizeModifier>();
        theme.SetActive(true);
        EXPECT_FLOAT_EQ(theme.transform().localScale().x, tablet ? 1.1f : 1.0f);
        EXPECT_FLOAT_EQ(theme.transform().localPosition().y, tablet ? -0.42f : 1.0f);
    }
}

TEST_F(ScreenWidgetsTest, ANumberShowsGroupedBelowAMillionAndShortFromThereInItsTemplate) {
    // From a million on, the number is shown in thousands, rounded, with an M: 1234567 becomes
    // 1,235M. The result then replaces {0} in the format, and an empty format shows it bare.
    const struct {
        std::int64_t value;
        const char* format;
        const char* shown;
    } cases[] = {{999999, "", "999,999"},
                 {1000000, "", "1,000M"},
                 {1234567, "x{0}", "x1,235M"},
                 {42, "{0} coins", "42 coins"}};
    Engine::Entity& holder = Engine::Entity::Create("Amount");
    auto& label = holder.AddComponent<Engine::UILabel>();
    auto& number = holder.AddComponent<WidgetFormattedNumber>();
    number.lblAmount = &label;
    for (const auto& c : cases) {
        number.format = c.format;
        number.Set(Korvo::BigInteger(c.value));
        EXPECT_EQ(label.text(), c.shown);
        EXPECT_EQ(number.amount(), Korvo::BigInteger(c.value));
    }
    number.format = "";
    number.Init(7);
    EXPECT_EQ(label.text(), "7");
}

TEST_F(ScreenWidgetsTest, TheOpenedHookWaitsATenthOfASecondAndNeverFollowsAClosedPanel) {
    Engine::Entity& holder = Engine::Entity::Create("Open");
    auto& button = holder.AddComponent<WidgetOpenPanel>();
    button.panelType = "book";
    int opened = 0;
    int closed = 0;
    button.onOpened.Add(Engine::EventDelegate::Lambda([&] { ++opened; }));
    button.onClosed.Add(Engine::EventDelegate::Lambda([&] { ++closed; }));

    // Closed at once: the hook due a tenth of a second later stays away.
    button.Click();
    ASSERT_EQ(Stack(), std::vector<std::string>{"book"});
    // Three frames are 0.05 seconds, so the panel closes before the hook is due; the 20 frames
    // after the close run well past that moment.
    Frames(3);
    navigation->topPanel()->Close(true);
    Frames(20);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(closed, 1);

    // Left open: the hook runs once, the close hook once more.
    button.Click();
    Frames(20);
    EXPECT_EQ(opened, 1);
    navigation->topPanel()->Close(true);
    Frames(3);
    // The counter still holds the close of the first round, so 2 means one call for each closing.
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(ScreenWidgetsTest, SortingGroupsBelowFollowTheSwitch) {
    Engine::Entity& top = Engine::Entity::Create("Top");
    Engine::Entity& child = Engine::Entity::Create("Child", &top);
    auto& own = top.AddComponent<Engine::SortingGroup>();
    auto& below = child.AddComponent<Engine::SortingGroup>();
    auto& fix = top.AddComponent<FixSortingGroupError>();
    EXPECT_EQ(fix.sortingGroups.size(), 2u) << "filled on first use";
    // The switch on the component is passed on to its own group and the child's, in both
    // directions.
    fix.SetEnabled(false);
    EXPECT_FALSE(own.enabled());
    EXPECT_FALSE(below.enabled());
    fix.SetEnabled(true);
    EXPECT_TRUE(own.enabled());
    EXPECT_TRUE(below.enabled());
}

}  // namespace
}  // namespace Tallyplunk::Testing
