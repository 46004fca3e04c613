/*
 * Turns stored progress into the unit book's entries and draws one entry into a row.
 * BookList::Init builds the entries and hands them to the base list, and SetData fills a row. A
 * row can receive another entry later, so SetData hides both of its parts before it shows the one
 * that fits.
 */
#include "game/screens/collection/BookItem.h"

#include <memory>
#include <string>

#include "framework/foundation/NumericExtension.h"
#include "framework/services/EncryptedPrefs.h"
#include "game/core/data/GameData.h"
#include "game/core/units/UnitLabels.h"
#include "game/screens/collection/CollectionViews.h"

namespace Tallyplunk {

ENGINE_COMPONENT(BookItem);
ENGINE_COMPONENT(BookList);

void BookItem::SetData(ScrollViewItemBase::Data data) {
    ScrollViewItemBase::SetData(data);
    // The entry is read back from the base after it was stored there. realData owns nothing and is
    // valid only while the entry is kept alive; data of another type makes it null and leaves the
    // row's widgets as they were.
    const auto* entry = dynamic_cast<const Data*>(this->data().get());
    realData = entry;
    if (entry == nullptr)
        return;
    CollectionViews::Show(widNormal.Get(), false);
    CollectionViews::Show(widLocked.Get(), false);
    isUnlocked = !entry->locked;
    if (entry->locked) {
        CollectionViews::Show(widLocked.Get(), true);
    } else {
        CollectionViews::Show(widNormal.Get(), true);
        if (entry->level != level)
            CollectionViews::ShowBlock(texUnit.Get(), entry->level);
        if (Engine::UILabel* label = lblLevel.Get())
            label->SetText(UnitLabels::ConvertLevelToLabel(entry->level));
        if (Engine::UILabel* label = lblCount.Get())
            label->SetText(Korvo::NumericExtension::FormatNumber(entry->count));
    }
    level = entry->level;
}

std::vector<Korvo::ScrollViewItemBase::Data> BookList::GetBookDataList() {
    const std::int32_t highest = GameData::instance().GetEarnedUnitLevelMax();
    std::vector<Korvo::ScrollViewItemBase::Data> entries;
    for (std::int32_t level = 1; level <= highest; ++level) {
        const std::int32_t count = Korvo::EncryptedPrefs::GetInt("_CNT_UNIT_" + std::to_string(level), 0);
        // Ids start at 0 and levels at 1: with a highest level of 3 the open entries get ids 0 to
        // 2, and the locked level 4 gets id 3.
        entries.push_back(std::make_shared<BookItem::Data>(level - 1, level, count, false));
    }
    // A highest level of -1 would otherwise give id -1, which CollectionList starts with as its
    // focused id and would not announce.
    const std::int32_t next = highest < 0 ? 0 : highest;
    entries.push_back(std::make_shared<BookItem::Data>(next, next + 1, 0, true));
    return entries;
}

void BookList::Init() {
    SetStarted(false);
    Config made;
    made.itemTemplateRef = itemTemplate.Get();
    made.initialFocusType = InitialFocusType::DirectMove;
    made.dataIndex = 0;
    ScrollViewListBase::Init(GetBookDataList(), made);
}

}  // namespace Tallyplunk
