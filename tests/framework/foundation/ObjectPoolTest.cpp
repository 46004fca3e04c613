/*
 * Exercises the pool that hands out copies of a template entity and takes them back for reuse.
 * CreatePool fills a queue of inactive copies, Spawn takes one or makes a new one, and Recycle
 * returns it to the queue. The tests follow the pooled and spawned counts through such sequences,
 * and also cover scene loads, clearing, startup pools and the component-typed calls. State lives
 * in one shared pool instance, so the tests depend on the fixture giving each a fresh world.
 */
#include "framework/foundation/ObjectPool.h"

#include <gtest/gtest.h>

#include "framework/foundation/ObjectPoolExtensions.h"
#include "platform/scene/Scene.h"
#include "support/WorldFixture.h"

namespace Korvo {

class PoolProbe : public Engine::Component {
public:
    static void Describe(Engine::Fields<PoolProbe>& fields) { fields.Add("value", &PoolProbe::value); }
    // MakeTemplate sets this to 5, so a copy that shows 5 and not the default 0 took its value
    // from the template.
    int value = 0;
};
ENGINE_COMPONENT(PoolProbe);

namespace {

using Engine::Entity;
using Engine::Ref;
using Engine::SceneManager;

class ObjectPoolTest : public WorldFixture {
protected:
    Entity& MakeTemplate(const char* name = "Coin") {
        Entity& t = Entity::Create(name);
        t.AddComponent<PoolProbe>().value = 5;
        return t;
    }
};

TEST_F(ObjectPoolTest, CopiesAreReusedFirstInFirstOutAndCounted) {
    Entity& coin = MakeTemplate();
    struct Step {
        char op;  // C create, S spawn, R recycle, A recycle all, D destroy at once
        char copy;
        int pooled;
        int spawned;
    };
    // Each row gives an operation and the counts expected after it. The pool starts with three
    // copies, so the fourth spawn makes d. Copy b is recycled before a and therefore comes back
    // first. Destroying c while it waits leaves the count at 4; the next spawn drops the dead c,
    // hands out b and leaves 2. The final create finds a pool for the template and changes
    // nothing.
    const Step steps[] = {
        {'C', 0, 3, 0},   {'S', 'a', 2, 1}, {'S', 'b', 1, 2}, {'S', 'c', 0, 3}, {'S', 'd', 0, 4},
        {'R', 'b', 1, 3}, {'R', 'a', 2, 2}, {'S', 'b', 1, 3}, {'R', 'd', 2, 2}, {'S', 'a', 1, 3},
        {'S', 'd', 0, 4}, {'A', 0, 4, 0},   {'D', 'c', 4, 0}, {'S', 'b', 2, 1}, {'C', 0, 2, 1},
    };
    std::vector<std::pair<Ref<Entity>, char>> known;
    // Copies get letters in the order they are first seen, so the table can name them without
    // knowing addresses. An unseen copy takes the next free letter, which is how the table tells a
    // new copy from a reused one.
    auto letterOf = [&](Entity& e) {
        for (auto& [ref, letter] : known)
            if (ref == &e)
                return letter;
        char letter = static_cast<char>('a' + known.size());
        known.emplace_back(e, letter);
        return letter;
    };
    auto entityOf = [&](char letter) -> Entity& {
        for (auto& [ref, l] : known)
            if (l == letter)
                return *ref;
        throw std::logic_error("unknown copy");
    };
    int index = 0;
    for (const Step& step : steps) {
        // The trace puts the step number into any failure message, as the same checks run for
        // every row.
        SCOPED_TRACE(testing::Message() << "step " << index++ << " " << step.op << step.copy);
        switch (step.op) {
            case 'C':
                ObjectPool::CreatePool(coin, 3);
                break;
            case 'S': {
                Entity& copy = ObjectPool::Spawn(coin, glm::vec3(1.0f, 2.0f, 0.0f));
                EXPECT_EQ(letterOf(copy), step.copy);
                EXPECT_TRUE(copy.activeSelf());
                EXPECT_EQ(copy.GetName(), "Coin");
                EXPECT_EQ(copy.transform().localPosition(), glm::vec3(1.0f, 2.0f, 0.0f));
                EXPECT_TRUE(ObjectPool::IsSpawned(copy));
                break;
            }
            case 'R':
                ObjectPool::Recycle(entityOf(step.copy));
                EXPECT_FALSE(entityOf(step.copy).activeSelf());
                EXPECT_FALSE(ObjectPool::IsSpawned(entityOf(step.copy)));
                // A recycled copy is moved under the pool's own entity.
                EXPECT_EQ(entityOf(step.copy).parent(), &ObjectPool::instance().entity());
                break;
            case 'A':
                ObjectPool::RecycleAll(coin);
                break;
            case 'D':
                // The copy is destroyed without telling the pool, which must cope with the dead
                // entry later.
                SceneManager::DestroyImmediate(entityOf(step.copy));
                break;
        }
        EXPECT_EQ(ObjectPool::CountPooled(coin), step.pooled);
        EXPECT_EQ(ObjectPool::CountSpawned(coin), step.spawned);
        // With a single template in use, the totals over all pools must equal that template's
        // counts.
        EXPECT_EQ(ObjectPool::CountAllPooled(), step.pooled);
        EXPECT_EQ(ObjectPool::CountAllSpawned(), step.spawned);
    }
    EXPECT_EQ(ObjectPool::instance().entity().GetName(), "_ObjectPool");
    EXPECT_TRUE(ObjectPool::instance().entity().IsPersistent());
}

TEST_F(ObjectPoolTest, WaitingCopiesAreInactiveUnderThePoolAndSurviveSceneLoads) {
    Entity& coin = MakeTemplate();
    // The template has to survive the scene load as well, because coin is used again after it.
    coin.DontDestroyOnLoad();
    ObjectPoolExtensions::CreatePool(coin, 2);
    auto pooled = ObjectPoolExtensions::GetPooled(coin);
    ASSERT_EQ(pooled.size(), 2u);
    for (auto& copy : pooled) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), &ObjectPool::instance().entity());
        EXPECT_EQ(copy->GetComponent<PoolProbe>()->value, 5) << "a deep copy of the template";
    }
    // Spawns follow the order of the pooled list: this one takes pooled[0], and the call through
    // the component takes pooled[1].
    Entity& out = ObjectPoolExtensions::Spawn(coin, glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 90.0f));
    EXPECT_NEAR(out.transform().localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(&ObjectPoolExtensions::Spawn(*coin.GetComponent<PoolProbe>()).entity(), pooled[1].Get());
    ObjectPoolExtensions::Recycle(out);
    EXPECT_EQ(ObjectPoolExtensions::GetSpawned(*coin.GetComponent<PoolProbe>()),
              (ObjectPool::EntityList{pooled[1]}));
    // Both copies go back under the persistent pool entity before the load, so the new scene does
    // not take them away.
    ObjectPoolExtensions::RecycleAll(coin);
    Write("Scenes/Next.json", R"({"entities": []})");
    SceneManager::LoadSceneNow("Next");
    EXPECT_EQ(ObjectPool::CountPooled(coin), 2);
    EXPECT_TRUE(pooled[0]);
}

TEST_F(ObjectPoolTest, EntitiesThePoolDidNotSpawnAreOnlySwitchedOff) {
    Entity& coin = MakeTemplate();
    Entity& stranger = Entity::Create("stranger");
    // An entity the pool never handed out is deactivated but not adopted, so it gets no parent and
    // stays out of the counts.
    ObjectPool::Recycle(stranger);
    EXPECT_FALSE(stranger.activeSelf());
    EXPECT_FALSE(ObjectPool::IsSpawned(stranger));
    EXPECT_EQ(stranger.parent(), nullptr);

    Entity& untracked = ObjectPool::Spawn(coin);
    EXPECT_FALSE(ObjectPool::IsSpawned(untracked)) << "no pool: the copy is never tracked";
    EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
}

TEST_F(ObjectPoolTest, ClearingAPoolBringsCopiesBackAndDestroysThem) {
    // Both passes end with the copies destroyed; they differ in whether that happens at once or by
    // the next frame.
    for (bool unload : {false, true}) {
        SCOPED_TRACE(unload);
        Entity& coin = MakeTemplate();
        ObjectPool::CreatePool(coin, 1);
        // The pool holds one copy, so the second spawn has to make another. The clear must then
        // destroy copies of both origins.
        Ref<Entity> first = ObjectPool::Spawn(coin);
        Ref<Entity> second = ObjectPool::Spawn(coin);
        ObjectPool::ClearPool(coin, unload);
        EXPECT_EQ(ObjectPool::CountPooled(coin), 0);
        EXPECT_EQ(ObjectPool::CountSpawned(coin), 0);
        EXPECT_EQ(static_cast<bool>(first), !unload) << "at once only when unloading";
        Frame();
        EXPECT_FALSE(first);
        EXPECT_FALSE(second);
        // Clearing forgets the pool itself, so a later spawn gives an untracked copy until
        // CreatePool is called again.
        Entity& later = ObjectPool::Spawn(coin);
        EXPECT_FALSE(ObjectPool::IsSpawned(later));
        ObjectPool::CreatePool(coin, 2);
        EXPECT_EQ(ObjectPool::CountPooled(coin), 2) << "the pool can be made again";
        ObjectPool::AllClear();
        EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
    }
}

TEST_F(ObjectPoolTest, ListsAreEmptiedFirstUnlessAppending) {
    Entity& coin = MakeTemplate();
    Entity& other = MakeTemplate("Gem");
    // A pool of size 0 holds no copies, but its existence is what makes the spawned ones tracked.
    ObjectPool::CreatePool(coin, 0);
    ObjectPool::CreatePool(other, 0);
    Ref<Entity> a = ObjectPool::Spawn(coin);
    Ref<Entity> b = ObjectPool::Spawn(other);
    // The list starts with an unrelated entry, to show that appending keeps it and that the other
    // mode removes it.
    ObjectPool::EntityList list{b};
    ObjectPool::GetSpawned(coin, list, true);
    EXPECT_EQ(list, (ObjectPool::EntityList{b, a}));
    ObjectPool::GetSpawned(coin, list, false);
    EXPECT_EQ(list, (ObjectPool::EntityList{a}));
    // Nothing is waiting at this point, yet the list must still be emptied.
    ObjectPool::GetPooled(coin, list, false);
    EXPECT_TRUE(list.empty());
    // Without a template this covers every pool, so the total becomes 2, one copy from each.
    ObjectPool::RecycleAll();
    EXPECT_EQ(ObjectPool::GetPooled(coin), (ObjectPool::EntityList{a}));
    EXPECT_EQ(ObjectPool::CountAllPooled(), 2);
}

TEST_F(ObjectPoolTest, StartupPoolsAreMadeOnceAtTheChosenMoment) {
    struct Case {
        StartupPoolMode mode;
        int afterCreation;
        int afterFirstFrame;
    };
    const Case cases[] = {
        {StartupPoolMode::WhenCreated, 2, 2},
        {StartupPoolMode::WhenStarted, 0, 2},
        {StartupPoolMode::CallManually, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each mode needs a world of its own; otherwise the pool instance made for the previous
        // case would still be in place.
        TearDown();
        SetUp();
        Entity& coin = MakeTemplate();
        Entity& holder = Entity::Create("Pools");
        // The holder stays inactive while the component is added and set up, so that startup sees
        // the chosen mode and list when the holder is switched on.
        holder.SetActive(false);
        ObjectPool& pool = holder.AddComponent<ObjectPool>();
        pool.startupPoolMode = c.mode;
        // Two entries name the same template. The first makes two copies and the second adds none,
        // so the count is 2 and not 3.
        pool.startupPools = {StartupPool{2, coin}, StartupPool{1, coin}};
        holder.SetActive(true);
        EXPECT_EQ(&ObjectPool::instance(), &pool) << "the scene's own pool";
        EXPECT_EQ(ObjectPool::CountPooled(coin), c.afterCreation) << "the second entry finds the pool made";
        Frame();
        EXPECT_EQ(ObjectPool::CountPooled(coin), c.afterFirstFrame);
        // The repeated call must add nothing. In the manual mode the first of the two makes the
        // pools; in the other modes they already exist.
        ObjectPool::CreateStartupPools();
        ObjectPool::CreateStartupPools();
        EXPECT_EQ(ObjectPool::CountPooled(coin), 2) << "once per pool";
    }
}

TEST_F(ObjectPoolTest, TheTypedFrontServesTheCopysComponent) {
    Entity& coin = MakeTemplate();
    ObjectPool::CreatePool(coin, 2);
    // The front collects the component of each of the two waiting copies when it is built.
    ObjectPoolInstance<PoolProbe> front(coin);
    EXPECT_EQ(front.components.size(), 2u);
    PoolProbe& probe = front.Spawn(glm::vec3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(probe.value, 5);
    EXPECT_TRUE(ObjectPool::IsSpawned(probe));
    // Spawning through the component draws on the same pool as the front, so it must give the
    // other copy, and both count as spawned.
    PoolProbe& typed = ObjectPool::Spawn(*coin.GetComponent<PoolProbe>());
    EXPECT_NE(&typed, &probe);
    EXPECT_EQ(ObjectPool::CountSpawned(*coin.GetComponent<PoolProbe>()), 2);
}

}  // namespace
}  // namespace Korvo
