/*
 * Tests the component that plays keyframe clips, with clips written as JSON into a temporary
 * resource folder. Most tests use a slider whose one-second clip moves x from 0 to 1, so x can be
 * read as the time within the clip. The clip's events call methods of a test component by name,
 * and these write to the same journal as the listener for the end of a pass, which makes their
 * order comparable. Time is mostly moved by hand, with Advance for a step and SetTime plus Sample
 * for a single pose. The last test checks the collection of crossings alone, without a world.
 */
#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "platform/animation/Animation.h"
#include "platform/animation/ClipTimeline.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "tests/platform/animation/AnimationTestSupport.h"

namespace Engine {
namespace {

// Shared by the component and the pass-end listener, neither of which knows the fixture. It
// outlives a test, so it has to be emptied before each use.
std::vector<std::string> journal;

// Receives clip events and carries fields of every kind a curve can drive.
class ClipTarget : public Component {
public:
    // The strings given here are the names clips use: a curve's "property" and an event's
    // "function" are looked up among them. Renaming one breaks the JSON below, which the compiler
    // cannot notice.
    static void Describe(Fields<ClipTarget>& fields) {
        fields.Add("alpha", &ClipTarget::alpha);
        fields.Add("color", &ClipTarget::color);
        fields.Add("lit", &ClipTarget::lit);
        fields.Add("frame", &ClipTarget::frame);
        // Text cannot follow a curve of numbers. The field is listed so that the test of bad names
        // meets a known field of an unfit kind, not just an unknown one.
        fields.Add("label", &ClipTarget::label);
        fields.Method("Mark", &ClipTarget::Mark);
        fields.Method("Again", &ClipTarget::Again);
        fields.Method("Vanish", &ClipTarget::Vanish);
    }
    // The component is destroyed along with its entity, so nothing may touch its members after
    // this call.
    void Vanish() { SceneManager::DestroyImmediate(entity()); }
    void Mark(std::string what) { journal.push_back(std::move(what)); }
    // What a driver does at a clip's end: rewrite the clip's events and play it again.
    void Again() {
        journal.push_back("again");
        auto* animation = GetComponent<Animation>();
        AnimationState* state = animation->GetState("slide");
        // This runs while the same clip's events are being delivered, so the list changes in the
        // middle of a step. The marks go too, which leaves later passes with only the event added
        // below.
        state->clip()->RemoveAllEvents();
        ClipEvent end;
        end.time = state->length();
        end.functionName = "Again";
        state->clip()->AddEvent(end);
        // The state stands at the clip's end when the event fires, so it is taken back to 0 for
        // the replay to run a full pass.
        state->SetTime(0.0f);
        animation->Play("slide");
    }

    float alpha = 1.0f;
    glm::vec4 color{1.0f};
    bool lit = false;
    std::int32_t frame = 0;
    std::string label;
};
ENGINE_COMPONENT(ClipTarget);

class AnimationTest : public AnimationWorld {
protected:
    // The base runs first, because it creates the folder that Write puts the clip in.
    void SetUp() override {
        AnimationWorld::SetUp();
        journal.clear();
        // One second along x, with marks at the start, the middle and the end.
        Write("Clips/LAni_Slide.json", R"({"type": "AnimationClip", "length": 1,
            "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 1]]}],
            "events": [{"time": 0, "function": "Mark", "argument": "0"},
                       {"time": 0.5, "function": "Mark", "argument": "0.5"},
                       {"time": 1, "function": "Mark", "argument": "1"}]})");
    }

    // The test component sits on the same entity as the animation, where the clip's events find
    // their receiver. The clip is added as "slide", and that name, not the file's, is used to play
    // it and look it up.
    Animation& MakeSlider() {
        Entity& entity = Entity::Create("slider");
        entity.AddComponent<ClipTarget>();
        auto& animation = entity.AddComponent<Animation>();
        animation.AddClip(*Resources::Load<AnimationClip>("Clips/LAni_Slide"), "slide");
        animation.AddPassEndListener(
            Animation::PassEndListener::Lambda([](AnimationState&) { journal.push_back("end"); }));
        return animation;
    }
};

TEST_F(AnimationTest, WrapModesPoseTheClipAtTheirTimes) {
    struct Case {
        WrapMode mode;
        float time;
        float x;
    };
    // Once and ClampForever hold the nearer end outside the clip. Loop wraps, also below zero:
    // -0.25 gives 0.75, and a whole number of passes such as 3 gives 0, not 1. PingPong runs back
    // on odd passes: 1.25 gives 2 - 1.25 = 0.75, 2.5 gives 0.5, and -0.25 is mirrored to 0.25.
    const Case cases[] = {
        {WrapMode::Once, 0.25f, 0.25f},      {WrapMode::Once, 1.5f, 1.0f},
        {WrapMode::Once, -1.0f, 0.0f},       {WrapMode::Loop, 1.25f, 0.25f},
        {WrapMode::Loop, -0.25f, 0.75f},     {WrapMode::Loop, 3.0f, 0.0f},
        {WrapMode::PingPong, 1.25f, 0.75f},  {WrapMode::PingPong, 2.5f, 0.5f},
        {WrapMode::PingPong, -0.25f, 0.25f}, {WrapMode::ClampForever, 7.0f, 1.0f},
        {WrapMode::Default, 1.5f, 1.0f},  // a clip of Default plays once
    };
    Animation& animation = MakeSlider();
    AnimationState& state = *animation["slide"];
    for (const auto& item : cases) {
        state.wrapMode = item.mode;
        ASSERT_TRUE(animation.Play("slide"));
        // The time is set outright and then sampled, so a case does not depend on steps taken
        // before it.
        state.SetTime(item.time);
        animation.Sample();
        EXPECT_FLOAT_EQ(animation.transform().localPosition().x, item.x)
            << static_cast<int>(item.mode) << " at " << item.time;
    }

    // A state of Default takes the clip's own mode.
    state.wrapMode = WrapMode::Default;
    // Time 1.25 tells the modes apart: looping gives 0.25, while playing once would hold 1.
    state.clip()->SetWrapMode(WrapMode::Loop);
    state.SetTime(1.25f);
    animation.Sample();
    EXPECT_FLOAT_EQ(animation.transform().localPosition().x, 0.25f);
}

TEST_F(AnimationTest, EventsAndPassEndsFireOncePerCrossingInEitherDirection) {
    struct Case {
        const char* name;
        WrapMode mode;
        float speed;
        float startTime;
        int steps;  // of a quarter second
        std::vector<std::string> expected;
    };
    // Where two passes of a loop meet, the order is end mark, end of pass, start mark of the next.
    // Nine steps reach 2.25 seconds and so cross that seam twice. PingPong reports the mark at a
    // turning point once, not again for the way back. Landing exactly on a mark counts: at half
    // speed four steps end at 0.5, and that mark fires.
    const Case cases[] = {
        {"once forward", WrapMode::Once, 1.0f, 0.0f, 6, {"0", "0.5", "1", "end"}},
        // Going back from the end, the end mark is where the pass starts, not a crossing.
        {"once backward", WrapMode::Once, -1.0f, 1.0f, 6, {"0.5", "0", "end"}},
        {"loop", WrapMode::Loop, 1.0f, 0.0f, 9, {"0", "0.5", "1", "end", "0", "0.5", "1", "end", "0"}},
        {"loop backward", WrapMode::Loop, -1.0f, 1.0f, 4, {"0.5", "0", "end", "1"}},
        {"ping-pong", WrapMode::PingPong, 1.0f, 0.0f, 9, {"0", "0.5", "1", "end", "0.5", "0", "end"}},
        {"clamp forever", WrapMode::ClampForever, 1.0f, 0.0f, 12, {"0", "0.5", "1", "end"}},
        {"half speed", WrapMode::Once, 0.5f, 0.0f, 4, {"0", "0.5"}},
    };
    for (const auto& item : cases) {
        journal.clear();
        Animation& animation = MakeSlider();
        AnimationState& state = *animation["slide"];
        state.wrapMode = item.mode;
        state.speed = item.speed;
        // Play keeps a time set beforehand; the backward cases rely on this to start from 1.
        state.SetTime(item.startTime);
        animation.Play("slide");
        for (int i = 0; i < item.steps; ++i)
            animation.Advance(0.25f);
        EXPECT_EQ(journal, item.expected) << item.name;
        // Each case builds a slider of its own, so no wrap mode, speed or time carries over from
        // the case before.
        SceneManager::DestroyImmediate(animation.entity());
    }
}

TEST_F(AnimationTest, AOncePassHoldsItsEndPoseStopsAndRewindsInEitherDirection) {
    Animation& animation = MakeSlider();
    AnimationState& state = *animation["slide"];
    state.wrapMode = WrapMode::Once;
    animation.Play("slide");
    animation.Advance(0.75f);
    EXPECT_FLOAT_EQ(animation.transform().localPosition().x, 0.75f);
    EXPECT_TRUE(animation.IsPlaying("slide"));
    // The step goes to 1.5, beyond the end. The pose stops at 1 and playing ends; the state's time
    // then returns to 0, but that rewind is not written to the transform, which keeps the end
    // pose.
    animation.Advance(0.75f);
    EXPECT_FLOAT_EQ(animation.transform().localPosition().x, 1.0f);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(state.time(), 0.0f);

    // Backwards from the end, as a reverse play does.
    state.speed = -1.0f;
    // The finished pass left the time at 0, where a backward play would already be at its finish,
    // so it is moved to the end first.
    state.SetTime(state.length());
    animation.Play("slide");
    animation.Advance(0.25f);
    EXPECT_FLOAT_EQ(animation.transform().localPosition().x, 0.75f);
    EXPECT_FLOAT_EQ(state.normalizedTime(), 0.75f);
    // From 0.75 a whole second back overshoots the start; the pose is held at 0.
    animation.Advance(1.0f);
    EXPECT_FLOAT_EQ(animation.transform().localPosition().x, 0.0f);
    EXPECT_FALSE(animation.isPlaying());
}

TEST_F(AnimationTest, ACallbackCanReplayTheStateThatJustEnded) {
    Animation& animation = MakeSlider();
    AnimationState& state = *animation["slide"];
    state.wrapMode = WrapMode::Once;
    int ends = 0;
    animation.AddPassEndListener(Animation::PassEndListener::Lambda([&](AnimationState& ended) {
        // Only the first end starts a replay. Without the count each pass would begin another, and
        // the final check that playing has stopped would fail.
        if (++ends == 1) {
            ended.SetTime(0.0f);
            animation.Play(ended.name());
        }
    }));
    animation.Play("slide");
    // The listener runs inside this step. Whatever stops the finished state must not also stop the
    // play that the listener has just begun.
    animation.Advance(1.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(animation.IsPlaying("slide")) << "the replay is not undone by the end of the pass";
    // Half a second gives x = 0.5, so the replay began at 0 with nothing carried over.
    animation.Advance(0.5f);
    EXPECT_FLOAT_EQ(animation.transform().localPosition().x, 0.5f);
    animation.Advance(0.5f);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(animation.isPlaying());
}

TEST_F(AnimationTest, AReceiverMayRewriteTheClipsEventsAndReplayIt) {
    Animation& animation = MakeSlider();
    (*animation["slide"]).wrapMode = WrapMode::Once;
    ClipEvent end;
    end.time = 1.0f;
    end.functionName = "Again";
    // This event shares its time with the mark "1" and was added after it; the journal shows that
    // the two fire in that order.
    animation["slide"]->clip()->AddEvent(end);
    animation.Play("slide");
    // Twelve quarter steps make three seconds, three passes of the clip, and so three calls of
    // "again". The last one falls on the final step and restarts the state, which is why it is
    // still playing afterwards.
    for (int i = 0; i < 12; ++i)
        animation.Advance(0.25f);
    // The first pass still delivers its marks; later passes have only the driver's event.
    // The replay moves the state, so the end of the pass it cut short is not reported: a
    // listener would take it for the end of the new play.
    EXPECT_EQ(journal, (std::vector<std::string>{"0", "0.5", "1", "again", "again", "again"}));
    EXPECT_TRUE(animation.isPlaying());
}

TEST_F(AnimationTest, AReceiverMayDestroyTheEntityInTheMiddleOfAStep) {
    Animation& animation = MakeSlider();
    ClipEvent vanish;
    // Lies between the marks at 0 and 0.5. The single step of two seconds below would cross
    // everything, so the later marks and the end must be dropped once the entity is gone.
    vanish.time = 0.25f;
    vanish.functionName = "Vanish";
    animation["slide"]->clip()->AddEvent(vanish);
    // Taken before the step, because `animation` refers to a destroyed component afterwards. The
    // Ref can still be asked and then tests false.
    Ref<Entity> entity(&animation.entity());
    animation.Play("slide");
    animation.Advance(2.0f);
    EXPECT_FALSE(entity);
    EXPECT_EQ(journal, (std::vector<std::string>{"0"}));
}

TEST_F(AnimationTest, CurvesDriveTransformsFieldsChannelsAndActiveFlags) {
    // A path is counted from the entity that holds the Animation, and a curve without one drives
    // that entity itself. Without a component the curve drives the transform. The two alpha curves
    // therefore reach different objects, one on the child and one on the root.
    Write("Clips/LAni_All.json", R"({"type": "AnimationClip", "length": 2, "curves": [
        {"path": "Icon", "property": "localEulerAngles.z", "keys": [[0, 0], [2, 90]]},
        {"path": "Icon", "property": "localScale.y", "keys": [[0, 1], [2, 3]]},
        {"path": "Icon", "component": "ClipTarget", "property": "alpha", "keys": [[0, 1], [2, 0]]},
        {"path": "Icon", "component": "ClipTarget", "property": "color.g", "keys": [[0, 0], [2, 1]]},
        {"path": "Icon", "component": "ClipTarget", "property": "lit", "keys": [[0, 0], [1.5, 1]]},
        {"path": "Icon", "component": "ClipTarget", "property": "frame", "keys": [[0, 0], [0.5, 4], [1.5, 7]]},
        {"path": "Icon/Glow", "component": "Entity", "property": "active", "keys": [[0, 1], [0.75, 0]]},
        {"component": "ClipTarget", "property": "alpha",
         "keys": [{"time": 0, "value": 0, "outTangent": 0}, {"time": 2, "value": 1, "inTangent": 0}]}]})");
    Entity& root = Entity::Create("root");
    root.AddComponent<ClipTarget>();
    // The entity names must match the paths "Icon" and "Icon/Glow" in the clip, or the curves have
    // nothing to drive.
    Entity& icon = Entity::Create("Icon", &root);
    auto& target = icon.AddComponent<ClipTarget>();
    Entity& glow = Entity::Create("Glow", &icon);
    auto& animation = root.AddComponent<Animation>();
    animation.AddClip(*Resources::Load<AnimationClip>("Clips/LAni_All"), "all");
    animation.Play("all");

    animation["all"]->SetTime(1.0f);
    animation.Sample();
    EXPECT_NEAR(icon.transform().localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(icon.transform().localScale().y, 2.0f);
    EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1.0f) << "axes without a curve keep their value";
    EXPECT_FLOAT_EQ(target.alpha, 0.5f);
    EXPECT_FLOAT_EQ(target.color.g, 0.5f);
    EXPECT_FLOAT_EQ(target.color.r, 1.0f);
    EXPECT_FALSE(target.lit) << "a flag holds its key until the next one";
    // Whole numbers are held from key to key, like flags: at time 1 the value is the 4 set at 0.5,
    // not the 5.5 halfway to the 7 at 1.5.
    EXPECT_EQ(target.frame, 4);
    EXPECT_FALSE(glow.activeSelf());
    // Zero tangents at both ends ease in and out: a quarter of the way is 0.15625 of the rise.
    EXPECT_NEAR(root.GetComponent<ClipTarget>()->alpha, 0.5f, 1e-6f);
    // Time 0.5 is u = 0.25 of the two seconds. With flat tangents the curve is 3u² - 2u³ = 0.1875
    // - 0.03125 = 0.15625, where a straight line would give 0.25.
    animation["all"]->SetTime(0.5f);
    animation.Sample();
    EXPECT_NEAR(root.GetComponent<ClipTarget>()->alpha, 0.15625f, 1e-6f);
    // The entity was switched off by the sample at time 1. Going back before the key at 0.75
    // switches it on again, so the curve must reach an inactive entity too.
    EXPECT_TRUE(glow.activeSelf());

    animation["all"]->SetTime(1.5f);
    animation.Sample();
    EXPECT_TRUE(target.lit);
    EXPECT_EQ(target.frame, 7);
}

TEST_F(AnimationTest, BadNamesAreErrorsThatNameTheEntityAndTheClip) {
    Animation& animation = MakeSlider();
    // An unknown clip name in Play is logged and answered with false. A bad curve, further down,
    // throws instead.
    EXPECT_FALSE(animation.Play("LAni_missing"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("slider"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("LAni_missing"), std::string::npos) << errors[0];
    EXPECT_FALSE(animation.isPlaying());

    // In turn: an unknown component, an unknown field, a field of text, an unknown colour channel,
    // and a vector without its axis.
    const char* curves[] = {
        R"({"component": "NoSuchType", "property": "alpha"})",
        R"({"component": "ClipTarget", "property": "beta"})",
        R"({"component": "ClipTarget", "property": "label"})",
        R"({"component": "ClipTarget", "property": "color.q"})",
        R"({"property": "localPosition"})",
    };
    int n = 0;
    for (const char* curve : curves) {
        // The running number gives each curve a path of its own, so the message must name the clip
        // at fault and not an earlier one.
        std::string path = "Clips/LAni_Bad" + std::to_string(n++);
        Write(path + ".json", std::string(R"({"type": "AnimationClip", "curves": [)") + curve + "]}");
        try {
            animation.AddClip(*Resources::Load<AnimationClip>(path), "bad");
            ADD_FAILURE() << curve;
        } catch (const DataError& error) {
            // The message has to name the entity too. Load is given only a path, so the names are
            // resolved when the clip is added to the slider.
            std::string message = error.what();
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_NE(message.find("slider"), std::string::npos) << message;
        }
    }
}

TEST_F(AnimationTest, ATemplatePlaysItsDefaultClipInGameOrRealTime) {
    Write("Mover.json", R"({"name": "Mover", "components": [
        {"type": "Animation", "clip": "Clips/LAni_Slide", "unscaledTime": false}]})");
    Write("RealMover.json", R"({"name": "RealMover", "components": [
        {"type": "Animation", "clip": "Clips/LAni_Slide", "unscaledTime": true}]})");
    Entity& scaled = Template::Load("Mover").Instantiate();
    Entity& real = Template::Load("RealMover").Instantiate();
    // The clip's marks need a receiver, so the component is added before the first frame runs.
    scaled.AddComponent<ClipTarget>();
    real.AddComponent<ClipTarget>();
    // Four frames of 0.125 make half a second of real time and, at half scale, a quarter second of
    // game time. No test code calls Play: the template's clip starts by itself.
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 4; ++i)
        FrameLoop::RunFrame(0.125f);
    EXPECT_FLOAT_EQ(scaled.transform().localPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(real.transform().localPosition().x, 0.5f);
    // A clip that comes with the template is named by the last part of its path.
    EXPECT_TRUE(scaled.GetComponent<Animation>()->IsPlaying("LAni_Slide"));
    EXPECT_EQ(scaled.GetComponent<Animation>()->GetClipCount(), 1);
}

TEST(ClipTimelineTest, ABigStepOverAShortLoopMeetsEveryPassOnce) {
    std::vector<ClipEvent> events(1);
    events[0].time = 0.5f;
    // From 0.25 to 3.25 the event is met at 0.5, 1.5 and 2.5, and a pass ends at 1, 2 and 3. The
    // times run on through the passes; they are not folded back into the clip's one second.
    auto crossings = ClipTimeline::Collect(events, 1.0f, WrapMode::Loop, 0.25, 3.25, false);
    std::vector<double> at;
    for (const auto& crossing : crossings)
        at.push_back(crossing.at);
    EXPECT_EQ(at, (std::vector<double>{0.5, 1.0, 1.5, 2.0, 2.5, 3.0}));
}

}  // namespace
}  // namespace Engine
