/*
 * Covers the geometry helpers: vector and quaternion conversions, their short text codes, bounds,
 * colliders, circles and colours. Most checks are pure calls with values worked out by hand; one
 * test compares the Euler conversion with the engine's own transforms. Small structs stand in for
 * bounds and colliders, since the helpers work on anything with the right methods.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "framework/foundation/BoundsExtension.h"
#include "framework/foundation/ColliderExtension.h"
#include "framework/foundation/CollisionUtil.h"
#include "framework/foundation/ColorUtil.h"
#include "framework/foundation/Vector3Extension.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

TEST(Vector3ExtensionTest, TolerancesAndDirections) {
    EXPECT_TRUE(Vector3Extension::IsZero({0.03f, 0, 0}));
    EXPECT_FALSE(Vector3Extension::IsZero({0.04f, 0, 0}));
    EXPECT_TRUE(Vector3Extension::SafeEquals({1, 2, 3}, {1.0005f, 2, 3}));
    EXPECT_FALSE(Vector3Extension::SafeEquals({1, 2, 3}, {1, 2, 3.01f}));
    // The index counts quarter turns from +z toward +x. Angles halfway between two indices go to
    // the even one: 45 is 0.5 turns and gives 0, 135 is 1.5 and gives 2, 225 is 2.5 and gives 2,
    // and 315 is 3.5, giving 4, which wraps to 0.
    struct Case {
        float y;
        int index;
    } headings[] = {{45, 0}, {135, 2}, {225, 2}, {315, 0}, {-90, 3}, {90, 1}, {180, 2}};
    for (const auto& c : headings)
        EXPECT_EQ(Vector3Extension::ToDirIndex(glm::vec3(0, c.y, 0)), c.index) << c.y;
    // The direction runs from the second point to the first: 5 - 1 on z is positive, hence 0. A
    // diagonal with equal parts has no index and gives -1, while identical points give 2.
    EXPECT_EQ(Vector3Extension::ToDirIndex({0, 0, 5}, {0, 0, 1}), 0);
    EXPECT_EQ(Vector3Extension::ToDirIndex({1, 0, 0}, {3, 0, 0}), 3);
    EXPECT_EQ(Vector3Extension::ToDirIndex({1, 0, 1}, {2, 0, 2}), -1);
    EXPECT_EQ(Vector3Extension::ToDirIndex({1, 0, 1}, {1, 0, 1}), 2);
    EXPECT_EQ(Vector3Extension::To90Y({0, -90, 0}), 270);
    // Halves round to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(Vector3Extension::ToRound({2.5f, 3.5f, -2.5f}), glm::vec3(2, 4, -2));
    // Each angle is brought into 0 to 360: -90 + 360 = 270 and 400 - 360 = 40.
    EXPECT_EQ(Vector3Extension::ToPositive({-90, 400, 0}), glm::vec3(270, 40, 0));
    EXPECT_NEAR(Vector3Extension::LookRotationY({0, 0, 0}, {10, 0, 20}, {-1, 5, 0}).y, 90.0f, 1e-4f);

    glm::vec3 hit;
    EXPECT_TRUE(Vector3Extension::RayIntersectionPoint(Plane{{0, 1, 0}, 0}, Ray{{0, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit, glm::vec3(0, 0, 0));
    // The ray starts above the plane and points away from it, so there is no hit.
    EXPECT_FALSE(Vector3Extension::RayIntersectionPoint(Plane{{0, 1, 0}, 0}, Ray{{1, 5, 0}, {0, 1, 0}}, hit));
    EXPECT_EQ(hit, glm::vec3(0));
    // Removes the part along the normal. The normal has length 2, so the result is right only if
    // its length is divided out.
    EXPECT_EQ(Vector3Extension::Flattened({1, 2, 3}, {0, 2, 0}), glm::vec3(1, 0, 3));
}

TEST(Vector3ExtensionTest, TextCodes) {
    EXPECT_EQ(Vector3Extension::ToStringCode({1.5f, 0, -2}), "1.5,0,-2");
    EXPECT_EQ(Vector3Extension::ToStringCode({1.0f / 3.0f, 100000000.0f, 0}, "|"), "0.3333333|1E+08|0");
    // The number is a maximum of decimals: 1.23456 is shortened, and 2.5 gets no padding zero.
    EXPECT_EQ(Vector3Extension::ToStringCode({1.23456f, 2.5f, 0}, 2), "1.23,2.5,0");
    EXPECT_EQ(Vector3Extension::ToStringCode({0.125f, 0, 0}, 2), "0.13,0,0");
    EXPECT_EQ(Vector3Extension::ToStringCodeRound({2.5f, 3.5f, -0.4f}), "2,4,0");
    // The offsets are added after rounding: 2 + 1, 4 + 1 and 0 + 1. Added before, 2.5 + 1 would
    // have rounded to 4.
    EXPECT_EQ(Vector3Extension::ToStringCodeRound({2.5f, 3.5f, -0.4f}, 1, 1, 1, ";"), "3;5;1");
    // The compact form leaves zeros out but keeps the separators, so positions stay readable; a
    // zero vector becomes the empty text. Passing false writes the zeros.
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact({1.5f, 0, 0}), "1.5,,");
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact({0, 0, 0}), "");
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact({1.5f, 0, 0}, ",", false), "1.5,0,0");
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact({0, 0, 0}, ",", false), "0,0,0");
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact({1.2345f, 0, -2}), "1.234,,-2");
    // The value vanishes at three decimals, so the result is the same as for a zero vector.
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact({0.0004f, 0, 0}), "");
}

TEST(QuaternionExtensionTest, EulerRoundTripAndRotationCodes) {
    // The angles lie in 0 to 360 with pitches short of 90 degrees up or down, where one rotation
    // has one such set of angles and the round trip can be compared directly.
    const glm::vec3 angles[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {80, 190, 300}};
    for (glm::vec3 e : angles) {
        glm::vec3 back = QuaternionExtension::ToEuler(QuaternionExtension::FromEuler(e));
        EXPECT_TRUE(Vector3Extension::SafeEquals(back, e, 1e-3f)) << e.x << "," << e.y << "," << e.z;
    }
    // A yaw turns +z toward +x, as the direction indices expect.
    glm::vec3 forward = QuaternionExtension::FromEuler({0, 90, 0}) * glm::vec3(0, 0, 1);
    EXPECT_TRUE(Vector3Extension::SafeEquals(forward, {1, 0, 0}));
    // A pure yaw by quarter turns shrinks to its index, with -90 stored as 3 and no rotation as
    // the empty text. At 45 degrees no index fits, so the compact angles are written.
    EXPECT_EQ(QuaternionExtension::ToStringCodeCompact(QuaternionExtension::FromEuler({0, 90, 0})), "1");
    EXPECT_EQ(QuaternionExtension::ToStringCodeCompact(QuaternionExtension::FromEuler({0, 180, 0})), "2");
    EXPECT_EQ(QuaternionExtension::ToStringCodeCompact(QuaternionExtension::FromEuler({0, -90, 0})), "3");
    EXPECT_EQ(QuaternionExtension::ToStringCodeCompact(glm::quat(1, 0, 0, 0)), "");
    EXPECT_EQ(QuaternionExtension::ToStringCodeCompact(QuaternionExtension::FromEuler({0, 45, 0})), ",45,");
    EXPECT_EQ(QuaternionExtension::ToDirIndex(QuaternionExtension::FromEuler({0, 270, 0})), 3);
    // The conversion negates x and adds a half turn to y: -10 becomes 350 and 20 becomes 200.
    glm::vec3 korvo =
        QuaternionExtension::ToEuler(Vector3Extension::ToQuaternion({10, 20, 0}, COORDINATE_SYSTEM::toKorvo));
    EXPECT_TRUE(Vector3Extension::SafeEquals(korvo, {350, 200, 0}, 1e-3f));
}

TEST(QuaternionExtensionTest, AgreesWithTheEngineTransforms) {
    Engine::Entity& entity = Engine::Entity::Create("probe");
    // As a float 359.99999 is 360, which tests the wrap at a full turn, and 89.5 comes close to
    // the pole at 90, where yaw and roll are hard to separate.
    const glm::vec3 angles[] = {{10, 20, 30}, {0, 359.99999f, 0}, {89.5f, 10, 0}, {0, 90, 0}};
    for (glm::vec3 e : angles) {
        entity.transform().SetLocalEulerAngles(e);
        glm::vec3 ours = QuaternionExtension::ToEuler(QuaternionExtension::FromEuler(e));
        EXPECT_TRUE(Vector3Extension::SafeEquals(ours, entity.transform().localEulerAngles(), 1e-4f));
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(QuaternionExtension::FromEuler(e), entity.transform().localRotation())),
                    1.0f, 1e-6f);
    }
    Engine::World::Reset();
}

// The bounds helpers need only min() and max(), so this is enough to call them.
struct Box {
    glm::vec3 lo, hi;
    glm::vec3 min() const { return lo; }
    glm::vec3 max() const { return hi; }
};

// Carries just the getter and setter through which the collider helpers change a centre.
struct Collider {
    glm::vec3 center{};
    glm::vec3 GetCenter() const { return center; }
    void SetCenter(glm::vec3 c) { center = c; }
};

TEST(GeometryHelpersTest, BoundsCollidersAndCircles) {
    Box box{{1, 2, 0}, {4, 5, 0}};
    // Y grows downward here: the top is the smaller y and the bottom the larger.
    EXPECT_EQ(BoundsExtension::Top(box), 2.0f);
    EXPECT_EQ(BoundsExtension::Bottom(box), 5.0f);
    EXPECT_EQ(BoundsExtension::Left(box), 1.0f);
    EXPECT_EQ(BoundsExtension::Right(box), 4.0f);
    Collider collider;
    ColliderExtension::AddCenter(collider, {1, 2, 3});
    ColliderExtension::SetCenterY(collider, 7);
    ColliderExtension::AddCenterZ(collider, 1);
    // The steps add up as (1, 2, 3), then y set to 7, then 3 + 1 on z.
    EXPECT_EQ(collider.center, glm::vec3(1, 7, 4));

    // Circles that merely touch do not count: the centres are 2 apart and the radii sum to 2. A
    // radius of 1.01 makes them overlap.
    EXPECT_FALSE(CollisionUtil::IsHitCircleCircle(0, 0, 1, 2, 0, 1));
    EXPECT_TRUE(CollisionUtil::IsHitCircleCircle(0, 0, 1, 2, 0, 1.01f));
    EXPECT_EQ(CollisionUtil::GetQuadrant(0, 0, 1, 1), 1);
    EXPECT_EQ(CollisionUtil::GetQuadrant(0, 0, -1, 1), 2);
    // A point straight above the centre belongs to quadrant 2, not 1.
    EXPECT_EQ(CollisionUtil::GetQuadrant(0, 0, 0, 1), 2);
    EXPECT_EQ(CollisionUtil::GetQuadrant(0, 0, 1, -1), 4);
    EXPECT_EQ(CollisionUtil::Distance(0, 0, 3, 4), 5.0f);
    RangeFloat range(2, 5);
    // Setting the length moves the end and keeps the start: 2 + 1 = 3.
    range.length(1);
    EXPECT_EQ(range.end, 3.0f);
}

TEST(ColorUtilTest, ChannelsMixingAndHsl) {
    EXPECT_EQ(ColorUtil::GetColor(255, 0.5f), Color(1, 1, 1, 0.5f));
    // Channels are bytes divided by 255, so 51 becomes 0.2; alpha is already a fraction and
    // defaults to 1.
    EXPECT_EQ(ColorUtil::GetColor(0, 51, 255), Color(0, 0.2f, 1, 1));
    // Darken and Lighten shift each colour channel by 0.2 and clamp to 0 and 1, so 0.1 ends at 0.
    // Alpha is left alone.
    EXPECT_EQ(ColorExtension::Darken({0.1f, 0.5f, 1, 0.3f}), Color(0, 0.3f, 0.8f, 0.3f));
    EXPECT_EQ(ColorExtension::Lighten({0.9f, 0.5f, 0, 0.3f}), Color(1, 0.7f, 0.2f, 0.3f));
    // The factor is the share of the first colour: a quarter red, three quarters blue.
    EXPECT_EQ(ColorUtil::MixColor({1, 0, 0, 1}, {0, 0, 1, 1}, 0.25f), Color(0.25f, 0, 0.75f, 1));
    ColorHSL magenta = ColorUtil::RGBToHSL({1, 0, 1, 1});
    // Hue is not wrapped to a positive angle: with red as the largest channel it is 60 * (0 - 1) =
    // -60, not 300.
    EXPECT_EQ(magenta.h, -60.0f);
    EXPECT_EQ(magenta.s, 1.0f);
    EXPECT_EQ(magenta.l, 0.5f);
    ColorHSL grey = ColorUtil::RGBToHSL({0.5f, 0.5f, 0.5f, 1});
    // Equal channels have no hue, and dividing by their spread would be a division by zero, so hue
    // and saturation are 0.
    EXPECT_EQ(grey.h, 0.0f);
    EXPECT_EQ(grey.s, 0.0f);
    EXPECT_EQ(grey.l, 0.5f);
    EXPECT_EQ(ColorUtil::HSLToRGB(120, 1, 0.5f), Color(0, 1, 0, 1));
    EXPECT_EQ(ColorUtil::HSLToRGB(0, 0, 0.3f), Color(0.3f, 0.3f, 0.3f, 1));
    Color orange = ColorUtil::HSLToRGB(ColorUtil::RGBToHSL({1, 0.5f, 0, 1}));
    EXPECT_NEAR(orange.y, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace Korvo
