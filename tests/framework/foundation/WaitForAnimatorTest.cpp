/*
 * Checks when a routine waiting on an animator is released: the state plays out, another state
 * takes over, or the animator is destroyed. Each wait runs as a scheduled routine that sets a
 * flag, and the tests step frames and read it.
 */
#include <gtest/gtest.h>

#include "framework/foundation/RoutineUtil.h"
#include "platform/animation/Animator.h"
#include "platform/async/Routine.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "support/WorldFixture.h"

namespace Korvo {
namespace {

class WaitForAnimatorTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Both states use the same clip of length 1, so they differ only by name. The files must
        // be written before the controller is loaded.
        Write("Clips/LAni_Open.json", R"({"type": "AnimationClip", "length": 1,
            "curves": [{"property": "localScale.x", "keys": [[0, 1], [1, 2]]}]})");
        Write("Door.json", R"({"type": "AnimatorController", "layers": [{"name": "Base Layer", "states": [
            {"name": "Open", "clip": "Clips/LAni_Open"}, {"name": "Shut", "clip": "Clips/LAni_Open"}]}]})");
        animator = &Engine::Entity::Create("door").AddComponent<Engine::Animator>();
        animator->controller = Engine::Resources::Load<Engine::AnimatorController>("Door");
        animator->Rebind();
    }

    // The routine writes through done after it resumes, so the flag has to outlive it.
    static Engine::Routine Wait(Engine::Animator* animator, bool* done) {
        RoutineUtil::WaitForAnimator wait(*animator, 0);
        co_await wait;
        *done = true;
    }

    Engine::Animator* animator = nullptr;
};

TEST_F(WaitForAnimatorTest, WaitsWhileTheStateIsTheSameAndUnfinished) {
    bool done = false;
    Engine::Scheduler::Start(Wait(animator, &done));
    // Half of the clip has played after these frames; the two of 0.3 that follow bring the total
    // to 1.1, past its end.
    for (int i = 0; i < 5; ++i)
        Frame(0.1f);
    EXPECT_FALSE(done);
    Frame(0.3f);
    Frame(0.3f);
    EXPECT_TRUE(done) << "the state has played to its end";

    done = false;
    animator->Play("Open");
    Engine::Scheduler::Start(Wait(animator, &done));
    Frame(0.1f);
    EXPECT_FALSE(done);
    // "Shut" has only just begun, so the wait cannot be ending because a clip ran out.
    animator->Play("Shut");
    Frame(0.1f);
    EXPECT_TRUE(done) << "another state ends the wait";

    done = false;
    animator->Play("Open");
    Engine::Scheduler::Start(Wait(animator, &done));
    Engine::SceneManager::DestroyImmediate(animator->entity());
    Frame(0.1f);
    EXPECT_TRUE(done) << "a destroyed animator ends the wait";
}

}  // namespace
}  // namespace Korvo
