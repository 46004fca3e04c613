/*
 * Checks the board's units through the world fixture: their labels and sprites, saved tokens,
 * stamps, pooling, falls, clips and merges. The fixture takes a unit from the pool, initialises it
 * and enters it in the model's list and grid; a test then calls the unit directly and runs frames
 * of a sixtieth of a second. Results come back through listeners and callbacks that write to
 * locals of the test. Waits for them carry a frame limit, so a callback that fails to come ends in
 * a failed check and not in a hang.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/ObjectPoolExtensions.h"
#include "game/core/units/UnitBlock.h"
#include "game/core/units/UnitCoin.h"
#include "game/core/units/UnitLabels.h"
#include "platform/render/scene/TextMesh.h"
#include "tests/game/units/UnitTestWorld.h"

namespace Tallyplunk::Testing {
namespace {

using Callback = UnitBase::Callback;

// A level n above 0 stands for 2 to the power n: level 11 is 2048, and 12 is 4096, shown as 4K.
// From 12 on a new suffix starts at each tenth level, so 21 is still 2048K and 22 turns to 4M. The
// letter pairs start at 52 with AA. There are 26 * 26 = 676 of them, so ZZ covers 6802 to 6811,
// and 6812 falls back to the bare level. Zero and negative levels have an empty label.
TEST(UnitLabelsTest, LabelsShortenLargeValues) {
    const struct {
        std::int32_t level;
        const char* label;
    } cases[] = {{-3, ""},      {0, ""},         {1, "2"},     {11, "2048"},     {12, "4K"},      {13, "8K"},
                 {21, "2048K"}, {22, "4M"},      {32, "4B"},   {42, "4T"},       {51, "2048T"},   {52, "4AA"},
                 {62, "4AB"},   {311, "2048AZ"}, {312, "4BA"}, {6811, "2048ZZ"}, {6812, "L:6812"}};
    for (const auto& c : cases) {
        EXPECT_EQ(UnitLabels::ConvertLevelToLabel(c.level), c.label) << c.level;
        // Asks for the same level a second time, so that an answer kept from the first call is
        // compared as well.
        EXPECT_EQ(UnitLabels::ConvertLevelToLabel(c.level), c.label) << "cached " << c.level;
    }
}

TEST_F(UnitTestWorld, SpritesFoldBackPastTheArtAndEveryKindButTheTopItemHasATexture) {
    EXPECT_EQ(UnitLabels::GetUnitSprite(1), "Crate_001");
    EXPECT_EQ(UnitLabels::GetUnitSprite(60), "Crate_060");
    // The number follows (level - 1) % 60 + 1: 61 gives 1, 120 gives 119 % 60 + 1 = 60, and 121
    // gives 1 again. A plain level % 60 would ask for number 0 at 60 and 120.
    EXPECT_EQ(UnitLabels::GetUnitSprite(61), "Crate_001");
    EXPECT_EQ(UnitLabels::GetUnitSprite(120), "Crate_060");
    EXPECT_EQ(UnitLabels::GetUnitSprite(121), "Crate_001");
    for (UnitType type :
         {UnitType::Block, UnitType::Coin, UnitType::Chest, UnitType::Bomb, UnitType::LevelUp})
        EXPECT_NE(UnitLabels::GetUnitTexture(type, 7), nullptr) << UnitTypeName(type);
    // The one kind here with no texture answers null instead of throwing, so code that asks for a
    // texture has to allow for null.
    EXPECT_EQ(UnitLabels::GetUnitTexture(UnitType::LevelUpTop, 1), nullptr);
    EXPECT_NE(UnitLabels::GetChefThumbnail(7), nullptr);
    EXPECT_NE(UnitLabels::FindAtlasSprite("Art/Sprites", "Crate_042"), nullptr);
}

TEST_F(UnitTestWorld, TokensRoundTripThroughTheBoardsRecord) {
    UnitBase& coin = Spawn(UnitType::Coin, 3, 2, 7);
    // The token is the number of the kind, a semicolon, then level, column and row parted by
    // colons.
    EXPECT_EQ(coin.GetSerializedData(false), "-11;3:2:7");
    UnitBase& block = Spawn(UnitType::Block, 5, 4, 6);
    // With true the token carries the next level, 6 for a block of level 5. Only the text is
    // raised; the unit keeps its level.
    EXPECT_EQ(block.GetSerializedData(true), "0;6:4:6");
    EXPECT_EQ(block.level, 5);

    for (UnitBase* original : {&coin, &block}) {
        const std::string token = original->GetSerializedData(false);
        UnitBase* copy = TemplatePool::instance().SpawnUnit(original->type(), env->canvas(), {});
        // The reader takes just the part after the semicolon, "3:2:7" for the coin, because the
        // kind has already been used to choose what to spawn. The copy gets no Init, so its level
        // and cell must come from the token alone.
        copy->SetSerializedData(token.substr(token.find(';') + 1), model.get());
        EXPECT_EQ(copy->GetSerializedData(false), token);
        EXPECT_EQ(copy->ToUnitData(), original->ToUnitData());
    }
    // The reader is strict: three numbers with two colons and nothing else. Empty text, too few or
    // too many parts, a letter, a space before a number and a trailing character are each refused
    // with an exception.
    for (const char* bad : {"", "1:2", "1:2:3:4", "a:1:2", "1: 2:3", "1:2:3x"})
        EXPECT_THROW(block.SetSerializedData(bad, model.get()), std::invalid_argument) << bad;
}

TEST_F(UnitTestWorld, IdentitiesStampsAndLevels) {
    // Hashes are counted across units, so the counter goes back to its start before the first
    // spawn. Otherwise the 1 and 2 below would depend on what was spawned before.
    UnitBase::ResetInitialHash();
    UnitBase& a = Spawn(UnitType::Block, 9, 0, 7);
    UnitBase& b = Spawn(UnitType::Block, 9, 1, 7);
    EXPECT_EQ(std::make_pair(a.hash, b.hash), std::make_pair(1, 2));
    EXPECT_EQ(std::make_pair(a.actionId, b.actionId), std::make_pair(1, 2));
    // Reading the counter shows the next stamp without using it up: the level rise below still
    // receives 3.
    EXPECT_EQ(UnitStamps::ACTION_ID(), 3);

    // The second argument caps the level: 9 + 3 = 12 is cut to 10. With -1 there is no cap, so the
    // other block reaches 12 and its label changes to 4K. The rise also gives the unit a new
    // stamp.
    a.IncrLevel(3, 10);
    EXPECT_EQ(a.level, 10);
    EXPECT_EQ(a.actionId, 3);
    b.IncrLevel(3, -1);
    EXPECT_EQ(b.level, 12);
    EXPECT_EQ(dynamic_cast<UnitBlock&>(b).lblLevel->text, "4K");

    auto& coin = dynamic_cast<UnitCoin&>(Spawn(UnitType::Coin, 1, 2, 7));
    // A coin shows its level plus two: level 1 reads +3, and level 6 after the rise reads +8.
    EXPECT_EQ(coin.lblLevel->text, "+3");
    coin.IncrLevel(5, -1);
    EXPECT_EQ(coin.lblLevel->text, "+8");
}

TEST_F(UnitTestWorld, AReleasedUnitComesBackFromThePoolWithoutItsOldListeners) {
    UnitBase& first = Spawn(UnitType::Block, 2, 0, 1);
    int oldCalls = 0;
    first.onDropFinished().AddListener(UnitBase::UnitListener::Lambda([&](UnitBase*) { ++oldCalls; }));
    // The address is kept because the pool hands the same entity out again; comparing addresses is
    // how the test recognises it.
    Engine::Entity* entity = &first.entity();
    // The list and the cell let go of the unit before it is released. Otherwise the model would
    // still point at an entity the pool may give to someone else. A cell of 0 is empty.
    model->units.clear();
    model->SetCell(0, 1, 0);
    first.Release();
    EXPECT_FALSE(Korvo::ObjectPoolExtensions::IsSpawned(*entity));

    // Every copy the pool made ahead goes round once more; no new copy is built.
    Engine::Ref<Engine::Entity> original(
        TemplatePool::instance().GetTemplate(TemplatePool::TEMPLATE_UNIT_BLOCK));
    const int copies = Korvo::ObjectPool::CountPooled(original) + Korvo::ObjectPool::CountSpawned(original);
    UnitBase* again = nullptr;
    // The loop gives back the copy it holds before it asks for the next, so one copy at a time is
    // enough. The released entity turns up within `copies` tries whether the pool hands out its
    // oldest or its newest return first.
    for (int i = 0; i < copies && (again == nullptr || &again->entity() != entity); ++i) {
        if (again != nullptr)
            again->Release();
        again = TemplatePool::instance().SpawnUnit(UnitType::Block, env->canvas(), {});
    }
    ASSERT_EQ(&again->entity(), entity);
    EXPECT_EQ(Korvo::ObjectPool::CountPooled(original) + Korvo::ObjectPool::CountSpawned(original), copies);
    again->Init(3, model.get(), 0, 7);
    int newCalls = 0;
    again->onDropFinished().AddListener(UnitBase::UnitListener::Lambda([&](UnitBase*) { ++newCalls; }));
    // Row 7 is the floor, so the drop has nowhere to go and reports its end inside the call, with
    // no frame run. The old listener must stay silent although the entity is the same.
    again->Drop();
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 1);
    EXPECT_FALSE(again->isPlayingTween);
}

TEST_F(UnitTestWorld, AFallStepsRowByRowAndAForcedDropCollectsWhatItPassesOnce) {
    UnitBase& coin = Spawn(UnitType::Coin, 1, 2, 5);
    UnitBase& chest = Spawn(UnitType::Chest, 1, 2, 6);
    UnitBase& floor = Spawn(UnitType::Block, 1, 2, 7);
    (void)floor;
    UnitBase& falling = Spawn(UnitType::Block, 4, 2, 0);
    std::vector<std::string> hits;
    // The listener is handed the unit that was hit, not the falling one, so the hash tells which
    // coin or chest was reported.
    falling.onHitCoin().AddListener(UnitBase::UnitListener::Lambda(
        [&](UnitBase* unit) { hits.push_back("coin" + std::to_string(unit->hash)); }));
    falling.onHitChest().AddListener(UnitBase::UnitListener::Lambda(
        [&](UnitBase* unit) { hits.push_back("chest" + std::to_string(unit->hash)); }));
    int dropped = 0;
    falling.onDropped().AddListener(UnitBase::UnitListener::Lambda([&](UnitBase* unit) {
        // One call comes for each row fallen. The old cell is cleared while y still names it;
        // after SetGridPos the unit's hash would be left behind in the row above.
        ++dropped;
        // The board moves the unit's cell along with its fall.
        model->SetCell(unit->x, unit->y, 0);
        unit->SetGridPos(unit->x, unit->y + 1);
        model->SetCell(unit->x, unit->y, unit->hash);
    }));
    falling.Drop();
    ASSERT_TRUE(FramesUntil([&] { return dropped == 1; }, 120));
    EXPECT_EQ(falling.y, 1);

    bool finished = false;
    // The forced drop goes from row 1 to row 6 in one movement, through the coin in row 5 and onto
    // the chest in row 6. Both are reported, in the order they are met.
    falling.ForceDropTo({env->GetRealX(2), env->GetRealY(6), 0.0f},
                        Callback::Lambda([&] { finished = true; }));
    ASSERT_TRUE(FramesUntil([&] { return finished; }, 120));
    EXPECT_EQ(hits, (std::vector<std::string>{"coin" + std::to_string(coin.hash),
                                              "chest" + std::to_string(chest.hash)}));
    EXPECT_FALSE(falling.isMoving());

    // A coin sent down reports nothing.
    hits.clear();
    UnitBase& otherCoin = Spawn(UnitType::Coin, 1, 2, 0);
    otherCoin.onHitCoin().AddListener(
        UnitBase::UnitListener::Lambda([&](UnitBase*) { hits.push_back("coin"); }));
    // The flag is still true from the first drop; without the reset the wait below would pass
    // before the coin had moved.
    finished = false;
    otherCoin.ForceDropTo({env->GetRealX(2), env->GetRealY(6), 0.0f},
                          Callback::Lambda([&] { finished = true; }));
    ASSERT_TRUE(FramesUntil([&] { return finished; }, 120));
    EXPECT_TRUE(hits.empty());
}

TEST_F(UnitTestWorld, EveryNamedClipReachesItsEndSoTheResolveLoopGoesOn) {
    UnitBase& unit = Spawn(UnitType::Block, 3, 1, 7);
    for (std::string_view state : {UnitBase::ANIM_STATE_MERGE_OUT, UnitBase::ANIM_STATE_MERGE_NEW}) {
        bool ended = false;
        unit.PlayAnim(state, Callback::Lambda([&] { ended = true; }), 0.05f);
        // The unit counts as moving from the call itself, before a frame has run, until the clip
        // has ended. Code that waits on isMoving therefore sees no gap at the start.
        EXPECT_TRUE(unit.isMoving()) << state;
        // Each merge step stays well inside half a second.
        EXPECT_TRUE(FramesUntil([&] { return ended; }, 30)) << state;
        EXPECT_FALSE(unit.isMoving()) << state;
    }
    // An empty callback is allowed; the end then shows only in isMoving.
    unit.PlayAnim(UnitBase::ANIM_STATE_DROP, {}, 0.0f);
    EXPECT_TRUE(unit.isMoving());
    EXPECT_TRUE(FramesUntil([&] { return !unit.isMoving(); }, 30));

    // Without an animation player the callback runs at once.
    unit.anim = nullptr;
    bool direct = false;
    // No frame runs before the check, so the callback must have run inside PlayAnim.
    unit.PlayAnim(UnitBase::ANIM_STATE_MERGE_OUT, Callback::Lambda([&] { direct = true; }), 0.2f);
    EXPECT_TRUE(direct);
    EXPECT_FALSE(unit.isMoving());
}

TEST_F(UnitTestWorld, MovingToWhereTheUnitStandsFinishesAtOnceWithANewStamp) {
    UnitBase& unit = Spawn(UnitType::Block, 3, 1, 7);
    const std::int32_t before = unit.actionId;
    // The optional tells "not called yet" from "called with false", which a plain bool could not.
    std::optional<bool> moved;
    // A distance of 0.005 counts as being there already: the callback runs inside the call with
    // false, yet the unit still takes a new stamp. A real move reports true when it arrives.
    unit.MoveTo(unit.GetLocalPosition() + glm::vec3(0.005f, 0.0f, 0.0f),
                UnitBase::MoveCallback::Lambda([&](bool value) { moved = value; }));
    EXPECT_EQ(moved, false);
    EXPECT_GT(unit.actionId, before);

    moved.reset();
    unit.MoveTo({env->GetRealX(2), env->GetRealY(7), 0.0f},
                UnitBase::MoveCallback::Lambda([&](bool value) { moved = value; }));
    EXPECT_TRUE(unit.isMoving());
    ASSERT_TRUE(FramesUntil([&] { return moved.has_value(); }, 60));
    EXPECT_EQ(moved, true);
    EXPECT_FLOAT_EQ(unit.GetLocalPosition().x, env->GetRealX(2));
}

TEST_F(UnitTestWorld, ADropAndEachMergeOfAChainTakeLessThanHalfASecond) {
    // The shipped durations: sent down from the spawn row to the floor, then the landing squash.
    UnitBase& unit = Spawn(UnitType::Block, 3, 2, 0);
    // The squash starts from the drop's callback, so the limit below covers both: 30 frames of a
    // sixtieth make half a second.
    unit.ForceDropTo({env->GetRealX(2), env->GetRealY(7), 0.0f},
                     Callback::Lambda([&] { unit.PlayAnim(UnitBase::ANIM_STATE_DROP, {}, 0.0f); }));
    Frames(1);
    EXPECT_TRUE(FramesUntil([&] { return !unit.isMoving(); }, 30));

    // A gravity step, the absorbed unit's move, and the target's swell and pop.
    UnitBase& target = Spawn(UnitType::Block, 3, 1, 7);
    UnitBase& absorbed = Spawn(UnitType::Block, 3, 0, 6);
    bool done = false;
    // Each step starts the next from its own callback, so `done` is set only if the move, the
    // merge, the swell and the pop all report their end. The 30 frames are shared by the whole
    // chain.
    absorbed.MoveTo({env->GetRealX(0), env->GetRealY(7), 0.0f}, UnitBase::MoveCallback::Lambda([&](bool) {
                        absorbed.MergeTo(target.GetLocalPosition(), Callback::Lambda([&] {
                                             target.PlayAnim(
                                                 UnitBase::ANIM_STATE_MERGE_OUT, Callback::Lambda([&] {
                                                     target.PlayAnim(UnitBase::ANIM_STATE_MERGE_NEW,
                                                                     Callback::Lambda([&] { done = true; }),
                                                                     0.0f);
                                                 }),
                                                 0.0f);
                                         }));
                    }));
    EXPECT_TRUE(FramesUntil([&] { return done; }, 30));
}

}  // namespace
}  // namespace Tallyplunk::Testing
