/*
 * Holds three independent lists of texts, for categories, actions and names, and describes their
 * fields to the engine's data system. The queries look at one list each, so a known category and a
 * known action say nothing about whether the two belong together.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "framework/services/AchieveItems.h"
#include "platform/scene/Fields.h"

namespace Korvo {

/// The vocabulary of progress items that the achievement editor offers, a settings asset
/// loaded from "AchievePropertyKeys". The running game does not read it.
class AchievePropertyKeys : public SingletonSO<AchievePropertyKeys> {
public:
    struct CategoryKey {
        AchievePropertyType type = AchievePropertyType::Count;
        std::string category;
        static void Describe(Engine::Fields<CategoryKey>& fields) {
            fields.Add("type", &CategoryKey::type);
            fields.Add("category", &CategoryKey::category);
        }
    };
    struct ActionKey {
        // IsExistsAction does not consult this list; it compares `action` alone.
        std::vector<std::string> categories;
        std::string action;
        static void Describe(Engine::Fields<ActionKey>& fields) {
            fields.Add("categories", &ActionKey::categories);
            fields.Add("action", &ActionKey::action);
        }
    };
    struct NameKey {
        std::string name;
        // Not compared by IsExistsName, so two entries may differ here and still match the same
        // name.
        std::string desc;
        static void Describe(Engine::Fields<NameKey>& fields) {
            fields.Add("name", &NameKey::name);
            fields.Add("desc", &NameKey::desc);
        }
    };

    // Each list is registered under a text key, separate from the C++ member name; a renamed
    // member does not rename its key.
    static void Describe(Engine::Fields<AchievePropertyKeys>& fields) {
        fields.Add("categories", &AchievePropertyKeys::categories);
        fields.Add("actions", &AchievePropertyKeys::actions);
        fields.Add("names", &AchievePropertyKeys::names);
    }

    /// Whether some entry's text equals the given one exactly.
    bool IsExistsCategory(std::string_view category) const;
    bool IsExistsAction(std::string_view action) const;
    bool IsExistsName(std::string_view name) const;

    std::vector<CategoryKey> categories;
    std::vector<ActionKey> actions;
    std::vector<NameKey> names;
};

}  // namespace Korvo
