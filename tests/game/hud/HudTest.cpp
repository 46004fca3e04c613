/*
 * Checks the parts around the board: the chef's bubble, the guest's reactions, the drag guide, the
 * item buttons, the tutorial hints and the number displays. Most tests use the board that
 * UnitTestWorld provides, change GameData or call env, and then read the entities by their path,
 * so renaming a child breaks them. Where no frame runs between a change and its check, the display
 * has to follow at once.
 */
#include <gtest/gtest.h>

#include "framework/ui/animation/AnimationEndListener.h"
#include "game/core/data/GameData.h"
#include "game/core/hud/GoalUnit.h"
#include "game/core/hud/NextUnit.h"
#include "game/core/hud/UnitDragGuide.h"
#include "game/core/hud/VWidgetUseItem.h"
#include "platform/animation/Animation.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/render/scene/TextMesh.h"
#include "platform/scene/Time.h"
#include "platform/widgets/controls/UIProgressBar.h"
#include "tests/game/units/UnitTestWorld.h"

namespace Tallyplunk::Testing {
namespace {

using HudTest = UnitTestWorld;

TEST_F(HudTest, TheChefsBubbleShowsOneKindAtATime) {
    // A block's level is a power of two: level 12 is 4096 and shows as 4K. A coin shows its amount
    // with a plus sign, and a null text means that no label is checked.
    const struct {
        UnitData unit;
        const char* shown;
        const char* text;
    } cases[] = {{UnitData(UnitType::Block, 12), "Block", "4K"},
                 {UnitData(UnitType::Coin, 3), "Coin", "+3"},
                 {UnitData(UnitType::Chest, 1), "Chest", nullptr},
                 {UnitData(UnitType::Bomb, 1), "Bomb", nullptr},
                 {UnitData(UnitType::LevelUp, 1), "LevelUp", nullptr},
                 {UnitData(UnitType::LevelUpTop, 1), "LevelUpTop", nullptr}};
    Engine::Entity& content = *board->Find("Chef/Bubble/Content");
    for (const auto& c : cases) {
        // Nothing is hidden between cases, so each call must also switch off the kind shown before
        // it.
        env->ShowNextUnit(c.unit);
        for (const char* kind : {"Block", "Coin", "Chest", "Bomb", "LevelUp", "LevelUpTop"})
            EXPECT_EQ(content.Find(kind)->activeSelf(), std::string_view(kind) == c.shown) << c.shown;
        if (c.text != nullptr) {
            EXPECT_EQ(content.Find(std::string(c.shown) + "/Label")->GetComponent<Engine::TextMesh>()->text,
                      c.text);
        }
    }
    env->HideNextUnit();
    for (const char* kind : {"Block", "Coin", "Chest", "Bomb", "LevelUp", "LevelUpTop"})
        EXPECT_FALSE(content.Find(kind)->activeSelf());
}

TEST_F(HudTest, TheClearClipHoldsWhileOtherReactionsReturnToIdle) {
    GoalUnit& guest = *env->goalUnit;
    Engine::Animation& animation = *guest.animGuest->targetAnimation();
    env->PlayAnim_DropOnly();
    EXPECT_TRUE(animation.IsPlaying(GoalUnit::ANIM_STATE_BAD));
    // The bad reaction falls back to idle by itself, without a further call.
    ASSERT_TRUE(FramesUntil([&] { return animation.IsPlaying(GoalUnit::ANIM_STATE_IDLE); }, 60));

    env->PlayAnim_Clear();
    // 90 frames exceed the 60 allowed for the reaction above, so a return to idle would have shown
    // by now.
    Frames(90);
    EXPECT_FALSE(animation.IsPlaying(GoalUnit::ANIM_STATE_IDLE));
    // A new goal ends the hold at once. Its label shows 2 to the power of 7, which is 128.
    env->SetGoal(7);
    EXPECT_TRUE(animation.IsPlaying(GoalUnit::ANIM_STATE_IDLE));
    EXPECT_EQ(guest.lblLevel->text, "128");
}

TEST_F(HudTest, TheGuideFollowsTheFallingOrTheSetAsideUnit) {
    auto& guide = *board->GetComponentInChildren<UnitDragGuide>();
    guide.Init(model.get());
    Engine::Entity& line = guide.guideV->entity();
    EXPECT_FALSE(line.activeSelf());

    UnitBase& falling = Spawn(UnitType::Block, 2, 3, 0);
    model->currUnit = &falling;
    guide.UpdateGuide();
    EXPECT_TRUE(line.activeSelf());
    EXPECT_FLOAT_EQ(guide.guideV->localPosition().x, env->GetRealX(3));

    // With no falling unit, a set-aside unit alone does not bring up the guide; item mode must be
    // on as well.
    model->currUnit.Reset();
    model->keepedUnit = &falling;
    guide.UpdateGuide();
    EXPECT_FALSE(line.activeSelf());
    model->isItemMode = true;
    // The unit was spawned in column 3 and is moved by its transform alone, so the guide must read
    // the actual position. It takes only x from the unit; its y stays at posOutside.
    falling.transform().SetLocalPosition({env->GetRealX(1), env->GetRealY(2), 0.0f});
    guide.UpdateGuide();
    EXPECT_TRUE(line.activeSelf());
    EXPECT_FLOAT_EQ(guide.guideV->localPosition().x, env->GetRealX(1));
    EXPECT_FLOAT_EQ(guide.guideV->localPosition().y, guide.posOutside.y);
}

TEST_F(HudTest, TheRefillingButtonGrantsOneItemAfterItsTimeAndTheUseButtonReportsOnlyOwnedItems) {
    GameData& data = GameData::instance();
    // Uses up whatever bombs the player starts with; UseItem returns false once none is left.
    while (data.UseItem(ProductItemType::bomb)) {
    }
    Engine::Entity& holder = Engine::Entity::Create("ItemBomb");
    Engine::Entity& barEntity = Engine::Entity::Create("Bar", &holder);
    auto& bar = barEntity.AddComponent<Engine::UIProgressBar>();
    auto& button = holder.AddComponent<WidgetUseItemT>();
    button.type = ProductItemType::bomb;
    button.barTimer = &bar;
    int uses = 0;
    button.onUse().AddListener(
        Engine::Delegate<void(ProductItemType)>::Lambda([&](ProductItemType) { ++uses; }));
    Frames(1);

    // Without a bomb in stock, a click reports nothing.
    button.OnClick_Use();
    EXPECT_EQ(uses, 0);
    // At a quarter second a frame, the expected 180 seconds take about 720 rounds. The limit of
    // 1200 allows 300 seconds before the test gives up.
    for (int frame = 0; frame < 1200 && !data.HasItem(ProductItemType::bomb); ++frame)
        Engine::FrameLoop::RunFrame(0.25f);
    EXPECT_TRUE(data.HasItem(ProductItemType::bomb));
    EXPECT_NEAR(Engine::Time::time(), 180.0, 0.5);
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
    // Thirty more frames must not grant another bomb: the single use below has to empty the stock.
    Frames(30);
    EXPECT_TRUE(data.UseItem(ProductItemType::bomb));
    EXPECT_FALSE(data.HasItem(ProductItemType::bomb));

    data.IncrItem(ProductItemType::bomb, 1, false);
    button.OnClick_Use();
    EXPECT_EQ(uses, 1);
}

TEST_F(HudTest, TheCountButtonShowsUseWhileOwnedAndBuyOtherwise) {
    GameData& data = GameData::instance();
    data.IncrItem(ProductItemType::bomb, 1, false);
    Frames(1);
    Engine::Entity& use = *board->Find("Items/Bomb/btnUse");
    Engine::Entity& buy = *board->Find("Items/Bomb/btnBuy");
    EXPECT_TRUE(use.activeSelf());
    EXPECT_FALSE(buy.activeSelf());
    // No frame follows this loop, so the two buttons must swap as soon as the last bomb is spent.
    while (data.UseItem(ProductItemType::bomb)) {
    }
    EXPECT_FALSE(use.activeSelf());
    EXPECT_TRUE(buy.activeSelf());

    // A purchase closes the buy panel with the item owned: it is used at once.
    auto& button = *board->Find("Items/Bomb")->GetComponent<WidgetUseItemN>();
    std::vector<ProductItemType> used;
    button.onUse().AddListener(
        Engine::Delegate<void(ProductItemType)>::Lambda([&](ProductItemType type) { used.push_back(type); }));
    // The function given to Init decides whether a buy click may go ahead. Here it refuses, so the
    // panel must not open.
    button.Init([](ProductItemType) { return false; });
    int opened = 0;
    // Takes the place of the buy panel: it grants a bomb and then closes, in that order, because
    // the button looks at the stock when the panel closes.
    WidgetUseItemN::openItemBuy = [&](const ProductInfo&, std::function<void()> onClosed) {
        ++opened;
        GameData::instance().IncrItem(ProductItemType::bomb, 1, false);
        onClosed();
    };
    button.OnClick_Buy();
    EXPECT_EQ(opened, 0);
    button.Init([](ProductItemType) { return true; });
    button.OnClick_Buy();
    // The hook is static and holds references to this test's locals, so it must be cleared before
    // they go out of scope.
    WidgetUseItemN::openItemBuy = nullptr;
    EXPECT_EQ(opened, 1);
    // Only the buy button was clicked, yet one use is reported. The report does not spend the
    // bomb, so the use button stays visible.
    EXPECT_EQ(used, std::vector<ProductItemType>{ProductItemType::bomb});
    EXPECT_TRUE(use.activeSelf());
}

TEST_F(HudTest, TheShippedShuffleRefillsAndEveryTutorialPageHasItsHint) {
    // On this board the shuffle refills by time and needs its bar connected, while the bomb is the
    // kind that is counted and bought.
    auto* shuffle = board->Find("Items/Shuffle")->GetComponent<WidgetUseItemT>();
    ASSERT_NE(shuffle, nullptr);
    EXPECT_NE(shuffle->barTimer.Get(), nullptr);
    EXPECT_NE(board->Find("Items/Bomb")->GetComponent<WidgetUseItemN>(), nullptr);

    // The walk-through has four pages; each shows its own hint alone.
    ASSERT_EQ(env->tutorials.size(), 4u);
    for (std::int32_t page = 0; page < 4; ++page) {
        env->ShowTutorial(page);
        for (std::int32_t other = 0; other < 4; ++other)
            EXPECT_EQ(env->tutorials[static_cast<std::size_t>(other)]->activeSelf(), other == page) << page;
    }
    env->HideTutorial();
    for (const auto& hint : env->tutorials)
        EXPECT_FALSE(hint->activeSelf());
}

TEST_F(HudTest, TheHeadsUpNumbersFollowThePlayersData) {
    GameData& data = GameData::instance();
    Frames(1);
    // The best score is recorded at 1284 before the score drops to 31, so the two displays must
    // differ.
    data.SetScore(1284);
    data.UpdateBestScore();
    data.SetScore(31);
    data.IncrCoin(1340);
    data.IncrItemBomb(4);
    // Level 3 with 15 of 30 points, which leaves the bar half full for the measurements below.
    data.SetUserLevel(3, 30, 15);
    Frames(1);
    auto text = [&](const char* path) { return board->Find(path)->GetComponent<Engine::TextMesh>()->text; };
    EXPECT_EQ(text("Hud/Score/Value"), "31");
    EXPECT_EQ(text("Hud/Score/Best"), "Best 1,284");
    EXPECT_EQ(text("Hud/Coins/Value"), "1,340");
    EXPECT_EQ(text("Hud/Level/Value"), "3");
    // The four bombs are added to any starting stock, so the expected number is read from the
    // data.
    EXPECT_EQ(text("Items/Bomb/btnUse/Badge/Count"),
              std::to_string(data.GetData("ITEM_BOMB")->Value().As<std::int32_t>()));
    EXPECT_EQ(text("Chef/Bubble/Title"), "Next");

    // The level bar grows from its left edge; an empty one is not drawn at all.
    Engine::Entity& fill = *board->Find("Hud/Level/BarFill");
    // The sprite is placed by its centre, so keeping the left edge still means changing width and
    // position together. Going from 15 to 30 points doubles the width.
    auto* bar = fill.GetComponent<Engine::SpriteRenderer>();
    const float half = bar->size.x;
    const float leftEdge = fill.transform().localPosition().x - half / 2.0f;
    data.SetUserLevelProgress(30);
    EXPECT_FLOAT_EQ(bar->size.x, 2.0f * half);
    EXPECT_FLOAT_EQ(fill.transform().localPosition().x - bar->size.x / 2.0f, leftEdge);
    data.SetUserLevelProgress(0);
    EXPECT_FALSE(bar->enabled());
    EXPECT_EQ(CountErrors(""), 0);
}

}  // namespace
}  // namespace Tallyplunk::Testing
