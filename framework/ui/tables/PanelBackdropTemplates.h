#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"

namespace Korvo {

/// The backdrop behind a panel.
enum class PanelBackdropType : std::int32_t { None = 0, Transparent = 1, Gray = 2, Black = 3 };

/// One row of the backdrop table: a backdrop kind by name ("Gray") and its template.
struct PanelBackdropTemplate {
    std::string key;
    Engine::Ref<Engine::Template> value;

    static void Describe(Engine::Fields<PanelBackdropTemplate>& fields) {
        fields.Add("key", &PanelBackdropTemplate::key);
        fields.Add("value", &PanelBackdropTemplate::value);
    }
};

/// The table that tells a panel controller which template to put behind its panel.
/// A settings asset read once from the resource "PanelBackdropTemplates" (`instance()`); without it it is
/// empty.
class PanelBackdropTemplates : public SingletonSO<PanelBackdropTemplates> {
public:
    static void Describe(Engine::Fields<PanelBackdropTemplates>& fields) {
        fields.Add("items", &PanelBackdropTemplates::items);
    }

    /// The template registered for the kind, or null. The lookup table is built from `items`
    /// when it is empty; a row whose key is neither a kind's name (exact letter case) nor a
    /// decimal number, or a kind that stands twice, throws `Engine::DataError` naming it. The
    /// rows before the bad one stay in the table, which is then not built again.
    Engine::Template* operator[](PanelBackdropType type);

    /// The rows.
    std::vector<PanelBackdropTemplate> items;

private:
    void BuildTable();

    std::map<PanelBackdropType, Engine::Ref<Engine::Template>> table;
};

}  // namespace Korvo

namespace Engine {

template <>
struct EnumNames<Korvo::PanelBackdropType> {
    static const std::vector<std::pair<std::string_view, Korvo::PanelBackdropType>>* Table() {
        using Korvo::PanelBackdropType;
        static const std::vector<std::pair<std::string_view, PanelBackdropType>> names = {
            {"None", PanelBackdropType::None},
            {"Transparent", PanelBackdropType::Transparent},
            {"Gray", PanelBackdropType::Gray},
            {"Black", PanelBackdropType::Black}};
        return &names;
    }
};

}  // namespace Engine
