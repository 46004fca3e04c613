/*
 * Checks the listener that reports when an animator state has finished, and the query helpers that
 * read states, clips and times from an animator. SetUp writes three clips and a two-layer
 * controller as JSON, then attaches an animator and a listener to one object. The listener tests
 * advance whole frames of 0.25 s, while the query test advances the animator directly.
 */
#include <gtest/gtest.h>

#include "framework/ui/animation/AnimatorEndListener.h"
#include "framework/ui/animation/AnimatorExtension.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "tests/framework/ui/UiTestWorld.h"

namespace Korvo {
namespace {

class AnimatorHelpersTest : public UiTestWorld {
protected:
    void SetUp() override {
        // The base comes first, because it creates the folder that Write fills and Load reads
        // from.
        UiTestWorld::SetUp();
        Write("Clips/LAni_Idle.json", R"({"type": "AnimationClip", "length": 1,
            "curves": [{"property": "localPosition.y", "keys": [[0, 0], [1, 1]]}]})");
        // This clip does not loop and lasts 1.5 s. Its scale runs from 1 to 4, so an x scale of 4
        // proves that the last pose was reached.
        Write("Clips/LAni_Open.json", R"({"type": "AnimationClip", "length": 1.5,
            "curves": [{"property": "localScale.x", "keys": [[0, 1], [1.5, 4]]}]})");
        Write("Clips/LAni_Blink.json", R"({"type": "AnimationClip", "length": 0.5,
            "curves": [{"property": "localPosition.x", "keys": [[0, 0], [0.5, 1]]}]})");
        // On the second layer the state is called Blink but its clip LAni_Blink, so a lookup by
        // state name can be told from one by clip name.
        Write("Door.json", R"({"type": "AnimatorController",
            "parameters": [{"name": "open", "kind": "Trigger"}],
            "layers": [{"name": "Base Layer", "states": [
                           {"name": "LAni_Idle", "clip": "Clips/LAni_Idle", "loop": true},
                           {"name": "LAni_Open", "clip": "Clips/LAni_Open"}]},
                       {"name": "Face", "states": [{"name": "Blink", "clip": "Clips/LAni_Blink"}]}]})");
        Engine::Entity& door = Engine::Entity::Create("door");
        animator = &door.AddComponent<Engine::Animator>();
        animator->controller = Engine::Resources::Load<Engine::AnimatorController>("Door");
        // The controller has to be assigned before Rebind, which sets the animator up for it.
        animator->Rebind();
        listener = &door.AddComponent<AnimatorEndListener>();
        listener->anim = animator;
    }

    Engine::Animator* animator = nullptr;
    AnimatorEndListener* listener = nullptr;
};

TEST_F(AnimatorHelpersTest, TheListenerCallsBackOnceTheStateHasPlayedToItsEnd) {
    int ends = 0;
    listener->Play("LAni_Open", [&ends] { ++ends; });
    EXPECT_TRUE(listener->isPlaying());
    // Six steps of 0.25 s add up to exactly 1.5 s. The listener notices the end one step later.
    Frames(6, 0.25f);
    EXPECT_EQ(ends, 0) << "the animator reaches 1.5 s after the listener's step of that frame";
    Frames(1, 0.25f);
    EXPECT_EQ(ends, 1) << "in the first frame after 1.5 s";
    EXPECT_FALSE(listener->isPlaying());
    EXPECT_EQ(listener->stateName(), "");
    EXPECT_FALSE(animator->enabled());
    EXPECT_FLOAT_EQ(animator->transform().localScale().x, 4.0f) << "resting on the last pose";
    // Another second passes to show that the callback is not repeated.
    Frames(4, 0.25f);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorHelpersTest, ALoopNeverEndsAndAPlayFromTheCallbackIsStoppedAtOnce) {
    int ends = 0;
    listener->Play("LAni_Idle", [&ends] { ++ends; });
    // Twelve steps are 3 s, three full rounds of the one-second loop.
    Frames(12, 0.25f);
    EXPECT_EQ(ends, 0);
    // Stopping freezes the animator in two ways: it is disabled and its speed is set to zero.
    listener->Stop();
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(animator->speed, 0.0f);

    bool chained = false;
    // The listener runs the callback first and stops afterwards, so a play started inside the
    // callback is cut off by that stop. Chaining states this way does not work.
    listener->Play("LAni_Open", [&] { listener->Play("LAni_Idle", [&chained] { chained = true; }); });
    Frames(7, 0.25f);
    EXPECT_FALSE(listener->isPlaying()) << "the stop after the callback ends the new play too";
    EXPECT_FALSE(chained);

    int events = 0;
    listener->Play("LAni_Open", [&events] { ++events; });
    // OnEnd is called by hand, as a clip event would do. The first call uses the callback up and
    // the second finds none left.
    listener->OnEnd();
    listener->OnEnd();
    EXPECT_EQ(events, 1) << "a clip event runs the callback once";
    EXPECT_TRUE(listener->isPlaying()) << "and does not stop the watch";
}

TEST_F(AnimatorHelpersTest, ListenerPlaysTheCurrentStatesClipByName) {
    animator->Play("LAni_Open");
    // Without a name, the listener takes over the state that the animator is already in.
    listener->Play([] {});
    EXPECT_EQ(listener->stateName(), "LAni_Open");
}

TEST_F(AnimatorHelpersTest, QueriesLookAtTheFocusedStateByLayer) {
    animator->Play("LAni_Open");
    animator->Play("Blink", 1);
    // After 0.75 s the 1.5 s state on layer 0 is half way, while the 0.5 s clip on layer 1 has run
    // out.
    animator->Advance(0.75f);
    EXPECT_TRUE(AnimatorExtension::IsPlaying(animator, 0));
    EXPECT_TRUE(AnimatorExtension::IsPlaying(animator, std::string_view("LAni_Open"), 0));
    EXPECT_FALSE(AnimatorExtension::IsPlaying(animator, std::string_view(""), 0));
    EXPECT_FALSE(AnimatorExtension::IsPlaying(animator, std::string_view("LAni_Idle"), 0));
    EXPECT_FALSE(AnimatorExtension::IsPlaying(animator, std::string_view("Blink"), 1)) << "played to its end";
    // The full path joins layer and state with a dot, so the same state name on two layers gives
    // two hashes.
    EXPECT_EQ(AnimatorExtension::GetFocusStateInfo(animator, 1).fullPathHash,
              Engine::Animator::StringToHash("Face.Blink"));
    const std::int32_t open = Engine::Animator::StringToHash("Base Layer.LAni_Open");
    EXPECT_TRUE(AnimatorExtension::IsPlaying(animator, open, 0));
    EXPECT_FLOAT_EQ(AnimatorExtension::GetNormalizedTime(animator, open, 0), 0.5f);
    // A hash that is not the current state's gives 0, not the time of whatever is playing.
    EXPECT_EQ(AnimatorExtension::GetNormalizedTime(animator, Engine::Animator::StringToHash("x"), 0), 0.0f);
    EXPECT_FLOAT_EQ(AnimatorExtension::GetAnimatorStateLength(animator, 0), 1.5f);
    // Time is in seconds: a normalized 0.5 of the 1.5 s length is 0.75.
    EXPECT_FLOAT_EQ(AnimatorExtension::GetTime(animator, 0), 0.75f);
    EXPECT_EQ(AnimatorExtension::GetFocusClipInfo(animator, 0).size(), 1u);

    // SetTime takes a normalized time, so 0.2 means 0.3 s into this state and not 0.2 s.
    AnimatorExtension::SetTime(animator, 0.2f, 0);
    EXPECT_FLOAT_EQ(AnimatorExtension::GetNormalizedTime(animator, 0), 0.2f);
    // The result is the 1 s of LAni_Idle, although the state playing lasts 1.5 s.
    EXPECT_FLOAT_EQ(AnimatorExtension::GetAnimationClipLengh(animator), 1.0f)
        << "the controller's first clip";
    // Clips are found by their own name, whatever the state that uses them is called.
    EXPECT_FLOAT_EQ(AnimatorExtension::GetAnimationClipLengh(animator, "LAni_Blink"), 0.5f);
    EXPECT_EQ(AnimatorExtension::GetAnimationClipLengh(animator, "LAni_None"), 0.0f);
    EXPECT_TRUE(AnimatorExtension::HasParameter(animator, "open"));
    // Parameter names are case-sensitive.
    EXPECT_FALSE(AnimatorExtension::HasParameter(animator, "Open"));
}

TEST_F(AnimatorHelpersTest, EveryQueryToleratesAMissingAnimator) {
    // With no animator, each query answers with its neutral value: false, zero or an empty list.
    Engine::Animator* none = nullptr;
    EXPECT_FALSE(AnimatorExtension::HasParameter(none, "open"));
    EXPECT_EQ(AnimatorExtension::GetFocusStateInfo(none, 0).fullPathHash, 0);
    EXPECT_TRUE(AnimatorExtension::GetFocusClipInfo(none, 0).empty());
    EXPECT_FALSE(AnimatorExtension::IsPlaying(none, 0));
    EXPECT_FALSE(AnimatorExtension::IsPlaying(none, std::string_view("LAni_Open"), 0));
    EXPECT_FALSE(AnimatorExtension::IsPlaying(none, 5, 0));
    EXPECT_EQ(AnimatorExtension::GetAnimatorStateLength(none, 0), 0.0f);
    EXPECT_EQ(AnimatorExtension::GetAnimationClipLengh(none), 0.0f);
    EXPECT_EQ(AnimatorExtension::GetAnimationClipLengh(none, "LAni_Open"), 0.0f);
    EXPECT_EQ(AnimatorExtension::GetNormalizedTime(none, 0), 0.0f);
    EXPECT_EQ(AnimatorExtension::GetTime(none, 0), 0.0f);
    // There is nothing to compare here. The check is that the call returns.
    AnimatorExtension::SetTime(none, 0.5f, 0);
}

}  // namespace
}  // namespace Korvo
