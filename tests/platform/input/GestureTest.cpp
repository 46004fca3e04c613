/*
 * Feeds scripted pointer events through the input layer and checks which gestures come out. A
 * script is a list of steps; Play pushes a step's events and then runs its frames, each of which
 * advances the time before the input is processed. A Recorder listens to all five gesture events
 * and turns them into a line of words that is compared with the expected one. Input, gestures and
 * time are shared by the whole process, so the world is reset around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

// At this length 20 idle frames last a third of a second, 30 last half a second and 60 a full
// second.
constexpr float frame = 1.0f / 60.0f;

// One frame of a script: the events pushed before it, then frames that run after it.
struct Step {
    std::vector<PointerEvent> events;
    int frames = 1;
};

// With -1.0 as the time, the length of a touch follows the frames that are run, as the hold cases
// show. Tests that care about the host's clock push events with times of their own.
PointerEvent At(PointerPhase phase, float x, float y, int pointer = 0) {
    return PointerEvent{phase, x, y, -1.0, pointer};
}
Step Down(float x, float y) {
    return {{At(PointerPhase::Down, x, y)}};
}
Step Move(float x, float y) {
    return {{At(PointerPhase::Move, x, y)}};
}
Step Up(float x, float y) {
    return {{At(PointerPhase::Up, x, y)}};
}
Step Idle(int frames) {
    return {{}, frames};
}

// Writes every report as a word; runs of touch-down reports become "down*N".
struct Recorder : Object {
    std::vector<std::string> words;
    std::vector<Gesture> gestures;

    // Events that come before a recorder is made are lost to it, so it is created ahead of the
    // script.
    Recorder() {
        Gestures::OnTouchStart().Add(this, &Recorder::Start);
        Gestures::OnTouchDown().Add(this, &Recorder::Held);
        Gestures::OnTouchUp().Add(this, &Recorder::Lift);
        Gestures::OnTap().Add(this, &Recorder::Tap);
        Gestures::OnDoubleTap().Add(this, &Recorder::Double);
    }
    void Start(const Gesture& g) { Note("start", g); }
    void Held(const Gesture& g) { Note("down", g); }
    void Lift(const Gesture& g) { Note("up", g); }
    void Tap(const Gesture& g) { Note("tap", g); }
    void Double(const Gesture& g) { Note("double", g); }

    // Both lists grow together, so words[i] belongs to gestures[i].
    void Note(const char* word, const Gesture& g) {
        words.emplace_back(word);
        gestures.push_back(g);
    }

    // Joins the words with spaces. For start, down, down, up it gives "start down*2 up". Indexes
    // into gestures count each report singly, so in that example the up is gestures[3].
    std::string Text() const {
        std::string text;
        for (std::size_t i = 0; i < words.size();) {
            std::size_t run = 1;
            // Only touch-down reports are run together; two starts in a row stay as two words.
            while (words[i] == "down" && i + run < words.size() && words[i + run] == "down")
                ++run;
            if (!text.empty())
                text += ' ';
            text += words[i];
            if (run > 1)
                text += "*" + std::to_string(run);
            i += run;
        }
        return text;
    }
};

void RunFrame() {
    // The clock moves first, so that input handled in this frame sees the frame's own time.
    Time::BeginFrame(frame);
    Input::BeginFrame();
}

void Play(const std::vector<Step>& script) {
    for (const auto& step : script) {
        // All events of a step are queued before its first frame. Two events that must arrive in
        // the same frame therefore go into one step, and events in separate steps are at least a
        // frame apart.
        for (const auto& event : step.events)
            Input::PushPointer(event);
        for (int i = 0; i < step.frames; ++i)
            RunFrame();
    }
}

class GestureTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

struct Case {
    const char* name;
    std::vector<Step> script;
    const char* expected;
};

TEST_F(GestureTest, SequencesOfTouchesGiveTheirGestures) {
    // The numbers lie on either side of the limits. A release at (104, 103) is 5 units from the
    // press and still a tap, and a hold of 20 frames taps where one of 60 does not. A drag that
    // returns to its start is no tap, so the way travelled counts and not just the end point. In
    // the triple tap the pair is used up by the second tap, and the third begins afresh.
    const std::vector<Case> cases = {
        {"tap", {Down(100, 100), Up(104, 103)}, "start up tap"},
        {"press and release in one frame",
         {{{At(PointerPhase::Down, 100, 100), At(PointerPhase::Up, 100, 100)}}},
         "start up tap"},
        {"short hold", {Down(100, 100), Idle(20), Up(100, 100)}, "start down*20 up tap"},
        {"long hold", {Down(100, 100), Idle(60), Up(100, 100)}, "start down*60 up"},
        {"drag", {Down(100, 100), Move(150, 100), Move(200, 100), Up(200, 100)}, "start down*2 up"},
        {"drag back to the start",
         {Down(100, 100), Move(200, 100), Move(100, 100), Up(100, 100)},
         "start down*2 up"},
        {"double tap",
         {Down(100, 100), Up(100, 100), Down(105, 100), Up(105, 100)},
         "start up tap start up tap double"},
        {"taps too slow for a pair",
         {Down(100, 100), Up(100, 100), Idle(30), Down(100, 100), Up(100, 100)},
         "start up tap start up tap"},
        {"taps too far apart for a pair",
         {Down(100, 100), Up(100, 100), Down(300, 100), Up(300, 100)},
         "start up tap start up tap"},
        {"triple tap",
         {Down(100, 100), Up(100, 100), Down(100, 100), Up(100, 100), Down(100, 100), Up(100, 100)},
         "start up tap start up tap double start up tap"},
        {"canceled touch", {Down(100, 100), {{At(PointerPhase::Cancel, 100, 100)}}}, "start up"},
        {"release without press", {Up(100, 100)}, ""},
        {"hover moves", {Move(10, 10), Move(20, 20)}, ""},
    };
    for (const auto& c : cases) {
        // Clears what the previous case left, so that its last tap cannot pair with the first tap
        // of this one.
        World::Reset();
        Recorder recorder;
        Play(c.script);
        // Leaves room for a release that is reported a frame later than it was pushed.
        Play({Idle(2)});
        EXPECT_EQ(recorder.Text(), c.expected) << c.name;
        EXPECT_FALSE(Input::IsPointerDown()) << c.name;
    }
}

TEST_F(GestureTest, TheLastMoveBeforeAReleaseIsHeldForAFrameAtItsPosition) {
    Recorder recorder;
    Play({Down(100, 100), {{At(PointerPhase::Move, 300, 120), At(PointerPhase::Up, 300, 120)}}});
    // The move and the release were pushed for the same frame, but only the move has been reported
    // so far.
    EXPECT_EQ(recorder.Text(), "start down");
    EXPECT_EQ(recorder.gestures.back().position, glm::vec2(300, 120));
    // The way from (100, 100) to (300, 120) in one frame.
    EXPECT_EQ(recorder.gestures.back().delta, glm::vec2(200, 20));
    RunFrame();
    EXPECT_EQ(recorder.Text(), "start down up");
    EXPECT_EQ(recorder.gestures.back().position, glm::vec2(300, 120));
    EXPECT_EQ(recorder.gestures.back().startPosition, glm::vec2(100, 100));
}

TEST_F(GestureTest, TimestampsOfTheHostDecideTapsAndPairs) {
    Recorder recorder;
    auto push = [](PointerPhase phase, double time) { Input::PushPointer({phase, 50, 50, time, 0}); };
    // Held 0.7 s by the host's clock although delivered in consecutive frames: no tap.
    push(PointerPhase::Down, 1.0);
    RunFrame();
    push(PointerPhase::Up, 1.7);
    RunFrame();
    // Then two taps whose gap is 0.5 s: no pair.
    push(PointerPhase::Down, 2.0);
    push(PointerPhase::Up, 2.1);
    push(PointerPhase::Down, 2.6);
    push(PointerPhase::Up, 2.7);
    // The four events were queued together before any frame ran, so only their times can tell the
    // taps apart. The gap runs from the release at 2.1 to the press at 2.6, and each tap itself
    // lasts 0.1 s.
    Play({Idle(4)});
    EXPECT_EQ(recorder.Text(), "start up start up tap start up tap");
}

TEST_F(GestureTest, AClaimedTouchIsNoGestureAndEndsAPair) {
    Recorder recorder;
    // The widget layer owns the left strip of the screen.
    auto widgets = Input::OnTouchPhase().Connect(Delegate<void()>::Lambda([] {
        // Claims a touch only when it begins in the strip. One that starts on the board and slides
        // in is left alone.
        for (const auto& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began && touch.position.x < 50)
                Input::ClaimTouch(touch.touchId);
        }
    }));
    Play({Down(10, 100), Move(200, 100), Up(200, 100)});
    // The touch began at x = 10, so it stays claimed although it is moved out to 200 and lifted
    // there.
    EXPECT_EQ(recorder.Text(), "");

    // A tap on the board, a tap on a widget, a tap on the board: only board taps count.
    Play({Down(60, 100), Up(60, 100), Down(20, 100), Up(20, 100), Down(60, 100), Up(60, 100)});
    // The two board taps are at the same spot and only three frames apart, close enough for a
    // pair. The claimed tap between them is what prevents the double.
    EXPECT_EQ(recorder.Text(), "start up tap start up tap");

    // Claimed in the middle: the rest of the touch is not reported.
    Play({Idle(30), Down(100, 100), Move(120, 100)});
    // Claimed from outside the touch handler, after its start and first move were already
    // reported.
    Input::ClaimTouch(Input::Touches().front().touchId);
    Play({Move(130, 100), Up(130, 100)});
    // Not even an up follows for a touch claimed halfway, so a listener cannot count on every
    // start being followed by one.
    EXPECT_EQ(recorder.Text(), "start up tap start up tap start down");

    // Claims end with their touch: the next touch with the same finger is a gesture again.
    widgets.Disconnect();
    // The press is inside the strip again, but with the handler gone nobody claims it.
    Play({Down(10, 100), Up(10, 100)});
    EXPECT_EQ(recorder.words.back(), "tap");
}

TEST_F(GestureTest, TwoFingersAreReportedApart) {
    Recorder recorder;
    Input::PushPointer(At(PointerPhase::Down, 100, 100, 0));
    Input::PushPointer(At(PointerPhase::Down, 400, 100, 1));
    RunFrame();
    Input::PushPointer(At(PointerPhase::Move, 420, 100, 1));
    Input::PushPointer(At(PointerPhase::Up, 100, 100, 0));
    RunFrame();
    Input::PushPointer(At(PointerPhase::Up, 420, 100, 1));
    RunFrame();
    // In the second frame the release of finger 0 is reported ahead of the move of finger 1,
    // although the move was pushed first: the order follows the touches, not the events. The two
    // taps are 320 apart and make no pair.
    EXPECT_EQ(recorder.Text(), "start start up tap down up tap");
    EXPECT_NE(recorder.gestures[0].touchId, recorder.gestures[1].touchId);
    EXPECT_EQ(recorder.gestures.back().pointerId, 1);
}

TEST_F(GestureTest, ThePickerNamesWhatIsUnderTheFinger) {
    Recorder recorder;
    Object cell;
    std::vector<glm::vec2> asked;
    // Everything left of x = 200 is the cell, and the rest is nothing, given as an empty
    // reference.
    Gestures::SetPicker([&](glm::vec2 position) {
        asked.push_back(position);
        return position.x < 200 ? Ref<Object>(&cell) : Ref<Object>();
    });
    Play({Down(100, 100), Idle(2), Up(100, 100), Down(300, 300), Up(300, 300)});
    ASSERT_EQ(recorder.Text(), "start down*2 up tap start up tap");
    // Counted singly the reports are start 0, down 1 and 2, up 3, tap 4, then start 5, up 6 and
    // tap 7 for the second touch.
    EXPECT_EQ(recorder.gestures[0].selection.Get(), &cell);
    EXPECT_EQ(recorder.gestures[4].selection.Get(), &cell);
    EXPECT_FALSE(recorder.gestures[7].selection);
    // Two starts and two taps make four questions. A picker may be costly, so held frames must not
    // ask it.
    EXPECT_EQ(asked.size(), 4u);  // touch starts and taps only
}

}  // namespace
}  // namespace Engine
