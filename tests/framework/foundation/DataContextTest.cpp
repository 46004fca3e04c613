/*
 * Covers observable values and the shared model that holds them under text keys. A PropertyData
 * tells its listeners about a change with the new value first and the old one second; a
 * DataContext creates its model on the first instance() call, runs Init and only then makes it
 * visible. The tests fix when a callback runs, how often, and which provider a key leads to after
 * it has been replaced.
 */
#include "framework/foundation/DataContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvo {
namespace {

using Changed = DataContext<>::ValueChangedDelegate;

struct Model : DataContext<Model> {
    explicit Model(Token) {}
    void Init() override {
        ++inits;
        // Taken while Init runs, when neither the typed nor the untyped access may show the model
        // yet.
        sawInstanceDuringInit = DataContext<Model>::IsCreated() || DataContext<>::context() != nullptr;
        AddData("COIN", std::make_unique<PropertyData<int>>(5));
    }
    static inline int inits = 0;
    static inline bool sawInstanceDuringInit = false;
};

class DataContextTest : public ::testing::Test {
protected:
    // The model is shared state, and the test that expects no context before its first instance()
    // call depends on this reset.
    void TearDown() override { Engine::World::Reset(); }
};

TEST_F(DataContextTest, NotifiesOnlyOnChangeWithNewAndOld) {
    PropertyData<int> coins(3);
    std::vector<std::string> seen;
    auto callback =
        Changed::Lambda([&](const Variant& now,
                            const Variant& old) { seen.push_back(now.ToString() + "<-" + old.ToString()); },
                        nullptr, &seen);
    coins.AddOnValueChanged(callback);
    coins.Set(3);
    EXPECT_TRUE(seen.empty());
    coins.Set(4);
    coins.SetValue(Variant(std::int64_t{4}));  // another type is another value
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "4<-3");
    // The property now holds a 64-bit value, and reading it as int does not convert.
    EXPECT_THROW(coins.Get(), InvalidCastError);

    // The same callback registered twice is called twice per change, taking the count from 2 to 4.
    // One removal takes away one registration, so the next change adds a single call.
    coins.AddOnValueChanged(callback);
    coins.Set(7);
    EXPECT_EQ(seen.size(), 4u);
    coins.RemoveOnValueChanged(callback);
    coins.Set(8);
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(coins.Get(), 8);
}

TEST_F(DataContextTest, EmptyReadsAsDefaultAndTextIsATypeError) {
    PropertyData<int> empty;
    EXPECT_EQ(empty.Get(), 0);
    empty.SetValue(Variant("12"));
    EXPECT_THROW(empty.Get(), InvalidCastError);
}

TEST_F(DataContextTest, CallbacksChangedDuringNotificationWaitForTheNextChange) {
    PropertyData<int> value(0);
    int late = 0;
    auto lateCallback = Changed::Lambda([&](const Variant&, const Variant&) { ++late; }, nullptr, &late);
    auto adder = Changed::Lambda(
        [&](const Variant&, const Variant&) { value.AddOnValueChanged(lateCallback); }, nullptr, &value);
    // The adder registers another listener while the change to 1 is being delivered. That listener
    // must miss the running round and hear first of the change to 2.
    value.AddOnValueChanged(adder);
    value.Set(1);
    EXPECT_EQ(late, 0);
    value.RemoveOnValueChanged(adder);
    value.Set(2);
    EXPECT_EQ(late, 1);
}

TEST_F(DataContextTest, ModelIsPublishedAfterInitOnce) {
    Model::inits = 0;
    EXPECT_EQ(DataContext<>::context(), nullptr);
    Model& model = DataContext<Model>::instance();
    EXPECT_EQ(&DataContext<Model>::instance(), &model);
    EXPECT_EQ(Model::inits, 1);
    EXPECT_FALSE(Model::sawInstanceDuringInit);
    EXPECT_EQ(DataContext<>::context(), &model);
}

TEST_F(DataContextTest, UnknownKeysAreIgnoredAndReplacementKeepsOldBindings) {
    Model& model = DataContext<Model>::instance();
    EXPECT_EQ(model.GetData("NOPE"), nullptr);
    EXPECT_NO_THROW(model.SetData("NOPE", 1));

    IDataProvider* first = model.GetData("COIN");
    ASSERT_NE(first, nullptr);
    int firstCalls = 0;
    first->AddOnValueChanged(
        Changed::Lambda([&](const Variant&, const Variant&) { ++firstCalls; }, nullptr, &firstCalls));
    // The old provider is still used through its pointer further down, so the model has to keep it
    // alive after the replacement. Only the key moves on: SetData reaches the new provider, and
    // listeners of the old one hear nothing of it.
    model.AddData("COIN", std::make_unique<PropertyData<int>>(0));
    model.SetData("COIN", 9);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(model.GetData("COIN")->Value(), Variant(9));
    first->SetValue(6);
    EXPECT_EQ(firstCalls, 1);
}

}  // namespace
}  // namespace Korvo
