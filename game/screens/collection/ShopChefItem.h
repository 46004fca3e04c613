#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ui/scroll/ScrollViewItemBase.h"
#include "game/screens/collection/CollectionList.h"
#include "platform/scene/Component.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

/// One chef's cell in the chef shop: locked while the chef is not owned, normal (a tap
/// selects it) while owned, selected for the chef beside the board, with a mark on chefs
/// that are new since the shop last closed.
class ShopChefItemCol : public Engine::Component {
public:
    static void Describe(Engine::Fields<ShopChefItemCol>& fields) {
        fields.Add("texUnit", &ShopChefItemCol::texUnit);
        fields.Add("widNewMark", &ShopChefItemCol::widNewMark);
        fields.Add("widLocked", &ShopChefItemCol::widLocked);
        fields.Add("widNormal", &ShopChefItemCol::widNormal);
        fields.Add("widSelected", &ShopChefItemCol::widSelected);
        fields.Add("btnAction", &ShopChefItemCol::btnAction);
        fields.Method("OnClick_Action", &ShopChefItemCol::OnClick_Action);
    }

    std::vector<Engine::Ref<Engine::UISprite>> texUnit;
    std::vector<Engine::Ref<Engine::UIWidget>> widNewMark;
    Engine::Ref<Engine::UIWidget> widLocked;
    Engine::Ref<Engine::UIWidget> widNormal;
    Engine::Ref<Engine::UIWidget> widSelected;
    Engine::Ref<Engine::UIButton> btnAction;

    std::int32_t unitId = -1;
    bool isUnlocked = false;
    bool isSelected = false;
    bool isNew = false;
    bool hasTexture = false;
    /// Told when a tap here changed the selected chef.
    std::function<void()> onChanged;

    /// Binds the cell to a chef. The picture is drawn again only when it may differ: the
    /// chef changed, or no picture was drawn yet and the chef is owned.
    void Init(std::int32_t id, std::function<void()> changed);
    /// Shows the state of the bound chef: locked, normal (the button enabled) or selected.
    void UpdateState();
    /// Draws an owned chef's thumbnail; a cell of a chef not owned keeps what it showed,
    /// under its locked cover.
    void UpdateTexture();
    /// Selects an owned chef that is not selected yet; a tap on any other does nothing.
    void OnClick_Action();

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

/// One row of the chef shop's grid: as many cells as the list has columns, those past the
/// last chef switched off.
class ShopChefItem : public Korvo::ScrollViewItemBase {
public:
    /// A row: its chef ids left to right, and whom a cell tells of a changed selection.
    class Data : public DataBase {
    public:
        Data(int dataId, std::vector<std::int32_t> columns, std::function<void()> onChanged)
            : DataBase(dataId), columns(std::move(columns)), onChanged(std::move(onChanged)) {}
        std::vector<std::int32_t> columns;
        std::function<void()> onChanged;
    };

    static void Describe(Engine::Fields<ShopChefItem>& fields) {
        ScrollViewItemBase::Describe(fields);
        fields.Add("columns", &ShopChefItem::columns);
    }

    std::vector<Engine::Ref<ShopChefItemCol>> columns;
    const Data* realData = nullptr;

    void SetData(ScrollViewItemBase::Data data) override;
};

/// The recycling list of the chef shop: rows of `columns` chefs in the order of every chef,
/// the default chef first.
class ShopChefList : public CollectionList<ShopChefItem::Data> {
public:
    static void Describe(Engine::Fields<ShopChefList>& fields) { CollectionList::Describe(fields); }

    /// ceil(n ÷ columns) rows over the chef ids; row r holds ids r·c … r·c + c − 1.
    std::vector<Korvo::ScrollViewItemBase::Data> GetUnitDataList();
    /// Builds the rows and starts the list moved straight to the row index after the
    /// selected chef's row (ceil((i + 1) ÷ columns), i the chef's position).
    void Init();
    /// Draws every row again.
    void OnChanged_ItemState();
    /// Draws every row again and moves to the newest chef, the same way as `Init`.
    void OnAddedNewUnit();

    /// ceil((position + 1) ÷ columns) for a chef id's position in the grid's order.
    int FocusIndexOf(std::int32_t chefId) const;
    int columnCount() const { return columns; }
};

}  // namespace Tallyplunk
