/*
 * Checks single tweens through the static manager: creation, stepping, callbacks, control calls
 * and handles. A tween reads its start through a getter, writes through a setter, and is stepped
 * by the manager's update, which takes a scaled and a real time step. The handles returned are
 * only references to pooled slots, so several tests check what happens to a handle once its tween
 * has ended. The fixture empties the manager around each test, since the getters and setters here
 * mostly refer to local variables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "platform/device/Random.h"
#include "platform/scene/Object.h"
#include "tests/platform/tween/TweenFixture.h"

namespace Engine {
namespace {

using Strings = std::vector<std::string>;

TEST_F(TweenTest, RunsFromTheStartFoundToTheEndWithItsCallbacks) {
    float x = 2.0f;
    int updates = 0;
    Tween tween = Linear(x, 10.0f, 1.0f)
                      .SetDelay(0.5f)
                      .OnStart(Note("start"))
                      .OnPlay(Note("play"))
                      .OnUpdate([&updates] { ++updates; })
                      .OnComplete(Note("complete"))
                      .OnKill(Note("kill"));
    EXPECT_TRUE(tween.IsPlaying());
    Run(1);
    x = 6.0f;  // still in the delay: the start is read when the tween starts
    // The delay of 0.5 is used up exactly here, so the tween starts at position 0 and writes the 6
    // it has just read. The play callback comes before the start callback.
    Run(1);
    EXPECT_EQ(x, 6.0f);
    EXPECT_EQ(log, Strings({"play", "start"}));
    // Halfway from 6 to 10. Elapsed and Progress count from the end of the delay.
    Run(2);
    EXPECT_EQ(x, 8.0f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(tween.Progress(), 0.5f);
    Run(2);
    EXPECT_EQ(x, 10.0f);
    // Six frames have run, but the first was spent in the delay and gave no update.
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(log, Strings({"play", "start", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
    Run(2);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TweenTest, DrivesEveryKindOfValue) {
    int count = 0;
    glm::vec3 pos(0.0f);
    glm::vec4 colour(1.0f, 0.0f, 0.0f, 1.0f);
    // The scalar part comes first, so this is no rotation at all.
    glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
    float snapped = 0.0f;
    TweenManager::To<int>([&] { return count; }, [&](int v) { count = v; }, 5, 1.0f).SetEase(Ease::Linear);
    TweenManager::To<glm::vec3>([&] { return pos; }, [&](glm::vec3 v) { pos = v; }, glm::vec3(4, -8, 2), 1.0f)
        .SetEase(Ease::Linear);
    TweenManager::To<glm::vec4>([&] { return colour; }, [&](glm::vec4 v) { colour = v; },
                                glm::vec4(0, 0, 1, 0), 1.0f)
        .SetEase(Ease::Linear);
    // A quarter turn about z. Halfway the tween must give 45 degrees about the same axis.
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    TweenManager::To<glm::quat>([&] { return turn; }, [&](glm::quat q) { turn = q; }, quarter, 1.0f)
        .SetEase(Ease::Linear);
    // Snapping rounds the written value to a whole number, while the tween itself keeps its exact
    // position.
    Linear(snapped, 10.0f, 1.0f).SetSnapping();

    Run(2);               // the first update already moves: t = 0.5
    EXPECT_EQ(count, 2);  // 2.5 rounds to even
    EXPECT_EQ(pos, glm::vec3(2, -4, 1));
    // The fourth component is interpolated like the others: from 1 to 0, halfway 0.5.
    EXPECT_EQ(colour, glm::vec4(0.5f, 0.0f, 0.5f, 0.5f));
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 45.0f, 1e-3f);
    EXPECT_NEAR(glm::axis(turn).z, 1.0f, 1e-5f);
    EXPECT_EQ(snapped, 5.0f);
    Run(1);                    // t = 0.75
    EXPECT_EQ(count, 4);       // 3.75
    EXPECT_EQ(snapped, 8.0f);  // 7.5 rounds to even
    Run(1);
    EXPECT_EQ(count, 5);
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 90.0f, 1e-3f);
}

TEST_F(TweenTest, EasesAndCurvesShapeTheValue) {
    float byDefault = 0, quad = 0, curved = 0;
    // No ease is set here, so the default applies.
    TweenManager::To<float>([&] { return byDefault; }, [&](float v) { byDefault = v; }, 10.0f, 1.0f);
    Linear(quad, 10.0f, 1.0f).SetEase(Ease::InQuad);
    Linear(curved, 10.0f, 1.0f).SetEase(EaseCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}));
    // At a quarter of the time out-quad gives 1 - 0.75² = 0.4375, in-quad 0.25² = 0.0625, and the
    // flat-ended curve 0.15625, each times 10.
    Run(1);
    EXPECT_FLOAT_EQ(byDefault, 4.375f);  // out-quad
    EXPECT_FLOAT_EQ(quad, 0.625f);
    EXPECT_FLOAT_EQ(curved, 1.5625f);
}

TEST_F(TweenTest, FromRelativeAndSpeedBased) {
    float a = 3.0f, b = 3.0f, c = 3.0f, d = 0.0f;
    // From takes the given value as the start and the value found as the end: a runs from 10 back
    // to 3.
    TweenManager::From<float>([&] { return a; }, [&](float v) { a = v; }, 10.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(a, 10.0f);  // written at once
    // Relative adds the end to the start found: 3 + 5 = 8.
    Linear(b, 5.0f, 1.0f).SetRelative();
    TweenManager::From<float>([&] { return c; }, [&](float v) { c = v; }, -2.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetRelative();
    // For a relative From the offset applies to the start: 3 - 2 = 1, from where c returns to 3.
    EXPECT_EQ(c, 1.0f);
    // The third argument is read as a speed here. The distance is 10, so the real duration is 2
    // seconds.
    Tween speed = Linear(d, 10.0f, 5.0f).SetSpeedBased();  // 5 units per second
    Run(2);
    EXPECT_EQ(a, 6.5f);
    EXPECT_EQ(b, 5.5f);
    EXPECT_EQ(c, 2.0f);
    EXPECT_EQ(d, 2.5f);
    EXPECT_FLOAT_EQ(speed.Duration(), 2.0f);
    Run(2);
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(b, 8.0f);
    EXPECT_EQ(c, 3.0f);
    EXPECT_EQ(d, 5.0f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        float at1_25, at2_5, end;
    };
    const Case cases[] = {
        {LoopType::Restart, 2.5f, 5.0f, 10.0f},
        {LoopType::Yoyo, 7.5f, 5.0f, 10.0f},
        {LoopType::Incremental, 12.5f, 25.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float x = 0.0f;
        int passes = 0;
        Linear(x, 10.0f, 1.0f).SetLoops(3, c.type).OnStepComplete([&passes] { ++passes; });
        // A quarter into the second pass: restart gives 2.5, yoyo comes down from 10 to 7.5, and
        // incremental starts from 10 and is at 12.5.
        Run(5);  // t = 1.25
        EXPECT_EQ(x, c.at1_25);
        EXPECT_EQ(passes, 1);
        // Halfway through the third pass: yoyo runs forwards again and agrees with restart, while
        // incremental has 20 behind it.
        Run(5);  // t = 2.5
        EXPECT_EQ(x, c.at2_5);
        Run(2);
        // Three passes are an odd number, so yoyo ends at 10 and not at the start.
        EXPECT_EQ(x, c.end);
        EXPECT_EQ(passes, 3);
        EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    }

    float y = 0.0f;
    int passes = 0;
    Tween endless =
        Linear(y, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&passes] { ++passes; });
    // Half a second per pass gives 20 passes.
    Run(40);  // 10 seconds
    EXPECT_TRUE(endless.IsPlaying());
    EXPECT_EQ(passes, 20);
    EXPECT_EQ(y, 0.0f);  // an even number of yoyo passes is back at the start
    EXPECT_EQ(endless.CompletedLoops(), 20);
    // Completing an endless tween can't go to a last pass. The 21st pass runs forwards, so its end
    // is 1.
    endless.Complete();  // ends with the pass it is in
    EXPECT_EQ(y, 1.0f);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroStopsOnlyScaledTweens) {
    float scaled = 0.0f, real = 0.0f;
    Linear(scaled, 1.0f, 1.0f);
    // With true the tween takes the second argument of the manager's update, the real step, and
    // goes on while the scaled one is 0.
    Linear(real, 1.0f, 1.0f).SetUpdate(true);
    // Delayed calls use real time unless told otherwise; the false in the next line puts that one
    // on scaled time.
    TweenManager::DelayedCall(0.2f, Note("real call"));
    TweenManager::DelayedCall(0.2f, Note("scaled call"), false);
    for (int i = 0; i < 6; ++i)
        TweenManager::Update(0.0f, 0.1f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.6f);
    EXPECT_EQ(log, Strings({"real call"}));
}

TEST_F(TweenTest, DelayedCallOfZeroFiresInTheNextUpdate) {
    TweenManager::DelayedCall(0.0f, [this] {
        log.push_back("first");
        // Made inside an update: waits for the next one.
        TweenManager::DelayedCall(0.0f, Note("second"));
    });
    EXPECT_TRUE(log.empty());
    // A step of no length is enough: a call without delay waits for an update, not for time to
    // pass.
    TweenManager::Update(0.0f, 0.0f);
    EXPECT_EQ(log, Strings({"first"}));
    TweenManager::Update(0.0f, 0.0f);
    EXPECT_EQ(log, Strings({"first", "second"}));

    Tween stopped = TweenManager::DelayedCall(0.0f, Note("never"));
    // Killed before any update, the call is gone for good.
    stopped.Kill();
    Run(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenTest, LinkedObjectDestructionKillsWithoutWriting) {
    struct Holder : Object {
        float value = 0.0f;
    };
    auto holder = std::make_unique<Holder>();
    Holder* raw = holder.get();
    int writes = 0;
    // Starts as true so that the false checked at the end proves the hook ran.
    bool hookCompleted = true;
    // Getter and setter hold a raw pointer that is invalid once the holder is destroyed. The tween
    // may therefore not call either of them after that, which the link has to ensure.
    Tween tween = TweenManager::To<float>([raw] { return raw->value; },
                                          [raw, &writes](float v) {
                                              raw->value = v;
                                              ++writes;
                                          },
                                          1.0f, 1.0f)
                      .SetLink(*holder)
                      .OnKill(Note("kill"))
                      .AddKillHook([&hookCompleted](bool completed) { hookCompleted = completed; });
    // Linking to an object also makes it the tween's target.
    EXPECT_EQ(tween.Target(), holder.get());
    Run(1);
    EXPECT_EQ(writes, 1);
    tween.Pause();  // even a paused tween notices
    holder.reset();
    Run(1);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(log, Strings({"kill"}));
    EXPECT_FALSE(hookCompleted);
}

TEST_F(TweenTest, CompletionsRunInCreationOrderAndMayKillOrCreate) {
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    // Declared before the callbacks that capture them by reference, and assigned later. The
    // callbacks read them only when they run.
    Tween tb;
    Tween td;
    // Four tweens end in the same frame. This one comes first and kills b before b has been
    // stepped, so b keeps the 0.5 of the frame before.
    Linear(a, 1.0f, 0.5f).OnComplete([&] {
        log.push_back("a");
        tb.Kill();
        td = Linear(d, 1.0f, 0.25f).OnComplete(Note("d"));
    });
    tb = Linear(b, 1.0f, 0.5f).OnComplete(Note("b")).OnKill(Note("b killed"));
    Linear(c, 1.0f, 0.5f).OnComplete(Note("c"));
    // A tween that kills itself from its own update stops there.
    Tween self;
    // In the second frame e reaches 1 and the update callback kills the tween, so its completion
    // callback must not follow.
    self = Linear(e, 1.0f, 0.5f).OnUpdate([&] {
        if (e >= 1.0f)
            self.Kill();
    });
    self.OnComplete(Note("e")).OnKill(Note("e killed"));

    Run(2);
    EXPECT_EQ(log, Strings({"a", "b killed", "c", "e killed"}));
    EXPECT_EQ(b, 0.5f);
    EXPECT_EQ(d, 0.0f);  // made during the update: not stepped in it
    EXPECT_TRUE(td.IsActive());
    // The tween made in the callback lasts one frame, so its first step also completes it.
    Run(2);
    EXPECT_EQ(log.back(), "d");
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTest, HandlesGoDeadAndStayDeadAcrossReuseAndReset) {
    float x = 0.0f;
    Tween first = Linear(x, 1.0f, 1.0f);
    first.Kill();
    EXPECT_FALSE(first.IsActive());
    Run(1);  // the slot goes back to the pool
    const std::size_t pool = TweenManager::PoolSize();
    Tween second = Linear(x, 1.0f, 1.0f);
    EXPECT_EQ(TweenManager::PoolSize(), pool);  // the slot is reused...
    first.Complete();                           // ...and the old handle still finds nothing
    // Setters on a dead handle do nothing. Had the delay of 3 seconds reached the tween now in the
    // slot, x couldn't be 1 after four frames.
    first.SetDelay(3.0f).OnComplete(Note("stale"));
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(first == second);
    Run(4);
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(log.empty());

    Tween third = Linear(x, 5.0f, 1.0f);
    // A reset kills what is running, and handles from before it must not come alive when later
    // tweens take the slots again.
    World::Reset();
    EXPECT_FALSE(third.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    Tween fourth = Linear(x, 5.0f, 1.0f);
    EXPECT_FALSE(third.IsActive());
    EXPECT_TRUE(fourth.IsActive());
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, SteadyFramesReuseThePool) {
    float values[8] = {};
    for (float& v : values)
        Linear(v, 1.0f, 0.25f);
    // One frame completes the tweens and the other leaves time for their slots to be given back,
    // so the size read next is the settled one.
    Run(2);
    const std::size_t pool = TweenManager::PoolSize();
    // Each round makes eight tweens again. If slots were not returned, the pool would grow by up
    // to eight a round.
    for (int round = 0; round < 20; ++round) {
        for (float& v : values)
            Linear(v, 1.0f, 0.25f);
        Run(2);
    }
    EXPECT_EQ(TweenManager::PoolSize(), pool);
}

TEST_F(TweenTest, PauseSeekRewindAndPlayBackwards) {
    float x = 0.0f;
    // The value moves 4 units per second, so x is 4 times the position throughout. Without
    // auto-kill the tween outlives its end and has to be killed by hand.
    Tween tween = Linear(x, 8.0f, 2.0f).SetAutoKill(false).OnComplete(Note("complete")).OnPlay(Note("play"));
    Run(1);
    tween.Pause();
    Run(2);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(tween.IsPlaying());
    // Resuming counts as playing again, hence the second entry in the log.
    tween.TogglePause();
    Run(1);
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(log, Strings({"play", "play"}));

    tween.Goto(1.5f);  // pauses there
    EXPECT_EQ(x, 6.0f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 1.5f);
    Run(1);
    EXPECT_EQ(x, 6.0f);
    // Goes back to 2 and plays on; one frame adds 1.
    tween.Goto(0.5f, true);
    Run(1);
    EXPECT_EQ(x, 3.0f);

    tween.Goto(2.0f);  // the end completes, and without auto-kill the tween stays
    EXPECT_EQ(log.back(), "complete");
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());
    // From the end at 2.0, three frames back lead to 1.25, where x is 5.
    tween.PlayBackwards();
    Run(3);
    EXPECT_EQ(x, 5.0f);
    Run(10);  // reaching the start pauses it there
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsBackwards());

    // Restart plays forwards from 0 again although the tween was running backwards.
    tween.Restart();
    Run(1);
    EXPECT_EQ(x, 1.0f);
    tween.Rewind();
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CompleteAndKillWithCompletion) {
    float x = 0.0f, y = 0.0f;
    std::vector<bool> hooks;
    Tween one = Linear(x, 4.0f, 1.0f)
                    .SetDelay(5.0f)
                    .OnComplete(Note("one complete"))
                    .OnKill(Note("one kill"))
                    .AddKillHook([&hooks](bool completed) { hooks.push_back(completed); });
    Tween two = Linear(y, 4.0f, 1.0f).OnComplete(Note("two complete")).OnKill(Note("two kill"));
    // Killing with true completes first: the end value is written, then the completion and the
    // kill callbacks run, and the hook receives true.
    one.Kill(true);  // skips the delay and lands on the end
    EXPECT_EQ(x, 4.0f);
    // A plain kill writes nothing and runs only the kill callback.
    two.Kill();
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(log, Strings({"one complete", "one kill", "two kill"}));
    EXPECT_EQ(hooks, std::vector<bool>({true}));
}

TEST_F(TweenTest, PauseAllFreezesOnlyTheTweensThatExistThen) {
    float old = 0.0f, later = 0.0f, other = 0.0f;
    Tween paused = Linear(old, 1.0f, 1.0f);
    Run(1);
    // Pausing acts once on the tweens present. It leaves no state behind that would hold back
    // tweens made later.
    EXPECT_EQ(TweenManager::PauseAll(), 1);
    Linear(later, 1.0f, 1.0f);
    Run(2);
    EXPECT_EQ(old, 0.25f);
    EXPECT_EQ(later, 0.5f);
    // The count includes the later tween, which was playing already.
    EXPECT_EQ(TweenManager::PlayAll(), 2);
    Run(1);
    EXPECT_EQ(old, 0.5f);
    EXPECT_EQ(later, 0.75f);

    // By target and by id.
    int owner = 0;
    // Any address can serve as a target; here it is that of a local int, used only to find the
    // tween.
    Linear(other, 1.0f, 1.0f).SetTarget(&owner).SetId(7);
    EXPECT_TRUE(TweenManager::IsTweening(&owner));
    EXPECT_EQ(TweenManager::PauseById(7), 1);
    // Paused tweens are still found and killed by target. Afterwards the id finds nothing.
    EXPECT_EQ(TweenManager::KillAll(&owner), 1);
    EXPECT_FALSE(TweenManager::IsTweening(&owner));
    EXPECT_EQ(TweenManager::KillById(7), 0);
    EXPECT_EQ(TweenManager::KillAll(), 2);
    EXPECT_FALSE(paused.IsActive());
}

TEST_F(TweenTest, CompleteAllRunsInCreationOrderWhileCallbacksChangeTheList) {
    float a = 0, b = 0, c = 0, d = 0;
    Tween tc;
    // Completing a kills c and makes d. The pass must skip the one and not take in the other, so
    // the count returned is 2: a and b.
    Linear(a, 1.0f, 1.0f).OnComplete([&] {
        log.push_back("a");
        tc.Kill();
        Linear(d, 1.0f, 1.0f).OnComplete(Note("d"));
    });
    Linear(b, 1.0f, 1.0f).OnComplete(Note("b"));
    tc = Linear(c, 1.0f, 1.0f).OnComplete(Note("c"));
    EXPECT_EQ(TweenManager::CompleteAll(), 2);
    EXPECT_EQ(log, Strings({"a", "b"}));
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);  // the tween made meanwhile plays on
}

TEST_F(TweenTest, ShakesRepeatForASeedAndEndWhereTheyStarted) {
    auto record = [this](std::uint32_t seed, glm::vec3 strength, bool fadeOut) {
        // The seed is set before the shake is made, so that the same seed gives the same random
        // draws.
        Random::InitState(seed);
        glm::vec3 pos(1.0f, 2.0f, 3.0f);
        std::vector<glm::vec3> samples;
        // The tween refers to the local position, so the 40 steps of 0.025 below must bring it to
        // its end before the lambda returns.
        TweenManager::ShakePosition([&pos] { return pos; }, [&pos](glm::vec3 v) { pos = v; }, 1.0f, strength,
                                    20, 90.0f, false, fadeOut);
        for (int i = 0; i < 40; ++i) {
            TweenManager::Update(0.025f, 0.025f);
            samples.push_back(pos - glm::vec3(1.0f, 2.0f, 3.0f));
        }
        // Exact, not near: the last update has to restore the start without a rounding rest.
        EXPECT_EQ(pos, glm::vec3(1.0f, 2.0f, 3.0f));
        return samples;
    };
    const glm::vec3 strength(2.0f, 1.0f, 0.0f);
    const auto first = record(42, strength, true);
    EXPECT_EQ(first, record(42, strength, true));
    EXPECT_NE(first, record(43, strength, true));
    float early = 0.0f, late = 0.0f;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].z, 0.0f);  // an axis without strength stays still
        // The strength is a limit for each axis on its own, with a little room for rounding.
        EXPECT_LE(std::fabs(first[i].x), 2.0f + 1e-5f);
        EXPECT_LE(std::fabs(first[i].y), 1.0f + 1e-5f);
        (i < first.size() / 2 ? early : late) =
            std::max(i < first.size() / 2 ? early : late, glm::length(first[i]));
    }
    // Compares the largest offset of the first 20 samples with that of the last 20, since single
    // samples may be small at any time.
    EXPECT_GT(early, late);  // fading out

    Random::InitState(1);
    glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
    float largest = 0.0f;
    TweenManager::ShakeRotation([&turn] { return turn; }, [&turn](glm::quat q) { turn = q; }, 0.5f,
                                glm::vec3(0.0f, 0.0f, 30.0f));
    // Twenty steps of 0.025 cover the half second exactly, so after the loop the rotation must be
    // back where it began.
    for (int i = 0; i < 20; ++i) {
        TweenManager::Update(0.025f, 0.025f);
        largest = std::max(largest, glm::degrees(glm::angle(turn)));
    }
    // The lower limit shows that it moved at all, the upper one that it kept within the strength
    // of 30 degrees.
    EXPECT_GT(largest, 1.0f);
    EXPECT_LE(largest, 30.0f + 1e-3f);
    EXPECT_NEAR(glm::angle(turn), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Engine
