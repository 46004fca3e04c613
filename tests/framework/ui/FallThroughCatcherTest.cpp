/*
 * Feeds pointer events to a screen and records, in order, the signals FallThroughCatcher sends for
 * touches that no widget takes. The fixture subscribes to each signal and turns every call into a
 * line of a journal; the tests push downs, moves and ups, run a frame after each, and compare the
 * journal and the running flags. Order matters as much as content, so the journal is one list for
 * all signals.
 */
#include <gtest/gtest.h>

#include "framework/ui/fallthrough/FallThroughCatcher.h"
#include "tests/framework/ui/PresentationTestSupport.h"

namespace Korvo {
namespace {

using Engine::PointerPhase;

class FallThroughCatcherTest : public PresentationWorld {
protected:
    void SetUp() override {
        PresentationWorld::SetUp();
        Write("Art/UI/btn.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"/>)");
        catcher = &FallThroughCatcher::instance();
        Listen(catcher->onPress, "Press");
        Listen(catcher->onPressStart, "PressStart");
        Listen(catcher->onPressEnd, "PressEnd");
        Listen(catcher->onClick, "Click");
        Listen(catcher->onDragStart, "DragStart");
        Listen(catcher->onDragEnd, "DragEnd");
        Listen(catcher->onDrag, "Drag");
        Listen(catcher->onPinchStart, "PinchStart");
        Listen(catcher->onPinchEnd, "PinchEnd");
        // Pinch has a listener of its own because its ratio is worth reading: to_string gives
        // "1.000000", cut to four characters, so the entry is "Pinch 1.00".
        catcher->onPinch.Add(Engine::Delegate<void(float)>::Lambda(
            [this](float ratio) { journal.push_back("Pinch " + std::to_string(ratio).substr(0, 4)); },
            nullptr, this));
    }
    // Works for signals of different signatures. The fold appends each argument through the Arg
    // overloads, so a bool gives "Press(true)", while a position adds nothing and leaves the bare
    // name.
    template <class... A>
    void Listen(Engine::Signal<void(A...)>& signal, std::string name) {
        signal.Add(Engine::Delegate<void(A...)>::Lambda(
            [this, name](A... args) {
                std::string entry = name;
                ((entry += Arg(args)), ...);
                journal.push_back(entry);
            },
            nullptr, &signal));
    }
    static std::string Arg(bool value) { return value ? "(true)" : "(false)"; }
    static std::string Arg(glm::vec2) { return ""; }

    FallThroughCatcher* catcher = nullptr;
    std::vector<std::string> journal;
};

TEST_F(FallThroughCatcherTest, ATapOnEmptyScreenPressesReleasesAndClicksButOnAWidgetNothing) {
    Make("Button", R"({"name": "Button", "components": [
        {"type": "UISprite", "spriteName": "btn", "width": 200, "height": 200, "raycastTarget": true},
        {"type": "UIButton"}]})");
    Frames(1);
    // This lands on the 200 by 200 button at the centre, which takes the touch. The next tap, at
    // (300, 600), is well outside it.
    Tap(0, 0);
    EXPECT_TRUE(journal.empty());
    Tap(300, 600);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Press(true)", "PressStart", "Press(false)", "PressEnd", "Click"}));
    EXPECT_FALSE(catcher->isPressing());
}

TEST_F(FallThroughCatcherTest, ADragDropsItsFirstMovementAndASecondFingerPinches) {
    Push(PointerPhase::Down, 0, 0);
    Frames(1);
    // Moves the finger in four steps of 40 to (0, -160), one frame each, so that each step can be
    // reported separately.
    for (int step = 1; step <= 4; ++step) {
        Push(PointerPhase::Move, 0, -40.0f * step);
        Frames(1);
    }
    EXPECT_TRUE(catcher->isRunningDrag());
    // A second finger joins 200 units away; spreading to 400 doubles the distance.
    Push(PointerPhase::Down, 200, -160, 1);
    Frames(1);
    // The first finger moves by only 10, which changes the distance from 200 to about 200.2, so
    // the ratio still reads 1.00.
    Push(PointerPhase::Move, 0, -170);
    Frames(1);
    Push(PointerPhase::Move, 400, -160, 1);
    Frames(1);
    // A third finger comes and goes: two are still down, the pinch goes on.
    Push(PointerPhase::Down, -300, 300, 2);
    Frames(1);
    Push(PointerPhase::Up, -300, 300, 2);
    Frames(1);
    EXPECT_TRUE(catcher->isRunningPinch()) << "two fingers are still down";
    // Lifting one of the last two fingers ends the pinch but not the drag, which runs until the
    // final finger is up; DragEnd is therefore the last entry.
    Push(PointerPhase::Up, 400, -160, 1);
    Frames(1);
    EXPECT_FALSE(catcher->isRunningPinch());
    Push(PointerPhase::Up, 0, -170);
    Frames(1);
    EXPECT_FALSE(catcher->isRunningDrag());

    std::string all;
    for (const auto& entry : journal)
        all += entry + " ";
    // Adds the whole journal to the message of any expectation that fails below.
    SCOPED_TRACE(all);
    const auto pinchStart = std::find(journal.begin(), journal.end(), "PinchStart");
    // Fatal, because the lines below step from this iterator and must not do so from end().
    ASSERT_NE(pinchStart, journal.end());
    EXPECT_EQ(std::count(journal.begin(), pinchStart, "Drag"), 3) << "four movements, the first dropped";
    EXPECT_EQ(*(pinchStart + 1), "Pinch 1.00") << "the first pinch reports 1";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "PinchStart"), 1);
    const auto end = std::find(journal.begin(), journal.end(), "PinchEnd");
    ASSERT_NE(end, journal.end());
    EXPECT_EQ(*(end - 2), "Press(false)");
    EXPECT_EQ(*(end - 1), "PressEnd");
    EXPECT_EQ(journal.front(), "Press(true)");
    EXPECT_EQ(journal.back(), "DragEnd");
}

}  // namespace
}  // namespace Korvo
