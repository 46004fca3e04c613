/*
 * Checks how screen size picks a camera's viewport, how a camera is sized to a sprite, when a
 * shake is reported, and how collider components forward contacts and load their settings.
 * Components are added to inactive entities where their fields must be set before they wake;
 * activating the entity or running frames then triggers the work. Screen size and the shake
 * detector's instance and subscribers are static state, so the tests restore or destroy them.
 * Acceleration is pushed as input and read by the detector in the following frames.
 */
#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "framework/ui/colliders/ColliderEventProxy.h"
#include "framework/ui/colliders/PolygonColliderOptimizer.h"
#include "framework/ui/input/ShakeDetector.h"
#include "framework/ui/viewport/CameraViewport.h"
#include "framework/ui/viewport/ViewportConfig.h"
#include "framework/ui/viewport/ViewportSpriteBoundFit.h"
#include "platform/host/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Graphics.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "tests/framework/ui/UiTestWorld.h"

namespace Korvo {
namespace {

class ViewportTest : public UiTestWorld {
protected:
    void SetUp() override {
        UiTestWorld::SetUp();
        Engine::Screen::SetOutputSize(1080, 1920);
    }
    void TearDown() override {
        // The output size is static and would carry over into later tests, so it is put back here.
        Engine::Screen::SetOutputSize(540, 960);
        UiTestWorld::TearDown();
    }
};

TEST_F(ViewportTest, RulesMatchByScreenSizeAndTurnPixelsIntoShares) {
    // Both also accepts the rule's size with its sides swapped, as 1920 by 1080 shows below;
    // Portrait accepts only the upright one.
    const ViewportRule both{"both", 1080, 1920, ViewportOrientation::Both, {0, 0, 1080, 1920}, false};
    const ViewportRule portrait{"portrait", 1080, 1920, ViewportOrientation::Portrait, {}, false};
    EXPECT_TRUE(both.Matches(1920, 1080));
    EXPECT_FALSE(portrait.Matches(1920, 1080));
    EXPECT_TRUE(portrait.Matches(1080, 1920));

    struct Case {
        glm::vec4 offset;
        bool isScale;
        glm::vec4 expected;
    };
    const float H = 1920.0f, W = 1080.0f;
    // Offsets are x, y, width and height. In pixels they are divided by the screen's sides: 108 /
    // 1080 = 0.1 across and 540 / 1080 = 0.5 wide, or 100 / 1920 = 0.052 up and 1720 / 1920 =
    // 0.896 high. With isScale set they are shares already and pass through unchanged.
    const Case cases[] = {
        {{0, 0, W, H}, false, {0, 0, 1, 1}},
        {{0, 100, W, H - 200}, false, {0, 100 / H, 1, (H - 200) / H}},
        {{108, 0, 540, H}, false, {0.1f, 0, 0.5f, 1}},
        {{108, 0, W, H}, false, {0.1f, 0, 1, 1}},  // a full width moved sideways divides by nothing
        {{0.1f, 0.2f, 0.3f, 0.4f}, true, {0.1f, 0.2f, 0.3f, 0.4f}},
    };
    for (const Case& c : cases) {
        const ViewportRule rule{"r", W, H, ViewportOrientation::Both, c.offset, c.isScale};
        const glm::vec4 rect = rule.ViewportOn(W, H);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(rect[i], c.expected[i], 1e-6f) << i;
    }
}

TEST_F(ViewportTest, TheCameraTakesTheFirstMatchingRuleWhenCreated) {
    // On the 1080 by 1920 screen the first rule does not match, the second does with its sides
    // swapped, and the third fits exactly but comes too late.
    Write("ViewportConfig.json", R"({"type": "ViewportConfig", "rules": [
        {"name": "tablet", "width": 1536, "height": 2048, "offset": [0, 0, 1536, 2048]},
        {"name": "phone", "width": 1920, "height": 1080, "orientation": "Both", "offset": [0, 96, 1080, 1728]},
        {"name": "later", "width": 1080, "height": 1920, "isScale": true, "offset": [0, 0, 0.5, 0.5]}]})");
    Engine::Entity& eye = Engine::Entity::Create("eye");
    eye.SetActive(false);
    auto& camera = eye.AddComponent<Engine::Camera>();
    eye.AddComponent<CameraViewport>();
    eye.SetActive(true);
    // The divisor is the height of the screen, not the 1080 of the rule: 96 / 1920 = 0.05 and 1728
    // / 1920 = 0.9. The third rule would have given 0 and 0.5.
    EXPECT_NEAR(camera.rect.y, 0.05f, 1e-6f);
    EXPECT_NEAR(camera.rect.w, 0.9f, 1e-6f);

    Engine::Screen::SetOutputSize(800, 600);
    Engine::Entity& other = Engine::Entity::Create("other");
    other.SetActive(false);
    auto& untouched = other.AddComponent<Engine::Camera>();
    // Values unlike a full-screen rectangle, so that a reset to the whole screen would be noticed
    // as well as a wrongly applied rule.
    untouched.rect = {0.2f, 0.2f, 0.5f, 0.5f};
    other.AddComponent<CameraViewport>();
    other.SetActive(true);
    EXPECT_EQ(untouched.rect, glm::vec4(0.2f, 0.2f, 0.5f, 0.5f)) << "no rule, no change";
}

TEST_F(ViewportTest, FitsSizeTheCameraToTheReferenceSprite) {
    // A sprite 10 units wide and 20 high.
    Write("Art/tall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 200">)"
                          R"(<rect width="100" height="200" fill="#ffffff"/></svg>)");
    struct Case {
        FitMode mode;
        StartMode start;
        bool perspective;
        float size;
        float fieldOfView;
    };
    // Orthographic size is half the visible height. Vertical makes the sprite's 10 units fill the
    // width: 10 * 1920 / 1080 * 0.5 = 8.889. Horizontal makes its 20 units fill the height, giving
    // 10. Entire also gives 10, the larger of the two, at which the whole sprite is visible.
    const Case cases[] = {
        {FitMode::Entire, StartMode::WhenStarted, false, 10.0f, 60.0f},
        {FitMode::Vertical, StartMode::WhenCreated, false, 10.0f * 1920.0f / 1080.0f * 0.5f, 60.0f},
        {FitMode::Horizontal, StartMode::WhenStarted, false, 10.0f, 60.0f},
        {FitMode::Entire, StartMode::WhenStarted, true, 5.0f, 20.0f * 23.88f},
        {FitMode::Vertical, StartMode::WhenStarted, true, 10.0f * 1920.0f / 1080.0f * 0.5f, 60.0f},
    };
    for (const Case& c : cases) {
        Engine::Entity& holder = Engine::Entity::Create("fit");
        holder.SetActive(false);
        auto& sprite = holder.AddComponent<Engine::SpriteRenderer>();
        sprite.sprite = Engine::Graphics::LoadSprite("Art/tall");
        // The image of 100 by 200 pixels is 1 by 2 units, so a scale of 10 gives the 10 by 20
        // units that the expected sizes are worked out from.
        sprite.transform().SetLocalScale({10, 10, 1});
        auto& camera = holder.AddComponent<Engine::Camera>();
        // The perspective variant derives from the plain one, so one reference serves for setting
        // up both.
        ViewportSpriteBoundFit& fit = c.perspective ? holder.AddComponent<ViewportSpriteBoundFitPerspective>()
                                                    : holder.AddComponent<ViewportSpriteBoundFit>();
        fit.cameraBoundSprite = &sprite;
        fit.cam = &camera;
        fit.fitMode = c.mode;
        fit.startMode = c.start;
        holder.SetActive(true);
        // Checked before any frame has run, which sets WhenCreated apart from WhenStarted, whose
        // result is looked at only after the frame below.
        if (c.start == StartMode::WhenCreated) {
            EXPECT_NEAR(camera.orthographicSize, c.size, 1e-4f) << "fitted when created";
        }
        Frames(1);
        EXPECT_NEAR(camera.orthographicSize, c.size, 1e-4f) << static_cast<int>(c.mode) << c.perspective;
        EXPECT_NEAR(camera.fieldOfView, c.fieldOfView, 1e-3f);
        // Removes this row's camera and sprite before the next row builds its own.
        Engine::SceneManager::DestroyImmediate(holder);
    }
}

class ShakeTest : public UiTestWorld {};

TEST_F(ShakeTest, AShakeOfTwoGIsReportedOnceInItsDeadTime) {
    int shakes = 0;
    ShakeDetector& detector = ShakeDetector::instance();
    EXPECT_EQ(detector.entity().GetName(), "_ShakeDetector");
    EXPECT_EQ(&ShakeDetector::instance(), &detector);
    // Without smoothing the filter stays where it started, so the change is the reading itself.
    detector.accelerometerUpdateInterval = 0.0f;
    ShakeDetector::AddOnShakeDetected(ShakeDetector::ShakeDetectedHandler::Lambda([&shakes] { ++shakes; }));
    // The filter takes its starting value from the first reading, so zero has to be pushed before
    // the first frame; otherwise it would start at (0, 0, -1) and the changes below would be off.
    Engine::Input::PushAcceleration({0, 0, 0});
    Frames(1);
    // The threshold is held squared: 2 g becomes 4. A reading of 1.999 squares to 3.996 and stays
    // below it, while 2.0 meets it exactly, and that already counts.
    EXPECT_FLOAT_EQ(detector.detectionThreshold(), 4.0f);

    Engine::Input::PushAcceleration({0, 1.999f, 0});
    Frames(1);
    EXPECT_EQ(shakes, 0) << "just below 2 g";
    Engine::Input::PushAcceleration({0, 2.0f, 0});
    Frames(1);
    EXPECT_EQ(shakes, 1) << "exactly 2 g";
    // The dead time that starts with a report, in seconds.
    EXPECT_FLOAT_EQ(detector.fired(), 1.4f);
    Engine::Input::PushAcceleration({0, -5.0f, 0});
    // The reading of -5 stays in force for all these frames. Ten of them make 1.0 s, still inside
    // the dead time of 1.4 s; the six that follow bring it to 1.6 s, so the shake is reported
    // then.
    Frames(10, 0.1f);
    EXPECT_EQ(shakes, 1) << "a second shake within 1.4 s is not reported";
    Frames(6, 0.1f);
    EXPECT_EQ(shakes, 2);
    EXPECT_EQ(detector.ToString(),
              "[ShakeDetector]\n  lowPassValue=(0.00, 0.00, 0.00)\n  deltaAcceleration=(0.00, -5.00, 0.00)");

    // The subscriber's lambda refers to a local counter, so it must not stay registered beyond
    // this test.
    Engine::SceneManager::DestroyImmediate(detector.entity());
    EXPECT_EQ(ShakeDetector::SubscriberCount(), 0u) << "the detector's end drops its subscribers";
}

TEST_F(ShakeTest, TheFilterFollowsSlowlyWithTheDefaults) {
    ShakeDetector& detector = ShakeDetector::instance();
    Frames(1);
    EXPECT_NEAR(detector.lowPassFilterFactor(), 1.0f / 60.0f, 1e-7f);
    EXPECT_EQ(detector.lowPassValue(), glm::vec3(0, 0, -1));
    Engine::Input::PushAcceleration({0, 0, 0});
    Frames(1);
    // One step moves the filter by 1/60 of the gap between its value and the reading: -1 + (0 -
    // -1) / 60 = -0.983.
    EXPECT_NEAR(detector.lowPassValue().z, -1.0f + 1.0f / 60.0f, 1e-6f);
}

class ColliderProxyTest : public UiTestWorld {};

TEST_F(ColliderProxyTest, TriggerContactsRunTheEventLists) {
    Engine::Entity& zone = Engine::Entity::Create("zone");
    zone.AddComponent<Engine::BoxCollider2D>().isTrigger = true;
    auto& proxy = zone.AddComponent<ColliderEventProxy>();
    std::vector<std::string> heard;
    proxy.onTriggerEnter.Add(Engine::EventDelegate::Lambda([&heard] { heard.push_back("enter"); }));
    proxy.onTriggerExit.Add(Engine::EventDelegate::Lambda([&heard] { heard.push_back("exit"); }));
    Engine::Entity& ball = Engine::Entity::Create("ball");
    // Both colliders start at the origin and so overlap at once, which gives the enter event.
    // Moving the ball 5 units away ends the contact and gives the exit.
    ball.AddComponent<Engine::CircleCollider2D>();
    Frames(2);
    ball.transform().SetPosition({5, 0, 0});
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(ColliderProxyTest, TheOptimizerKeepsItsSettingsFromData) {
    Write("Shape.json", R"({"name": "Shape", "components": [
        {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]},
        {"type": "PolygonColliderOptimizer", "coll": "", "paths": [[[0, 0], [1, 0]], [[2, 2]]], "tolerance": 0.25}]})");
    Engine::Entity& shape = Engine::Template::Load("Shape").Instantiate();
    auto* optimizer = shape.GetComponent<PolygonColliderOptimizer>();
    ASSERT_NE(optimizer, nullptr);
    // The reference resolves to the polygon collider on the same entity.
    EXPECT_EQ(optimizer->coll.Get(), shape.GetComponent<Engine::PolygonCollider2D>());
    // Each inner list becomes an element with its own items, so paths of different length, here
    // two points and one, stay apart.
    ASSERT_EQ(optimizer->paths.size(), 2u);
    EXPECT_EQ(optimizer->paths[0].items.size(), 2u);
    EXPECT_EQ(optimizer->paths[1].items[0], glm::vec2(2, 2));
    EXPECT_EQ(optimizer->tolerance, 0.25);
}

}  // namespace
}  // namespace Korvo
