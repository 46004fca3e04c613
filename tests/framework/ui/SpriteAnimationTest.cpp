/*
 * Steps sprite animations through frames of chosen length and checks which picture, index and
 * completion count each step leaves behind. World builds a three-frame world-sprite animation from
 * a template, Step advances it and Shown reads the sprite it displays. The widget tests do the
 * same with sprites picked by name prefix, and the last test lets a replayer run an animation
 * again after a delay. Most checks rest on a frame's time having to be exceeded and not just
 * reached, so the step lengths are chosen around that edge.
 */
#include <gtest/gtest.h>

#include "framework/ui/sprites/SpriteAnimation.h"
#include "framework/ui/sprites/SpriteAnimationRandomPlay.h"
#include "framework/ui/sprites/SpriteObject.h"
#include "framework/ui/sprites/UISpriteAnimation2.h"
#include "framework/ui/sprites/UISpriteAnimationEx.h"
#include "platform/scene/Resources.h"
#include "tests/framework/ui/PresentationTestSupport.h"

namespace Korvo {
namespace {

using Engine::Entity;

class SpriteAnimationTest : public PresentationWorld {
protected:
    void SetUp() override {
        PresentationWorld::SetUp();
        // The frames are 64 by 32, unequal on purpose for the checks, as the size test needs to
        // tell the two sides apart.
        for (const char* name : {"f0", "f1", "f2"})
            Write(std::string("Art/FX/") + name + ".svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"/>)");
        // The name walk10 shows whether names are ordered as text or by number, and other is the
        // one sprite that a walk prefix leaves out.
        for (const char* name : {"walk1", "walk2", "walk10", "other"})
            Write(std::string("Art/UI/") + name + ".svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"/>)");
    }
    // A world-sprite animation over three frames, made from a template.
    SpriteAnimation& World(const std::string& fields, const std::string& durations = "0, 0, 0") {
        // Takes the durations apart at the commas and gives one to each frame: "0.1, 0.2, 0.3"
        // puts 0.1 on f0, 0.2 on f1 and 0.3 on f2. The text must hold three values, as a missing
        // one would leave a gap in the JSON.
        std::string frames;
        int i = 0;
        std::string rest = durations;
        for (const char* name : {"f0", "f1", "f2"}) {
            const auto comma = rest.find(',');
            const std::string d = rest.substr(0, comma);
            rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
            frames += std::string(i++ > 0 ? "," : "") + R"({"frame": "Art/FX/)" + name +
                      R"(", "duration": )" + d + "}";
        }
        // The extra fields are pasted in right after the frame list, so a text that is not empty
        // has to begin with a comma.
        Entity& made = Make("Anim", R"({"name": "Anim", "components": [{"type": "SpriteRenderer"},
            {"type": "SpriteAnimation", "sprTarget": "", "frames": [)" +
                                        frames + "]" + fields + "}]}");
        return *made.GetComponent<SpriteAnimation>();
    }
    static std::string Shown(SpriteAnimation& animation) {
        const Engine::Sprite* sprite = animation.target()->sprite.Get();
        return sprite != nullptr ? sprite->GetName() : "";
    }
    // Runs one frame of exactly the given length, so the tests do not depend on the real clock.
    static void Step(float seconds) { Engine::FrameLoop::RunFrame(seconds); }
};

TEST_F(SpriteAnimationTest, FramesChangeOnlyOnceTheirTimeIsExceeded) {
    auto& byDuration = World(R"(, "useFrameDuration": true)", "0.1, 0.2, 0.3");
    int completions = 0;
    byDuration.onComplete.Add(
        Engine::Delegate<void()>::Lambda([&completions] { ++completions; }, nullptr, this));
    EXPECT_EQ(Shown(byDuration), "Art/FX/f0");
    Step(0.1f);
    EXPECT_EQ(byDuration.frameIndex(), 0) << "equal time does not change the frame yet";
    // The total is now 0.15, which is over f0's 0.1. The remaining 0.05 counts towards f1; without
    // it the next step of 0.2 would only equal f1's time and not change the frame.
    Step(0.05f);
    EXPECT_EQ(Shown(byDuration), "Art/FX/f1");
    Step(0.2f);
    EXPECT_EQ(Shown(byDuration), "Art/FX/f2");
    // Passing the last frame wraps to f0 and counts as one completion, even though the loop goes
    // on.
    Step(0.3f);
    EXPECT_EQ(Shown(byDuration), "Art/FX/f0");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(byDuration.isPlaying()) << "a loop plays on";

    byDuration.SetFramesPerSecond(10);  // with durations on, only the current frame's time
    EXPECT_FLOAT_EQ(byDuration.frameTime(), 0.1f);
    // The speed divides the frame time: 0.1 / 2 = 0.05.
    byDuration.SetAnimationSpeed(2.0f);
    EXPECT_FLOAT_EQ(byDuration.frameTime(), 0.05f);
}

TEST_F(SpriteAnimationTest, AOnceRunEndsOnItsLastFrameAndResumesFromIndexZero) {
    auto& once = World(R"(, "fps": 30, "speed": 2, "useLoop": false)");
    // At 30 frames per second and double speed a frame lasts 1 / 30 / 2 = 1 / 60 of a second.
    EXPECT_FLOAT_EQ(once.frameTime(), 1.0f / 60.0f);
    int completions = 0;
    once.onComplete.Add(Engine::Delegate<void()>::Lambda([&completions] { ++completions; }, nullptr, this));
    Step(1.0f);  // far more time than the run takes: it stops at its completion
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(once.isPlaying());
    // The index has already gone back to 0 while the sprite still shows the last frame, so the
    // index and the picture differ after a finished run.
    EXPECT_EQ(once.frameIndex(), 0);
    EXPECT_EQ(Shown(once), "Art/FX/f2");
    once.Resume();
    // A step of 0.02 is just over the frame time of about 0.0167, so exactly one frame passes,
    // from index 0 to 1.
    Step(0.02f);
    EXPECT_EQ(Shown(once), "Art/FX/f1") << "frame 0 is not shown again";
}

// Frame times of 0 or less, a speed of 0 or less, and an empty frame list neither hang nor crash.
TEST_F(SpriteAnimationTest, ZeroTimesStepOneFrameAtATimeAndNoFramesShowNothing) {
    auto& zero = World(R"(, "useFrameDuration": true)", "0, -1, 0");
    int completions = 0;
    zero.onComplete.Add(Engine::Delegate<void()>::Lambda([&completions] { ++completions; }, nullptr, this));
    // A frame without a positive time lasts for one step, however long that step is. The index
    // goes 1, 2, 0, 1, 2, 0, and the two returns to 0 are the two completions.
    for (int i = 1; i <= 6; ++i) {
        Step(0.5f);
        EXPECT_EQ(zero.frameIndex(), i % 3) << i;
    }
    EXPECT_EQ(completions, 2);

    // A negative speed does not play in reverse: the animation moves on from index 0 to 1, one
    // frame per step.
    auto& backwards = World(R"(, "speed": -1)");
    Step(0.5f);
    EXPECT_EQ(backwards.frameIndex(), 1);

    Entity& bare = Make("Bare", R"({"name": "Bare", "components": [{"type": "SpriteRenderer"},
        {"type": "SpriteAnimation", "sprTarget": ""}]})");
    auto* empty = bare.GetComponent<SpriteAnimation>();
    empty->Play();
    // There is no frame 4, nor any other, so the call has to leave the renderer without a sprite.
    empty->GotoAndStop(4);
    Step(0.5f);
    EXPECT_EQ(empty->target()->sprite.Get(), nullptr);
    EXPECT_TRUE(empty->ready());
}

TEST_F(SpriteAnimationTest, DisposeTakesTheSpriteObjectsEntity) {
    auto& animation = World("");
    Entity& owner = animation.entity();
    auto& object = owner.AddComponent<SpriteObject>();
    EXPECT_EQ(object.pixelSize, glm::vec2(64, 32));
    // The size is set against the 64 side: 128 / 64 = 2 on all three axes. A radius of 16 means a
    // size of 32, which gives 32 / 64 = 0.5.
    object.SetSize(128);
    EXPECT_EQ(owner.transform().localScale(), glm::vec3(2));
    object.SetRadius(16);
    EXPECT_EQ(owner.transform().localScale(), glm::vec3(0.5f));
    // The handle turns empty once its entity is destroyed, so it can be asked after Dispose, when
    // the references owner, object and animation must no longer be used.
    const Engine::Ref<Entity> handle(&owner);
    animation.Dispose();
    EXPECT_FALSE(handle);
}

TEST_F(SpriteAnimationTest, WidgetFramesRebuildInTextOrderAndRestartWhenPlaying) {
    Entity& made =
        Make("Walk", R"({"name": "Walk", "components": [{"type": "UISprite", "spriteName": "walk1"},
        {"type": "UISpriteAnimationEx", "sprTarget": "", "fps": 10, "frames": [
           {"frame": "walk1"}, {"frame": "walk2"}]}]})");
    auto* animation = made.GetComponent<UISpriteAnimationEx>();
    auto* sprite = made.GetComponent<Engine::UISprite>();
    animation->SetNamePrefix("walk");
    std::vector<std::string> names;
    for (const auto& frame : animation->frames)
        names.push_back(frame.frame);
    // As text, walk10 comes before walk2, because the character 1 sorts before 2.
    EXPECT_EQ(names, (std::vector<std::string>{"walk1", "walk10", "walk2"}));
    EXPECT_TRUE(animation->isPlaying());
    // At 10 frames per second 0.15 passes one frame. The rebuilt animation started again at walk1,
    // so the second name in text order is shown.
    Step(0.15f);
    EXPECT_EQ(sprite->spriteName, "walk10");
    animation->Stop();
    // The rebuild also works on a stopped animation: it shows the first frame of the new list,
    // which is other in text order, but does not start playing.
    animation->SetNamePrefix("");
    EXPECT_EQ(animation->totalFrames(), 4) << "an empty prefix takes every sprite";
    EXPECT_FALSE(animation->isPlaying()) << "a stopped animation stays stopped";
    animation->GotoAndStop(9);  // outside the list: shows nothing new
    EXPECT_EQ(sprite->spriteName, "other");
}

TEST_F(SpriteAnimationTest, TheKitAnimationRaisesItsCompletion) {
    Entity& made = Make("Kit", R"({"name": "Kit", "components": [{"type": "UISprite", "spriteName": "walk1"},
        {"type": "UISpriteAnimation2", "namePrefix": "walk", "framesPerSecond": 10, "loop": false}]})");
    auto* animation = made.GetComponent<UISpriteAnimation2>();
    int completions = 0;
    animation->onComplete.Add(
        Engine::Delegate<void()>::Lambda([&completions] { ++completions; }, nullptr, this));
    // One second is far more than the three walk frames need at 10 per second, so the run ends
    // inside the loop and must not report its end again.
    for (int i = 0; i < 60; ++i)
        Step(1.0f / 60.0f);
    EXPECT_EQ(completions, 1);
    // Takes the counting delegate off. The second run plays through to its end as well, but the
    // count stays at 1.
    animation->ClearEventHandles();
    animation->ResetToBeginning();
    animation->Play();
    for (int i = 0; i < 60; ++i)
        Step(1.0f / 60.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SpriteAnimationTest, TheReplayerHidesBetweenRunsAndPlaysAgain) {
    auto& animation = World(R"(, "fps": 10, "useLoop": false)");
    Entity& holder = Entity::Create("replayer", panel);
    // The holder stays inactive while the fields are set, so that the replayer first becomes
    // active with its animation and delays in place.
    holder.SetActive(false);
    auto& player = holder.AddComponent<SpriteAnimationRandomPlay>();
    player.anim = &animation;
    player.disableOnEnd = true;
    // Equal ends of the range make the random delay exactly one second.
    player.delayRangeMin = player.delayRangeMax = 1.0f;
    holder.SetActive(true);
    EXPECT_TRUE(animation.isPlaying());
    // Three frames of 0.1 take 0.3, so this one step goes past the end of the run.
    Step(0.35f);
    EXPECT_FALSE(animation.entity().activeSelf()) << "hidden once it completed";
    // 70 frames are about 1.17 seconds, past the delay of 1 but only about 0.17 into the new run
    // of 0.3, so the animation is still playing when it is checked.
    for (int i = 0; i < 70; ++i)
        Step(1.0f / 60.0f);
    EXPECT_TRUE(animation.entity().activeSelf());
    EXPECT_TRUE(animation.isPlaying());
}

}  // namespace
}  // namespace Korvo
