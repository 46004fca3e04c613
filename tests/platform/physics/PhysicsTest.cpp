/*
 * Places colliders and bodies in an empty world, moves them and checks the contacts and positions
 * that follow. The trigger test runs whole frames and reads the enter and exit messages that probe
 * components append to a shared list. The shape test calls Overlaps directly, and the body test
 * mostly calls Step itself, turning to frames only at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

// Shared by all probes, in the order they were called. SetUp empties it, and a test clears it
// between steps to see only the new messages.
std::vector<std::string> heard;

// Hears trigger contacts by name, as scene components do.
class TriggerProbe : public Component {
public:
    static void Describe(Fields<TriggerProbe>& fields) {
        // Binds the text name of each message to its method, so that the probe can be called by
        // name.
        fields.Method("OnTriggerEnter2D", &TriggerProbe::OnTriggerEnter2D);
        fields.Method("OnTriggerExit2D", &TriggerProbe::OnTriggerExit2D);
    }
    void OnTriggerEnter2D(std::string other) { heard.push_back(Say("enter", other)); }
    void OnTriggerExit2D(std::string other) { heard.push_back(Say("exit", other)); }
    bool WantsUpdates() const override { return false; }

private:
    std::string Say(const char* what, const std::string& token) const {
        // The other collider arrives as a text token. One that no longer resolves, because its
        // collider is gone, gives "?" instead of a name.
        Collider2D* other = Collider2D::FromToken(token);
        return entity().GetName() + " " + what + " " + (other != nullptr ? other->entity().GetName() : "?");
    }
};
ENGINE_COMPONENT(TriggerProbe);

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        heard.clear();
    }
    void TearDown() override { World::Reset(); }

    template <class C>
    C& Body(const char* name, glm::vec2 at) {
        Entity& entity = Entity::Create(name);
        entity.transform().SetPosition({at.x, at.y, 0.0f});
        // Every body carries a probe, so a contact is heard from both sides.
        entity.AddComponent<TriggerProbe>();
        return entity.AddComponent<C>();
    }
    static void Frame() { FrameLoop::RunFrame(0.02f); }
};

TEST_F(PhysicsTest, TriggersReportEntryOnceAndExitWhenApartOrGone) {
    auto& zone = Body<BoxCollider2D>("zone", {0, 0});
    zone.isTrigger = true;
    zone.size = {2, 2};
    auto& ball = Body<CircleCollider2D>("ball", {3, 0});
    ball.radius = 0.5f;
    auto& wall = Body<BoxCollider2D>("wall", {-3, 0});  // two solid colliders never pair

    Frame();
    EXPECT_TRUE(heard.empty());
    // The zone reaches x = 1 and the ball has radius 0.5, so they touch while the ball's centre is
    // nearer than 1.5: 1.4 enters, 1.6 leaves. The second frame checks that a lasting contact is
    // not reported again.
    ball.transform().SetPosition({1.4f, 0, 0});
    Frame();
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"zone enter ball", "ball enter zone"}));
    EXPECT_TRUE(Physics2D::AreTouching(zone, ball));

    heard.clear();
    ball.transform().SetPosition({1.6f, 0, 0});
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"zone exit ball", "ball exit zone"}));

    heard.clear();
    wall.transform().SetPosition({0.5f, 0, 0});
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"zone enter wall", "wall enter zone"}));
    heard.clear();
    SceneManager::DestroyImmediate(wall.entity());
    Frame();
    // The wall's own probe went with its entity, so only the zone reports the exit.
    EXPECT_EQ(heard, (std::vector<std::string>{"zone exit ?"}));
}

TEST_F(PhysicsTest, ShapesOverlapByTheirWorldOutlines) {
    auto& box = Body<BoxCollider2D>("box", {0, 0});
    box.size = {2, 2};
    box.transform().SetLocalEulerAngles({0, 0, 45});  // a diamond reaching 1.414 along x
    auto& poly = Body<PolygonCollider2D>("poly", {1.3f, 0});
    // The leftmost edge lies at the collider's own x: 1.3 is inside the diamond's reach of 1.414,
    // 1.5 is beyond it.
    poly.points = {{0, -0.2f}, {0.5f, 0}, {0, 0.2f}};
    EXPECT_TRUE(box.Overlaps(poly));
    poly.transform().SetPosition({1.5f, 0, 0});
    EXPECT_FALSE(box.Overlaps(poly));
    auto& circle = Body<CircleCollider2D>("circle", {1.0f, 1.0f});
    circle.radius = 0.1f;
    EXPECT_FALSE(circle.Overlaps(box)) << "the corner of the unrotated box, outside the diamond";
    // The diamond's edge is about 0.414 from (1, 1). A radius of 0.1 falls short; scaled by 5 it
    // becomes 0.5 and reaches.
    circle.transform().SetLocalScale({5, 1, 1});
    EXPECT_TRUE(circle.Overlaps(box)) << "a scaled circle grows by its larger scale";
    EXPECT_EQ(Collider2D::FromToken("collider:x"), nullptr);
}

TEST_F(PhysicsTest, ABodyMovesByItsVelocityEachFixedStepUnlessAsleep) {
    Entity& entity = Entity::Create("body");
    auto& body = entity.AddComponent<Rigidbody2D>();
    body.SetVelocity({1.0f, -2.0f});
    body.SetAngularVelocity(90.0f);
    // Half a second at (1, -2) and 90 degrees per second gives (0.5, -1) and 45 degrees.
    body.Step(0.5f);
    EXPECT_FLOAT_EQ(body.position().x, 0.5f);
    EXPECT_FLOAT_EQ(body.position().y, -1.0f);
    EXPECT_NEAR(body.rotation(), 45.0f, 1e-4f);
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    body.Step(1.0f);
    EXPECT_FLOAT_EQ(body.position().x, 0.5f);
    // Setting a velocity wakes the body, so the next check shows that being static is what holds
    // it.
    body.SetVelocity({2.0f, 0.0f});
    EXPECT_TRUE(body.IsAwake());
    body.bodyType = Rigidbody2D::BodyType::Static;
    body.Step(1.0f);
    EXPECT_FLOAT_EQ(body.position().x, 0.5f) << "a static body stays";
    body.bodyType = Rigidbody2D::BodyType::Kinematic;
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_GT(body.position().x, 0.5f) << "the frame's fixed steps move it";
}

}  // namespace
}  // namespace Engine
