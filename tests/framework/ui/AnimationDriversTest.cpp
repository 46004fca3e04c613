/*
 * Drives the animation components frame by frame and checks when they start, end, pause and call
 * back. The fixture writes clips of known length, and its helpers build an entity with an
 * Animation and, where needed, an AnimationEndListener on top. Time moves only through Seconds, so
 * a test starts something, advances to just before and just after an expected moment, and looks at
 * the state each time. The clips are shared resources, so a driver that changes one has to put it
 * back. Callbacks count into local variables, which must outlive the playing.
 */
#include <gtest/gtest.h>

#include "framework/ui/animation/AnimationEndListener.h"
#include "framework/ui/animation/AnimationExtension.h"
#include "framework/ui/animation/AnimationRandomPlay.h"
#include "framework/ui/animation/AnimationSequence.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "tests/framework/ui/UiTestWorld.h"

namespace Korvo {
namespace {

using Engine::Animation;
using Engine::AnimationClip;
using Engine::Entity;
using Callback = Engine::Delegate<void()>;

// The frame length in seconds. Checks stay at least this far from an expected end, so it does not
// matter in which frame exactly the end is noticed.
constexpr float step = 0.05f;

class AnimationDriversTest : public UiTestWorld {
protected:
    void SetUp() override {
        UiTestWorld::SetUp();
        Write("Clips/LAni_one.json", R"({"type": "AnimationClip", "length": 1})");
        Write("Clips/LAni_half.json", R"({"type": "AnimationClip", "length": 0.5})");
        Write("Clips/LAni_loop.json", R"({"type": "AnimationClip", "length": 1, "wrapMode": "Loop"})");
        Write("Clips/LAni_pingpong.json",
              R"({"type": "AnimationClip", "length": 1, "wrapMode": "PingPong"})");
    }

    // The name must be one of the files written in SetUp, because the loaded pointer is
    // dereferenced directly.
    static AnimationClip& Clip(const std::string& name) {
        return *Engine::Resources::Load<AnimationClip>("Clips/" + name);
    }
    // An animation with the given clips as states, the first one its default clip.
    static Animation& MakeAnimation(Entity& entity, std::initializer_list<const char*> clips) {
        auto& animation = entity.AddComponent<Animation>();
        for (const char* name : clips)
            animation.AddClip(Clip(name), name);
        // Calls that name no state, such as Play(callback) or GetProgress(&animation), work on
        // this clip. The list must therefore not be empty.
        animation.clip = &Clip(*clips.begin());
        return animation;
    }
    static AnimationEndListener& MakeListener(Entity& entity, Animation& animation) {
        auto& listener = entity.AddComponent<AnimationEndListener>();
        listener.anim = &animation;
        return listener;
    }
    // Adding 0.5 rounds to the nearest frame count, since a float quotient slightly below a whole
    // number would lose a frame when cut off. Seconds(0.9f) runs 18 frames.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / step + 0.5f), step); }
    Callback Counter(int& count) {
        return Callback::Lambda([&count] { ++count; });
    }
};

TEST_F(AnimationDriversTest, TheEndCallbackRunsOnceAtTheEndOfAPassInEitherDirection) {
    for (bool backward : {false, true}) {
        SCOPED_TRACE(backward);
        Entity& unit = Entity::Create("unit");
        auto& listener = MakeListener(unit, MakeAnimation(unit, {"LAni_one"}));
        int ends = 0;
        // The backward pass starts at the clip's end with speed -1 and ends at its start, so both
        // directions take one second and share the checks below: running at 0.9 s, ended at 1.1 s,
        // and no second call after that.
        if (backward)
            listener.Resume(1.0f, "LAni_one", Counter(ends), -1.0f);
        else
            listener.Play("LAni_one", Counter(ends));
        Seconds(0.9f);
        EXPECT_EQ(ends, 0);
        EXPECT_TRUE(listener.isPlaying());
        Seconds(0.2f);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(listener.isPlaying());
        Seconds(2.0f);
        EXPECT_EQ(ends, 1);
        Engine::SceneManager::DestroyImmediate(unit);
    }
}

TEST_F(AnimationDriversTest, ThePresetActsAfterTheCallback) {
    using P = AnimationEndListener::ActionPreset;
    struct Case {
        P preset;
        bool withCallback;
        bool activeAfter;
        bool aliveAfter;
    };
    const Case cases[] = {
        {P::None, true, true, true},         {P::Deactivate, true, false, true},
        {P::Deactivate, false, false, true}, {P::Destroy, true, false, false},
        {P::Destroy, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        Entity& unit = Entity::Create("unit");
        // Turns false once the entity is destroyed. The plain reference `unit` may be used after
        // playing only when this still holds.
        Engine::Ref<Entity> ref(&unit);
        auto& listener = MakeListener(unit, MakeAnimation(unit, {"LAni_half"}));
        listener.onEndAction = c.preset;
        // Holds one entry per callback with the entity's state at that moment. A single `true`
        // proves both that the callback ran once and that the preset had not yet acted.
        std::vector<bool> activeInCallback;
        listener.Play("LAni_half", c.withCallback ? Callback::Lambda([&] {
                          activeInCallback.push_back(unit.activeSelf());
                      })
                                                  : Callback());
        Seconds(1.0f);
        EXPECT_EQ(activeInCallback, c.withCallback ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(static_cast<bool>(ref), c.aliveAfter);
        if (ref) {
            EXPECT_EQ(unit.activeSelf(), c.activeAfter);
            Engine::SceneManager::DestroyImmediate(unit);
        }
    }
}

TEST_F(AnimationDriversTest, StopDropsTheCallbackAndADelayedPlay) {
    Entity& unit = Entity::Create("unit");
    Animation& animation = MakeAnimation(unit, {"LAni_one", "LAni_half"});
    auto& listener = MakeListener(unit, animation);
    int ends = 0;
    listener.Play("LAni_one", Counter(ends));
    Seconds(0.5f);
    listener.Stop();
    EXPECT_FALSE(animation.isPlaying());

    // Here the first argument is a delay. Stopping at 0.2 s falls inside the 0.5 s wait, so it is
    // the pending start that has to be dropped, not a running clip.
    listener.Play(0.5f, "LAni_one", Counter(ends), 1.0f);
    Seconds(0.2f);
    listener.Stop();
    Seconds(2.0f);
    EXPECT_FALSE(animation.IsPlaying("LAni_one")) << "the delayed play never started";
    EXPECT_EQ(ends, 0);

    int laterEnds = 0;
    listener.Play(0.5f, "LAni_one", Counter(ends), 1.0f);
    listener.Play("LAni_half", Counter(laterEnds));
    // At 0.7 s a surviving delayed play would have started at 0.5 s and still be running, as its
    // clip lasts a second. The half-second clip has already ended by then.
    Seconds(0.7f);
    EXPECT_FALSE(animation.IsPlaying("LAni_one")) << "a new play cancels the delayed one";
    Seconds(1.0f);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(laterEnds, 1);
}

TEST_F(AnimationDriversTest, PlayingWakesAnInactiveEntityAndAMissingStatePlaysNothing) {
    Entity& unit = Entity::Create("unit");
    Animation& animation = MakeAnimation(unit, {"LAni_one"});
    auto& listener = MakeListener(unit, animation);
    listener.Play("LAni_one", {});
    unit.SetActive(false);
    EXPECT_FALSE(listener.isPlaying()) << "an inactive entity is not playing";

    int ends = 0;
    // Play without a state name uses the default clip and switches the entity back on before
    // playing.
    listener.Play(Counter(ends));
    EXPECT_TRUE(unit.activeSelf());
    EXPECT_TRUE(listener.isPlaying());
    EXPECT_FLOAT_EQ(listener.duration(), 1.0f);

    listener.Stop();
    // A state that does not exist plays nothing and so never reaches an end: its callback does not
    // run. The zero also shows that the Stop before it dropped the earlier callback.
    listener.Play("LAni_nothing", Counter(ends));
    Seconds(2.0f);
    EXPECT_EQ(ends, 0);
}

TEST_F(AnimationDriversTest, ASequenceEndsWithItsLongestItemOnOtherEntities) {
    Entity& holder = Entity::Create("holder");
    // Kept inactive while the component is set up, so that autoPlay is already off when the
    // sequence wakes.
    holder.SetActive(false);
    auto& sequence = holder.AddComponent<AnimationSequence>();
    sequence.autoPlay = false;
    Entity& first = Entity::Create("first", &holder);
    Entity& second = Entity::Create("second", &holder);
    second.SetActive(false);
    sequence.items = {{&MakeAnimation(first, {"LAni_one"}), 0.0f},
                      {&MakeAnimation(second, {"LAni_half"}), 0.8f}};
    holder.SetActive(true);
    // The latest end over the items, each being delay plus clip length: the larger of 0 + 1 and
    // 0.8 + 0.5.
    EXPECT_FLOAT_EQ(sequence.duration(), 1.3f);

    int ends = 0;
    sequence.Play(Counter(ends));
    // The checks fall around the items' times: at 0.9 s the second item has started (0.8 s), at
    // 1.2 s only the first has ended (1.0 s), and at 1.4 s the whole sequence is over (1.3 s).
    Seconds(0.9f);
    EXPECT_TRUE(second.activeSelf()) << "the delayed item woke its entity";
    Seconds(0.3f);
    EXPECT_EQ(ends, 0) << "the first item's end is not the sequence's";
    Seconds(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(sequence.isPlaying());

    sequence.Play(Counter(ends));
    Seconds(0.5f);
    sequence.Stop();
    Seconds(2.0f);
    EXPECT_EQ(ends, 1) << "a stopped sequence runs no callback";

    AnimationSequence& empty = Entity::Create("empty").AddComponent<AnimationSequence>();
    EXPECT_FLOAT_EQ(empty.duration(), 0.0f);
    // A sequence without items does not run its callback at all, so the count stays at the 1 from
    // before.
    empty.Play(Counter(ends));
    Seconds(1.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimationDriversTest, RandomReplaysPauseAfterEachForwardPass) {
    struct Case {
        const char* clip;
        bool backAtOnce;
    };
    for (const Case c : {Case{"LAni_loop", false}, Case{"LAni_pingpong", true}}) {
        SCOPED_TRACE(c.clip);
        Entity& unit = Entity::Create("unit");
        unit.SetActive(false);
        Animation& animation = MakeAnimation(unit, {c.clip});
        auto& player = unit.AddComponent<AnimationRandomPlay>();
        player.anim = &animation;
        player.clip = animation.clip;
        unit.SetActive(true);
        // One forward pass of the one-second clip is over. The looping clip now rests instead of
        // starting again, while the ping-pong clip is already on its way back and needs another
        // second before it rests.
        Seconds(1.1f);
        EXPECT_EQ(animation.isPlaying(), c.backAtOnce);
        if (c.backAtOnce) {
            EXPECT_FLOAT_EQ(animation.GetState(c.clip)->speed, -1.0f);
            Seconds(1.0f);
        }
        // The pause before the next forward pass, measured frame by frame.
        float paused = 0.1f;
        while (!animation.isPlaying() && paused < 10.0f) {
            Frames(1, step);
            paused += step;
        }
        // The pause is random between 2 and 5 seconds, and one frame is allowed on each side
        // because it is measured in whole frames.
        EXPECT_GE(paused, 2.0f - step);
        EXPECT_LE(paused, 5.0f + step);
        EXPECT_FLOAT_EQ(animation.GetState(c.clip)->speed, 1.0f);

        // The clip's wrap mode is put back when the player goes away, so the entity has to be
        // destroyed before the shared clip is read again.
        Engine::SceneManager::DestroyImmediate(unit);
        EXPECT_EQ(Clip(c.clip).GetWrapMode(),
                  c.backAtOnce ? Engine::WrapMode::PingPong : Engine::WrapMode::Loop)
            << "the clip gets its mode back";
    }
}

TEST_F(AnimationDriversTest, ExtensionsReadAndSetStates) {
    Entity& unit = Entity::Create("unit");
    Animation& animation = MakeAnimation(unit, {"LAni_loop", "LAni_half"});
    EXPECT_EQ(AnimationExtension::GetAnimationNames(&animation),
              (std::vector<std::string>{"LAni_loop", "LAni_half"}));
    EXPECT_TRUE(AnimationExtension::GetAnimationNames(nullptr).empty());

    struct Case {
        float time;
        float progress;
    };
    // Progress is the position within one pass: 2.5 s in a looping one-second clip gives 0.5. A
    // negative time is held at 0 and does not wrap round to 0.5.
    for (const Case c : {Case{2.5f, 0.5f}, Case{-0.5f, 0.0f}, Case{0.25f, 0.25f}}) {
        animation.GetState("LAni_loop")->SetTime(c.time);
        EXPECT_FLOAT_EQ(AnimationExtension::GetProgress(&animation), c.progress) << c.time;
    }

    // An unknown state name is ignored and leaves the speeds of the existing states alone.
    AnimationExtension::SetSpeed(&animation, "LAni_none", 3.0f);
    AnimationExtension::SetSpeed(&animation, "LAni_half", 2.0f);
    EXPECT_FLOAT_EQ(animation.GetState("LAni_loop")->speed, 1.0f);
    EXPECT_FLOAT_EQ(animation.GetState("LAni_half")->speed, 2.0f);

    // Playing in reverse begins at the end, so the progress is 1 before any frame has run.
    AnimationExtension::ReversePlay(&animation, "LAni_half");
    EXPECT_TRUE(animation.IsPlaying("LAni_half"));
    EXPECT_FLOAT_EQ(AnimationExtension::GetProgress(&animation, "LAni_half"), 1.0f);
    Seconds(0.6f);
    EXPECT_FALSE(animation.isPlaying()) << "played backward to its start";

    AnimationExtension::NormalPlay(&animation, 1.0f);
    EXPECT_TRUE(animation.IsPlaying("LAni_loop"));
    // Stopping with a value leaves the state at that progress instead of going back to the start.
    AnimationExtension::Stop(&animation, 0.5f);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FLOAT_EQ(AnimationExtension::GetProgress(&animation), 0.5f);
}

}  // namespace
}  // namespace Korvo
