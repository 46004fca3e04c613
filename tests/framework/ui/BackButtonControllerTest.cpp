/*
 * Plays Back key presses against a BackButtonController and counts what its target sees. Each test
 * builds the controller in a scene, gives it a target through Init, then lets a helper press, hold
 * and release the key while frames run. The fake target keeps separate counts of the question and
 * of the call, so a refused press can be told from one that never arrived.
 */
#include <gtest/gtest.h>

#include "framework/ui/input/BackButtonController.h"
#include "platform/input/Input.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "tests/framework/ui/UiTestWorld.h"

namespace Korvo {
namespace {

class Target : public Engine::Component, public IBackButtonTarget {
public:
    bool CanGoBack() override {
        // Counted before the answer is given, so a refusal still shows up as asked 1, calls 0.
        ++asked;
        return allowed;
    }
    void GoBack() override { ++calls; }
    bool WantsUpdates() const override { return false; }

    bool allowed = true;
    int asked = 0;
    int calls = 0;
};

class BackButtonControllerTest : public UiTestWorld {
protected:
    BackButtonController& MakePoller(IBackButtonTarget* target) {
        auto& poller = Engine::Entity::Create("scene").AddComponent<BackButtonController>();
        poller.Init(target);
        return poller;
    }
    // Holds the key down over several frames, then lets it go.
    static void PressAndHold() {
        Engine::Input::PushKey(Engine::Key::Back, true);
        Frames(4);
        // The release ends the press. Without it the second PressAndHold of a test would not be a
        // new press, and asked could not go from 1 to 2.
        Engine::Input::PushKey(Engine::Key::Back, false);
        Frames(2);
    }
};

TEST_F(BackButtonControllerTest, APressReachesTheTargetOnlyWhenItCanGoBack) {
    auto& target = Engine::Entity::Create("target").AddComponent<Target>();
    MakePoller(&target);
    Frames(3);
    EXPECT_EQ(target.asked, 0) << "no press, no question";

    target.allowed = false;
    PressAndHold();
    EXPECT_EQ(target.asked, 1);
    EXPECT_EQ(target.calls, 0);

    target.allowed = true;
    PressAndHold();
    EXPECT_EQ(target.asked, 2);
    EXPECT_EQ(target.calls, 1) << "a held key is one press";
}

TEST_F(BackButtonControllerTest, WithoutATargetOrWithADestroyedOneThePressIsIgnored) {
    auto& poller = MakePoller(nullptr);
    PressAndHold();

    auto& target = Engine::Entity::Create("target").AddComponent<Target>();
    poller.Init(&target);
    // The controller was handed this address and is not told to drop it, so the press below must
    // not reach into the destroyed component.
    Engine::SceneManager::DestroyImmediate(target.entity());
    EXPECT_NO_THROW(PressAndHold());
}

TEST_F(BackButtonControllerTest, ALaterInitReplacesTheTarget) {
    auto& first = Engine::Entity::Create("first").AddComponent<Target>();
    auto& second = Engine::Entity::Create("second").AddComponent<Target>();
    MakePoller(&first).Init(&second);
    PressAndHold();
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
}

}  // namespace
}  // namespace Korvo
