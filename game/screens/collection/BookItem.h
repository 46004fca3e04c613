#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ui/scroll/ScrollViewItemBase.h"
#include "game/screens/collection/CollectionList.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

/// One row of the unit book: a block level the player has made, with its picture, its value
/// label and how many blocks of it were made, or the locked entry of the next level.
class BookItem : public Korvo::ScrollViewItemBase {
public:
    /// A book entry: the block level, the blocks of it made, and whether it is still locked.
    class Data : public DataBase {
    public:
        Data(int dataId, std::int32_t level, std::int32_t count, bool locked)
            : DataBase(dataId), level(level), count(count), locked(locked) {}
        std::int32_t level;
        std::int32_t count;
        bool locked;
    };

    static void Describe(Engine::Fields<BookItem>& fields) {
        ScrollViewItemBase::Describe(fields);
        fields.Add("widNormal", &BookItem::widNormal);
        fields.Add("widLocked", &BookItem::widLocked);
        fields.Add("texUnit", &BookItem::texUnit);
        fields.Add("lblLevel", &BookItem::lblLevel);
        fields.Add("lblCount", &BookItem::lblCount);
    }

    Engine::Ref<Engine::UIWidget> widNormal;
    Engine::Ref<Engine::UIWidget> widLocked;
    Engine::Ref<Engine::UISprite> texUnit;
    Engine::Ref<Engine::UILabel> lblLevel;
    Engine::Ref<Engine::UILabel> lblCount;

    /// The entry drawn last, or null.
    const Data* realData = nullptr;
    /// The level whose picture the row shows; -1 before the first.
    std::int32_t level = -1;
    bool isUnlocked = false;

    /// Draws a locked entry as locked only; an open entry with its picture (changed only when
    /// the level differs from the one shown), its value label and its grouped count.
    void SetData(ScrollViewItemBase::Data data) override;
};

/// The recycling list of the unit book: one entry per level made, then a locked one.
class BookList : public CollectionList<BookItem::Data> {
public:
    static void Describe(Engine::Fields<BookList>& fields) { CollectionList::Describe(fields); }

    /// Entries for levels 1 … m, m being the highest level ever made (counts from the stored
    /// counters, 0 where none was written), then the locked entry of level m + 1.
    static std::vector<Korvo::ScrollViewItemBase::Data> GetBookDataList();
    /// Builds the entries and starts the list on the first one.
    void Init();
};

}  // namespace Tallyplunk
