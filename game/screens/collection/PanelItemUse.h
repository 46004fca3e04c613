#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "game/core/PanelBase.h"
#include "game/core/data/ProductInfo.h"
#include "platform/input/Gesture.h"
#include "platform/input/Signal.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/core/UIWidget.h"

namespace Tallyplunk {

class GameModel;

/// The overlay "item_use" through which the player aims the bomb at a block or confirms the
/// shuffle. The board enters item mode, opens it and calls `Init` with its model; the panel
/// sets the falling unit aside and reads taps on the board's touch cells, which are named
/// "column_row" in decimal.
///
/// Result: parameter 0 of every close delegate receives exactly one answer: the bomb's
/// target (a Block or a level-up top other than the unit set aside), any unit of the board
/// for a confirmed shuffle, or null for a cancel (close button, back key, or the active
/// item's own button). Leaving item mode and giving the unit back are the board's work. No
/// tap reaches the panel once it closes.
class PanelItemUse : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelItemUse>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &PanelItemUse::btnClose);
        fields.Add("btnItemBomb", &PanelItemUse::btnItemBomb);
        fields.Add("btnItemLevelUp", &PanelItemUse::btnItemLevelUp);
        fields.Add("widItemBombFocus", &PanelItemUse::widItemBombFocus);
        fields.Add("widItemLevelUpFocus", &PanelItemUse::widItemLevelUpFocus);
        fields.Add("widItemBombDisabled", &PanelItemUse::widItemBombDisabled);
        fields.Add("widItemLevelUpDisabled", &PanelItemUse::widItemLevelUpDisabled);
        fields.Add("widMessageBomb", &PanelItemUse::widMessageBomb);
        fields.Add("widMessageLevelUp", &PanelItemUse::widMessageLevelUp);
        fields.Add("backdrops", &PanelItemUse::backdrops);
        fields.Method("OnClick_Close", &PanelItemUse::OnClick_Close);
        fields.Method("OnClick_ItemBomb", &PanelItemUse::OnClick_ItemBomb);
        fields.Method("OnClick_ItemLevelUp", &PanelItemUse::OnClick_ItemLevelUp);
    }

    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UIButton> btnItemBomb;
    Engine::Ref<Engine::UIButton> btnItemLevelUp;
    Engine::Ref<Engine::UIWidget> widItemBombFocus;
    Engine::Ref<Engine::UIWidget> widItemLevelUpFocus;
    Engine::Ref<Engine::UIWidget> widItemBombDisabled;
    Engine::Ref<Engine::UIWidget> widItemLevelUpDisabled;
    Engine::Ref<Engine::UIWidget> widMessageBomb;
    Engine::Ref<Engine::UIWidget> widMessageLevelUp;
    std::vector<Engine::Ref<Engine::Entity>> backdrops;

    /// Binds the panel to the board's model: shows the active item's button, its message,
    /// sets the falling unit aside (when the board has not yet) and starts reading taps.
    void Init(GameModel& boardModel);
    GameModel* model() const { return boardModel; }

    void OnClick_Close() { CancelAndClose(); }
    void OnClick_ItemBomb() { OnClick_Item(ProductItemType::bomb); }
    void OnClick_ItemLevelUp() { OnClick_Item(ProductItemType::levelUp); }
    /// Acts on a tap whose object is a touch cell; every other tap is ignored.
    void OnGesture_SimpleTap(const Engine::Gesture& gesture);
    /// Reports the cancel of the current item, answers null and closes with the animation.
    void CancelAndClose();
    /// Answers the unit in the cell and closes at once when it is a valid bomb target.
    void OnUse_Bomb(int x, int y);
    /// Answers the first unit of the board and closes at once; nothing on an empty board.
    void OnUse_Shuffle();

    /// The column and row a touch cell's name stands for: exactly two decimal integers
    /// joined by "_"; none for any other name.
    static std::optional<std::pair<int, int>> ParseCellName(std::string_view name);
    /// The board cell (spawn row excluded) under a screen position on the board of this
    /// panel's scene, named as its touch cell; none outside the board or without one.
    std::optional<std::string> CellNameAt(glm::vec2 screenPosition) const;

    void GoBack() override { CancelAndClose(); }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override;

private:
    void OnClick_Item(ProductItemType type);
    void UpdateMessage();
    void Answer(Engine::Object* unit);
    /// Without an `Init` by the time it starts, the panel binds itself to its scene's board.
    void BindToSceneBoard();

    GameModel* boardModel = nullptr;
    Engine::Subscription tapSubscription;
    bool answered = false;
};

}  // namespace Tallyplunk
