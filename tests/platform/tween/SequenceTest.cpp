/*
 * Checks how a sequence places tweens, intervals and callbacks on one time line and then drives
 * them. The tests build a sequence, step the manager in frames of a quarter second and compare the
 * driven floats and a log of callbacks. Times are mostly multiples of 0.25, so the expected values
 * can be compared exactly. Members are added before the first update, because a started sequence
 * refuses more.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/scene/Object.h"
#include "tests/platform/tween/TweenFixture.h"

namespace Engine {
namespace {

using Strings = std::vector<std::string>;
using Events = std::vector<std::pair<std::string, float>>;

// Holds the sequence under test as a field so that callbacks made before it is filled can still
// read its time later.
class SequenceTest : public TweenTest {
protected:
    // Notes the event with the sequence's time.
    TweenCallback Mark(std::string what) {
        // The time is read when the callback fires, not when it is made, so the same handle must
        // still be the one in the field.
        return [this, what] { events.emplace_back(what, seq.Elapsed()); };
    }

    Sequence seq;
    Events events;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksPlaceTheMembers) {
    float a = 0, b = 0, c = 0, d = 0;
    // Append places at the current end, Join at the start of the last appended member, Insert at a
    // given time. The end is 2.0 after c, the interval moves it to 2.5, and the callback inserted
    // at 0.75 leaves it there.
    seq = TweenManager::NewSequence();
    seq.Append(Linear(a, 1.0f, 1.0f).OnComplete(Mark("a")))                            // 0 .. 1
        .Join(Linear(b, 1.0f, 0.5f).OnComplete(Mark("b")))                             // 0 .. 0.5
        .Append(Linear(c, 1.0f, 1.0f).OnStart(Mark("c start")).OnComplete(Mark("c")))  // 1 .. 2
        .Insert(0.5f, Linear(d, 1.0f, 1.0f).SetDelay(0.25f).OnStart(Mark("d start")))  // 0.75 .. 1.75
        .AppendInterval(0.5f)
        .AppendCallback(Mark("end"))
        .InsertCallback(0.75f, Mark("at 0.75"));
    seq.OnComplete(Mark("sequence"));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    // At 1.25 seconds a and b are done, c is 0.25 into its second, and d, which began at 0.75, is
    // halfway.
    Run(5);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.25f);
    EXPECT_EQ(d, 0.5f);
    Run(5);
    // Events sharing a time come in a fixed order: the member that ends at 1.0 reports before the
    // one that starts there, and the sequence's own completion comes last.
    EXPECT_EQ(events, Events({{"b", 0.5f},
                              {"d start", 0.75f},
                              {"at 0.75", 0.75f},
                              {"a", 1.0f},
                              {"c start", 1.0f},
                              {"c", 2.0f},
                              {"end", 2.5f},
                              {"sequence", 2.5f}}));
    EXPECT_FALSE(seq.IsActive());

    float x = 0;
    Sequence late = TweenManager::NewSequence();
    // Prepending shifts what is already there, so x runs from 0.5 to 1.5 and reaches one half at
    // 1.0.
    late.Append(Linear(x, 1.0f, 1.0f)).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(late.Duration(), 1.5f);
    Run(2);
    EXPECT_EQ(x, 0.0f);
    Run(2);
    EXPECT_EQ(x, 0.5f);
}

TEST_F(SequenceTest, NestedSequencesLoopAndReplayTheirCallbacks) {
    float x = 0;
    Sequence inner = TweenManager::NewSequence();
    inner.Append(Linear(x, 1.0f, 0.5f)).Append(Linear(x, 2.0f, 0.5f)).AppendCallback(Note("inner end"));
    seq = TweenManager::NewSequence();
    // The inner sequence takes 1 second and the last tween half a second, so one pass is 1.5
    // seconds and the two passes take 3.
    seq.Append(inner).Append(Linear(x, 3.0f, 0.5f));
    seq.SetLoops(2).OnStepComplete(Note("pass")).OnComplete(Note("done"));
    Run(1);
    EXPECT_EQ(x, 0.5f);
    Run(2);
    EXPECT_EQ(x, 1.5f);  // the second member starts from where the first left the value
    Run(1);
    EXPECT_EQ(log, Strings({"inner end"}));
    // On the boundary between passes the value is that of the new pass, 0 and not 3. Only the last
    // pass leaves its end value standing.
    Run(2);  // t = 1.5: the first pass ends and the second begins from the start value
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(log, Strings({"inner end", "pass"}));
    Run(1);
    EXPECT_EQ(x, 0.5f);
    Run(5);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(log, Strings({"inner end", "pass", "inner end", "pass", "done"}));

    float y = 0;
    Sequence yoyo = TweenManager::NewSequence();
    yoyo.Append(Linear(y, 1.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    // At 1.5 seconds the second pass is halfway back; at 2.0 it is at the start, and that is where
    // a yoyo of two passes ends.
    Run(6);
    EXPECT_EQ(y, 0.5f);
    Run(2);
    EXPECT_EQ(y, 0.0f);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, SeekingWritesEveryMemberAndSkipsCallbacks) {
    float a = 0, b = 0;
    seq = TweenManager::NewSequence();
    seq.Append(Linear(a, 4.0f, 1.0f)).Append(Linear(b, 4.0f, 1.0f)).InsertCallback(0.5f, Note("passed"));
    seq.OnComplete(Note("complete"));
    // The seek jumps over the callback at 0.5 without running it; the log further down still has
    // only the one made by normal play.
    seq.Goto(1.5f);
    EXPECT_EQ(a, 4.0f);
    EXPECT_EQ(b, 2.0f);
    seq.Goto(0.25f);  // back: the later member returns to its start
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    Run(4);  // paused by the seek
    EXPECT_EQ(a, 1.0f);
    // With the second argument the sequence plays on from there. Two frames bring it to 0.75, past
    // the callback at 0.5.
    seq.Goto(0.25f, true);
    Run(2);
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(log, Strings({"passed"}));
    // Seeking to the very end does run the sequence's completion, and it is then killed as if
    // played out.
    seq.Goto(2.0f);
    EXPECT_EQ(b, 4.0f);
    EXPECT_EQ(log, Strings({"passed", "complete"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, CompleteRunsThePassedCallbacksInTimeOrder) {
    float v[3] = {};
    seq = TweenManager::NewSequence();
    // The members end at 0.44, 0.54 and 0.64. The callback at 0.3 is added last yet has to run
    // first, so the order must come from the times and not from the order of adding.
    for (int i = 0; i < 3; ++i)
        seq.Insert(0.1f * i, Linear(v[i], 1.0f, 0.44f).OnComplete(Note("member " + std::to_string(i))));
    seq.InsertCallback(0.3f, Note("callback"));
    seq.OnComplete(Note("sequence")).OnKill(Note("killed"));
    Run(1);
    seq.Kill(true);
    EXPECT_EQ(log, Strings({"callback", "member 0", "member 1", "member 2", "sequence", "killed"}));
    for (float value : v)
        EXPECT_EQ(value, 1.0f);
}

TEST_F(SequenceTest, MembersBelongToTheSequence) {
    float x = 0, y = 0, z = 0;
    Tween member = Linear(x, 1.0f, 1.0f).OnKill(Note("member killed"));
    seq = TweenManager::NewSequence();
    seq.Append(member).OnKill(Note("sequence killed"));
    // A tween may be in a sequence once, an endless one would leave the sequence without an end,
    // and a sequence can't hold itself. The endless tween stays alive in the manager after the
    // refusal.
    EXPECT_THROW(seq.Append(member), std::logic_error);
    EXPECT_THROW(seq.Append(Linear(y, 1.0f, 1.0f).SetLoops(-1)), std::logic_error);
    EXPECT_THROW(seq.Append(seq), std::logic_error);
    seq.Append(Tween());  // an empty handle adds nothing

    member.Kill();  // controls on a member do nothing: the sequence drives it
    member.Pause();
    Run(2);
    EXPECT_EQ(x, 0.5f);
    EXPECT_TRUE(member.IsPlaying());
    EXPECT_THROW(seq.AppendInterval(1.0f), std::logic_error);

    Tween running = Linear(z, 1.0f, 1.0f);
    Run(1);
    // A tween that has already been updated on its own can't be taken over.
    EXPECT_THROW(TweenManager::NewSequence().Append(running), std::logic_error);

    // The sequence, the endless tween, the running one and the empty sequence.
    EXPECT_EQ(TweenManager::PauseAll(), 4);
    Run(1);
    EXPECT_EQ(x, 0.75f);
    // Killing a sequence kills its members first, so their kill callbacks precede its own.
    seq.Kill();
    EXPECT_EQ(log, Strings({"member killed", "sequence killed"}));
    EXPECT_FALSE(member.IsActive());
}

TEST_F(SequenceTest, ALinkedMemberDiesAloneWithItsObject) {
    auto owner = std::make_unique<Object>();
    float linked = 0, other = 0;
    seq = TweenManager::NewSequence();
    seq.Append(Linear(linked, 1.0f, 1.0f).SetLink(*owner).OnKill(Note("linked killed")))
        .Join(Linear(other, 1.0f, 1.0f));
    seq.OnComplete(Note("complete"));
    Run(2);
    // The linked tween stops at the 0.5 it last wrote. The sequence goes on with the other member
    // and still completes at 1.0.
    owner.reset();
    Run(2);
    EXPECT_EQ(linked, 0.5f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(log, Strings({"linked killed", "complete"}));
}

}  // namespace
}  // namespace Engine
