#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "platform/scene/Fields.h"

namespace Korvo {

/// The kind of a progress item; kept in the data, read by no operation.
enum class AchievePropertyType { Count = 0, Flag = 1 };

/// One progress item: a counter named by a category and an optional action and name, and
/// stored under the hash of those three texts.
struct AchieveItem {
    std::int32_t id = 0;
    std::int32_t hash = 0;
    AchievePropertyType type = AchievePropertyType::Count;
    std::string category;
    bool hasAction = false;
    std::string action;
    bool hasName = false;
    std::string name;

    AchieveItem() = default;
    /// An empty action or name counts as none; the hash is computed from the texts.
    AchieveItem(std::int32_t id, std::string_view category, std::string_view action = {},
                std::string_view name = {});

    static void Describe(Engine::Fields<AchieveItem>& fields) {
        fields.Add("id", &AchieveItem::id);
        fields.Add("hash", &AchieveItem::hash);
        fields.Add("type", &AchieveItem::type);
        fields.Add("category", &AchieveItem::category);
        fields.Add("hasAction", &AchieveItem::hasAction);
        fields.Add("action", &AchieveItem::action);
        fields.Add("hasName", &AchieveItem::hasName);
        fields.Add("name", &AchieveItem::name);
    }
};

/// The table of progress items, a settings asset loaded from "AchieveItems". All lookups
/// are linear searches of `items` and give the first match. An item whose data leaves its
/// hash out (0) is given the hash of its texts on first use, so that the data need not
/// spell the hashes out.
class AchieveItems : public SingletonSO<AchieveItems> {
public:
    static void Describe(Engine::Fields<AchieveItems>& fields) { fields.Add("items", &AchieveItems::items); }

    bool IsExists(std::int32_t itemId) { return Get(itemId) != nullptr; }
    bool IsExistsHash(std::int32_t hash) { return GetByHash(hash) != nullptr; }
    const AchieveItem* Get(std::int32_t itemId);
    const AchieveItem* operator[](std::int32_t itemId) { return Get(itemId); }
    const AchieveItem* GetByHash(std::int32_t hash);

    std::vector<AchieveItem> items;

private:
    void FillHashes();
    std::size_t hashesFilled = 0;
};

}  // namespace Korvo
