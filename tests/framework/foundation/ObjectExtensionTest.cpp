/*
 * Covers reading members by name through IReflectable, then looking up tagged entities in the
 * scene. A small record type answers the name queries, and two records linked together let a
 * dotted path step from one to the other. The failing reads check which exception is raised and,
 * for missing names, the exact message.
 */
#include "framework/foundation/ObjectExtension.h"

#include <gtest/gtest.h>

#include "framework/foundation/Finder.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

// A record with a field "a" (another record), a field "n", a property "p" and a null field "z".
struct Record : IReflectable {
    // The record does not own this pointer, so the record it points to must outlive it.
    const Record* inner = nullptr;
    int n = 0;
    std::string ReflectedTypeName() const override { return "Record"; }
    // An empty Variant means the field exists but is null; nullopt means there is no such field.
    // The lookups depend on this difference to raise the right error.
    std::optional<Variant> ReadField(std::string_view name) const override {
        if (name == "a")
            return inner == nullptr ? Variant() : Variant(static_cast<const IReflectable*>(inner));
        if (name == "n")
            return Variant(n);
        if (name == "z")
            return Variant();
        return std::nullopt;
    }
    std::optional<Variant> ReadProperty(std::string_view name) const override {
        if (name == "p")
            return Variant(std::string("prop"));
        return std::nullopt;
    }
};

TEST(ObjectExtensionTest, FieldsPropertiesAndPaths) {
    Record leaf;
    leaf.n = 7;
    Record root;
    root.inner = &leaf;
    // This reads root's own n, still 0, while the path a.n below goes through the leaf and finds
    // 7.
    EXPECT_EQ(ObjectExtension::GetField<int>(root, "n"), 0);
    EXPECT_EQ(ObjectExtension::GetFieldOrProperty<std::string>(root, "p"), "prop");
    EXPECT_EQ(ObjectExtension::GetNestedObject<int>(root, "a.n"), 7);
    EXPECT_EQ(ObjectExtension::GetNestedObject<std::string>(root, "a.p"), "prop");
    // An int is not turned into text on the way out; asking for another type throws.
    EXPECT_THROW(ObjectExtension::GetField<std::string>(root, "n"), InvalidCastError);
    EXPECT_THROW(ObjectExtension::GetFieldOrProperty<std::string>(root, "n"), InvalidCastError);
    // The leaf has no inner record, so the path meets a null before its last step.
    EXPECT_THROW(ObjectExtension::GetNestedObject<int>(leaf, "a.n"), NullReferenceError);
    try {
        ObjectExtension::GetFieldOrProperty<int>(root, "missing");
        FAIL();
    } catch (const PropertyOrFieldNotFoundException& e) {
        EXPECT_STREQ(
            e.what(),
            "Couldn't find a filed nor a property with the name of 'missing' inside of the object 'Record'");
    }
    try {
        // The name n exists as a field, and GetProperty does not fall back to fields.
        ObjectExtension::GetProperty<int>(root, "n");
        FAIL();
    } catch (const PropertyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Couldn't find a property with the name of 'n' inside of the object 'Record'");
    }
}

TEST(FinderTest, TaggedActiveEntitiesAndDirectChildren) {
    Engine::Entity& parent = Engine::Entity::Create("parent");
    Engine::Entity& child = Engine::Entity::Create("child", &parent);
    Engine::Entity& grandchild = Engine::Entity::Create("grandchild", &child);
    Engine::Entity& hidden = Engine::Entity::Create("hidden", &parent);
    // All four share the tag, so just activity and depth decide which of them are found.
    for (Engine::Entity* e : {&parent, &child, &grandchild, &hidden})
        e->tag = "Unit";
    hidden.SetActive(false);
    auto all = Finder::GetTransformWithTag("Unit");
    EXPECT_EQ(all.size(), 3u);
    // Given a parent, the search returns its active direct children: the parent itself, the
    // grandchild and the hidden child are left out.
    auto direct = Finder::GetTransformWithTag("Unit", &parent.transform());
    ASSERT_EQ(direct.size(), 1u);
    EXPECT_EQ(direct[0], &child.transform());
    EXPECT_TRUE(Finder::GetTransformWithTag("Other").empty());
    // These tests have no fixture to clean up, so the entities are removed here before another
    // test can find them.
    Engine::World::Reset();
}

}  // namespace
}  // namespace Korvo
