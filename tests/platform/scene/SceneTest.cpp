/*
 * Drives the scene layer from data to callbacks: JSON written into a temporary folder is turned
 * into entities by Template or SceneManager, frames are run by hand, and the outcome is read from
 * entities, references and a shared journal of component steps. The order of journal entries is
 * what most of the life cycle tests assert, so they clear it after their setup and before the step
 * under test. The fixture resets the world around each of its tests, because entities, scenes and
 * the journal are global state that would otherwise leak from one test to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/scene/ComponentLookup.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "tests/support/TestFolder.h"

namespace Engine {
namespace {

// Each probe writes its steps into one shared journal, so tests can read the order.
std::vector<std::string> journal;

// The journal entries start with the label, so an entry also shows which label was set at the
// moment the step ran. A label that arrived after waking would show up as "probe.Awake".
class Probe : public Component {
public:
    // The names given here are the keys that the JSON in these tests uses, and "Ping" is the name
    // Broadcast looks up. A field left out of this list is rejected as unknown when data names it.
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        fields.Add("label", &Probe::label);
        fields.Add("other", &Probe::other);
        fields.Add("friendEntity", &Probe::friendEntity);
        fields.Add("deactivateOnAwake", &Probe::deactivateOnAwake);
        fields.Add("order", &Probe::order);
        fields.Add("mask", &Probe::mask);
        fields.Method("Ping", &Probe::Ping);
    }

    // The entry is written before the entity switches itself off, so the journal shows Awake even
    // when nothing is enabled afterwards.
    void Awake() override {
        journal.push_back(label + ".Awake");
        if (deactivateOnAwake)
            entity().SetActive(false);
    }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
    void Ping(int times) { journal.push_back(label + ".Ping" + std::to_string(times)); }

    std::string label = "probe";
    Ref<Probe> other;
    Ref<Entity> friendEntity;
    bool deactivateOnAwake = false;
    int order = 0;
    std::uint32_t mask = 0;
};
ENGINE_COMPONENT(Probe);

// Inherits the fields and the journal steps of Probe and differs only in its execution order of
// -100, which makes it wake ahead of a plain Probe when a scene loads.
class EarlyProbe : public Probe {};
ENGINE_COMPONENT_ORDERED(EarlyProbe, -100);

// An interface that is not a component: it lies after the component part of one type and
// before it in another, so that a lookup has to find it on either side.
class Touchable {
public:
    virtual ~Touchable() = default;
    virtual int Touches() const = 0;
};
class TouchProbe : public Probe, public Touchable {
public:
    int Touches() const override { return touches; }
    int touches = 0;
};
ENGINE_COMPONENT(TouchProbe);
class TouchFirst : public Touchable, public Component {
public:
    int Touches() const override { return 2; }
};
ENGINE_COMPONENT(TouchFirst);

// Gives each test an empty world, an empty journal and its own resource root. The journal is
// cleared after the reset, so steps recorded while old entities are torn down don't count towards
// the new test.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        journal.clear();
        folder = Engine::Test::TestFolder("scene-test");
        std::filesystem::create_directories(folder / "Scenes");
        Resources::SetRoot(folder);
    }
    void TearDown() override {
        World::Reset();
        std::filesystem::remove_all(folder);
    }
    // Creates missing parent folders first, since opening a file doesn't. The stream is a
    // temporary that closes at the end of the statement, so the text is on disk before a test
    // loads it.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << text;
    }
    static void Frame() { FrameLoop::RunFrame(1.0f / 60.0f); }

    std::filesystem::path folder;
};

TEST_F(SceneTest, FieldsAreSetBeforeWakeAndStartWaitsForTheFirstFrame) {
    Write("Thing.json", R"({"name": "Thing", "components": [{"type": "Probe", "label": "a"}]})");
    Entity& thing = Template::Load("Thing").Instantiate();
    // Instantiate wakes and enables at once, without a frame. Start is held back until the next
    // frame, where it runs before the first Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update"}));
    EXPECT_EQ(thing.GetName(), "Thing");
}

TEST_F(SceneTest, ADisabledComponentWakesButIsNotEnabledUntilSwitchedOn) {
    Write("Quiet.json",
          R"({"name": "Quiet", "components": [{"type": "Probe", "label": "q", "enabled": false}]})");
    Entity& quiet = Template::Load("Quiet").Instantiate();
    EXPECT_EQ(journal, (std::vector<std::string>{"q.Awake"}));
    // The copy must carry the enabled flag over from its source. The journal is cleared afterwards
    // because the copy wakes too and would add its own Awake.
    Entity& copy = Instantiate(quiet);
    EXPECT_FALSE(copy.GetComponent<Probe>()->enabled());
    journal.clear();
    quiet.GetComponent<Probe>()->SetEnabled(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"q.OnEnable"}));
}

TEST_F(SceneTest, ActivationDrivesWakingEnablingAndDisabling) {
    Entity& parent = Entity::Create("parent");
    parent.SetActive(false);
    // The child is itself switched on, but its parent is not, and a component wakes only when the
    // whole chain above it is active.
    Entity& child = Entity::Create("child", &parent);
    auto& probe = child.AddComponent<Probe>();
    EXPECT_TRUE(journal.empty()) << "an inactive entity does not wake";
    EXPECT_FALSE(probe.IsAwake());

    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
    journal.clear();
    parent.SetActive(false);
    // Switching the component off while its entity is inactive records nothing, since it was
    // already disabled along with the parent. It also keeps OnEnable from running when the parent
    // comes back, which leaves the single OnDisable. Awake doesn't run a second time.
    probe.SetEnabled(false);
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.OnDisable"}));
    journal.clear();
    probe.SetEnabled(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.OnEnable"}));
}

TEST_F(SceneTest, AnEntityThatSwitchesItselfOffWhileWakingIsNotEnabled) {
    Write("Shy.json",
          R"({"name": "Shy", "components": [{"type": "Probe", "label": "s", "deactivateOnAwake": true},
                                                       {"type": "Probe", "label": "t"}]})");
    Entity& shy = Template::Load("Shy").Instantiate();
    // The first component's Awake turns the entity off, so its own OnEnable is skipped and the
    // second component isn't woken at all.
    EXPECT_EQ(journal, (std::vector<std::string>{"s.Awake"}));
    EXPECT_FALSE(shy.activeSelf());
    journal.clear();
    shy.SetActive(true);
    // Waking picks up where it stopped: "s" has already had its Awake and only gets OnEnable, so
    // deactivateOnAwake doesn't strike again, while "t" goes through both steps.
    EXPECT_EQ(journal, (std::vector<std::string>{"s.OnEnable", "t.Awake", "t.OnEnable"}));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameUnlessImmediate) {
    Entity& doomed = Entity::Create("doomed");
    doomed.AddComponent<Probe>().label = "d";
    Entity& child = Entity::Create("child", &doomed);
    Ref<Entity> childRef(&child);
    // This frame uses up Start, so the frame under test records only Update and the two steps of
    // destruction.
    Frame();
    journal.clear();
    SceneManager::Destroy(doomed);
    // Destroy only queues the entity. It and its child stay valid for the rest of the frame and
    // still get an Update, then both go at the end of it.
    EXPECT_TRUE(childRef);
    Frame();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal, (std::vector<std::string>{"d.Update", "d.OnDisable", "d.OnDestroy"}));

    Entity& quick = Entity::Create("quick");
    Ref<Entity> quickRef(&quick);
    SceneManager::DestroyImmediate(quick);
    EXPECT_FALSE(quickRef);
    EXPECT_TRUE(SceneManager::Active().Roots().empty());
}

TEST_F(SceneTest, ScenesLoadAtTheEndOfTheFrameAndWakeInExecutionOrder) {
    // "A" names "B" before "B" has been read, and "B" names "A" back, so references can only be
    // resolved once all entities of the scene exist.
    Write("Scenes/Menu.json", R"({"entities": [
        {"name": "A", "components": [{"type": "Probe", "label": "late", "other": "B"}]},
        {"name": "B", "components": [{"type": "EarlyProbe", "label": "early", "friendEntity": "A"}]}]})");
    Entity& old = Entity::Create("old");
    Ref<Entity> oldRef(&old);
    Entity& kept = Entity::Create("kept");
    kept.DontDestroyOnLoad();
    Ref<Entity> keptRef(&kept);

    SceneManager::LoadScene("Menu");
    // LoadScene is a request: the old scene stays active until the frame ends, unlike
    // LoadSceneNow, which switches within the call.
    EXPECT_EQ(SceneManager::ActiveName(), "Empty");
    Frame();
    EXPECT_EQ(SceneManager::ActiveName(), "Menu");
    EXPECT_FALSE(oldRef);
    EXPECT_TRUE(keptRef);
    // "B" comes second in the file but wakes first, because its order of -100 lies before the
    // default. Each component is enabled right after its own Awake. No Start appears, since the
    // load came at the end of the frame.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable"}));

    auto* late = SceneManager::Active().Find("A")->GetComponent<Probe>();
    auto* early = SceneManager::Active().Find("B")->GetComponent<EarlyProbe>();
    // The field asks for a Probe and gets an EarlyProbe, so a reference accepts derived types.
    EXPECT_EQ(late->other.Get(), early);
    EXPECT_EQ(early->friendEntity.Get(), &late->entity());
}

TEST_F(SceneTest, TheHooksAfterASceneLoadRunOncePerLoadedScene) {
    Write("Scenes/Menu.json", R"({"entities": []})");
    int runs = 0;
    const int hook = FrameLoop::AddPhaseHook(FrameLoop::Phase::AfterSceneLoad, [&runs] { ++runs; });
    Frame();
    Frame();
    EXPECT_EQ(runs, 0);
    SceneManager::LoadScene("Menu");
    Frame();
    Frame();
    EXPECT_EQ(runs, 1);
    // The hook holds a reference to the local counter, so it has to be removed before this
    // function returns.
    FrameLoop::RemovePhaseHook(hook);
}

TEST_F(SceneTest, AKeptEntityPlacedUnderASceneObjectGoesWithThatScene) {
    Write("Scenes/Next.json", R"({"entities": []})");
    Entity& kept = Entity::Create("kept");
    Entity::Create("kept-child", &kept);
    kept.DontDestroyOnLoad();
    Entity& holder = Entity::Create("holder");
    // A new parent in the active scene takes the kept entity out of its protection from loading,
    // and its child moves to that scene with it. The next load therefore destroys it in spite of
    // the earlier DontDestroyOnLoad.
    kept.transform().SetParent(&holder.transform());
    EXPECT_EQ(&kept.scene(), &SceneManager::Active());
    EXPECT_EQ(&kept.Find("kept-child")->scene(), &SceneManager::Active());
    Ref<Entity> keptRef(&kept);
    SceneManager::LoadSceneNow("Next");
    EXPECT_FALSE(keptRef);
}

TEST_F(SceneTest, AMissingSceneChangesNothing) {
    Entity& stays = Entity::Create("stays");
    Ref<Entity> ref(&stays);
    // The missing file has to be noticed before the current scene is torn down, otherwise the
    // failed load would leave the game with no entities.
    EXPECT_THROW(SceneManager::LoadSceneNow("Nowhere"), DataError);
    EXPECT_TRUE(ref);
}

TEST_F(SceneTest, TemplatesUseOtherTemplatesWithOverrides) {
    Write("UI/Button.json", R"({"name": "Button", "components": [{"type": "Probe", "label": "button"}],
                                "children": [{"name": "Label", "components": [{"type": "Probe", "label": "text"}]}]})");
    // An override key reads as entity path, colon, component, dot, field. "Label:Probe.label" goes
    // to the child Label of the used template, and an empty path means that template's root. The
    // value "btnOk/Label" is looked up from the dialog, where the button already has its new name.
    Write("Dialog.json", R"({"name": "Dialog", "children": [
        {"template": "UI/Button", "name": "btnOk", "position": [1, 2, 0],
         "set": {"Label:Probe.label": "ok-text", ":Probe.other": "btnOk/Label"}}]})");
    Entity& dialog = Template::Load("Dialog").Instantiate();
    Entity* ok = dialog.Find("btnOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->transform().localPosition(), glm::vec3(1, 2, 0));
    auto* label = dialog.Find("btnOk/Label")->GetComponent<Probe>();
    EXPECT_EQ(label->label, "ok-text");
    EXPECT_EQ(ok->GetComponent<Probe>()->other.Get(), label);
    // Overrides are in place before anything wakes.
    EXPECT_EQ(journal, (std::vector<std::string>{"button.Awake", "button.OnEnable", "ok-text.Awake",
                                                 "ok-text.OnEnable"}));
}

TEST_F(SceneTest, AUsedTemplateResolvesItsOwnReferencesInsideAScene) {
    Write("Parts/Pair.json",
          R"({"name": "Pair", "components": [{"type": "Probe", "label": "pair", "other": "Half"}],
                                "children": [{"name": "Half", "components": [{"type": "Probe", "label": "half"}]},
                                             {"template": "Parts/Leaf", "set": {":Probe.label": "leaf-set"}}]})");
    Write("Parts/Leaf.json", R"({"name": "Leaf", "components": [{"type": "Probe", "label": "leaf"}]})");
    // The scene's own "Half" is a decoy with no Probe. A lookup that started from the scene rather
    // than from the used template would find it and fail. Using the template twice also shows that
    // each use is wired to its own child.
    Write("Scenes/Uses.json", R"({"entities": [{"name": "Half"}, {"template": "Parts/Pair", "name": "first"},
                                               {"template": "Parts/Pair", "name": "second"}]})");
    SceneManager::LoadSceneNow("Uses");
    for (const char* name : {"first", "second"}) {
        Entity* pair = SceneManager::Active().Find(name);
        ASSERT_NE(pair, nullptr);
        EXPECT_EQ(pair->GetComponent<Probe>()->other.Get(), pair->Find("Half")->GetComponent<Probe>())
            << name;
        EXPECT_EQ(pair->Find("Leaf")->GetComponent<Probe>()->label, "leaf-set") << name;
    }
}

// Compares the lookup with GetComponent and dynamic_cast as the reference answers, over entities
// with several matches, one match or none. Equal pointers also prove that the address is adjusted
// correctly to the Touchable part.
TEST_F(SceneTest, LookupsByTypeFindWhatADynamicCastFindsOnEveryObject) {
    Entity& first = Entity::Create("first");
    auto& firstToucher = first.AddComponent<TouchProbe>();
    firstToucher.touches = 1;
    auto& before = first.AddComponent<TouchFirst>();
    Entity& second = Entity::Create("second");
    auto& plain = second.AddComponent<Probe>();
    auto& secondToucher = second.AddComponent<TouchProbe>();
    secondToucher.touches = 3;
    Entity& none = Entity::Create("none");
    // The first round learns where each type's bases lie, the second follows what it learnt.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (Entity* entity : {&first, &second, &none}) {
            EXPECT_EQ(ComponentLookup::Find<Touchable>(*entity), entity->GetComponent<Touchable>());
            EXPECT_EQ(ComponentLookup::Find<Probe>(*entity), entity->GetComponent<Probe>());
            EXPECT_EQ(ComponentLookup::Find<TouchFirst>(*entity), entity->GetComponent<TouchFirst>());
            // No entity holds an EarlyProbe. The Probe components present are of its base type and
            // must not be taken for it.
            EXPECT_EQ(ComponentLookup::Find<EarlyProbe>(*entity), nullptr);
            for (const auto& component : entity->Components())
                EXPECT_EQ(ComponentLookup::As<Touchable>(*component),
                          dynamic_cast<Touchable*>(component.get()));
        }
        // The plain Probe on the second entity isn't Touchable and is passed over, so the answer
        // comes from the TouchProbe with 3. Asked for Probe, both match and the one added first
        // wins.
        EXPECT_EQ(ComponentLookup::Find<Touchable>(second)->Touches(), 3);
        EXPECT_EQ(ComponentLookup::As<Touchable>(before)->Touches(), 2);
        EXPECT_EQ(ComponentLookup::Find<Probe>(second), &plain);
    }
}

TEST_F(SceneTest, WholeNumbersAreReadWithinTheirTypesRange) {
    // 4294967295 is the largest value of the unsigned 32-bit mask and would not fit the signed
    // order field. The rejected values lie one step outside: -1 is below the mask's range, and
    // 2147483648 is one above the largest int.
    auto made = Template::FromText(R"({"components": [{"type": "Probe", "order": -50, "mask": 4294967295}]})",
                                   "N.json");
    Entity& entity = made->Instantiate();
    EXPECT_EQ(entity.GetComponent<Probe>()->order, -50);
    EXPECT_EQ(entity.GetComponent<Probe>()->mask, 4294967295u);
    for (const char* text : {R"({"components": [{"type": "Probe", "mask": -1}]})",
                             R"({"components": [{"type": "Probe", "order": 2147483648}]})"}) {
        EXPECT_THROW(Template::FromText(text, "N.json")->Instantiate(), DataError) << text;
    }
}

// Each text is valid JSON with one mistake in its content, so FromText succeeds and the error
// comes from Instantiate. The message must name the file, the root entity, even when a child is at
// fault, and the cause.
TEST_F(SceneTest, BadDataNamesTheFileAndTheEntity) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The numeric cases sit beyond what the target can hold: 1e39 exceeds the largest float, about
    // 3.4e38, and 9223372036854775808 is one more than the largest signed 64-bit integer.
    const Case cases[] = {
        {R"({"name": "Root", "children": [{"name": "Kid", "components": [{"type": "Nope"}]}]})",
         "unknown component type \"Nope\""},
        {R"({"name": "Root", "components": [{"type": "Probe", "colour": 1}]})", "has no field \"colour\""},
        {R"({"name": "Root", "components": [{"type": "Probe", "other": "Missing"}]})",
         "no entity \"Missing\""},
        {R"({"name": "Root", "components": [{"type": "Probe", "label": 5}]})", "expected a text"},
        {R"({"name": "Root", "children": [{"name": 5}]})", "\"name\" wants a text"},
        {R"({"name": "Root", "children": [{"template": ["UI/Button"]}]})",
         "\"template\" wants a resource path"},
        {R"({"name": "Root", "layer": 1e30})", "\"layer\" wants a whole number"},
        {R"({"name": "Root", "layer": 2147483648})", "\"layer\" wants a whole number"},
        {R"({"name": "Root", "tag": ["x"]})", "\"tag\" wants a text"},
        {R"({"name": "Root", "position": [1e39, 0]})", "\"position\" wants numbers"},
        {R"({"name": "Root", "components": [{"type": "Probe", "order": 7.7e52}]})",
         "expected a whole number"},
        {R"({"name": "Root", "components": [{"type": "Probe", "order": 9223372036854775808}]})",
         "expected a whole number"},
    };
    for (const auto& item : cases) {
        auto made = Template::FromText(item.text, "Broken.json");
        try {
            made->Instantiate();
            ADD_FAILURE() << item.text;
        } catch (const DataError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("Broken.json"), std::string::npos) << message;
            EXPECT_NE(message.find("Root"), std::string::npos) << message;
            EXPECT_NE(message.find(item.expected), std::string::npos) << message;
        }
        // The mistake may turn up after the root or some children were already made, so a failed
        // build has to take them down again.
        EXPECT_TRUE(SceneManager::Active().Roots().empty()) << "a failed build leaves nothing behind";
    }
}

TEST_F(SceneTest, DeepCopiesRemapReferencesInsideTheTree) {
    Entity& original = Entity::Create("original");
    Entity& inner = Entity::Create("inner", &original);
    Entity& outside = Entity::Create("outside");
    auto& a = original.AddComponent<Probe>();
    auto& b = inner.AddComponent<Probe>();
    a.label = "a";
    // One reference points inside the copied tree and one outside it. The first must lead to the
    // copy's own "inner", the second must stay on the same entity as before.
    a.other = &b;
    a.friendEntity = &outside;
    original.transform().SetLocalPosition({3, 4, 5});
    journal.clear();

    Entity& copy = Instantiate(original);
    auto* copiedA = copy.GetComponent<Probe>();
    auto* copiedB = copy.Find("inner")->GetComponent<Probe>();
    EXPECT_NE(copiedA, &a);
    EXPECT_EQ(copiedA->label, "a");
    EXPECT_EQ(copiedA->other.Get(), copiedB);
    EXPECT_EQ(copiedA->friendEntity.Get(), &outside);
    EXPECT_EQ(copy.transform().localPosition(), glm::vec3(3, 4, 5));
    // The label is already copied when Awake runs, otherwise the first entry would be
    // "probe.Awake".
    EXPECT_EQ(journal.front(), "a.Awake");
}

TEST_F(SceneTest, BroadcastReachesWokenComponentsOnInactiveEntitiesWhenAsked) {
    Entity& on = Entity::Create("on");
    on.AddComponent<Probe>().label = "on";
    Entity& off = Entity::Create("off");
    off.AddComponent<Probe>().label = "off";
    off.SetActive(false);
    Entity& never = Entity::Create("never");
    // Switched off before it gets its component, so that component never wakes. "off" woke first
    // and was switched off later, which is why only "off" hears the call that includes inactive
    // entities.
    never.SetActive(false);
    never.AddComponent<Probe>().label = "never";
    journal.clear();
    // Arguments are passed as text and converted to the method's parameter type, here "1" to the
    // int of Ping.
    SceneManager::Broadcast("Ping", false, {"1"});
    SceneManager::Broadcast("Ping", true, {"2"});
    EXPECT_EQ(journal, (std::vector<std::string>{"on.Ping1", "on.Ping2", "off.Ping2"}));
}

TEST_F(SceneTest, AnExceptionInAStepIsLoggedAndTheLoopGoesOn) {
    class Faulty : public Component {
    public:
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Faulty is not registered as a component type; adding it directly from code works without
    // that. Running two frames shows that the exception stops neither the other component nor the
    // next frame.
    Entity::Create("faulty").AddComponent<Faulty>();
    Entity::Create("fine").AddComponent<Probe>().label = "fine";
    journal.clear();
    Frame();
    Frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "fine.Update"), 2);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST_F(SceneTest, TransformsChangeOnlyWhenSetToSomethingNewAndInvertWithTheirParents) {
    Entity& parent = Entity::Create("parent");
    Entity& child = Entity::Create("child", &parent);
    parent.transform().SetLocalPosition({1, 2, 0});
    child.transform().SetLocalScale({2, 2, 1});
    // The version stands for the child's place in the world, so it must stay put when equal values
    // are set and change when a parent moves.
    const std::uint64_t version = child.transform().Version();
    // Putting back what is there (an anchor holding still) is no change below it.
    parent.transform().SetLocalPosition({1, 2, 0});
    child.transform().SetLocalScale({2, 2, 1});
    // A glm quaternion takes w first, so this is the identity, the rotation the child already has.
    child.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    EXPECT_EQ(child.transform().Version(), version);
    // The child sits at its parent's (1, 2, 0) with scale 2, so the point goes to ((3 - 1) / 2, (4
    // - 2) / 2) = (1, 1). With the parent at x = 3 it becomes (0, 1), and the last check runs that
    // back to (3, 4).
    EXPECT_EQ(child.transform().InverseTransformPoint({3, 4, 0}), glm::vec3(1, 1, 0));
    // A parent that moves moves the inverse of everything below it.
    parent.transform().SetLocalPosition({3, 2, 0});
    EXPECT_NE(child.transform().Version(), version);
    EXPECT_EQ(child.transform().InverseTransformPoint({3, 4, 0}), glm::vec3(0, 1, 0));
    EXPECT_EQ(child.transform().TransformPoint({0, 1, 0}), glm::vec3(3, 4, 0));
}

TEST(WorldStateTest, AServicesStateIsMadeOnFirstUseAndEveryResetDropsIt) {
    struct Counter {
        int value = 0;
    };
    World::Reset();
    // Find only looks and returns null when there is no state, while Get creates it. Calling Get
    // before this check would defeat it.
    EXPECT_EQ(WorldState<Counter>::Find(), nullptr) << "nothing is made before the first use";
    WorldState<Counter>::Get().value = 3;
    EXPECT_EQ(WorldState<Counter>::Find(), &WorldState<Counter>::Get());
    for (int reset = 1; reset <= 2; ++reset) {  // the second reset needs the hook added again
        World::Reset();
        EXPECT_EQ(WorldState<Counter>::Find(), nullptr) << "reset " << reset;
        EXPECT_EQ(WorldState<Counter>::Get().value, 0) << "reset " << reset;
        // Leaves a value other than the default, so the next round can tell a fresh state from one
        // that survived the reset.
        WorldState<Counter>::Get().value = 5;
    }
    // This test doesn't use the fixture, so it has to drop the state from the last round itself.
    World::Reset();
}

}  // namespace
}  // namespace Engine
