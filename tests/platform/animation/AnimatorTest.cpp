/*
 * Tests the state machine that plays clips by state, with a small door controller written as JSON.
 * A test sets parameters and calls Advance, which moves the current state on, tries its
 * transitions and poses the entity. Results are read from the state record of layer 0 and from the
 * transform. Idle drives y and Open drives the x scale, so the transform also shows which state is
 * posing.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "tests/platform/animation/AnimationTestSupport.h"

namespace Engine {
namespace {

class AnimatorTest : public AnimationWorld {
protected:
    void SetUp() override {
        AnimationWorld::SetUp();
        Write("Clips/LAni_Idle.json", R"({"type": "AnimationClip", "length": 1,
            "curves": [{"property": "localPosition.y", "keys": [[0, 0], [1, 1]]}]})");
        Write("Clips/LAni_Open.json", R"({"type": "AnimationClip", "length": 0.5,
            "curves": [{"property": "localScale.x", "keys": [[0, 1], [0.5, 2]]}]})");
        // Idle has three separate ways to Open, and one is enough; the conditions within a single
        // transition must all hold. So the trigger works only while "locked" is false. Open has no
        // condition and returns after one full pass of its clip.
        Write("Door.json", R"({"type": "AnimatorController",
            "parameters": [{"name": "open", "kind": "Trigger"}, {"name": "power", "kind": "Float"},
                           {"name": "level", "kind": "Int", "defaultInt": 2}, {"name": "locked", "kind": "Bool"}],
            "layers": [{"name": "Base Layer", "states": [
                {"name": "Idle", "clip": "Clips/LAni_Idle", "loop": true, "transitions": [
                    {"to": "Open", "conditions": [{"parameter": "open", "mode": "If"},
                                                  {"parameter": "locked", "mode": "IfNot"}]},
                    {"to": "Open", "conditions": [{"parameter": "power", "mode": "Greater", "threshold": 0.5}]},
                    {"to": "Open", "conditions": [{"parameter": "level", "mode": "Equals", "threshold": 5}]}]},
                {"name": "Open", "clip": "Clips/LAni_Open", "transitions": [
                    {"to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]})");
    }

    Animator& MakeDoor() {
        Entity& door = Entity::Create("door");
        auto& animator = door.AddComponent<Animator>();
        animator.controller = Resources::Load<AnimatorController>("Door");
        // The controller is assigned after the component was added, so Rebind is needed to put the
        // animator in its first state with the default parameters.
        animator.Rebind();
        return animator;
    }
};

TEST_F(AnimatorTest, ATriggerTakesItsTransitionOnceAndAnExitTimeReturns) {
    Animator& animator = MakeDoor();
    animator.Advance(0.25f);
    AnimatorStateInfo idle = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_TRUE(idle.IsName("Base Layer.Idle"));
    EXPECT_FALSE(idle.IsName("Open"));
    EXPECT_TRUE(idle.loop);
    EXPECT_FLOAT_EQ(idle.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(animator.transform().localPosition().y, 0.25f);

    animator.SetTrigger("open");
    // The step that takes the transition is not also spent on the new state: Open stands at 0
    // afterwards, already posed.
    animator.Advance(0.25f);
    AnimatorStateInfo open = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(open.fullPathHash, Animator::StringToHash("Base Layer.Open"));
    EXPECT_EQ(open.shortNameHash, Animator::StringToHash("Open"));
    EXPECT_FLOAT_EQ(open.length, 0.5f);
    EXPECT_FLOAT_EQ(open.normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(animator.transform().localScale().x, 1.0f) << "the new state shows at once";

    // A quarter second of a half-second clip is 0.5 of the pass, and the scale is halfway from 1
    // to 2.
    animator.Advance(0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(animator.transform().localScale().x, 1.5f);
    animator.Advance(0.25f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "back at the end of the pass";
    // If the trigger were still set, this step would open the door again.
    animator.Advance(0.25f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the trigger was spent";
    EXPECT_FALSE(animator.IsInTransition(0));
}

TEST_F(AnimatorTest, ConditionsReadEveryParameterType) {
    struct Case {
        const char* name;
        void (*set)(Animator&);
        bool opens;
    };
    // Greater is strict, so a value equal to the threshold does not open. In the last case the
    // call does not fit the parameter's kind, and "level" does not become 5.
    const Case cases[] = {
        {"trigger", [](Animator& a) { a.SetTrigger("open"); }, true},
        {"trigger while locked",
         [](Animator& a) {
             a.SetBool("locked", true);
             a.SetTrigger("open");
         },
         false},
        {"float above", [](Animator& a) { a.SetFloat("power", 0.75f); }, true},
        {"float at the threshold", [](Animator& a) { a.SetFloat("power", 0.5f); }, false},
        {"int equal", [](Animator& a) { a.SetInteger("level", 5); }, true},
        {"int other", [](Animator& a) { a.SetInteger("level", 4); }, false},
        {"wrong type", [](Animator& a) { a.SetFloat("level", 5.0f); }, false},
    };
    for (const auto& item : cases) {
        // A new animator for each case starts from the default parameters, so a trigger or lock
        // set earlier has no effect.
        Animator& animator = MakeDoor();
        item.set(animator);
        animator.Advance(0.1f);
        EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).IsName("Open"), item.opens) << item.name;
    }
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndRebindStartsOver) {
    Animator& animator = MakeDoor();
    // The last argument is a share of the clip, not seconds: 0.5 of the pass gives scale 1.5. The
    // pose is written by Play itself, with no step needed.
    animator.Play("Base Layer.Open", 0, 0.5f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_FLOAT_EQ(animator.transform().localScale().x, 1.5f);
    // An unknown state is logged with the entity's name and does not throw.
    animator.Play("Nowhere");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("door"), std::string::npos);
    EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);

    // Set to a value other than the default of 2, so that the check after Rebind shows the
    // parameters are restored along with the state.
    animator.SetInteger("level", 9);
    animator.Rebind();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(animator.GetInteger("level"), 2);

    // A non-looping state's normalized time goes past 1 while its pose holds the end.
    animator.speed = 0.0f;
    animator.Advance(1.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f) << "speed 0 freezes";
    // Only layer 0 exists. An index past the end gives a record with hash 0 instead of failing.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(3).fullPathHash, 0)
        << "a missing layer is an empty record";
    EXPECT_EQ(animator.layerCount(), 1);
    EXPECT_EQ(animator.GetLayerName(0), "Base Layer");
    EXPECT_EQ(animator.parameterCount(), 4);
}

// For each byte the hash is combined by exclusive or and then multiplied by the 32-bit FNV prime.
// The expected values have their top bit set, so they are written unsigned and cast; as signed
// results they are negative. Comparing hashes by size would therefore mislead, but equality is
// sound.
TEST(AnimatorHashTest, StringToHashIsThirtyTwoBitFnv1a) {
    EXPECT_EQ(Animator::StringToHash(""), static_cast<std::int32_t>(0x811C9DC5u));
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<std::int32_t>(0xE40C292Cu));
    EXPECT_EQ(Animator::StringToHash("foobar"), static_cast<std::int32_t>(0xBF9CF968u));
}

}  // namespace
}  // namespace Engine
