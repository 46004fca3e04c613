/*
 * Checks how templates and assets are loaded by path and how loaded templates become placed
 * entities. The fixture writes small JSON files, and the tests load them without their extension,
 * then compare positions in world and local space. A failed load has two results to check: a null
 * return and the lines added to `logged`, which the base fixture supplies. That list grows through
 * a test, so the order of the calls decides which index holds which message. The last test
 * replaces the provider's loading with a recorder and must take it out again.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "framework/services/AchieveItems.h"
#include "framework/services/ResourceAssetProvider.h"
#include "framework/services/TemplateUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "support/WorldFixture.h"

namespace Korvo {

/// A stand-in audio source: what the provider's audio step asks of one.
class FakeAudioSource : public Engine::Component {
public:
    // Starts as true so that a test can see the provider switch it off.
    bool playOnAwake = true;
    int loads = 0;
    int stops = 0;
    void LoadAudioData() { ++loads; }
    void Stop() { ++stops; }
};
// Click.json refers to the component by this type name.
ENGINE_COMPONENT(FakeAudioSource);

/// A settings asset for typed loads.
class LoadProbe : public Engine::Asset {
public:
    // Only "value" is described, which is why the key "nope" in Broken.json counts as a data
    // error.
    static void Describe(Engine::Fields<LoadProbe>& fields) { fields.Add("value", &LoadProbe::value); }
    int value = 0;
};
ENGINE_ASSET(LoadProbe);

namespace {

using Engine::Entity;
using Engine::SceneManager;

// Compares per component with an absolute tolerance of 1e-4, because positions that went through a
// parent's scale and offset carry float rounding.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class TemplateLoadingTest : public WorldFixture {
protected:
    // The root names differ from the file names (SparkRoot in Spark.json), so a test can tell
    // which of the two a copy was named after. Spark also has its own position and scale, to show
    // when these are kept or replaced. Coin.json has no "type", which makes it a template and not
    // an asset of a named type.
    void SetUp() override {
        WorldFixture::SetUp();
        Write("VFX_Effect/Spark.json", R"({"name": "SparkRoot", "position": [5, 5, 0], "scale": [2, 2, 2],
            "children": [{"name": "Glow"}]})");
        Write("Coin.json", R"({"name": "CoinRoot"})");
        Write("Sounds/Click.json", R"({"name": "Click", "components": [{"type": "FakeAudioSource"}]})");
        Write("Probe.json", R"({"type": "LoadProbe", "value": 7})");
        Write("Broken.json", R"({"type": "LoadProbe", "nope": 1})");
        SceneManager::ResetActive("Test");
    }
};

TEST_F(TemplateLoadingTest, LoadsAreTypedAndEveryFailureIsLoggedNotThrown) {
    LoadProbe* probe = TemplateUtil::Load<LoadProbe>("Probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->value, 7);
    EXPECT_NE(TemplateUtil::Load<Engine::Template>("Coin"), nullptr);
    EXPECT_TRUE(logged.empty());

    // An empty name is refused with a line of its own that has no "not loaded" in it.
    EXPECT_EQ(TemplateUtil::Load<LoadProbe>(""), nullptr);
    EXPECT_EQ(TemplateUtil::Load<LoadProbe>("Missing"), nullptr);
    EXPECT_EQ(TemplateUtil::Load<LoadProbe>("Coin"), nullptr);  // a template is no probe
    EXPECT_EQ(TemplateUtil::Load<LoadProbe>("Broken"), nullptr);
    EXPECT_EQ(TemplateUtil::Load<AchieveItems>("Probe"), nullptr);  // the file names another type
    // The five failures give seven lines. The empty name, the missing file and the wrong type give
    // one each, while Coin and Broken give two: first the data error with the file name, then the
    // general "not loaded" line.
    ASSERT_EQ(logged.size(), 7u);
    EXPECT_EQ(logged[6], "[KORVO::TemplateUtil] Load:: not loaded, res=Probe");
    EXPECT_EQ(logged[0], "[KORVO::TemplateUtil] Load:: res=");
    EXPECT_EQ(logged[1], "[KORVO::TemplateUtil] Load:: not loaded, res=Missing");
    EXPECT_NE(logged[2].find("Coin.json"), std::string::npos);  // the data error names the file
    EXPECT_EQ(logged[3], "[KORVO::TemplateUtil] Load:: not loaded, res=Coin");
    EXPECT_NE(logged[4].find("Broken.json"), std::string::npos);
    EXPECT_EQ(logged[5], "[KORVO::TemplateUtil] Load:: not loaded, res=Broken");
}

TEST_F(TemplateLoadingTest, CopiesAreNamedAfterTheirPathAndPlacedInTheWorld) {
    Entity& parent = Entity::Create("Parent");
    parent.transform().SetLocalPosition({3, -2, 1});
    parent.transform().SetLocalScale({2, 4, 1});

    // Without a given position the copy goes to the world origin, not to the template's own (5, 5,
    // 0).
    Entity* spark = TemplateUtil::Instantiate("VFX_Effect/Spark", &parent);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetName(), "Spark");
    EXPECT_EQ(spark->parent(), &parent);
    EXPECT_TRUE(Near(spark->transform().position(), {0, 0, 0}));
    // The local position undoes the parent's offset and scale: (0 - 3) / 2 = -1.5, (0 + 2) / 4 =
    // 0.5 and (0 - 1) / 1 = -1.
    EXPECT_TRUE(Near(spark->transform().localPosition(), {-1.5f, 0.5f, -1}));
    EXPECT_TRUE(Near(spark->transform().lossyScale(), {2, 2, 2}));  // the template's scale kept in the world
    EXPECT_NE(spark->Find("Glow"), nullptr);

    Entity* coin = TemplateUtil::Instantiate("Coin", nullptr, {1, 2, 3}, {0, 0, 90});
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetName(), "Coin");
    EXPECT_TRUE(Near(coin->transform().position(), {1, 2, 3}));
    EXPECT_TRUE(Near(coin->transform().eulerAngles(), {0, 0, 90}));

    // Copying a living entity keeps the source's name with nothing added to it.
    Entity& copy = TemplateUtil::Instantiate(*spark, nullptr, {0, 1, 0}, {0, 0, 0});
    EXPECT_EQ(copy.GetName(), "Spark");
    EXPECT_TRUE(Near(copy.transform().position(), {0, 1, 0}));
    Entity& fromTemplate = TemplateUtil::Instantiate(Engine::Template::Load("VFX_Effect/Spark"), &parent);
    EXPECT_EQ(fromTemplate.GetName(), "Spark");

    // The failed load inside Instantiate writes the single line; Instantiate adds none of its own.
    EXPECT_EQ(TemplateUtil::Instantiate("Nowhere/Thing", &parent), nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "[KORVO::TemplateUtil] Load:: not loaded, res=Nowhere/Thing");
}

TEST_F(TemplateLoadingTest, EntitiesAreFoundByNameOrPathAndMadeWhenMissing) {
    Entity& root = Entity::Create("Root");
    Entity& sub = Entity::Create("Sub", &root);
    Entity& hidden = Entity::Create("Hidden", &root);
    hidden.SetActive(false);

    // A bare name matches at any depth and a path matches along the parents, but a leading slash
    // ties the first part to a root entity. Inactive entities are not found this way.
    EXPECT_EQ(TemplateUtil::Find("Sub"), &sub);
    EXPECT_EQ(TemplateUtil::Find("Root/Sub"), &sub);
    EXPECT_EQ(TemplateUtil::Find("/Root/Sub"), &sub);
    EXPECT_EQ(TemplateUtil::Find("/Sub"), nullptr);  // not a root
    EXPECT_EQ(TemplateUtil::Find("Hidden"), nullptr);
    EXPECT_EQ(&TemplateUtil::GetOrCreateTransform("Root/Sub"), &sub.transform());

    // Nothing matches the path, so one entity is made from its last part. No "Other" is created to
    // hold it, and the result has no parent.
    Engine::Transform& made = TemplateUtil::GetOrCreateTransform("Other/Leaf");
    EXPECT_EQ(made.entity().GetName(), "Leaf");
    EXPECT_EQ(made.parent(), nullptr);

    EXPECT_EQ(&TemplateUtil::GetOrCreateTransform("Hidden", root),
              &hidden.transform());  // inactive children count
    // The root is moved away from the origin first, so the next check can tell world placement
    // from local: the new child sits at world (0, 0, 0) and not at its parent.
    root.transform().SetLocalPosition({4, 0, 0});
    Engine::Transform& child = TemplateUtil::GetOrCreateTransform("Fresh", root);
    EXPECT_EQ(child.parent(), &root.transform());
    EXPECT_TRUE(Near(child.position(), {0, 0, 0}));

    Engine::Transform* renamed = TemplateUtil::RenameTransform("Sub", "Renamed");
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(sub.GetName(), "Renamed");
    // The first rename took the name "Sub" away, so a second search for it finds nothing and
    // returns null without logging.
    EXPECT_EQ(TemplateUtil::RenameTransform("Sub", "Again"), nullptr);

    // An empty name falls back to "Entity". The position is a world position: under the root at x
    // = 4, world x = 1 becomes local 1 - 4 = -3.
    Entity& empty = TemplateUtil::CreateEmpty("", &root, {1, 1, 0}, {0, 0, 0});
    EXPECT_EQ(empty.GetName(), "Entity");
    EXPECT_TRUE(Near(empty.transform().localPosition(), {-3, 1, 0}));
    EXPECT_TRUE(logged.empty());
}

TEST_F(TemplateLoadingTest, ResourceProviderJoinsFoldersAndStopsQuietlyOnFailure) {
    EXPECT_NE(ResourceAssetProvider::Load<Engine::Template>("Spark", "VFX_Effect"), nullptr);
    EXPECT_NE(ResourceAssetProvider::Load<Engine::Template>("Coin", ""), nullptr);
    EXPECT_EQ(ResourceAssetProvider::Load<Engine::Template>(""), nullptr);
    EXPECT_EQ(ResourceAssetProvider::Load<Engine::Template>("", "VFX_Effect"), nullptr);
    EXPECT_EQ(ResourceAssetProvider::Load<Engine::Template>("Gone", "VFX_Effect"), nullptr);
    EXPECT_EQ(ResourceAssetProvider::CreateEntity("Gone"), nullptr);
    // One line per failed call, in call order. The path part is left out when no folder was given,
    // and an empty name is reported differently from a resource that was not found.
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "[ZEMVI::ResourceAssetProvider] Load:: name=",
                          "[ZEMVI::ResourceAssetProvider] Load:: path=VFX_Effect, name=",
                          "[ZEMVI::ResourceAssetProvider] Load:: not loaded, path=VFX_Effect, name=Gone",
                          "[ZEMVI::ResourceAssetProvider] Load:: not loaded, name=Gone",
                      }));
    // Emptied so that the size check further down counts only what the entity and audio calls log.
    logged.clear();

    Entity& parent = Entity::Create("Parent");
    parent.transform().SetLocalPosition({1, 0, 0});
    // Unlike TemplateUtil::Instantiate, this keeps the template's position as a world position:
    // the parent at x = 1 does not shift the copy to x = 6.
    Entity* spark = ResourceAssetProvider::CreateEntity(&parent, "Spark", "VFX_Effect");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetName(), "Spark");
    EXPECT_TRUE(Near(spark->transform().position(), {5, 5, 0}));  // the template's own placement

    FakeAudioSource* source =
        ResourceAssetProvider::CreateAudioSource<FakeAudioSource>(&parent, "Click", "Sounds");
    ASSERT_NE(source, nullptr);
    // The audio step turns off automatic playing, loads the data once and stops the source once,
    // so a new source is ready but silent.
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_EQ(source->loads, 1);
    EXPECT_EQ(source->stops, 1);
    EXPECT_EQ(ResourceAssetProvider::CreateAudioSource<FakeAudioSource>(&parent, "Spark", "VFX_Effect"),
              nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0],
              "[ZEMVI::ResourceAssetProvider] CreateAudioSource:: obj.AudioSource is null, path=VFX_Effect, "
              "name=Spark");
    EXPECT_NE(parent.Find("Spark"), nullptr);  // the copy without a source stays
}

TEST_F(TemplateLoadingTest, AnInstalledLoaderIsAskedOnlyForNamedResources) {
    // Records what it is asked for and finds nothing. The overload with a path joins both parts
    // with "|", so the list also shows which overload was called.
    struct Counting : IResourceAssetProviderImpl {
        Engine::Object* LoadObject(std::type_index, std::string_view name) override {
            asked.emplace_back(name);
            return nullptr;
        }
        Engine::Object* LoadObject(std::type_index, std::string_view name, std::string_view path) override {
            asked.push_back(std::string(path) + "|" + std::string(name));
            return nullptr;
        }
        // The loader is handed over to the provider, so the list belongs to the test and is held
        // here by reference. It must outlive the loader's use.
        std::vector<std::string>& asked;
        explicit Counting(std::vector<std::string>& asked) : asked(asked) {}
    };
    std::vector<std::string> asked;
    ResourceAssetProvider::SetImpl(std::make_unique<Counting>(asked));
    ResourceAssetProvider::Load<LoadProbe>("");
    ResourceAssetProvider::Load<LoadProbe>("", "Textures");
    ResourceAssetProvider::Load<LoadProbe>("coin", "Textures");
    ResourceAssetProvider::CreateEntity("Coin");
    // The two requests with an empty name never reach the loader, even when a folder is given.
    // CreateEntity without a folder uses the overload without a path, otherwise the entry would
    // read "|Coin".
    EXPECT_EQ(asked, (std::vector<std::string>{"Textures|coin", "Coin"}));

    // A null loader brings back the normal loading from files, as the next line shows. It also
    // ends the use of `asked` before that local list goes away.
    ResourceAssetProvider::SetImpl(nullptr);
    EXPECT_NE(ResourceAssetProvider::Load<LoadProbe>("Probe", ""), nullptr);
}

}  // namespace
}  // namespace Korvo
