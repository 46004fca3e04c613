/*
 * Drives the bomb item through a real board and the shipped item screen, from the board's use and
 * buy entry points up to the spent item. Start loads a board record, OpenedItemScreen runs frames
 * until the screen has its model, TapCell turns a grid cell into a screen tap, and Blocks prints
 * what is left on the grid. Both tests first empty the bomb stock, because GameData is one shared
 * instance and HasItem has to tell a spent bomb from one still held.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/GameData.h"
#include "game/core/hud/VWidgetUseItem.h"
#include "game/screens/collection/PanelItemBuy.h"
#include "game/screens/collection/PanelItemUse.h"
#include "platform/input/Gestures.h"
#include "platform/render/scene/Camera.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "tests/game/controller/BoardControllerWorld.h"

namespace Tallyplunk::Testing {
namespace {

/// The board with the shipped panel table, so that its items open the real item screen.
class BoardItemsTest : public BoardControllerWorld {
protected:
    void Start(const std::string& record) { StartBoard(record, true); }
    /// The item screen once it has opened and bound itself to the board.
    PanelItemUse* OpenedItemScreen() {
        PanelItemUse* screen = nullptr;
        // The screen can top the stack before it has a model, and the tests read the model right
        // away, so both conditions are waited for. If another panel is on top when the limit runs
        // out, the result is null.
        FramesUntil(
            [&] {
                screen = dynamic_cast<PanelItemUse*>(navigation->topPanel());
                return screen != nullptr && screen->model() != nullptr;
            },
            120);
        return screen;
    }
    /// A tap on the screen over a cell of the board (outside it for cells beyond the grid).
    void TapCell(std::int32_t x, std::int32_t y) {
        // Goes from the cell to a point in the canvas, then to world space, and last to the screen
        // position the main camera gives it. The tap carries no picked object, so the cell has to
        // be found from the position alone.
        const glm::vec3 world =
            env->canvas()->TransformPoint(glm::vec3(env->GetRealX(x), env->geometry().GetRealY(y), 0.0f));
        Engine::Gesture tap;
        tap.kind = Engine::GestureKind::Tap;
        tap.position = Engine::Camera::Main()->WorldToScreenPoint(glm::vec2(world));
        Engine::Gestures::OnTap().Raise(tap);
        Frames(1);
    }
    std::string Blocks() const {
        std::string out;
        // Row 0 is left out, and so is the current unit wherever it stands. Each entry ends in a
        // space, which the expected text has to repeat.
        for (std::int32_t y = 1; y < game->model->gridRows(); ++y)
            for (std::int32_t x = 0; x < game->model->gridCols(); ++x)
                if (UnitRef unit = game->model->GetUnit(x, y); unit && !(unit == game->model->currUnit))
                    out += std::to_string(x) + "," + std::to_string(y) + "=" +
                           std::to_string(unit->GetLevel()) + " ";
        return out;
    }
};

TEST_F(BoardItemsTest, TheBoardsBombGoesThroughTheItemScreenAndACancelSpendsNothing) {
    Start("style?|1|6|0|1|0|0;4:0:0|0;1:0:7,0;1:2:7,0;2:3:7,0;1:4:7||0:2,0:2|3|0");
    GameData& data = GameData::instance();
    while (data.UseItem(ProductItemType::bomb)) {
    }
    // With the stock emptied first, this leaves one bomb, so a single use is enough to turn
    // HasItem false.
    data.IncrItem(ProductItemType::bomb, 1, false);

    game->OnUseItem(ProductItemType::bomb);
    PanelItemUse* screen = OpenedItemScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->model(), game->model.get());
    EXPECT_TRUE(game->model->keepedUnit);
    screen->GoBack();
    ASSERT_TRUE(FramesUntil([&] { return game->CanInteraction(); }, 300));
    EXPECT_TRUE(data.HasItem(ProductItemType::bomb)) << "a cancel spends nothing";
    EXPECT_FALSE(game->model->isItemMode);
    EXPECT_EQ(game->model->currUnit->GetLevel(), 4) << "the unit set aside is given back";

    game->OnUseItem(ProductItemType::bomb);
    screen = OpenedItemScreen();
    ASSERT_NE(screen, nullptr);
    // Taps in the spawn row and beside the board pick nothing; one on the block bombs it.
    TapCell(2, 0);
    TapCell(-1, 7);
    EXPECT_EQ(navigation->topPanel(), screen);
    TapCell(2, 7);
    ASSERT_TRUE(FramesUntil([&] { return game->CanInteraction(); }, 900)) << game->GetPanelDescription();
    EXPECT_FALSE(data.HasItem(ProductItemType::bomb));
    EXPECT_EQ(Blocks(), "3,7=2 ");
    EXPECT_EQ(CountErrors("SetKeepedUnit"), 0);
}

TEST_F(BoardItemsTest, ABombBoughtFromTheBoardsButtonIsAimedAtOnce) {
    Start("style?|1|6|0|1|0|0;4:0:0|0;1:0:7,0;1:2:7,0;2:3:7,0;1:4:7||0:2,0:2|3|0");
    GameData& data = GameData::instance();
    while (data.UseItem(ProductItemType::bomb)) {
    }
    PanelItemBuy::InstallOpener();
    WidgetUseItemN* button = nullptr;
    // The board can hold a button for each item type, so the bomb's is found by its type.
    for (WidgetUseItemN* each : board->GetComponentsInChildren<WidgetUseItemN>())
        if (each->type == ProductItemType::bomb)
            button = each;
    ASSERT_NE(button, nullptr);
    button->OnClick_Buy();
    ASSERT_TRUE(FramesUntil([&] { return navigation->topPanelType() == "item_buy"; }, 5));
    Frames(30);
    // Reports a successful purchase straight to the panel, so the test does not depend on a video
    // being shown.
    dynamic_cast<PanelItemBuy&>(*navigation->topPanel()).OnCompleteBuy(true);
    PanelItemUse* screen = OpenedItemScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->model()->currItemType, ProductItemType::bomb);
    EXPECT_TRUE(data.HasItem(ProductItemType::bomb)) << "bought, not yet spent";
}

}  // namespace
}  // namespace Tallyplunk::Testing
