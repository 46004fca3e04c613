/*
 * Tests how the singleton bases find, create, keep and drop their one instance, for two kinds of
 * component, a settings asset and a plain class. Scene writes a JSON scene with a chosen number of
 * LedgerService entities and loads it, and the tests then ask for the instance. Static flags and
 * counters outlive a world reset, so a test that relies on them sets them first.
 */
#include "framework/foundation/Singleton.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "support/WorldFixture.h"

namespace Korvo {

class LedgerService : public SingletonMB<LedgerService> {
public:
    // Asks for the instance while this object is still waking; for a created service this call
    // runs inside instance() itself.
    void Awake() override {
        if (askDuringAwake)
            selfDuringAwake = &instance();
    }
    LedgerService* selfDuringAwake = nullptr;
    static inline bool askDuringAwake = false;
};
ENGINE_COMPONENT(LedgerService);

class SceneBoundService : public SingletonMB2<SceneBoundService> {};
ENGINE_COMPONENT(SceneBoundService);

class TuningTable : public SingletonSO<TuningTable> {
public:
    static void Describe(Engine::Fields<TuningTable>& fields) { fields.Add("speed", &TuningTable::speed); }
    int speed = 7;
};
ENGINE_ASSET(TuningTable);

class Counter : public SingletonClass<Counter> {
public:
    int value = 0;
    static inline int constructed = 0;

protected:
    // Protected, so outside code has to go through instance(); the count tells how many objects
    // were built.
    Counter() { ++constructed; }
};

namespace {

using Engine::SceneManager;

class SingletonTest : public WorldFixture {
protected:
    // With services = 2 the entities are svc0 and svc1, each with one LedgerService. The comma
    // goes before every entity but the first, and 0 gives an empty list.
    void Scene(const std::string& name, int services) {
        std::string entities;
        for (int i = 0; i < services; ++i)
            entities += std::string(i ? "," : "") + R"({"name": "svc)" + std::to_string(i) +
                        R"(", "components": [{"type": "LedgerService"}]})";
        Write("Scenes/" + name + ".json", R"({"entities": [)" + entities + "]}");
        SceneManager::LoadSceneNow(name);
    }
};

TEST_F(SingletonTest, FoundCreatedAndSurvivingSceneLoads) {
    struct Case {
        int inFirstScene;
        const char* expectedName;  // of the instance's entity in the first scene
        bool expectedPersistent;
        int expectedErrors;
    };
    const Case cases[] = {
        {0, "_LedgerService", true, 0},
        {1, "svc0", false, 0},
        {2, "svc0", false, 1},  // the first one the engine reports, one error only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inFirstScene);
        // gtest has already run SetUp, so each case closes that world and opens a new one; gtest's
        // own TearDown closes the last.
        TearDown();
        SetUp();
        // Off while the scene loads, because a service waking there would otherwise call
        // instance() and the check for no instance below would fail.
        LedgerService::askDuringAwake = false;
        Scene("First", c.inFirstScene);
        LedgerService::askDuringAwake = true;
        // Holds even with services in the scene: the query tells whether an instance was already
        // resolved and does not search for one.
        EXPECT_FALSE(LedgerService::IsExistInstance());
        EXPECT_EQ(SceneManager::Persistent().EntityCount(), 0u) << "asking creates nothing";

        LedgerService& first = LedgerService::instance();
        EXPECT_EQ(&LedgerService::instance(), &first);
        EXPECT_EQ(first.entity().GetName(), c.expectedName);
        EXPECT_EQ(first.entity().IsPersistent(), c.expectedPersistent);
        // Only the created service wakes with the flag on; those from the scene woke before it was
        // set.
        if (c.inFirstScene == 0) {
            EXPECT_EQ(first.selfDuringAwake, &first) << "a service may ask for itself while it wakes";
        }
        EXPECT_EQ(logged.size(), static_cast<std::size_t>(c.expectedErrors));
        EXPECT_TRUE(LedgerService::IsExistInstance());

        Engine::Ref<LedgerService> held(first);
        Scene("Second", 0);
        EXPECT_EQ(static_cast<bool>(held), c.expectedPersistent) << "only a created instance survives";
        LedgerService& after = LedgerService::instance();
        EXPECT_EQ(after.entity().GetName(), "_LedgerService");
        EXPECT_TRUE(after.entity().IsPersistent());
        if (c.expectedPersistent) {
            EXPECT_EQ(&after, held.Get());
        }
        EXPECT_EQ(SceneManager::FindObjectsOfType<LedgerService>().size(), 1u);
    }
}

TEST_F(SingletonTest, ASceneBoundServiceGoesWithItsScene) {
    Scene("First", 0);
    SceneBoundService& first = SceneBoundService::instance();
    EXPECT_EQ(first.entity().GetName(), "_SceneBoundService");
    EXPECT_FALSE(first.entity().IsPersistent());
    // The reference does not keep the service alive, so it turns false when the first scene goes.
    Engine::Ref<SceneBoundService> held(first);
    Scene("Second", 0);
    EXPECT_FALSE(held);
    EXPECT_FALSE(SceneBoundService::IsExistInstance());
    EXPECT_TRUE(SceneBoundService::instance().entity().scene().name() == "Second");
}

TEST_F(SingletonTest, SettingsComeFromTheResourceOrTheDefaultsAndAResetDropsThem) {
    EXPECT_FALSE(TuningTable::IsExistInstance());
    // With no resource file written yet, the instance carries the member initialiser, 7.
    TuningTable& defaults = TuningTable::instance();
    EXPECT_EQ(defaults.speed, 7);
    EXPECT_EQ(&TuningTable::instance(), &defaults);

    Engine::World::Reset();
    Engine::Resources::SetRoot(ResourcePath());
    // The file is named after the type, and the key speed matches the field added in Describe.
    Write("TuningTable.json", R"({"type": "TuningTable", "speed": 3})");
    EXPECT_FALSE(TuningTable::IsExistInstance());
    EXPECT_EQ(TuningTable::instance().speed, 3);
    EXPECT_EQ(TuningTable::instance().name, "TuningTable");
}

TEST_F(SingletonTest, APlainSingletonIsMadeOnceUntilAReset) {
    Counter::constructed = 0;
    Counter::instance().value = 4;
    EXPECT_EQ(Counter::instance().value, 4);
    EXPECT_EQ(Counter::constructed, 1);
    Engine::World::Reset();
    EXPECT_EQ(Counter::instance().value, 0);
    EXPECT_EQ(Counter::constructed, 2);
}

TEST(SingletonNameTest, ShortTypeNamesDropNamespacesOutsideTemplateArguments) {
    // Only the outer namespace goes; the one between the angle brackets stays.
    EXPECT_EQ(SingletonDetail::ShortTypeName(typeid(LedgerService)), "LedgerService");
    EXPECT_EQ(SingletonDetail::ShortTypeName(typeid(SingletonMB<Korvo::LedgerService>)),
              "SingletonMB<Korvo::LedgerService>");
}

}  // namespace
}  // namespace Korvo
