/*
 * Tests the order, counts and safety rules of a relay that calls persistent listeners and then
 * one-time listeners, each group newest first. Recorders write a letter per call, so a string
 * shows which listeners ran and when. Much of the file changes the relay from inside a dispatch:
 * removing, adding, re-adding and dispatching again. The rest covers duplicates, array growth,
 * dead listeners and bindings.
 */
#include "framework/foundation/Relay.h"

#include <gtest/gtest.h>

#include <string>

namespace Korvo {
namespace {

using Listener = Engine::Delegate<void()>;

// Records which of its listeners ran, in order.
struct Recorder : Engine::Object {
    std::string calls;
    void A() { calls += "A"; }
    void B() { calls += "B"; }
    void C() { calls += "C"; }
    void D() { calls += "D"; }
    void E() { calls += "E"; }
};

// Two listeners made from the same recorder and method compare equal. The removal, Contains and
// binding checks rely on this, as they build a new listener instead of keeping the first.
Listener Of(Recorder& r, void (Recorder::*method)()) {
    return Listener::Bind(&r, method);
}

TEST(RelayTest, CallsPersistentNewestFirstThenOneTimeNewestFirst) {
    Relay<> relay;
    Recorder r;
    // Dispatching with no listeners must do nothing.
    relay.Dispatch();
    EXPECT_EQ(&relay.link(), &relay.link());
    relay.link().AddListener(Of(r, &Recorder::A));
    relay.link().AddListener(Of(r, &Recorder::B));
    relay.link().AddListener(Of(r, &Recorder::C));
    relay.link().AddOnce(Of(r, &Recorder::D));
    relay.link().AddOnce(Of(r, &Recorder::E));
    relay.Dispatch();
    // Persistent C, B, A run first, then one-time E, D. The one-time pair is gone afterwards, so
    // the second dispatch adds just CBA.
    EXPECT_EQ(r.calls, "CBAED");
    EXPECT_EQ(relay.oneTimeListenersCount(), 0u);
    EXPECT_EQ(relay.listenerCount(), 3u);
    relay.Dispatch();
    EXPECT_EQ(r.calls, "CBAEDCBA");
}

TEST(RelayTest, DuplicatesAreRefusedUnlessAllowedAndRemovalTakesTheEarliest) {
    Relay<int> relay;
    int sum = 0;
    auto add = Engine::Delegate<void(int)>::Lambda([&](int v) { sum += v; }, nullptr, &sum);
    auto twice = Engine::Delegate<void(int)>::Lambda([&](int v) { sum += 100 * v; }, nullptr, &relay);
    EXPECT_TRUE(relay.AddListener(add));
    EXPECT_FALSE(relay.AddListener(add));
    EXPECT_TRUE(relay.AddListener(twice, true));
    // The flag lets an equal listener in a second time, so the list now holds add, twice, add.
    EXPECT_TRUE(relay.AddListener(add, true));
    relay.Dispatch(2);
    EXPECT_EQ(sum, 2 + 200 + 2);
    // One of the two equal entries goes, so Contains still finds the other. What remains gives 1 +
    // 100 = 101 for an argument of 1.
    EXPECT_TRUE(relay.RemoveListener(add));
    EXPECT_TRUE(relay.Contains(add));
    sum = 0;
    relay.Dispatch(1);
    EXPECT_EQ(sum, 101);
    EXPECT_TRUE(relay.RemoveListener(add));
    EXPECT_FALSE(relay.RemoveListener(add));
}

TEST(RelayTest, RemovingAllBeneathTheCursorThrowsButTheOnlyListenerMay) {
    Relay<> relay;
    Recorder r;
    auto clear = Listener::Lambda([&] { relay.RemoveAll(); }, nullptr, &relay);
    relay.AddListener(Of(r, &Recorder::A));
    relay.AddListener(Of(r, &Recorder::B));
    // Added last, clear runs first, with A and B still ahead of the cursor. Emptying the list then
    // leaves the cursor past the end, so the dispatch throws before A, B or the one-time D is
    // called.
    relay.AddListener(clear);
    relay.AddOnce(Of(r, &Recorder::D));
    EXPECT_THROW(relay.Dispatch(), RelayOutOfRangeError);
    EXPECT_EQ(r.calls, "");

    // With a single listener the cursor has nowhere left to go after the call, so clearing the
    // list is allowed.
    Relay<> single;
    auto clearSingle = Listener::Lambda([&] { single.RemoveAll(); }, nullptr, &single);
    single.AddListener(clearSingle);
    EXPECT_NO_THROW(single.Dispatch());
    EXPECT_EQ(single.listenerCount(), 0u);
}

TEST(RelayTest, ListenersAddedDuringADispatchWaitForTheNextAndArraysDouble) {
    Relay<> relay;
    Recorder r;
    EXPECT_EQ(relay.capacity(), 1u);
    auto adder = Listener::Lambda([&] { relay.AddListener(Of(r, &Recorder::B)); }, nullptr, &relay);
    relay.AddListener(Of(r, &Recorder::A));
    relay.AddListener(adder);
    // The array grows from 1 to 2 for the second listener and to 4 for the third, which is added
    // during the dispatch.
    EXPECT_EQ(relay.capacity(), 2u);
    relay.Dispatch();
    // The adder runs before A and appends B, but the cursor moves toward older entries and does
    // not reach it. In the next dispatch B runs first, and adding it again is refused as a
    // duplicate.
    EXPECT_EQ(r.calls, "A");
    EXPECT_EQ(relay.capacity(), 4u);
    relay.Dispatch();
    EXPECT_EQ(r.calls, "ABA");
}

TEST(RelayTest, OneTimeListenerReAddingItselfStaysForTheNextDispatch) {
    Relay<> relay;
    int calls = 0;
    Listener self;
    // The lambda captures self by reference, so it can re-add the very listener that is running.
    self = Listener::Lambda(
        [&] {
            ++calls;
            relay.AddOnce(self);
        },
        nullptr, &calls);
    relay.AddOnce(self);
    relay.Dispatch();
    EXPECT_EQ(calls, 1);
    // The entry added during the call must survive the dispatch, and it must not run within it, or
    // the count of calls would exceed 1.
    EXPECT_EQ(relay.oneTimeListenersCount(), 1u);
    relay.Dispatch();
    EXPECT_EQ(calls, 2);
}

TEST(RelayTest, NestedDispatchFromAOneTimeListenerCallsEachListenerOnce) {
    Relay<> relay;
    Recorder r;
    auto nested = Listener::Lambda([&] { relay.Dispatch(); }, nullptr, &relay);
    relay.AddOnce(Of(r, &Recorder::A));
    relay.AddOnce(Of(r, &Recorder::B));
    relay.AddOnce(nested);
    relay.AddOnce(Of(r, &Recorder::D));
    // D runs first, then nested, whose inner dispatch calls B and A. Back in the outer dispatch
    // nothing is left, so no listener runs twice.
    relay.Dispatch();
    EXPECT_EQ(r.calls, "DBA");
    EXPECT_EQ(relay.oneTimeListenersCount(), 0u);

    // A one-time listener that removes the others leaves nothing behind to call.
    Relay<> other;
    Recorder s;
    // The arguments spare the persistent listeners and clear the one-time ones. As the newest
    // entry this runs first, so A and B are gone before their turn.
    auto clear = Listener::Lambda([&] { other.RemoveAll(false, true); }, nullptr, &other);
    other.AddOnce(Of(s, &Recorder::A));
    other.AddOnce(Of(s, &Recorder::B));
    other.AddOnce(clear);
    other.Dispatch();
    EXPECT_EQ(s.calls, "");
    auto dropB = Listener::Lambda([&] { other.RemoveOnce(Of(s, &Recorder::B)); }, nullptr, &s);
    other.AddOnce(Of(s, &Recorder::A));
    other.AddOnce(Of(s, &Recorder::B));
    other.AddOnce(dropB);
    other.AddOnce(Of(s, &Recorder::C));
    other.Dispatch();
    // C runs, then dropB removes B, and the dispatch must still find A although the list has
    // become shorter.
    EXPECT_EQ(s.calls, "CA");
}

TEST(RelayTest, AnEmptyOrDeadListenerIsDroppedWithoutACall) {
    Relay<> relay;
    Recorder keep;
    relay.AddListener(Listener());
    relay.AddListener(Of(keep, &Recorder::A));
    {
        // The recorder is destroyed at the end of this block while its listener is still in the
        // relay.
        Recorder gone;
        relay.AddListener(Of(gone, &Recorder::B));
    }
    relay.Dispatch();
    EXPECT_EQ(keep.calls, "A");
    // The dispatch removes both the empty and the dead entry, leaving the listener of keep.
    EXPECT_EQ(relay.listenerCount(), 1u);
}

TEST(RelayTest, BindingTakesTheListenerOffAndPutsItBack) {
    Relay<> relay;
    Recorder r;
    relay.AddListener(Of(r, &Recorder::A));
    // A listener that is already present gives no binding.
    EXPECT_EQ(relay.BindListener(Of(r, &Recorder::A)), nullptr);
    auto binding = relay.link().BindListener(Of(r, &Recorder::B));
    ASSERT_NE(binding, nullptr);
    EXPECT_TRUE(binding->enabled());
    EXPECT_EQ(binding->listenerCount(), 2u);
    // Enable returns whether the state changed, so repeating the same request gives false.
    // Disabling takes the listener out of the relay, which is why Contains no longer finds it.
    EXPECT_TRUE(binding->Enable(false));
    EXPECT_FALSE(binding->Enable(false));
    EXPECT_FALSE(relay.Contains(Of(r, &Recorder::B)));
    EXPECT_TRUE(binding->Enable(true));
    EXPECT_FALSE(binding->Enable(true));
    relay.Dispatch();
    // The listener is put back as the newest entry, so B runs before A.
    EXPECT_EQ(r.calls, "BA");
}

}  // namespace
}  // namespace Korvo
