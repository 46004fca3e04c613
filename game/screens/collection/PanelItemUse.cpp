/*
 * Turns a tap on the board, or a press on one of the panel's buttons, into the single answer the
 * panel closes with. A tap becomes a cell name, the name becomes a column and row, and the model's
 * current item decides whether that cell's unit or the first unit of the board is the answer. Taps
 * have no effect until Init has bound boardModel. Both item uses and the cancel go through Answer,
 * which sets the answered flag before Close is called.
 */
#include "game/screens/collection/PanelItemUse.h"

#include <charconv>
#include <cmath>

#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/board/GameEnvironment.h"
#include "game/core/board/GameModel.h"
#include "game/core/controller/PanelGame.h"
#include "game/screens/collection/CollectionViews.h"
#include "platform/input/Gestures.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Transform.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelItemUse);

namespace {

// The whole text has to be one number that fits an int: "12" gives 12, while "", "1a" and "+1"
// give nothing. A minus sign is accepted, so "-1" gives -1.
std::optional<int> ParseDecimal(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace

// "3_5" gives (3, 5), while "35", "3_5_1" and "_5" give nothing. The range is not checked here:
// "-1_2" gives (-1, 2).
std::optional<std::pair<int, int>> PanelItemUse::ParseCellName(std::string_view name) {
    const std::size_t split = name.find('_');
    if (split == std::string_view::npos || name.find('_', split + 1) != std::string_view::npos)
        return std::nullopt;
    const std::optional<int> x = ParseDecimal(name.substr(0, split));
    const std::optional<int> y = ParseDecimal(name.substr(split + 1));
    if (!x || !y)
        return std::nullopt;
    return std::pair{*x, *y};
}

void PanelItemUse::OnAwake() {
    for (const Engine::Ref<Engine::Entity>& backdrop : backdrops)
        if (Engine::Entity* object = backdrop.Get())
            SetBackdrop(*object, false);
}

void PanelItemUse::OnStart() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &PanelItemUse::OnClick_Close);
    if (Engine::UIButton* button = btnItemBomb.Get())
        button->onClick.Add(this, &PanelItemUse::OnClick_ItemBomb);
    if (Engine::UIButton* button = btnItemLevelUp.Get())
        button->onClick.Add(this, &PanelItemUse::OnClick_ItemLevelUp);
    // An opener may have called Init before the panel starts; its model is then kept and not
    // looked up again.
    if (boardModel == nullptr)
        BindToSceneBoard();
}

void PanelItemUse::BindToSceneBoard() {
    Korvo::UINavigationController* navigation = navigationController();
    auto* board = navigation != nullptr ? dynamic_cast<PanelGame*>(navigation->rootPanel()) : nullptr;
    // Only a board already in item mode is taken, because Init reads the current item to decide
    // what to show.
    if (board == nullptr || !board->model || !board->model->isItemMode)
        return;
    Init(*board->model);
}

void PanelItemUse::Init(GameModel& model) {
    boardModel = &model;
    const ProductItemType type = model.currItemType;
    CollectionViews::Show(btnItemBomb ? &btnItemBomb->entity() : nullptr, type == ProductItemType::bomb);
    CollectionViews::Show(widItemBombDisabled.Get(), type != ProductItemType::bomb);
    CollectionViews::Show(btnItemLevelUp ? &btnItemLevelUp->entity() : nullptr,
                          type == ProductItemType::levelUp);
    CollectionViews::Show(widItemLevelUpDisabled.Get(), type != ProductItemType::levelUp);
    UpdateMessage();
    // The board may have set the unit aside already; a second time would find none.
    if (!model.keepedUnit && model.currUnit)
        model.SetKeepedUnit();
    // Listening starts last, with the model bound and the unit set aside. A panel that has
    // answered or is going away must not subscribe again.
    if (!answered && !willDispose())
        tapSubscription =
            Engine::Gestures::OnTap().Connect(Engine::Signal<void(const Engine::Gesture&)>::Handler::Bind(
                this, &PanelItemUse::OnGesture_SimpleTap));
}

void PanelItemUse::UpdateMessage() {
    if (boardModel == nullptr)
        return;
    const ProductItemType type = boardModel->currItemType;
    if (type != ProductItemType::bomb && type != ProductItemType::levelUp)
        return;
    // Only two item types get past the check above, so "not level up" means the bomb from here on.
    const bool levelUp = type == ProductItemType::levelUp;
    CollectionViews::Show(widMessageLevelUp.Get(), levelUp);
    CollectionViews::Show(widItemLevelUpFocus.Get(), levelUp);
    CollectionViews::Show(widMessageBomb.Get(), !levelUp);
    CollectionViews::Show(widItemBombFocus.Get(), !levelUp);
}

// The active item's own button works as a cancel. The other button switches the model to its item,
// and only then is the message refreshed, since UpdateMessage reads the type from the model.
void PanelItemUse::OnClick_Item(ProductItemType type) {
    if (boardModel == nullptr || boardModel->currItemType == type) {
        CancelAndClose();
        return;
    }
    boardModel->EnterItemMode(type);
    UpdateMessage();
}

std::optional<std::string> PanelItemUse::CellNameAt(glm::vec2 screenPosition) const {
    Korvo::UINavigationController* navigation = navigationController();
    auto* board = navigation != nullptr ? dynamic_cast<PanelGame*>(navigation->rootPanel()) : nullptr;
    GameEnvironment* env = board != nullptr ? board->env.Get() : nullptr;
    Engine::Camera* camera = Engine::Camera::Main();
    if (env == nullptr || env->canvas() == nullptr || camera == nullptr)
        return std::nullopt;
    const BoardGeometry& geometry = env->geometry();
    const glm::vec3 local =
        env->canvas()->InverseTransformPoint(glm::vec3(camera->ScreenToWorldPoint(screenPosition), 0.0f));
    // Cell centres lie at multiples of cellSize, so adding a half and flooring picks the nearest
    // one: with a size of 100, 150 up to just under 250 is column 2. The floor matters left of the
    // board: -60 becomes -1 and is rejected below, where a bare cast would truncate it to column
    // 0.
    const auto x = static_cast<std::int32_t>(std::floor(local.x / geometry.cellSize + 0.5f));
    // Rows count against the direction of local y: with 8 rows, the cell at local y 0 is row 7 and
    // the one seven cells further is row 0.
    const auto y =
        geometry.gridRows - 1 - static_cast<std::int32_t>(std::floor(local.y / geometry.cellSize + 0.5f));
    // Row 0 is refused as well, so a board of 5 columns and 8 rows accepts columns 0 to 4 and rows
    // 1 to 7.
    if (x < 0 || x >= geometry.gridCols || y < 1 || y >= geometry.gridRows)
        return std::nullopt;
    return std::to_string(x) + "_" + std::to_string(y);
}

void PanelItemUse::OnGesture_SimpleTap(const Engine::Gesture& gesture) {
    if (answered || boardModel == nullptr || !takesInput())
        return;
    // A tap resolves through the name of the touch cell under the finger. Where nothing was
    // picked there (the board's guides are drawn strips, not one object per cell), the cell
    // is found from the board's own geometry, as the board finds the column of a touch.
    const Engine::Object* picked = gesture.selection.Get();
    // A picked object decides alone: if its name is not a cell name the tap is dropped, with no
    // second try through the geometry.
    const std::optional<std::string> name =
        picked != nullptr ? std::optional<std::string>(picked->GetName()) : CellNameAt(gesture.position);
    if (!name)
        return;
    const std::optional<std::pair<int, int>> cell = ParseCellName(*name);
    if (!cell)
        return;
    // The level up needs only that some cell was hit; the column and row matter for the bomb
    // alone.
    switch (boardModel->currItemType) {
        case ProductItemType::levelUp:
            OnUse_Shuffle();
            break;
        case ProductItemType::bomb:
            OnUse_Bomb(cell->first, cell->second);
            break;
        default:
            break;
    }
}

void PanelItemUse::OnUse_Bomb(int x, int y) {
    if (answered || boardModel == nullptr)
        return;
    const UnitRef unit = boardModel->GetUnit(x, y);
    // An empty cell or the unit set aside leaves the panel open and still listening, so the player
    // can tap again.
    if (!unit || unit == boardModel->keepedUnit)
        return;
    const UnitType type = unit->GetType();
    if (type != UnitType::Block && type != UnitType::LevelUpTop)
        return;
    Answer(&unit->UnitObject());
    Close(true);
}

void PanelItemUse::OnUse_Shuffle() {
    if (answered || boardModel == nullptr)
        return;
    // Empty entries are skipped. If no unit is found the loop ends without an answer and the panel
    // stays open.
    for (const UnitRef& unit : boardModel->units) {
        if (!unit)
            continue;
        Answer(&unit->UnitObject());
        Close(true);
        return;
    }
}

void PanelItemUse::CancelAndClose() {
    if (answered)
        return;
    if (boardModel != nullptr) {
        // The report follows the item active now: a player who opened with the bomb and switched
        // to the level up is reported as "cancel_levelup".
        if (boardModel->currItemType == ProductItemType::levelUp)
            AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION, "cancel_levelup");
        else if (boardModel->currItemType == ProductItemType::bomb)
            AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION, "cancel_bomb");
    }
    Answer(nullptr);
    Close(false);
}

// Has to run before Close, so that the result is in place when the close delegates receive it. The
// flag makes later taps, clicks and cancels return early.
void PanelItemUse::Answer(Engine::Object* unit) {
    answered = true;
    tapSubscription.Disconnect();
    SetCloseResult(unit);
}

// Covers a closing that did not pass through Answer, which would otherwise leave the tap handler
// connected.
void PanelItemUse::OnBeforeClosing() {
    tapSubscription.Disconnect();
}

}  // namespace Tallyplunk
