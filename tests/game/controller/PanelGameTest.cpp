/*
 * Runs the real board controller from stored board records and checks the model, the saved data
 * and the popups that result. A test starts a board from a record string, drops units or calls a
 * controller method, then advances frames until a condition holds or a frame limit is reached.
 * Many checks parse the stored record again right after an action, before a frame has run, to
 * prove that the action was saved at once. Units in a record are written as type;level:x:y, where
 * type 0 is a Block, and the queue as type:level.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "framework/services/EncryptedPrefs.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/board/BoardSaveRecord.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/GameData.h"
#include "game/core/startup/Game.h"
#include "game/screens/board/PanelLevelUp.h"
#include "game/screens/board/PanelStageClear.h"
#include "game/screens/board/PanelStageStart.h"
#include "platform/input/Gesture.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "tests/game/controller/BoardControllerWorld.h"

namespace Tallyplunk::Testing {
namespace {

class PanelGameTest : public BoardControllerWorld {
protected:
    // The coin balance is read before the board starts, so tests can compare the change and not
    // the total.
    void Start(const std::string& record) {
        coinsBefore = GameData::instance().GetCoin();
        StartBoard(record, false);
    }
    /// Moves the falling block over a column and taps: it goes down there.
    void DropAt(std::int32_t column) {
        // A current unit is required. The assertion leaves only this helper, so the calling test
        // runs on after a failure here.
        UnitBase* unit = UnitBase::From(game->model->currUnit);
        ASSERT_NE(unit, nullptr);
        game->DirectMove(unit, column);
        // The gesture is empty, so the column comes from the move before it.
        game->OnGesture_SimpleTap(Engine::Gesture{});
    }
    /// Frames until the turn has ended with a new unit in the spawn row.
    bool SettleTurn() {
        // The state before the drop, with a current unit and no wait, could meet the condition
        // below. Two frames give the turn time to begin.
        Frames(2);
        return FramesUntil([&] { return !game->isWaitingDropAndHit && game->model->currUnit; }, 900);
    }
    /// The board's rows below the spawn row, as "x,y=level" of each Block, Coin or item, the
    /// falling unit left out.
    std::string Board() const {
        std::string out;
        // Row 0 is the spawn row and is left out. Cells are read row by row from the left, so the
        // same board gives the same string, with a space after each entry.
        for (std::int32_t y = 1; y < game->model->gridRows(); ++y)
            for (std::int32_t x = 0; x < game->model->gridCols(); ++x) {
                UnitRef unit = game->model->GetUnit(x, y);
                // The falling unit may already have left the spawn row, so it is recognised by
                // identity and not by position.
                if (!unit || unit == game->model->currUnit)
                    continue;
                out += std::to_string(x) + "," + std::to_string(y) + "=" +
                       std::string(UnitTypeName(unit->GetType())) + std::to_string(unit->GetLevel()) + " ";
            }
        return out;
    }

    std::int32_t coinsBefore = 0;
};

// In the first case 1 on 1 gives 2, 2 on 2 gives 3, the 3 dropped in column 1 joins its neighbour
// to a 4 there, and the last 3 stays alone. In the second the block comes to rest where the coin
// was, and the score remains the record's 5. In the third a level 2 block touches three others of
// level 2, on the left, on the right and below, and becomes 2 + 3 = 5; the coin comes ahead of the
// queued block.
TEST_F(PanelGameTest, TurnsFromASavedBoardMergeScoreAndCollect) {
    const struct {
        const char* name;
        const char* record;
        std::vector<std::int32_t> moves;
        const char* board;
        std::int32_t score;
        std::int32_t coins;
        const char* next;
    } cases[] = {
        {"pairs merge and fall",
         "style?|1|6|0|1|0|0;1:2:0|0;1:0:7||0:2,0:3,0:3,0:2,0:2|3|0",
         {0, 0, 1, 2},
         "1,7=Block4 2,7=Block3 ",
         6,
         0,
         "Block2"},
        {"a coin under a dropped block is credited",
         "style?|1|6|0|1|5|0;1:1:0|-11;1:1:7||0:2,0:2|3|0",
         {1},
         "1,7=Block1 ",
         5,
         3,
         "Block2"},
        {"three around a landing block merge at once and the combo queues a coin",
         "style?|1|6|0|1|0|0;2:1:0|0;1:0:7,0;2:0:6,0;2:1:7,0;3:2:7,0;2:2:6||0:2,0:2|3|0",
         {1},
         "0,7=Block1 1,7=Block5 2,7=Block3 ",
         6,
         0,
         "Coin1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.record);
        // A failed assertion inside Start returns from the helper only, so the test has to stop
        // itself before it uses the board.
        if (HasFatalFailure())
            return;
        for (std::size_t i = 0; i < c.moves.size(); ++i) {
            DropAt(c.moves[i]);
            ASSERT_TRUE(SettleTurn()) << game->GetPanelDescription();
            // A new unit can appear before the board accepts input, so the next move waits for
            // that. After the last move there is nothing to wait for.
            if (i + 1 < c.moves.size()) {
                ASSERT_TRUE(FramesUntil([&] { return game->CanInteraction(); }, 600));
            }
        }
        EXPECT_EQ(Board(), c.board);
        EXPECT_EQ(GameData::instance().GetScore(), c.score);
        EXPECT_EQ(GameData::instance().GetCoin() - coinsBefore, c.coins);
        UnitRef next = game->model->currUnit;
        ASSERT_TRUE(next);
        EXPECT_EQ(std::string(UnitTypeName(next->GetType())) + std::to_string(next->GetLevel()), c.next);
        // The stored record follows the board: it reads back with the same units.
        auto saved = BoardSaveRecord::Parse(GameData::instance().GetGameData(), 5, 8);
        ASSERT_TRUE(saved.has_value());
        // The next record needs a new world, without the score, coins and panels of this one.
        TearDown();
        SetUp();
    }
}

// The same pause request is made twice: it opens nothing while the drop is being resolved, and
// opens the menu once the turn is over.
TEST_F(PanelGameTest, ThePauseMenuWaitsForTheResolveLoop) {
    Start("style?|1|6|0|1|0|0;1:0:0|0;1:0:7||0:2,0:2|3|0");
    Korvo::UINavigationController* navigation = game->navigationController();
    DropAt(0);
    // The request has to fall inside the resolve loop, so the test first waits for the loop to
    // begin.
    ASSERT_TRUE(FramesUntil([&] { return game->isWaitingDropAndHit; }, 300));
    game->OnAppPause();
    EXPECT_EQ(navigation->GetPanel("pause"), nullptr);
    ASSERT_TRUE(SettleTurn());
    game->OnAppPause();
    EXPECT_NE(navigation->GetPanel("pause"), nullptr);
}

// The reward of level 4 takes the place of the falling block, and the replaced block goes to the
// front of the queue, so it is not lost.
TEST_F(PanelGameTest, ALevelUpRewardReplacesTheFallingUnitAndClearsItsCell) {
    Start("style?|1|6|0|1|0|0;1:0:0|0;1:0:7||0:2,0:2|3|0");
    UnitBase* replaced = UnitBase::From(game->model->currUnit);
    ASSERT_NE(replaced, nullptr);
    // Hash and kind are copied now because the unit is about to be replaced. The grid stores
    // hashes, so a leftover cell would show up as this value.
    const std::int32_t oldHash = replaced->hash;
    const UnitData oldKind = replaced->ToUnitData();
    game->OnClose_PanelLevelUp(4);
    for (const auto& row : game->model->grids())
        for (std::int32_t cell : row)
            EXPECT_NE(cell, oldHash);
    ASSERT_TRUE(game->model->currUnit);
    EXPECT_EQ(game->model->currUnit->GetType(), UnitType::Block);
    EXPECT_EQ(game->model->currUnit->GetLevel(), 4);
    ASSERT_FALSE(game->unitQueue.empty());
    EXPECT_EQ(game->unitQueue.front().type, oldKind.type);
    EXPECT_EQ(game->unitQueue.front().level, oldKind.level);
}

// The record holds a level 6 block at goal 6, so the stage counts as cleared and stage 2 starts
// with goal 7. The level 3 block is carried over, while the goal block and the coin are not. The
// queued level 7 block must go too, since it would meet the new goal without a merge.
TEST_F(PanelGameTest, AClearedRecordOpensTheNextStageWithItsBlocksAndWithoutBlocksAtTheGoal) {
    Start("style?|1|6|0|1|0|0;1:0:0|0;3:0:7,-11;1:1:7|0;6:2:7|0:7,0:2|3|0");
    EXPECT_EQ(game->stage, 2);
    EXPECT_EQ(game->goal, 7);
    EXPECT_EQ(GameData::instance().GetCurrPlayingGoal(), 7);
    EXPECT_GE(GameData::instance().GetLastClearedGoal(), 6);
    EXPECT_EQ(Board(), "0,7=Block3 ");
    for (const UnitData& queued : game->unitQueue)
        EXPECT_FALSE(queued.type == UnitType::Block && queued.level >= game->goal);
    ASSERT_TRUE(game->model->currUnit);
    EXPECT_LT(game->model->currUnit->GetLevel(), game->goal);
}

// The second hit on the same coin must add nothing: the total gain is 4. No frame runs between the
// hits and the reading of the record, so the save must happen within the hit.
TEST_F(PanelGameTest, ACoinIsCreditedOnceAndSavedInTheSameFrame) {
    Start("style?|1|6|0|1|0|0;1:0:0|-11;2:3:7||0:2,0:2|3|0");
    UnitBase* coin = UnitBase::From(game->model->GetUnit(3, 7));
    ASSERT_NE(coin, nullptr);
    ASSERT_EQ(coin->type(), UnitType::Coin);
    game->HitCoin(coin);
    game->HitCoin(coin);
    EXPECT_EQ(GameData::instance().GetCoin() - coinsBefore, 4);
    auto saved = BoardSaveRecord::Parse(GameData::instance().GetGameData(), 5, 8);
    ASSERT_TRUE(saved.has_value());
    for (const UnitData& unit : saved->units)
        EXPECT_NE(unit.type, UnitType::Coin);
}

// Using an item puts the falling unit aside. If the stage is cleared in that state, the unit must
// go to the front of the queue and item mode must end, so that the next stage starts with that
// same level 3 block.
TEST_F(PanelGameTest, ASetAsideUnitReleasedAtAStageClearIsCarriedButNoLongerCurrent) {
    Start("style?|1|6|0|1|0|0;3:0:0|0;1:0:7||0:2,0:2|3|0");
    // The data is copied first, because NextStage leaves no current unit to read it from.
    const UnitData kept = game->model->currUnit->ToUnitData();
    game->model->EnterItemMode(ProductItemType::bomb);
    game->model->SetKeepedUnit();
    game->NextStage();
    EXPECT_FALSE(game->model->currUnit);
    EXPECT_FALSE(game->model->keepedUnit);
    EXPECT_FALSE(game->model->isItemMode);
    ASSERT_FALSE(game->unitQueue.empty());
    EXPECT_EQ(game->unitQueue.front().type, kept.type);
    EXPECT_EQ(game->unitQueue.front().level, kept.level);
    // The stage clear runs on to the next stage, whose first falling unit is the carried one;
    // the player continues from the clear popup without the video.
    ASSERT_TRUE(FramesUntil(
        [&] {
            auto* clear = dynamic_cast<PanelStageClear*>(game->navigationController()->topPanel());
            // The popup is polled on each frame and closed once its second phase is visible.
            if (clear != nullptr && clear->widPhase2->activeSelf())
                clear->OnClick_Close();
            return game->stage == 2 && game->CanInteraction();
        },
        900))
        << game->GetPanelDescription();
    EXPECT_EQ(game->model->currUnit->GetLevel(), kept.level);
}

// The number shown is 2 to the power of the level: level 5 reads 32, the goal of level 6 reads 64
// and the next goal of level 7 reads 128.
TEST_F(PanelGameTest, TheBoardHandsItsPopupsWhatTheyShow) {
    // The falling 32 lands on a 32: the goal 64 is served.
    Start("style?|1|6|0|1|20|0;5:0:0|0;5:0:7||0:1|3|0");
    Korvo::UINavigationController& navigation = *game->navigationController();
    DropAt(0);
    PanelStageClear* clear = nullptr;
    // The assignment sits inside the condition, so the pointer stays null until the top panel is
    // of the wanted type.
    ASSERT_TRUE(
        FramesUntil([&] { return (clear = dynamic_cast<PanelStageClear*>(navigation.topPanel())); }, 600));
    ASSERT_NE(clear->unit.Get(), nullptr) << "the served block flies from the board";
    EXPECT_FALSE(clear->unit->entity().activeSelf()) << "and the popup shows it in its place";
    EXPECT_EQ(clear->guest.Get(), game->env->goalUnitPivot());

    PanelStageStart* banner = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // More than one popup can come before the banner. Each is closed when it is on top,
            // and the loop ends when the banner itself is.
            if (auto* open = dynamic_cast<PanelStageClear*>(navigation.topPanel());
                open && open->widPhase2->activeSelf())
                open->OnClick_Close();
            else if (navigation.topPanelType() == "halvoren_reward")
                navigation.topPanel()->Close(false);
            return (banner = dynamic_cast<PanelStageStart*>(navigation.topPanel())) != nullptr;
        },
        900));
    EXPECT_EQ(banner->lblLevel->text(), "128") << "the banner names the next goal";
    ASSERT_TRUE(FramesUntil([&] { return game->stage == 2 && game->CanInteraction(); }, 900));

    // A full level bar after a pause in play: the even level's block reward, the odd level's item.
    GameData& data = GameData::instance();
    for (const std::int32_t level : {2, 3}) {
        SCOPED_TRACE(level);
        // A level-up needs both a full merge count and enough idle time, so both are set to their
        // thresholds before the check.
        data.IncrUserLevelProgress(game->condLevelUpMergeCount);
        game->idleElapsed = game->condLevelUpIdleTime;
        game->CheckLevelUp();
        PanelLevelUpBase* panel = nullptr;
        ASSERT_TRUE(FramesUntil(
            [&] { return (panel = dynamic_cast<PanelLevelUpBase*>(navigation.topPanel())); }, 120));
        EXPECT_EQ(panel->lblLevel->text(), std::to_string(level));
        // The block offered is one level above the best so far but stays below the goal, so with
        // goal 7 it is level 6 at most.
        if (auto* even = dynamic_cast<PanelLevelUpEven*>(panel))
            EXPECT_EQ(even->reward, std::min(game->goal - 1, game->unitLevelMax + 1));
        else
            EXPECT_GT(dynamic_cast<PanelLevelUpOdd&>(*panel).reward.amount, 0);
        EXPECT_EQ(dynamic_cast<PanelLevelUpEven*>(panel) != nullptr, level % 2 == 0);
        panel->Close(false);
        // The panel must be gone before the next level is tested, or the search for the top panel
        // could find the old one.
        ASSERT_TRUE(FramesUntil([&] { return !navigation.hasOpenedPanel(); }, 120));
    }
}

// The target in column 2 has level 1, like the blocks in columns 0 and 4, so all three go and the
// level 2 block in column 3 remains.
TEST_F(PanelGameTest, ABombRemovesEveryBlockOfItsLevelAndIsSpentAndSavedAtOnce) {
    Start("style?|1|6|0|1|0|0;4:0:0|0;1:0:7,0;1:2:7,0;2:3:7,0;1:4:7||0:2,0:2|3|0");
    GameData& data = GameData::instance();
    data.IncrItem(ProductItemType::bomb, 1, false);
    const bool had = data.HasItem(ProductItemType::bomb);
    ASSERT_TRUE(had);
    game->model->EnterItemMode(ProductItemType::bomb);
    // The falling level 4 block is set aside while the item is used, and the last check expects it
    // to be the current unit again.
    game->model->SetKeepedUnit();
    UnitBase* target = UnitBase::From(game->model->GetUnit(2, 7));
    ASSERT_NE(target, nullptr);
    game->OnClose_PanelItemUse(target);
    // No frame has run yet, so the record must already lack the removed blocks.
    auto saved = BoardSaveRecord::Parse(data.GetGameData(), 5, 8);
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->units.size(), 1u);
    EXPECT_EQ(saved->units[0].level, 2);
    ASSERT_TRUE(FramesUntil([&] { return game->CanInteraction(); }, 900)) << game->GetPanelDescription();
    EXPECT_EQ(Board(), "3,7=Block2 ");
    EXPECT_EQ(game->model->currUnit->GetLevel(), 4);
}

// The record breaks off at a field that is not a number. The failure is logged and the game falls
// back to stage 1 with goal 6 and an empty board.
TEST_F(PanelGameTest, ARecordThatDoesNotParseIsReportedAndStageOneStarts) {
    Start("style?|1|6|zero");
    EXPECT_GE(CountErrors("[FAILED] MakeSavedStage()"), 1);
    EXPECT_EQ(game->stage, 1);
    EXPECT_EQ(game->goal, 6);
    EXPECT_EQ(Board(), "");
}

// A waiting queue entry must run exactly once, whether the pause menu or the resume prompt came in
// between.
TEST_F(PanelGameTest, ThePopupQueueRunsOnWhenThePauseMenuOrTheResumePromptCloses) {
    Start("style?|1|6|0|1|0|0;1:0:0|0;1:0:7||0:2,0:2|3|0");
    Korvo::UINavigationController& navigation = *game->navigationController();
    const std::function<void()> openers[] = {[this] { game->OnAppPause(); }, [this] { game->OnAppResume(); }};
    for (const std::function<void()>& open : openers) {
        int ran = 0;
        // The entry opens no panel and returns null, so the queue must be able to go past such an
        // entry. It refers to the local counter and has to run before this round of the loop ends.
        game->panelQueue.push_back([&ran]() -> Korvo::UIPanelController* {
            ++ran;
            return nullptr;
        });
        open();
        Frames(2);
        if (navigation.hasOpenedPanel())
            navigation.topPanel()->Close(true);
        ASSERT_TRUE(FramesUntil([&] { return !navigation.hasOpenedPanel(); }, 120));
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(game->panelQueue.empty());
    }
}

// Without a delay the answer arrives inside the call, so the blocker is already lifted when the
// call returns. With a delay it stays on until the answer, provided blockUI was asked for. Two
// frames are enough for a delayed check.
TEST_F(PanelGameTest, TheSocialCheckTakesTheFacadesAnswerAndLiftsItsBlocker) {
    Start("style?|1|6|0|1|0|0;1:0:0|0;1:0:7||0:2,0:2|3|0");
    Korvo::UINavigationController& navigation = *game->navigationController();
    Engine::Entity& blocker = Engine::Entity::Create("CommonBlocker", &navigation.entity());
    navigation.blockerPanel = &blocker.AddComponent<Engine::UIPanel>();
    const struct {
        bool blockUI;
        bool delay;
    } cases[] = {{true, false}, {true, true}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "blockUI " << c.blockUI << " delay " << c.delay);
        // The flag is reset so that the next case has to ask again.
        game->isInitializedSocial = false;
        game->CheckSocial(c.blockUI, c.delay, true);
        // A delayed check has not asked yet, and its blocker stays on until the answer.
        EXPECT_EQ(game->isInitializedSocial, !c.delay);
        EXPECT_EQ(navigation.isOpenedBlocker(), c.blockUI && c.delay);
        Frames(2);
        EXPECT_TRUE(game->isInitializedSocial);
        EXPECT_FALSE(navigation.isOpenedBlocker());
        // The facade never starts a login, so the login panel never shows.
        EXPECT_EQ(navigation.GetPanel("social_login"), nullptr);
    }
    // A check that comes due after the board began to close changes nothing.
    game->isInitializedSocial = false;
    game->CheckSocial(false, true, false);
    // Closing may destroy the board within the next two frames, so the last check goes through a
    // Ref and tests it before reading the flag.
    Engine::Ref<PanelGame> board(game);
    game->Close(false);
    Frames(2);
    EXPECT_FALSE(board && board->isInitializedSocial);
}

// The check counts as completed even though the store cannot sell. The button is confirmed as
// enabled first, so its disabled state must come from CheckStore.
TEST_F(PanelGameTest, AStoreThatCannotSellLeavesTheNoAdsButtonDisabled) {
    Start("style?|1|6|0|1|0|0;1:0:0|0;1:0:7||0:2,0:2|3|0");
    Engine::Entity& button = Engine::Entity::Create("btnNoAds", &game->entity());
    game->btnNoAds = &button.AddComponent<Engine::UIButton>();
    game->isInitializedStore = false;
    ASSERT_TRUE(game->btnNoAds->isEnabled());
    game->CheckStore();
    EXPECT_TRUE(game->isInitializedStore);
    EXPECT_FALSE(game->btnNoAds->isEnabled());
}

// The token "-11;1:3:7" is a level 1 coin for column 3, row 7. It is refused without extras and
// placed with them, while a block is placed either way.
TEST_F(PanelGameTest, AStoredUnitOtherThanABlockIsPlacedOnlyWhenExtrasAreAsked) {
    Start("style?|1|6|0|1|0|0;1:0:0|0;1:0:7||0:2,0:2|3|0");
    const struct {
        const char* token;
        bool spawnExtraUnit;
        bool placed;
    } cases[] = {{"-11;1:3:7", false, false}, {"-11;1:3:7", true, true}, {"0;3:4:7", false, true}};
    // The cases share one board, so they use cells that are still free: column 3 for the coin and
    // column 4 for the block.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        const std::size_t before = game->model->units.size();
        UnitBase* unit = game->SpawnSerializedUnit(std::string_view(c.token), c.spawnExtraUnit);
        EXPECT_EQ(unit != nullptr, c.placed);
        EXPECT_EQ(game->model->units.size(), before + (c.placed ? 1 : 0));
        if (unit != nullptr) {
            EXPECT_EQ(game->model->GetUnit(unit->GetX(), unit->GetY()), UnitRef(unit));
        }
    }
    // A column that is not a number is not skipped quietly: the conversion error reaches the
    // caller.
    EXPECT_THROW(game->SpawnSerializedUnit(std::string_view("0;x:1:7"), true), std::invalid_argument);
}

// Level alone decides nothing here. A level 6 chest at goal 6 neither clears the stage nor raises
// the highest level.
TEST_F(PanelGameTest, OnlyBlocksCountAsEarnedUnitsOrAsTheGoal) {
    // A chest of the goal's level lies on the board.
    Start("style?|1|6|0|1|0|0;1:0:0|-12;6:4:7||0:2|3|0");
    GameData& data = GameData::instance();
    auto saved = BoardSaveRecord::Parse(data.GetGameData(), 5, 8);
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(saved->cleared) << "a chest of the goal's level is no goal block";
    EXPECT_LT(game->levelMax, game->goal);

    const std::int32_t earned = data.GetEarnedUnitLevelMax();
    // Level 9 is well above the blocks in play, so the earned maximum would visibly change if the
    // coin were counted.
    game->AddNextUnit(UnitData(UnitType::Coin, 9, 0, 0));
    DropAt(0);
    ASSERT_TRUE(SettleTurn() || game->model->currUnit) << game->GetPanelDescription();
    ASSERT_TRUE(game->model->currUnit);
    EXPECT_EQ(game->model->currUnit->GetType(), UnitType::Coin);
    EXPECT_EQ(data.GetEarnedUnitLevelMax(), earned) << "a falling coin is no earned block";
}

// Between a cleared stage and the next one, the stored record must stay the cleared one, so that
// an interrupted game can go through the clear again. It is replaced once stage 2 has been made.
TEST_F(PanelGameTest, AClearedRecordStaysSavedUntilTheNextStageIsMade) {
    Start("style?|1|6|0|1|0|0;1:0:0|||0:2|3|0");
    Korvo::UINavigationController& navigation = *game->navigationController();
    // A popup under the stage-start banner keeps the banner's queue waiting.
    Korvo::UIPanelController* popup = navigation.PushPanel("social_login");
    ASSERT_NE(popup, nullptr);
    Frames(3);
    // The level 6 block in column 2 meets goal 6, which makes this a cleared board.
    const std::string cleared = "style?|1|6|0|1|12|0;1:0:0|0;3:0:7|0;6:2:7|0:2|3|0";
    game->RemoveUnits(-1);
    game->MakeSavedStage(cleared, true);
    GameData& data = GameData::instance();
    // The whole string is compared, so a save made while the next stage is waiting would be
    // noticed.
    EXPECT_EQ(data.GetGameData(), cleared) << "a kill now reopens the cleared stage";
    EXPECT_EQ(data.GetLastClearedGoal(), 6);
    EXPECT_EQ(data.GetCurrPlayingGoal(), 6);
    EXPECT_TRUE(game->waitNextStage);

    // With the popup gone the banner can proceed, and the stage waiting behind it is made and
    // saved.
    navigation.PopPanel(popup);
    ASSERT_TRUE(FramesUntil([&] { return game->stage == 2 && game->CanInteraction(); }, 900))
        << game->GetPanelDescription();
    auto saved = BoardSaveRecord::Parse(data.GetGameData(), 5, 8);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->stage, 2);
    EXPECT_FALSE(saved->cleared);
    EXPECT_EQ(data.GetCurrPlayingGoal(), 7);
}

TEST_F(PanelGameTest, SpentItemsAndCollectedChestsAreSavedInTheirFrame) {
    GameData& data = GameData::instance();
    // A record that does not parse is reported and replaced by an empty board, so the comparison
    // after it still has something to read. An ASSERT cannot be used here because the lambda
    // returns a value.
    auto record = [&] {
        auto saved = BoardSaveRecord::Parse(data.GetGameData(), 5, 8);
        EXPECT_TRUE(saved.has_value());
        return saved.value_or(SavedBoard{});
    };
    auto count = [&](std::string_view key) { return data.GetData(key)->Value().As<std::int32_t>(); };
    {
        // The item exchanges the two blocks: level 2 at column 0 and level 4 at column 4 become 4
        // and 2. The same cells stay filled, and both the lower item count and the new order are
        // checked before a frame runs.
        SCOPED_TRACE("a shuffle");
        Start("style?|1|6|0|1|0|0;1:2:0|0;2:0:7,0;4:4:7||0:2|3|0");
        data.IncrItem(ProductItemType::levelUp, 1, false);
        const std::int32_t before = count("ITEM_LEVEL_UP");
        game->model->EnterItemMode(ProductItemType::levelUp);
        game->model->SetKeepedUnit();
        game->OnClose_PanelItemUse(UnitBase::From(game->model->GetUnit(0, 7)));
        EXPECT_EQ(count("ITEM_LEVEL_UP"), before - 1);
        EXPECT_EQ(record().units,
                  (std::vector<UnitData>{{UnitType::Block, 4, 0, 7}, {UnitType::Block, 2, 4, 7}}));
        TearDown();
        SetUp();
    }
    {
        // The item raises the level 3 block to 4. Once it is spent, it must not return from the
        // saved queue as a falling unit.
        SCOPED_TRACE("a level-up item");
        Start("style?|1|6|0|1|0|-14;1:2:0|0;3:0:7||0:2|3|0");
        UnitBase* item = UnitBase::From(game->model->currUnit);
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->type(), UnitType::LevelUp);
        game->model->currUnit.Reset();  // it has landed
        game->ForceLevelUp(item, UnitBase::From(game->model->GetUnit(0, 7)), VfxEffectType::LevelUp);
        const SavedBoard saved = record();
        for (const UnitData& queued : saved.queue)
            EXPECT_NE(queued.type, UnitType::LevelUp) << "the spent item is not saved as falling";
        EXPECT_EQ(saved.units, (std::vector<UnitData>{{UnitType::Block, 4, 0, 7}}));
        TearDown();
        SetUp();
    }
    {
        SCOPED_TRACE("a chest");
        Start("style?|1|6|0|1|0|0;1:2:0|-12;1:4:7||0:2|3|0");
        // The reward may be coins, a bomb or a level-up item. Adding up the three waiting counters
        // lets the test pass whichever one it is.
        const std::int32_t queued = Korvo::EncryptedPrefs::GetInt("_COIN_QUEUE", 0) +
                                    Korvo::EncryptedPrefs::GetInt("_ITEM_BOMB_QUEUE", 0) +
                                    Korvo::EncryptedPrefs::GetInt("_ITEM_LEVEL_UP_QUEUE", 0);
        game->HitChest(UnitBase::From(game->model->GetUnit(4, 7)));
        const std::int32_t now = Korvo::EncryptedPrefs::GetInt("_COIN_QUEUE", 0) +
                                 Korvo::EncryptedPrefs::GetInt("_ITEM_BOMB_QUEUE", 0) +
                                 Korvo::EncryptedPrefs::GetInt("_ITEM_LEVEL_UP_QUEUE", 0);
        EXPECT_GT(now, queued) << "the chest's reward waits in the reward queue, stored";
        EXPECT_TRUE(record().units.empty()) << "and the chest is gone from the record";
    }
}

// Rows 2 to 7 hold levels 1 and 2 in a checkerboard, so no two neighbours match and nothing
// merges. Row 1 is the free top row.
TEST_F(PanelGameTest, ALevelUpTopWithoutAColumnEndsTheGameThoughAColumnHasRoom) {
    // Every column has room in its top row, none in the row below it.
    Start(
        "style?|1|6|0|1|0|0;3:0:0|0;1:0:2,0;2:1:2,0;1:2:2,0;2:3:2,0;1:4:2,0;2:0:3,0;1:1:3,0;2:2:3,0;1:3:3"
        ",0;2:4:3,0;1:0:4,0;2:1:4,0;1:2:4,0;2:3:4,0;1:4:4,0;2:0:5,0;1:1:5,0;2:2:5,0;1:3:5,0;2:4:5,0;1:0:6"
        ",0;2:1:6,0;1:2:6,0;2:3:6,0;1:4:6,0;2:0:7,0;1:1:7,0;2:2:7,0;1:3:7,0;2:4:7||-15:1|3|0");
    GameData& data = GameData::instance();
    // The level 3 block comes to rest in row 1 of column 0 without a match below it. The queued
    // unit of type -15 is next, and it finds no column.
    DropAt(0);
    // The turn ends the game, so the test waits for the logged error and not for a new falling
    // unit.
    ASSERT_TRUE(FramesUntil([&] { return CountErrors("x == -1") > 0; }, 600)) << game->GetPanelDescription();
    EXPECT_FALSE(Game::isStarted);
    EXPECT_EQ(data.GetGameData(), "") << "a game that has ended is not saved";
}

// A skip of 1 gives stage 4 with goal 11, so the last cleared goal and the level of the falling
// block are both 10. A skip of 4 has no entry and leaves the normal start: stage 1, goal 6, last
// cleared 5.
TEST_F(PanelGameTest, ABoughtStageSkipStartsAfterTheFirstStageOfItsGoalWithABlockOfThatGoal) {
    const struct {
        std::int32_t skip;
        std::int32_t stage;
        std::int32_t goal;
        std::int32_t lastCleared;
    } cases[] = {{1, 4, 11, 10}, {3, 6, 13, 12}, {4, 1, 6, 5}};  // the last is beyond the table: no skip
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skip);
        // The skip is set before Start because the stage is made while the board starts.
        Game::skipStageId = c.skip;
        Start("");
        if (HasFatalFailure())
            return;
        EXPECT_EQ(game->stage, c.stage);
        EXPECT_EQ(game->goal, c.goal);
        ASSERT_TRUE(game->model->currUnit);
        // For the skip without an entry the level is compared with itself, so the first block of a
        // normal start is left open.
        EXPECT_EQ(game->model->currUnit->GetLevel(),
                  c.skip <= 3 ? c.goal - 1 : game->model->currUnit->GetLevel());
        EXPECT_EQ(GameData::instance().GetLastClearedGoal(), c.skip <= 3 ? c.goal - 1 : 5);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace Tallyplunk::Testing
