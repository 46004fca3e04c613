/*
 * Answers whether a category, action or name is in the vocabulary, by a linear search with exact,
 * case-sensitive comparison; an empty list gives false, and the other fields of an entry play no
 * part in the match.
 */
#include "framework/services/AchievePropertyKeys.h"

#include <algorithm>

namespace Korvo {

ENGINE_ASSET(AchievePropertyKeys);

bool AchievePropertyKeys::IsExistsCategory(std::string_view category) const {
    return std::any_of(categories.begin(), categories.end(),
                       [&](const CategoryKey& key) { return key.category == category; });
}

bool AchievePropertyKeys::IsExistsAction(std::string_view action) const {
    return std::any_of(actions.begin(), actions.end(),
                       [&](const ActionKey& key) { return key.action == action; });
}

bool AchievePropertyKeys::IsExistsName(std::string_view name) const {
    return std::any_of(names.begin(), names.end(), [&](const NameKey& key) { return key.name == name; });
}

}  // namespace Korvo
