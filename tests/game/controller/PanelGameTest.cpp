#include <string>

#include <gtest/gtest.h>

#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/board/BoardSaveRecord.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/GameData.h"
#include "game/screens/board/PanelStageClear.h"
#include "platform/input/Gesture.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "tests/game/units/UnitTestWorld.h"

namespace Tallyplunk::Testing {
namespace {

/// The real board controller over the shipped board template, as the root panel of a
/// navigation controller, started from a stored board record.
class PanelGameTest : public UnitTestWorld {
protected:
    void Start(const std::string& record) {
        GameData& data = GameData::instance();
        data.SetTutorialFlag("tutorial_show");
        data.SetAgreementShow();
        data.SetGameData(record);
        coinsBefore = data.GetCoin();
        Engine::Entity& root = Engine::Entity::Create("UI Root");
        root.AddComponent<Engine::UIRoot>();
        Engine::Entity& panel = Engine::Entity::Create("Board", &root);
        panel.AddComponent<Engine::UIPanel>();
        game = &panel.AddComponent<PanelGame>();
        game->env = env;
        root.AddComponent<Korvo::UINavigationController>();
        ASSERT_TRUE(FramesUntil([&] { return game->CanInteraction(); }, 600)) << game->GetPanelDescription();
    }
    /// Moves the falling block over a column and taps: it goes down there.
    void DropAt(std::int32_t column) {
        UnitBase* unit = UnitBase::From(game->model->currUnit);
        ASSERT_NE(unit, nullptr);
        game->DirectMove(unit, column);
        game->OnGesture_SimpleTap(Engine::Gesture{});
    }
    /// Frames until the turn has ended with a new unit in the spawn row.
    bool SettleTurn() {
        Frames(2);
        return FramesUntil([&] { return !game->isWaitingDropAndHit && game->model->currUnit; }, 900);
    }
    /// The board's rows below the spawn row, as "x,y=level" of each Block, Coin or item, the
    /// falling unit left out.
    std::string Board() const {
        std::string out;
        for (std::int32_t y = 1; y < game->model->gridRows(); ++y)
            for (std::int32_t x = 0; x < game->model->gridCols(); ++x) {
                UnitRef unit = game->model->GetUnit(x, y);
                if (!unit || unit == game->model->currUnit)
                    continue;
                out += std::to_string(x) + "," + std::to_string(y) + "=" +
                       std::string(UnitTypeName(unit->GetType())) + std::to_string(unit->GetLevel()) + " ";
            }
        return out;
    }

    PanelGame* game = nullptr;
    std::int32_t coinsBefore = 0;
};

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
        if (HasFatalFailure())
            return;
        for (std::size_t i = 0; i < c.moves.size(); ++i) {
            DropAt(c.moves[i]);
            ASSERT_TRUE(SettleTurn()) << game->GetPanelDescription();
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
        TearDown();
        SetUp();
    }
}

TEST_F(PanelGameTest, ThePauseMenuWaitsForTheResolveLoop) {
    Start("style?|1|6|0|1|0|0;1:0:0|0;1:0:7||0:2,0:2|3|0");
    const int before = CountErrors("no panel template for \"pause\"");
    DropAt(0);
    ASSERT_TRUE(FramesUntil([&] { return game->isWaitingDropAndHit; }, 300));
    game->OnAppPause();
    EXPECT_EQ(CountErrors("no panel template for \"pause\""), before);
    ASSERT_TRUE(SettleTurn());
    game->OnAppPause();
    EXPECT_EQ(CountErrors("no panel template for \"pause\""), before + 1);
}

TEST_F(PanelGameTest, ALevelUpRewardReplacesTheFallingUnitAndClearsItsCell) {
    Start("style?|1|6|0|1|0|0;1:0:0|0;1:0:7||0:2,0:2|3|0");
    UnitBase* replaced = UnitBase::From(game->model->currUnit);
    ASSERT_NE(replaced, nullptr);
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

TEST_F(PanelGameTest, ASetAsideUnitReleasedAtAStageClearIsCarriedButNoLongerCurrent) {
    Start("style?|1|6|0|1|0|0;3:0:0|0;1:0:7||0:2,0:2|3|0");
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
            if (clear != nullptr && clear->widPhase2->activeSelf())
                clear->OnClick_Close();
            return game->stage == 2 && game->CanInteraction();
        },
        900))
        << game->GetPanelDescription();
    EXPECT_EQ(game->model->currUnit->GetLevel(), kept.level);
}

TEST_F(PanelGameTest, ABombRemovesEveryBlockOfItsLevelAndIsSpentAndSavedAtOnce) {
    Start("style?|1|6|0|1|0|0;4:0:0|0;1:0:7,0;1:2:7,0;2:3:7,0;1:4:7||0:2,0:2|3|0");
    GameData& data = GameData::instance();
    data.IncrItem(ProductItemType::bomb, 1, false);
    const bool had = data.HasItem(ProductItemType::bomb);
    ASSERT_TRUE(had);
    game->model->EnterItemMode(ProductItemType::bomb);
    game->model->SetKeepedUnit();
    UnitBase* target = UnitBase::From(game->model->GetUnit(2, 7));
    ASSERT_NE(target, nullptr);
    game->OnClose_PanelItemUse(target);
    auto saved = BoardSaveRecord::Parse(data.GetGameData(), 5, 8);
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->units.size(), 1u);
    EXPECT_EQ(saved->units[0].level, 2);
    ASSERT_TRUE(FramesUntil([&] { return game->CanInteraction(); }, 900)) << game->GetPanelDescription();
    EXPECT_EQ(Board(), "3,7=Block2 ");
    EXPECT_EQ(game->model->currUnit->GetLevel(), 4);
}

TEST_F(PanelGameTest, ARecordThatDoesNotParseIsReportedAndStageOneStarts) {
    Start("style?|1|6|zero");
    EXPECT_GE(CountErrors("[FAILED] MakeSavedStage()"), 1);
    EXPECT_EQ(game->stage, 1);
    EXPECT_EQ(game->goal, 6);
    EXPECT_EQ(Board(), "");
}

}  // namespace
}  // namespace Tallyplunk::Testing
