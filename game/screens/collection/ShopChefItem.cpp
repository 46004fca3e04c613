/*
 * Shows the chefs as a recycled grid: the list cuts the chef ids into rows, a row hands its ids to
 * its cells, and a cell draws its state from GameData. A tap on an owned chef stores the selection
 * in GameData and calls onChanged, which leads back to the list and refreshes its rows, so the
 * cell selected before changes too. Cells are bound to other chefs as rows are reused, so each
 * binding has to set the whole visible state again.
 */
#include "game/screens/collection/ShopChefItem.h"

#include <algorithm>
#include <memory>

#include "game/core/data/Constants.h"
#include "game/core/data/GameData.h"
#include "game/screens/collection/CollectionViews.h"
#include "platform/scene/Entity.h"

namespace Tallyplunk {

ENGINE_COMPONENT(ShopChefItemCol);
ENGINE_COMPONENT(ShopChefItem);
ENGINE_COMPONENT(ShopChefList);

namespace {

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void EnableButton(Engine::UIButton* button, bool enabled) {
    if (button != nullptr)
        button->SetIsEnabled(enabled);
}

}  // namespace

// ---- A cell

void ShopChefItemCol::Awake() {
    if (Engine::UIButton* button = btnAction.Get())
        button->onClick.Add(this, &ShopChefItemCol::OnClick_Action);
}

void ShopChefItemCol::Init(std::int32_t id, std::function<void()> changed) {
    const std::int32_t previous = unitId;
    unitId = id;
    onChanged = std::move(changed);
    UpdateState();
    const bool idChanged = previous != unitId;
    // Reads isUnlocked, so UpdateState has to run first. Once a picture is drawn only another id
    // calls for a new one; before that, the same id can need it too, as when a chef shown locked
    // has since been bought.
    if (hasTexture ? idChanged : (idChanged || isUnlocked))
        UpdateTexture();
}

void ShopChefItemCol::UpdateState() {
    // Everything is switched off first, so a reused cell shows nothing left over from its last
    // chef.
    CollectionViews::Show(widNewMark, false);
    CollectionViews::Show(widLocked.Get(), false);
    CollectionViews::Show(widNormal.Get(), false);
    CollectionViews::Show(widSelected.Get(), false);
    EnableButton(btnAction.Get(), false);
    GameData& data = GameData::instance();
    isUnlocked = data.IsUnlockedChef(unitId);
    if (!isUnlocked) {
        isNew = false;
        isSelected = false;
        CollectionViews::Show(widLocked.Get(), true);
        EnableButton(btnAction.Get(), true);
        return;
    }
    // Handled before the selected case returns, because a chef can be new and selected at once.
    isNew = Contains(data.GetNewChefs(), unitId);
    if (isNew)
        CollectionViews::Show(widNewMark, true);
    isSelected = unitId == data.GetSelectedChef();
    // The selected chef's button stays disabled from the reset above, since a tap on it would
    // change nothing.
    if (isSelected) {
        CollectionViews::Show(widSelected.Get(), true);
        return;
    }
    CollectionViews::Show(widNormal.Get(), true);
    EnableButton(btnAction.Get(), true);
}

void ShopChefItemCol::UpdateTexture() {
    // Returning here leaves hasTexture as it was, so a cell that has drawn nothing yet still gets
    // its picture when the chef is unlocked.
    if (!GameData::instance().IsUnlockedChef(unitId))
        return;
    for (const Engine::Ref<Engine::UISprite>& sprite : texUnit)
        CollectionViews::ShowChef(sprite.Get(), unitId);
    hasTexture = true;
}

void ShopChefItemCol::OnClick_Action() {
    GameData& data = GameData::instance();
    if (!data.IsUnlockedChef(unitId) || data.GetSelectedChef() == unitId)
        return;
    EnableButton(btnAction.Get(), false);
    // Stored before the callback runs, because the redrawn cells read the selected chef from
    // GameData.
    data.SetSelectedChef(unitId);
    // Copied out first: the rows it draws again bind this cell anew.
    if (std::function<void()> changed = onChanged)
        changed();
}

// ---- A row

void ShopChefItem::SetData(ScrollViewItemBase::Data data) {
    ScrollViewItemBase::SetData(data);
    // Points into the data held by the base class and owns nothing, so it must be set again with
    // each new row.
    realData = dynamic_cast<const Data*>(this->data().get());
    if (realData == nullptr)
        return;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        ShopChefItemCol* cell = columns[i].Get();
        if (cell == nullptr)
            continue;
        // With three cells and a row of two ids, the third cell is switched off and left unbound.
        // The used ones are switched on again explicitly, since a reused row may have hidden them.
        const bool used = i < realData->columns.size();
        CollectionViews::Show(&cell->entity(), used);
        if (used)
            cell->Init(realData->columns[i], realData->onChanged);
    }
}

// ---- The list

std::vector<Korvo::ScrollViewItemBase::Data> ShopChefList::GetUnitDataList() {
    const std::vector<std::int32_t>& ids = Constants::CHEF_IDS_WITH_DEFAULT;
    // At least 1, because a step of 0 would keep the loop below from ever ending.
    const std::size_t perRow = static_cast<std::size_t>(std::max(columns, 1));
    // Rows and cells keep copies of the callback, so it holds a Ref and checks it on each call
    // instead of capturing a bare pointer to the list.
    Engine::Ref<ShopChefList> self(this);
    auto changed = [self] {
        if (ShopChefList* list = self.Get())
            list->OnChanged_ItemState();
    };
    std::vector<Korvo::ScrollViewItemBase::Data> rows;
    for (std::size_t start = 0, row = 0; start < ids.size(); start += perRow, ++row) {
        // The last row may be short: 7 ids at 3 per row give ids 0 to 2, 3 to 5, and 6 alone, by
        // position.
        const std::size_t end = std::min(start + perRow, ids.size());
        std::vector<std::int32_t> cells(ids.begin() + static_cast<std::ptrdiff_t>(start),
                                        ids.begin() + static_cast<std::ptrdiff_t>(end));
        rows.push_back(
            std::make_shared<ShopChefItem::Data>(static_cast<int>(row), std::move(cells), changed));
    }
    return rows;
}

int ShopChefList::FocusIndexOf(std::int32_t chefId) const {
    const std::vector<std::int32_t>& ids = Constants::CHEF_IDS_WITH_DEFAULT;
    const auto found = std::find(ids.begin(), ids.end(), chefId);
    const int position = found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
    const int perRow = std::max(columns, 1);
    // Rounds up in whole numbers: at 3 per row, positions 0 to 2 give 1 and positions 3 to 5 give
    // 2. An unknown id has position -1 and gives 0.
    return (position + 1 + perRow - 1) / perRow;
}

void ShopChefList::Init() {
    SetStarted(false);
    std::vector<Korvo::ScrollViewItemBase::Data> rows = GetUnitDataList();
    Config made;
    made.itemTemplateRef = itemTemplate.Get();
    made.initialFocusType = InitialFocusType::DirectMove;
    made.dataIndex = FocusIndexOf(GameData::instance().GetSelectedChef());
    ScrollViewListBase::Init(std::move(rows), made);
}

void ShopChefList::OnChanged_ItemState() {
    UpdateAllItem();
}

void ShopChefList::OnAddedNewUnit() {
    const std::vector<std::int32_t>& fresh = GameData::instance().GetNewChefs();
    UpdateAllItem();
    // Calling back() on an empty vector is undefined, so with no new chef the rows are refreshed
    // and the list stays where it is.
    if (fresh.empty())
        return;
    FocusItem(FocusIndexOf(fresh.back()), true);
}

}  // namespace Tallyplunk
