/*
 * Exercises the entity, transform and behaviour helpers on small hierarchies built fresh in each
 * test. The same operation is often run through several of the helper classes, because they share
 * a name but can differ in how they treat inactive entities. Expectations are read back from the
 * entities themselves: own active flag, layer, position, scale and rotation.
 */
#include "framework/foundation/EntityExtension.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "framework/foundation/BehaviourExtension.h"
#include "framework/foundation/ComponentExtension.h"
#include "framework/foundation/TransformExtension.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "support/WorldFixture.h"

namespace Korvo {
namespace {

using Engine::Entity;
using Engine::Ref;
using Engine::Transform;

// The id tells one found component from another, so a lookup test can see which entity it came
// from.
struct Marker : Engine::Component {
    int id = 0;
};

// GetCenter is an offset from the entity's position, as the sums in the centre test show. The two
// fakes return different offsets, so the result reveals which type was used.
struct FakeSphere : Engine::Component {
    glm::vec3 GetCenter() const { return {0.0f, 1.0f, 0.0f}; }
};
struct FakeBox : Engine::Component {
    glm::vec3 GetCenter() const { return {2.0f, 0.0f, 0.0f}; }
};

class EntityExtensionTest : public WorldFixture {};

// Writes one character per entity, in row order. It reads the own flag, not the state in the
// hierarchy, so a parent would not change the text.
std::string Pattern(const std::vector<Entity*>& row) {
    std::string text;
    for (Entity* e : row)
        text += e->activeSelf() ? '1' : '0';
    return text;
}

TEST_F(EntityExtensionTest, ToggleItemsSwitchesARowByPosition) {
    struct Case {
        int index;
        bool onlyOne;
        bool reversed;
        const char* expected;
    };
    // By default the items up to and including the index are on, so 2 gives 11100; onlyOne leaves
    // just the item at the index. Reversed inverts the outcome. Indices outside the row need no
    // special value: -1 matches nothing and 9 covers everything, so -1 with onlyOne and reversed
    // turns all five on.
    const Case cases[] = {
        {2, false, false, "11100"}, {2, false, true, "00011"},   {2, true, false, "00100"},
        {2, true, true, "11011"},   {-1, false, false, "00000"}, {9, false, false, "11111"},
        {-1, true, true, "11111"},
    };
    std::vector<Entity*> row;
    // The three lists refer to the same five entities, so the row shows the effect of whichever
    // form ran last.
    std::vector<Ref<Entity>> entities;
    std::vector<Ref<Transform>> transforms;
    std::vector<Ref<Marker>> behaviours;
    for (int i = 0; i < 5; ++i) {
        Entity& e = Entity::Create("item" + std::to_string(i));
        row.push_back(&e);
        entities.emplace_back(e);
        transforms.emplace_back(e.transform());
        behaviours.emplace_back(e.AddComponent<Marker>());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " " << c.onlyOne << " " << c.reversed);
        EntityExtension::ToggleItems(entities, c.index, c.onlyOne, c.reversed);
        EXPECT_EQ(Pattern(row), c.expected);
        // Without this reset the next form would find the expected pattern already in place and
        // pass by doing nothing. From all on it has to switch items off; the later reset to all
        // off makes the behaviour form switch them on.
        EntityExtension::ToggleItems(entities, -1, true, true);  // all on
        TransformExtension::ToggleItems(transforms, c.index, c.onlyOne, c.reversed);
        EXPECT_EQ(Pattern(row), c.expected);
        EntityExtension::ToggleItems(entities, -1);  // all off
        BehaviourExtension::ToggleItems(behaviours, c.index, c.onlyOne, c.reversed);
        EXPECT_EQ(Pattern(row), c.expected);
    }
    // An empty reference at the end makes the call throw, even though the index points at a valid
    // first item.
    entities.emplace_back();
    EXPECT_THROW(EntityExtension::ToggleItems(entities, 0), Engine::StaleReference) << "a missing element";
}

TEST_F(EntityExtensionTest, TheTransformFormLooksAtTheHierarchyTheEntityFormAtTheOwnFlag) {
    struct Case {
        bool parentOn;
        bool transformForm;
        bool active;
        bool expectedOwn;
    };
    // Each case starts with a child whose own flag is on. The transform form compares the wanted
    // state with the state in the hierarchy, so under a switched-off parent a request for off
    // changes nothing and the own flag stays on.
    const Case cases[] = {
        {false, false, false, false},  // the entity form switches the own flag off
        {false, true, false, true},    // already inactive in the hierarchy: nothing
        {false, true, true, true},     // on in its own right; the parent keeps it hidden
        {true, true, false, false},   {false, false, true, true},
    };
    for (const Case& c : cases) {
        Entity& parent = Entity::Create("parent");
        Entity& child = Entity::Create("child", &parent);
        // The parent is switched after the child exists; this hides the child without touching the
        // child's own flag.
        parent.SetActive(c.parentOn);
        if (c.transformForm)
            TransformExtension::ToggleActive(child.transform(), c.active);
        else
            EntityExtension::ToggleActive(child, c.active);
        EXPECT_EQ(child.activeSelf(), c.expectedOwn) << c.parentOn << c.transformForm << c.active;
    }
    Entity& lone = Entity::Create("lone");
    // Without a wanted state the call flips the current one. The three calls build on each other,
    // going off, on, off, so their order matters.
    EntityExtension::ToggleActive(lone);
    EXPECT_FALSE(lone.activeSelf());
    BehaviourExtension::ToggleActive(lone.transform());
    EXPECT_TRUE(lone.activeSelf());
    TransformExtension::ToggleActive(lone.transform());
    EXPECT_FALSE(lone.activeSelf());
}

TEST_F(EntityExtensionTest, LookupsFollowTheEngineOrderAndSkipInactiveChildren) {
    Entity& root = Entity::Create("root");
    Entity& first = Entity::Create("first", &root);
    Entity& second = Entity::Create("second", &root);
    Entity& hidden = Entity::Create("hidden", &root);
    first.AddComponent<Marker>().id = 1;
    second.AddComponent<Marker>().id = 2;
    hidden.AddComponent<Marker>().id = 3;
    hidden.SetActive(false);

    // Has and Get look at the entity alone, and root has no Marker yet. GetFirst goes on to the
    // children in creation order and finds id 1.
    EXPECT_FALSE(EntityExtension::Has<Marker>(root));
    EXPECT_EQ(EntityExtension::Get<Marker>(root), nullptr);
    EXPECT_EQ(EntityExtension::GetFirst<Marker>(root)->id, 1);
    EXPECT_EQ(EntityExtension::GetFirst<Marker>(root, [](Marker& m) { return m.id > 1; })->id, 2);
    // The hidden child does carry id 3, but it is inactive, so no predicate can reach it from the
    // root.
    EXPECT_EQ(EntityExtension::GetFirst<Marker>(root, [](Marker& m) { return m.id == 3; }), nullptr);
    EXPECT_EQ(EntityExtension::GetFirst<Marker>(hidden)->id, 3)
        << "the own component counts even when inactive";

    Marker& own = EntityExtension::GetOrAddComponent<Marker>(root);
    own.id = 9;
    // The second call goes through another component of the same entity and must return the one
    // already added. Comparing addresses proves that no second Marker was made.
    EXPECT_EQ(&ComponentExtension::GetOrAddComponent<Marker>(root.transform()), &own);
    // Own component, first and second make three; the hidden child is left out.
    auto all = TransformExtension::GetAll<Marker>(root.transform());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], &own) << "own first, once";
    EXPECT_EQ(all[2]->id, 2);
    // Ids 9 and 2 pass the predicate, id 1 does not.
    EXPECT_EQ(BehaviourExtension::GetAll<Marker>(own, [](Marker& m) { return m.id != 1; }).size(), 2u);
    EXPECT_EQ(EntityExtension::GetAll<Marker>(hidden).size(), 1u);

    // This entity has no Marker, so the search climbs. Counting inactive parents it stops at
    // hidden with 3; otherwise it passes over hidden and reaches root with 9.
    Entity& below = Entity::Create("below", &hidden);
    EXPECT_EQ(EntityExtension::GetComponentInParent<Marker>(below, true)->id, 3);
    EXPECT_EQ(EntityExtension::GetComponentInParent<Marker>(below, false)->id, 9) << "inactive ones skipped";
    // The search begins at the entity itself: its own id 1 is found before the 9 on the parent.
    EXPECT_EQ(ComponentExtension::GetComponentInParent<Marker>(first.transform(), false)->id, 1);
}

TEST_F(EntityExtensionTest, TheEntityLayerSkipsInactiveSubtreesTheTransformLayerDoesNot) {
    Entity& root = Entity::Create("root");
    Entity& hidden = Entity::Create("hidden", &root);
    Entity& deep = Entity::Create("deep", &hidden);
    Entity& shown = Entity::Create("shown", &root);
    hidden.SetActive(false);
    EntityExtension::SetLayer(root, 5);
    EXPECT_EQ(root.layer, 5);
    EXPECT_EQ(shown.layer, 5);
    EXPECT_EQ(hidden.layer, 0);
    // Deep has its own flag on, yet keeps layer 0 because the walk stops at its inactive parent.
    EXPECT_EQ(deep.layer, 0);
    EntityExtension::SetLayer(hidden, 6);
    EXPECT_EQ(hidden.layer, 6) << "the entity itself, active or not";
    // This form takes no notice of active flags, so it reaches deep through hidden.
    TransformExtension::SetLayer(root.transform(), 7);
    EXPECT_EQ(deep.layer, 7);
    EXPECT_EQ(shown.layer, 7);
}

TEST_F(EntityExtensionTest, TransformValuesChangeOneCoordinateAtATime) {
    Entity& parent = Entity::Create("parent");
    parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
    Entity& e = Entity::Create("e", &parent);
    Transform& tf = e.transform();
    TransformExtension::AddLocalPosition(tf, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(tf.localPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    // This sets the world coordinate. The parent stands at x = 10, so local x = 1 reads as 11 in
    // the world, and x and z must survive the change to y.
    TransformExtension::SetPositionY(tf, 5.0f);
    EXPECT_EQ(tf.position(), glm::vec3(11.0f, 5.0f, 3.0f));
    // World x goes from 11 to 0, which is -10 relative to the parent.
    TransformExtension::AddPositionX(tf, -11.0f);
    TransformExtension::SetLocalPositionZ(tf, 0.5f);
    EXPECT_EQ(tf.localPosition(), glm::vec3(-10.0f, 5.0f, 0.5f));
    TransformExtension::SetLocalScaleY(tf, 3.0f);
    // The scale starts at 1 on each axis, so y = 3 followed by adding 1 everywhere gives 2, 4, 2.
    TransformExtension::AddLocalScale(tf, {1.0f, 1.0f, 1.0f});
    EXPECT_EQ(tf.localScale(), glm::vec3(2.0f, 4.0f, 2.0f));

    TransformExtension::SetRotationY(tf, 30.0f);
    // Setting z must keep the 30 degrees already on y. The angles pass through a quaternion, hence
    // the tolerance.
    TransformExtension::SetRotationZ(tf, 45.0f);
    glm::vec3 angles = tf.eulerAngles();
    EXPECT_NEAR(angles.y, 30.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 45.0f, 1e-3f);

    Entity& lone = Entity::Create("lone");
    lone.transform().SetLocalPosition({3.0f, 1.0f, -1.0f});
    // The offset from the pivot is (2, 0, -2). The x scale goes from 1 to 2, so the offset doubles
    // to (4, 0, -4), and adding the pivot gives (5, 1, -3). With its own factor of 5, z would have
    // ended at -9.
    TransformExtension::ScaleAround(lone.transform(), {1.0f, 1.0f, 1.0f}, {2.0f, 5.0f, 5.0f});
    EXPECT_EQ(lone.transform().localPosition(), glm::vec3(5.0f, 1.0f, -3.0f)) << "every axis by the x factor";
    EXPECT_EQ(lone.transform().localScale(), glm::vec3(2.0f, 5.0f, 5.0f));
}

TEST_F(EntityExtensionTest, LookRotationAndCentrePosition) {
    Entity& e = Entity::Create("e");
    Transform& tf = e.transform();
    glm::quat near = TransformExtension::LookRotation(tf, {0.3f, 0.0f, 0.0f});
    EXPECT_EQ(near, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << "a squared distance of 0.09 is too close";
    // The targets include straight behind, a half turn, and straight up, where the view direction
    // is parallel to the y axis. Only the direction of the rotated +z axis is compared, so any
    // roll around it is accepted.
    for (glm::vec3 target :
         {glm::vec3(5.0f, 0.0f, 0.0f), glm::vec3(0.0f, 0.0f, -4.0f), glm::vec3(0.0f, 3.0f, 0.0f)}) {
        glm::quat look = TransformExtension::LookRotation(tf, target);
        glm::vec3 forward = look * glm::vec3(0.0f, 0.0f, 1.0f);
        EXPECT_NEAR(glm::distance(forward, glm::normalize(target)), 0.0f, 1e-5f);
    }
    // Moving off the origin makes the sum visible: with neither fake present the centre is the
    // position itself, and the box then adds its offset of 2 on x.
    tf.SetPosition({1.0f, 1.0f, 1.0f});
    auto center = [&] { return TransformExtension::GetCenterPosition<FakeSphere, FakeBox>(tf); };
    EXPECT_EQ(center(), glm::vec3(1.0f, 1.0f, 1.0f));
    e.AddComponent<FakeBox>();
    EXPECT_EQ(center(), glm::vec3(3.0f, 1.0f, 1.0f));
    e.AddComponent<FakeSphere>();
    EXPECT_EQ(center(), glm::vec3(1.0f, 2.0f, 1.0f)) << "the sphere first";
    EXPECT_TRUE(TransformExtension::GetAnimationNames(tf).empty());
}

}  // namespace
}  // namespace Korvo
