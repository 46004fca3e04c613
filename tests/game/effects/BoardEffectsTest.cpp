/*
 * Runs the board's effects, combo rules, chest timer and game-over overlay in the world that
 * UnitTestWorld sets up, with frames advanced by hand. SpawnVfxEffect takes an effect from the
 * pool of its template and lists it in Vfx() while it is live; ending it takes it off the list and
 * returns its entity for reuse. The tests therefore watch the list, the pool counts and the
 * completion callbacks together.
 */
#include <gtest/gtest.h>

#include "framework/foundation/ObjectPool.h"
#include "game/core/effects/VfxParticleBase.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Time.h"
#include "tests/game/units/UnitTestWorld.h"

namespace Tallyplunk::Testing {
namespace {

using Callback = VfxParticleBase::Callback;

class BoardEffectsTest : public UnitTestWorld {
protected:
    // Adds waiting and spawned copies, so a copy that only moves in or out of the pool leaves the
    // sum unchanged, while a newly made one raises it.
    static int Copies(std::string_view path) {
        Engine::Ref<Engine::Entity> original(TemplatePool::instance().GetTemplate(path));
        return Korvo::ObjectPool::CountPooled(original) + Korvo::ObjectPool::CountSpawned(original);
    }
};

TEST_F(BoardEffectsTest, EveryBoardEffectEndsAndGoesBackToItsPoolForTheNextUse) {
    for (int kind = 0; kind <= 7; ++kind) {
        const auto type = static_cast<VfxEffectType>(kind);
        SCOPED_TRACE(kind);
        int finished = 0;
        VfxParticleBase* vfx =
            env->SpawnVfxEffect(type, {1.0f, 2.0f, 0.0f}, 0, Callback::Lambda([&] { ++finished; }));
        ASSERT_NE(vfx, nullptr);
        EXPECT_TRUE(vfx->IsLive());
        EXPECT_FLOAT_EQ(vfx->transform().localPosition().x, 1.0f);
        // Brisk: every burst is over within a second.
        ASSERT_TRUE(FramesUntil([&] { return !vfx->IsLive(); }, 60));
        // The callback is handed to each kind, but only the chest reports its end through it.
        EXPECT_EQ(finished, type == VfxEffectType::Chest ? 1 : 0);
        EXPECT_TRUE(env->Vfx().empty());

        // The address serves as the copy's identity when the loop below looks for it among later
        // spawns.
        Engine::Entity* used = &vfx->entity();
        // The effect templates start at entry 8 of the common list, in the order of the enum
        // values: kind 3 uses entry 11. Reordering either one breaks this lookup.
        const std::string_view path =
            TemplatePool::instance().CommonTemplates()[8 + static_cast<std::size_t>(kind)];
        const int copies = Copies(path);
        // Other copies may be handed out first. Each is released at once, and the used one must
        // turn up within as many spawns as there are copies.
        for (int i = 0; i < copies; ++i) {
            VfxParticleBase* again = env->SpawnVfxEffect(type, {}, 0, {});
            ASSERT_NE(again, nullptr);
            const bool same = &again->entity() == used;
            again->Release(true);
            if (same)
                break;
            ASSERT_LT(i, copies - 1) << "the used copy never came back";
        }
        EXPECT_EQ(Copies(path), copies);
    }
    // Kinds 0 to 7 are valid; the next value gives null instead of an effect.
    EXPECT_EQ(env->SpawnVfxEffect(static_cast<VfxEffectType>(8), {}, 0, {}), nullptr);
}

TEST_F(BoardEffectsTest, TheMergeBurstGrowsWithTheComboAndClearingTheBoardEndsLiveEffects) {
    const struct {
        std::int32_t combo;
        const char* shown;
    } cases[] = {{0, "Small"}, {1, "Small"}, {2, "Medium"}, {3, "Big"}, {9, "Big"}};
    for (const auto& c : cases) {
        env->comboCount = c.combo;
        auto* merge = dynamic_cast<VfxBlockMerge*>(env->SpawnVfxEffect(VfxEffectType::Merge, {}, 0, {}));
        ASSERT_NE(merge, nullptr);
        for (const char* name : {"Small", "Medium", "Big"})
            EXPECT_EQ(merge->entity().Find(name)->activeSelf(), std::string_view(name) == c.shown) << c.combo;
    }
    auto* merge = dynamic_cast<VfxBlockMerge*>(env->SpawnVfxEffect(VfxEffectType::Merge, {}, 0, {}));
    // 0 and 4 lie just outside the sizes 1 to 3. They hide all three bursts but do not end the
    // effect.
    for (int size : {0, 4}) {
        merge->SetSize(size);
        for (const char* name : {"Small", "Medium", "Big"})
            EXPECT_FALSE(merge->entity().Find(name)->activeSelf()) << size;
    }
    // No frame has run, so the five merges from the loop and the one spawned after it are all
    // still live.
    EXPECT_EQ(env->Vfx().size(), 6u);
    env->ClearVfx();
    EXPECT_TRUE(env->Vfx().empty());
    EXPECT_FALSE(merge->IsLive());
}

TEST_F(BoardEffectsTest, TheChestEndsWithItsAnimationNotByTime) {
    int finished = 0;
    VfxParticleBase* chest =
        env->SpawnVfxEffect(VfxEffectType::Chest, {}, 0, Callback::Lambda([&] { ++finished; }));
    EXPECT_EQ(chest->remain, 0.0f);
    // The chest takes no time limit: remain stays zero, and the effect outlives the requested 0.01
    // seconds.
    chest->DestroyAfter(0.01f);
    EXPECT_EQ(chest->remain, 0.0f);
    Frames(3);
    EXPECT_TRUE(chest->IsLive());
    ASSERT_TRUE(FramesUntil([&] { return finished == 1; }, 120));
    // Extra frames show that the callback does not run a second time.
    Frames(10);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(chest->IsLive());
}

TEST_F(BoardEffectsTest, ClearingThePoolKeepsTheCommonPools) {
    TemplatePool& pool = TemplatePool::instance();
    ASSERT_EQ(pool.CommonTemplates().size(), 16u);
    // This spawn gives the pool a template beyond the 16 common ones, which is what Clear must
    // drop.
    Engine::Entity* made = pool.SpawnTemplate("Theme/Theme_BG_03", env->canvas(), 2);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(pool.HasPool("Theme/Theme_BG_03"));
    pool.Clear();
    EXPECT_FALSE(pool.HasPool("Theme/Theme_BG_03"));
    for (const std::string& path : pool.CommonTemplates())
        EXPECT_TRUE(pool.HasPool(path)) << path;
}

TEST_F(BoardEffectsTest, CombosCellsAndTheChestTimer) {
    int announced = -1;
    env->onCombo().AddListener(
        Engine::Delegate<void(std::int32_t)>::Lambda([&](std::int32_t n) { announced = n; }));
    // From combo 3 on, the announced number is the combo less two, so 7 announces 5. The effect
    // size stops at 3 and the sound at number 15; -1 marks a combo that announces nothing.
    const struct {
        std::int32_t combo;
        std::int32_t announced;
        std::int32_t vfx;
        const char* sfx;
    } cases[] = {{0, -1, 1, "SFX_merge01"}, {2, -1, 2, "SFX_merge02"}, {3, 1, 3, "SFX_merge03"},
                 {7, 5, 3, "SFX_merge07"},  {9, 7, 3, "SFX_merge09"},  {20, 18, 3, "SFX_merge15"}};
    for (const auto& c : cases) {
        announced = -1;
        env->comboCount = c.combo;
        EXPECT_EQ(env->GetComboVFX(), c.vfx) << c.combo;
        EXPECT_EQ(env->GetComboSFX(), c.sfx) << c.combo;
        // UpdateCombo sets the combo back to zero, so the effect and the sound have to be read
        // before it.
        env->UpdateCombo();
        EXPECT_EQ(announced, c.announced) << c.combo;
        EXPECT_EQ(env->GetCombo(), 0);
    }
    // Positions go to the nearest column, and the exact half 2.5 gives 2.
    for (auto [x, column] : {std::pair{2.4f, 2}, {2.5f, 2}, {2.6f, 3}, {0.0f, 0}})
        EXPECT_EQ(env->GetGridX(x), column) << x;
    EXPECT_EQ(env->gridRows(), 8);
    // Rows count from the top while y grows upwards: with eight rows, y = 7 is row 0.
    EXPECT_EQ(env->GetGridY(7.0f, false), 0);
    EXPECT_EQ(env->GetGridY(0.0f, false), 7);
    // Height 3.5 lies between two rows, and both are returned, the lower one on the board first.
    EXPECT_EQ(env->GetOverlapGridY(3.5f, 4), (std::vector<std::int32_t>{4, 3}));

    int chests = 0;
    env->onChest().AddListener(Engine::Delegate<void()>::Lambda([&] { ++chests; }));
    env->StartChestTime(false);
    EXPECT_EQ(env->chestTime, 0.0f);
    env->StartChestTime(true);
    // Quarter-second frames reach the expected 60 seconds after about 240 rounds; the limit of 400
    // ends the loop if no chest comes.
    for (int frame = 0; frame < 400 && chests == 0; ++frame) {
        Engine::FrameLoop::RunFrame(0.25f);
        env->UpdateChestTime();
    }
    EXPECT_EQ(chests, 1);
    EXPECT_NEAR(Engine::Time::time(), 60.0, 0.5);
}

TEST_F(BoardEffectsTest, TheGameOverOverlaySlidesInWhileTheBoardShakesAndSettles) {
    int finished = 0;
    env->ShowOverlay(Callback::Lambda([&] { ++finished; }));
    Engine::Transform& overlay = *env->overlay;
    EXPECT_TRUE(overlay.entity().activeSelf());
    Frames(5);
    // The shake has moved the camera by now. It must be back at the origin when the callback
    // arrives, or the board would stay displaced.
    EXPECT_NE(env->cameraRoot->localPosition(), glm::vec3(0.0f));
    ASSERT_TRUE(FramesUntil([&] { return finished == 1; }, 120));
    EXPECT_FLOAT_EQ(overlay.localPosition().y, env->tweenOverlayPosTo);
    EXPECT_EQ(env->cameraRoot->localPosition(), glm::vec3(0.0f));
    env->HideOverlay();
    // No frame runs after HideOverlay, so hiding and the return to the start position must happen
    // within the call.
    EXPECT_FALSE(overlay.entity().activeSelf());
    EXPECT_FLOAT_EQ(overlay.localPosition().y, env->tweenOverlayPosFrom);
    Frames(5);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Tallyplunk::Testing
