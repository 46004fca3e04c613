/*
 * Drives the static Input, ApplicationEvents and Signal interfaces the way a host would and checks
 * what a game sees from one frame to the next. Key, pointer, wheel, acceleration and pause events
 * are pushed into queues, Frame() applies them, and the tests then read the resulting state or the
 * calls their handlers recorded. Pushing alone changes nothing visible, so the order is push, then
 * frame, then read. The last test needs no frames: it raises a signal directly and checks when
 * handlers stop being called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/ApplicationEvents.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

// Input is reached through static calls, so state left by one test could reach the next. The reset
// on both sides gives each test the same starting values, such as the acceleration of (0, 0, -1)
// read below.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
    // Advances the clock by a sixtieth of a second and applies queued input. These are the only
    // two steps it runs, not the whole frame loop.
    static void Frame() {
        Time::BeginFrame(1.0f / 60.0f);
        Input::BeginFrame();
    }
};

TEST_F(InputTest, KeysChangeOncePerFrameSoNoPressIsMissed) {
    struct Seen {
        bool down, held, up;
    };
    auto seen = [] {
        return Seen{Input::GetKeyDown(Key::Back), Input::GetKey(Key::Back), Input::GetKeyUp(Key::Back)};
    };
    Input::PushKey(Key::Back, true);
    Input::PushKey(Key::Back, true);  // a repeat changes nothing
    Input::PushKey(Key::Back, false);
    EXPECT_FALSE(Input::GetKey(Key::Back));  // nothing happens before the frame
    // One row per frame. The press takes the first frame and the release waits for the second;
    // applied together they would leave the key up, with no frame in which it was held. The
    // repeated press takes no frame of its own, or the release would slip to the third row.
    const std::vector<Seen> expected = {{true, true, false}, {false, false, true}, {false, false, false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Frame();
        Seen now = seen();
        EXPECT_EQ(now.down, expected[i].down) << "frame " << i;
        EXPECT_EQ(now.held, expected[i].held) << "frame " << i;
        EXPECT_EQ(now.up, expected[i].up) << "frame " << i;
    }
    EXPECT_FALSE(Input::GetKey(Key::Enter));
    EXPECT_FALSE(Input::GetKeyDown(Key::Count));
}

TEST_F(InputTest, AConsumedPressIsSeenByNobodyAfterwardsThatFrame) {
    Input::PushKey(Key::Back, true);
    Frame();
    ASSERT_TRUE(Input::GetKeyDown(Key::Back));
    Input::ConsumeKey(Key::Back);
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
    // Release and press each get a frame, so the key goes up and down again. Consuming hides one
    // press and does not block the key.
    Input::PushKey(Key::Back, false);
    Frame();
    Input::PushKey(Key::Back, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Back)) << "the next press is the caller's again";
}

TEST_F(InputTest, TheOverlayClaimsTouchesBeforeTheWidgetLayerLooks) {
    std::vector<std::string> order;
    bool claimedWhenWidgetsLooked = false;
    // The widget handler is connected first and still runs second, so the order comes from the two
    // phases and not from the order of connection.
    auto widgets = Input::OnTouchPhase().Connect(Delegate<void()>::Lambda([&] {
        order.push_back("widgets");
        for (const auto& touch : Input::Touches())
            claimedWhenWidgetsLooked = Input::IsClaimed(touch.touchId);
    }));
    auto overlay = Input::OnOverlayTouchPhase().Connect(Delegate<void()>::Lambda([&] {
        order.push_back("overlay");
        for (const auto& touch : Input::Touches())
            Input::ClaimTouch(touch.touchId);
    }));
    Input::PushPointer(PointerEvent{PointerPhase::Down, 10.0f, 10.0f});
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"overlay", "widgets"}));
    EXPECT_TRUE(claimedWhenWidgetsLooked);
}

TEST_F(InputTest, TouchesWheelAndAccelerometerFollowTheHost) {
    EXPECT_EQ(Input::Acceleration(), glm::vec3(0, 0, -1));
    Input::PushPointer({PointerPhase::Down, 10, 20});
    Input::PushWheel(1.5f);
    // Wheel steps pushed before the same frame add up: 1.5 - 0.5 = 1.0. The next frame has no step
    // and reads 0.
    Input::PushWheel(-0.5f);
    Input::PushAcceleration({0.5f, 0, -0.8f});
    Frame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    // A copy, because its id is compared after later frames have changed the list.
    const Touch first = Input::Touches()[0];
    EXPECT_EQ(first.phase, TouchPhase::Began);
    EXPECT_NE(first.touchId, 0u);
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(10, 20));
    EXPECT_FLOAT_EQ(Input::WheelDelta(), 1.0f);
    EXPECT_EQ(Input::Acceleration(), glm::vec3(0.5f, 0, -0.8f));
    EXPECT_TRUE(Input::IsPointerDown());

    Frame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(Input::WheelDelta(), 0.0f);

    Input::PushPointer({PointerPhase::Up, 12, 20});
    Input::PushPointer({PointerPhase::Down, 50, 50});
    Frame();
    // The release is seen; the next press of the same finger waits a frame.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    // The second Down is still queued. The next frame turns it into a touch with a new id, and the
    // old id no longer finds one.
    EXPECT_EQ(Input::PendingEventCount(), 1u);
    Frame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_NE(Input::Touches()[0].touchId, first.touchId);
    EXPECT_EQ(Input::FindTouch(first.touchId), nullptr);

    // Hover moves the pointer without a touch.
    Input::PushPointer({PointerPhase::Up, 50, 50});
    Input::PushPointer({PointerPhase::Move, 70, 80});
    Frame();
    // The first frame may still list the released touch as Ended, as above; after the second the
    // list is empty.
    Frame();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(70, 80));
}

TEST_F(InputTest, ApplicationNoticesArriveAtTheFrameInOrder) {
    std::vector<bool> notices;
    auto subscription = ApplicationEvents::OnPause().Connect(
        Delegate<void(bool)>::Lambda([&](bool paused) { notices.push_back(paused); }));
    ApplicationEvents::PushPause(true);
    ApplicationEvents::PushPause(false);
    ApplicationEvents::PushPause(true);
    // Unlike the key changes above, all three notices are delivered in one frame, and IsPaused()
    // then gives the last of them.
    EXPECT_TRUE(notices.empty());
    Frame();
    EXPECT_EQ(notices, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(ApplicationEvents::IsPaused());
}

struct Listener : Object {
    int calls = 0;
    void Hit() { ++calls; }
};

TEST_F(InputTest, SubscriptionsEndWithTheirHandleOrTheirObject) {
    Signal<void()> signal;
    int lambdaCalls = 0;
    auto listener = std::make_unique<Listener>();
    {
        Subscription scoped = signal.Connect(Delegate<void()>::Lambda([&] { ++lambdaCalls; }));
        signal.Add(listener.get(), &Listener::Hit);
        signal.Raise();
        EXPECT_EQ(lambdaCalls, 1);
        EXPECT_EQ(listener->calls, 1);
    }
    // The inner block has closed the lambda's handle, so its count stays at 1. The listener was
    // added without a handle and counts on to 2.
    signal.Raise();
    EXPECT_EQ(lambdaCalls, 1);
    EXPECT_EQ(listener->calls, 2);
    signal.Remove(listener.get(), &Listener::Hit);
    signal.Raise();
    EXPECT_EQ(listener->calls, 2);

    signal.Add(listener.get(), &Listener::Hit);
    listener.reset();
    signal.Raise();  // the dead handler is dropped, not called
    EXPECT_EQ(signal.Count(), 0u);

    // A handler that removes itself and throws does not stop the others.
    Subscription self;
    int after = 0;
    // Captures the handle by reference: it is still empty while Connect runs, but is assigned
    // before Raise calls the handler.
    self = signal.Connect(Delegate<void()>::Lambda([&] {
        self.Disconnect();
        throw std::runtime_error("handler failed");
    }));
    signal.Add(Delegate<void()>::Lambda([&] { ++after; }));
    signal.Raise();
    signal.Raise();
    // Both raises reach this handler: in the first the other one throws, in the second it is
    // already disconnected.
    EXPECT_EQ(after, 2);
    EXPECT_FALSE(self.IsConnected());

    // A subscription that outlives its signal ends quietly.
    Subscription orphan;
    {
        Signal<void()> shortLived;
        orphan = shortLived.Connect(Delegate<void()>::Lambda([] {}));
    }
    EXPECT_FALSE(orphan.IsConnected());
}

}  // namespace
}  // namespace Engine
