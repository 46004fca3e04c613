/*
 * Checks that a weak Ref and a bound Delegate notice when their object dies. The object is held by
 * a unique_ptr that the test resets by hand, so the moment of death is known, and the handles are
 * then asked whether they are still alive, compared and followed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/Delegate.h"
#include "platform/scene/Object.h"

namespace Engine {
namespace {

struct Probe : Object {
    int calls = 0;
    void Hit() { ++calls; }
    void Other() {}
};

TEST(Ref, GoesNullWhenItsObjectIsDestroyedAndThrowsWhenFollowed) {
    auto probe = std::make_unique<Probe>();
    Ref<Probe> ref(probe.get());
    // Converting to a Ref of the base type keeps tracking the same object, so both go null
    // together.
    Ref<Object> base = ref;
    EXPECT_TRUE(ref);
    EXPECT_EQ(base.Get(), probe.get());
    probe.reset();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_TRUE(ref.WasAssigned());
    EXPECT_THROW((void)ref.operator->(), StaleReference);
    EXPECT_THROW((void)Ref<Probe>().operator->(), StaleReference);

    // A new object in the reused slot is not the old one.
    auto next = std::make_unique<Probe>();
    EXPECT_FALSE(ref);
}

TEST(Delegate, EqualsByObjectAndMethodAndDiesWithItsObject) {
    auto probe = std::make_unique<Probe>();
    auto hit = Delegate<void()>::Bind(probe.get(), &Probe::Hit);
    EXPECT_EQ(hit, Delegate<void()>::Bind(probe.get(), &Probe::Hit));
    EXPECT_FALSE(hit == Delegate<void()>::Bind(probe.get(), &Probe::Other));
    hit();
    EXPECT_EQ(probe->calls, 1);

    auto first = Delegate<void()>::Lambda([] {});
    EXPECT_EQ(first, first);
    // Two lambdas with the same body are still unequal; a lambda delegate equals only itself or
    // its copies.
    EXPECT_FALSE(first == Delegate<void()>::Lambda([] {}));

    probe.reset();
    EXPECT_FALSE(hit.IsAlive());
    hit();  // harmless once its object is gone
}

}  // namespace
}  // namespace Engine
