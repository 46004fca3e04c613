/*
 * Finds progress items by id or by hash in the loaded list. Both lookups first run FillHashes, so
 * a returned item already carries its hash, and both return a pointer into `items`, which holds
 * only until that vector grows.
 */
#include "framework/services/AchieveItems.h"

#include "framework/services/AchieveUtil.h"

namespace Korvo {

ENGINE_ASSET(AchieveItems);

AchieveItem::AchieveItem(std::int32_t id, std::string_view category, std::string_view action,
                         std::string_view name)
    : id(id),
      hash(AchieveUtil::MakeAchieveItemHash(category, action, name)),
      category(category),
      hasAction(!action.empty()),
      action(action),
      hasName(!name.empty()),
      name(name) {}

void AchieveItems::FillHashes() {
    // Items added since the last look get their hashes; `items` is data and only grows.
    for (; hashesFilled < items.size(); ++hashesFilled) {
        AchieveItem& item = items[hashesFilled];
        // A hash spelled out in the data is kept as it is, even if the texts would give another;
        // only 0 is filled in.
        if (item.hash == 0)
            item.hash = AchieveUtil::MakeAchieveItemHash(item.category, item.action, item.name);
    }
}

const AchieveItem* AchieveItems::Get(std::int32_t itemId) {
    FillHashes();
    for (const AchieveItem& item : items) {
        if (item.id == itemId)
            return &item;
    }
    return nullptr;
}

const AchieveItem* AchieveItems::GetByHash(std::int32_t hash) {
    FillHashes();
    for (const AchieveItem& item : items) {
        if (item.hash == hash)
            return &item;
    }
    return nullptr;
}

}  // namespace Korvo
