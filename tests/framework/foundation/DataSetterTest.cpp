/*
 * Follows a value from the shared model into components that bind to it by key. A setter binds
 * when its entity becomes active; if no context exists yet, it checks again at the end of each
 * frame. After that it receives the current value once per enable and each later change, converted
 * to its own type. The tests count these deliveries through a recording probe, so a missed or
 * doubled binding shows up as a wrong number.
 */
#include "framework/foundation/DataSetter.h"

#include <gtest/gtest.h>

#include "framework/foundation/BindEntityToggle.h"
#include "framework/foundation/BindingInfos.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "support/WorldFixture.h"

namespace Korvo {
namespace {

using Engine::Entity;

struct SetterModel : DataContext<SetterModel> {
    explicit SetterModel(Token) {}
    void Init() override {
        AddData("COIN", std::make_unique<PropertyData<int>>(5));
        AddData("FLAG", std::make_unique<PropertyData<bool>>(true));
    }
    // Goes through instance(), so calling it also creates the model. A test that wants setters to
    // wait must not use it early.
    static void Set(std::string_view key, Variant value) { instance().SetData(key, std::move(value)); }
};

// Records what it is given. It asks for float while the model stores int, so its deliveries also
// pass through the conversion.
class FloatProbe : public DataSetter<float> {
public:
    std::vector<float> seen;
    int awakened = 0;
    int changedRelay = 0;

    void Awake() override {
        DataSetter<float>::Awake();
        // The listener is attached during Awake, ahead of the first push, so the relay count
        // includes that push: 5 and then 8 make 2.
        onChanged().AddListener(Engine::Delegate<void()>::Bind(this, &FloatProbe::CountRelay));
    }

protected:
    void OnAwake() override { ++awakened; }
    void OnValueChanged(float newValue) override { seen.push_back(newValue); }

private:
    void CountRelay() { ++changedRelay; }
};

class DataSetterTest : public WorldFixture {
protected:
    FloatProbe& MakeProbe(const char* key, bool keepLive = false, Entity* on = nullptr) {
        Entity& e = on != nullptr ? *on : Entity::Create("probe");
        bool was = e.activeSelf();
        // An inactive entity holds back Awake, which leaves time to set the key and the flag. On
        // an active one AddComponent would wake the probe with an empty key. The earlier state is
        // put back afterwards.
        e.SetActive(false);
        FloatProbe& probe = e.AddComponent<FloatProbe>();
        probe.dataTypeKey = key;
        probe.keepLiveOnDisabled = keepLive;
        e.SetActive(was);
        return probe;
    }
};

TEST_F(DataSetterTest, ASetterMadeAfterTheDataBindsAtOnceAndHearsEachChange) {
    SetterModel::instance();
    FloatProbe& probe = MakeProbe("COIN");
    EXPECT_EQ(probe.seen, (std::vector<float>{5.0f})) << "the current value, in the same frame";
    EXPECT_EQ(probe.awakened, 1);
    SetterModel::Set("COIN", 8);
    SetterModel::Set("COIN", 8);
    EXPECT_EQ(probe.seen, (std::vector<float>{5.0f, 8.0f}));
    EXPECT_EQ(probe.changedRelay, 2);
}

TEST_F(DataSetterTest, ASetterMadeBeforeTheDataWaitsFrameByFrame) {
    FloatProbe& early = MakeProbe("COIN");
    // Waiting ends when the context exists, not when the key is found, so this probe awakens once
    // as well but receives no value.
    FloatProbe& misspelled = MakeProbe("COINS");
    Frame();
    Frame();
    EXPECT_TRUE(early.seen.empty());
    EXPECT_EQ(early.awakened, 0);
    SetterModel::instance();
    EXPECT_TRUE(early.seen.empty()) << "not before the end of the frame";
    Frame();
    EXPECT_EQ(early.seen, (std::vector<float>{5.0f}));
    EXPECT_EQ(early.awakened, 1);
    // Further frames must not bind or push again once the setter is connected.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(early.seen.size(), 1u);
    EXPECT_EQ(early.awakened, 1);
    EXPECT_TRUE(misspelled.seen.empty());
    EXPECT_EQ(misspelled.awakened, 1) << "the context exists; the key never appears";
    EXPECT_TRUE(logged.empty()) << "waiting logs nothing";
}

TEST_F(DataSetterTest, DisablingStopsDeliveriesUnlessKeptLive) {
    SetterModel::instance();
    for (bool keepLive : {false, true}) {
        SCOPED_TRACE(keepLive);
        FloatProbe& probe = MakeProbe("COIN", keepLive);
        for (int cycle = 0; cycle < 3; ++cycle) {
            probe.entity().SetActive(false);
            probe.entity().SetActive(true);
        }
        // One push on creation and one for each of the three cycles, in both modes.
        EXPECT_EQ(probe.seen.size(), 4u) << "one push per enable";
        probe.seen.clear();
        probe.entity().SetActive(false);
        // The model lives on through both rounds, so each value must differ from the one before or
        // nothing is sent. The first round goes 5, 12, 20 and the second 20, 11, 21.
        SetterModel::Set("COIN", keepLive ? 11 : 12);
        EXPECT_EQ(probe.seen.size(), keepLive ? 1u : 0u);
        probe.entity().SetActive(true);
        SetterModel::Set("COIN", 20 + static_cast<int>(keepLive));
        float last = 20.0f + static_cast<float>(keepLive);
        EXPECT_EQ(probe.seen.back(), last);
        // Kept live, the probe gets 11 while disabled, 11 again on enable and then 21. Otherwise
        // it gets only 12 on enable and then 20. A listener left over from an earlier cycle would
        // raise these counts.
        EXPECT_EQ(probe.seen.size(), keepLive ? 3u : 2u) << "each change once, however many cycles";
        Engine::SceneManager::DestroyImmediate(probe.entity());
    }
}

TEST_F(DataSetterTest, AnUnconvertibleValueWarnsAndGivesTheDefault) {
    auto& model = SetterModel::instance();
    model.AddData("NAME", std::make_unique<PropertyData<std::string>>(std::string("maybe")));
    Entity& target = Entity::Create("target");
    Entity& holder = Entity::Create("holder");
    holder.SetActive(false);
    auto& toggle = holder.AddComponent<BindEntityToggle>();
    toggle.dataTypeKey = "NAME";
    toggle.go = target;
    toggle.reversed = true;
    // The target starts inactive so that the expected result, the default false turned round to
    // true, is visible as a change.
    target.SetActive(false);
    holder.SetActive(true);
    EXPECT_TRUE(target.activeSelf()) << "false, reversed";
    ASSERT_EQ(logged.size(), 1u);
    // rfind with position 0 is a prefix test, so the default value printed at the end of the
    // message is left open.
    EXPECT_EQ(
        logged[0].rfind("[KORVO::DataSetter<T>] OnValueChanged:: Couldn't convert new value 'maybe' to type "
                        "'Boolean', using default value: ",
                        0),
        0u)
        << logged[0];

    model.SetData("NAME", std::string("True"));
    EXPECT_FALSE(target.activeSelf());
    toggle.reversed = false;
    // As text "true" differs from "True", so it counts as a change and is delivered, although both
    // convert to the same bool. Upper and lower case make no difference to the conversion.
    model.SetData("NAME", std::string("true"));
    EXPECT_TRUE(target.activeSelf());
    model.SetData("NAME", std::string("FALSE"));
    EXPECT_FALSE(target.activeSelf());
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(DataSetterTest, BindingInfosFindKeysByExactName) {
    Write(
        "BindingInfos.json",
        R"({"type": "BindingInfos", "properties": [{"name": "COIN"}, {"name": "NO_ADS"}, {"name": "NO_ADS"}]})");
    const BindingInfos& infos = BindingInfos::instance();
    ASSERT_NE(infos["NO_ADS"], nullptr);
    // With a duplicate name the first entry wins. The result points into the properties list
    // itself and is not a copy.
    EXPECT_EQ(infos["NO_ADS"], &infos.properties[1]);
    EXPECT_EQ(infos["coin"], nullptr);
}

}  // namespace
}  // namespace Korvo
