/*
 * Drives the static event bus and its entity bindings, and checks which listeners hear a dispatch,
 * in what order, and whether a warning is logged. Listeners append short texts to a list owned by
 * the fixture, so one comparison covers the receiver, the event value and the order. The later
 * tests tie subscriptions to an entity's destruction or active state and dispatch again after each
 * change.
 */
#include "framework/foundation/EventBus.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/foundation/EventBusExtension.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "support/WorldFixture.h"

namespace Korvo {
namespace {

using Engine::Delegate;
using Engine::Entity;

enum class Sound { Click = 1, Pop = 2 };
// Click has the value 1 in both enums, so a channel keyed by the bare number would mix them up.
enum class Other { Click = 1 };

class EventBusTest : public WorldFixture {
protected:
    // A subscriber with an identity of its own, recording what it hears into `heard`.
    Delegate<void(Sound)> Listener(const char* name) {
        // The text is the name plus the numeric value, so listener a hearing Pop records "a2". The
        // lambda keeps the name as a pointer, which must outlive the delegate; the string literals
        // passed in do.
        return Delegate<void(Sound)>::Lambda(
            [this, name](Sound s) {
                heard.push_back(std::string(name) + std::to_string(static_cast<int>(s)));
            },
            nullptr, name);
    }
    std::vector<std::string> heard;
};

TEST_F(EventBusTest, ChannelsAreKeyedByTagAndEventType) {
    auto a = Listener("a");
    // This listener also takes the parameter, and records it after the event number.
    auto withParam = Delegate<void(Sound, const Variant&)>::Lambda([this](Sound s, const Variant& p) {
        heard.push_back("p" + std::to_string(static_cast<int>(s)) + p.ToString());
    });
    EventBus::Subscribe(a);
    EventBus::Subscribe(a);  // the same subscriber replaces its entry
    EventBus::Subscribe(Variant("ui"), Listener("u"));
    EventBus::Subscribe(Variant(7), Listener("n"));
    EventBus::Subscribe(Variant("params"), withParam);

    struct Case {
        std::function<void()> dispatch;
        std::vector<std::string> expected;
        bool warned;
    };
    // The tag's type is part of the key: an int 7 finds its listener, a 64-bit 7 does not. A
    // listener that takes a parameter is not reached when the parameter is empty, and this counts
    // as a failed send. The reverse is fine: with a parameter of 3, the listener without one is
    // still called.
    const Case cases[] = {
        {[] { EventBus::Dispatch(Sound::Pop); }, {"a2"}, false},
        {[] { EventBus::Dispatch(Variant("ui"), Sound::Click, Variant()); }, {"u1"}, false},
        {[] { EventBus::Dispatch(Variant(7), Sound::Click, Variant()); }, {"n1"}, false},
        {[] { EventBus::Dispatch(Variant(std::int64_t{7}), Sound::Click, Variant()); }, {}, true},
        {[] { EventBus::Dispatch(Other::Click); }, {}, true},
        {[] { EventBus::Dispatch(Variant("params"), Sound::Pop, Variant("!")); }, {"p2!"}, false},
        {[] { EventBus::Dispatch(Variant("params"), Sound::Pop, Variant()); }, {}, true},
        {[] { EventBus::Dispatch(Sound::Click, Variant(3)); }, {"a1"}, false},
    };
    for (const Case& c : cases) {
        heard.clear();
        // Both lists are emptied for each case, so the log count belongs to that one dispatch.
        logged.clear();
        c.dispatch();
        EXPECT_EQ(heard, c.expected);
        EXPECT_EQ(logged.size(), c.warned ? 1u : 0u) << (heard.empty() ? "" : heard[0]);
    }
    // The last case logs nothing, so the log is empty here and the single entry checked below
    // comes from this call.
    EventBus::Dispatch(Variant("params"), Sound::Pop, Variant());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0],
              "[KORVO::EventBusInternal] Dispatch:: EventBus.Dispatch failed to send: (tag:params, action:2, "
              "param:)");

    logged.clear();
    EventBus::Unsubscribe(a);
    // A second removal of the same subscriber does nothing and logs nothing.
    EventBus::Unsubscribe(a);
    heard.clear();
    EventBus::Dispatch(Sound::Pop);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(logged.empty()) << "a key whose subscribers left is silent";
}

TEST_F(EventBusTest, ADispatchWorksOnACopyOfItsSubscribers) {
    auto a = Listener("a");
    auto c = Listener("c");
    // Declared before it is assigned, because the lambda refers to this variable to unsubscribe
    // itself while it runs.
    Delegate<void(Sound)> leaver;
    leaver = Delegate<void(Sound)>::Lambda([&](Sound) {
        heard.push_back("leaver");
        EventBus::Unsubscribe(leaver);
        EventBus::Subscribe(c);
    });
    EventBus::Subscribe(a);
    EventBus::Subscribe(leaver);
    EventBus::Subscribe(Listener("b"));
    EventBus::Dispatch(Sound::Click);
    // The leaver changes the list in the middle of the dispatch. The listener after it, b, is
    // still called, and the newly added c waits until the next dispatch.
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "leaver", "b1"}));
    heard.clear();
    EventBus::Dispatch(Sound::Click);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "c1"}));

    auto thrower = Delegate<void(Sound)>::Lambda([](Sound) { throw std::runtime_error("boom"); });
    // Removing a and adding it again puts it behind the thrower. The order is then b, c, thrower,
    // a, so a missing "a2" shows that the exception ended the dispatch.
    EventBus::Unsubscribe(a);
    EventBus::Subscribe(thrower);
    EventBus::Subscribe(a);
    heard.clear();
    EXPECT_THROW(EventBus::Dispatch(Sound::Pop), std::runtime_error);
    EXPECT_EQ(heard, (std::vector<std::string>{"b2", "c2"})) << "the ones after the thrower are not called";
}

TEST_F(EventBusTest, ClearNeverCreatesTheBusAndEmptiesItWhenItExists) {
    EventBus::Clear();
    EXPECT_FALSE(EventBusInternal::IsExistInstance());
    // No entity in the persistent scene confirms that Clear did not create one on the way.
    EXPECT_EQ(Engine::SceneManager::Persistent().EntityCount(), 0u);
    EventBus::Subscribe(Listener("a"));
    EventBus::Clear();
    EventBus::Dispatch(Sound::Click);
    EXPECT_TRUE(heard.empty());
    // Clear drops the key itself, so this dispatch warns, unlike one on a key whose subscribers
    // unsubscribed.
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(EventBusTest, EveryBindingUntilDestroyGoesWithItsEntity) {
    Entity& player = Entity::Create("player");
    EventBusExtension::BindUntilDestroy(player, Listener("a"));
    EventBusExtension::BindUntilDestroy(player, Variant("ui"), Listener("b"));
    EventBusExtension::BindUntilDestroy(player, Delegate<void(Sound, const Variant&)>::Lambda(
                                                    [this](Sound, const Variant&) { heard.push_back("p"); }));
    // Three bindings of different shapes share a single component on the entity.
    EXPECT_EQ(player.GetComponents<EventBusDestroySubscriber>().size(), 1u);
    EventBus::Dispatch(Sound::Click, Variant(1));
    EventBus::Dispatch(Variant("ui"), Sound::Click, Variant());
    // The first dispatch reaches the listener without a parameter and then the one with it; "b1"
    // comes from the tagged dispatch after that.
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "p", "b1"})) << "bound at once";

    Engine::SceneManager::Destroy(player);
    // The checks wait for a frame, as Destroy is not relied on to act at once the way
    // DestroyImmediate is below.
    Frame();
    heard.clear();
    EventBus::Dispatch(Sound::Click, Variant(1));
    EventBus::Dispatch(Variant("ui"), Sound::Click, Variant());
    EXPECT_TRUE(heard.empty()) << "all three bindings left with the entity";

    Entity& late = Entity::Create("late");
    EventBusExtension::BindUntilDestroy(late, Listener("z"));
    EventBus::Clear();
    Engine::SceneManager::DestroyImmediate(late);  // finds nothing to remove, and is fine with that
    EXPECT_TRUE(EventBusInternal::IsExistInstance());
}

TEST_F(EventBusTest, BindingsUntilDisableFollowTheEntity) {
    Entity& player = Entity::Create("player");
    EventBusExtension::BindUntilDisable(player, Listener("a"));
    EventBusExtension::BindUntilDisable(player, Variant("ui"), Listener("b"));
    // One untagged and one tagged dispatch with different events, so a lost binding can be told
    // from a swapped one.
    auto both = [] {
        EventBus::Dispatch(Sound::Click);
        EventBus::Dispatch(Variant("ui"), Sound::Pop, Variant());
    };
    both();
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b2"}));
    // The second round catches a binding that is lost after the first re-enable, or added again
    // each time and heard twice.
    for (int cycle = 0; cycle < 2; ++cycle) {
        heard.clear();
        player.SetActive(false);
        both();
        EXPECT_TRUE(heard.empty());
        player.SetActive(true);
        both();
        EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b2"})) << "once each";
    }
}

}  // namespace
}  // namespace Korvo
