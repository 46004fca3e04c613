#pragma once

#include <functional>

#include "framework/ui/scroll/ScrollViewItemBase.h"
#include "framework/ui/scroll/ScrollViewListBase.h"
#include "platform/scene/Template.h"

namespace Tallyplunk {

/// The recycling list of a collection screen (the chef shop, the unit book): rows made from
/// `itemTemplate`, and the focus announced through two hooks, `onInitialize` for the first
/// focused entry before the list has started and `onFocus` for every newly focused entry.
/// A row focused again is not announced twice in a row.
template <class EntryData>
class CollectionList : public Korvo::ScrollViewListBase {
public:
    using Hook = std::function<void(const EntryData&)>;

    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        ScrollViewListBase::Describe(fields);
        fields.Add("itemTemplate", &CollectionList::itemTemplate);
    }

    Hook onInitialize;
    Hook onFocus;
    Engine::Ref<Engine::Template> itemTemplate;
    int curFocusDataId = -1;

    /// For a screen that follows no focus: both hooks become one that lets go of both on its
    /// first call.
    void ReleaseHooksOnFirstFocus() {
        Engine::Ref<CollectionList> self(this);
        auto release = [self](const EntryData&) {
            if (CollectionList* alive = self.Get()) {
                alive->onInitialize = nullptr;
                alive->onFocus = nullptr;
            }
        };
        onInitialize = release;
        onFocus = release;
    }

protected:
    void OnFocusItem(Korvo::ScrollViewItemBase* item) override {
        const auto* entry = item != nullptr ? dynamic_cast<const EntryData*>(item->data().get()) : nullptr;
        if (entry == nullptr || entry->dataId == curFocusDataId)
            return;
        curFocusDataId = entry->dataId;
        // Copied out first: a hook may clear both.
        if (!started())
            if (Hook hook = onInitialize)
                hook(*entry);
        if (Hook hook = onFocus)
            hook(*entry);
    }
};

}  // namespace Tallyplunk
