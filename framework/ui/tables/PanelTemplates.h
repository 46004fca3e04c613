#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"

namespace Korvo {

/// One row of the panel table: the template a panel id is created from.
struct PanelTemplate {
    /// The panel id ("pause", "game_over").
    std::string name;
    /// An entity carrying a widget-kit panel and the panel's controller.
    Engine::Ref<Engine::Template> templateRef;

    static void Describe(Engine::Fields<PanelTemplate>& fields) {
        fields.Add("name", &PanelTemplate::name);
        fields.Add("template", &PanelTemplate::templateRef);
    }
};

/// The table that tells the navigation controller which template to create for a panel id.
/// A settings asset read once from the resource "PanelTemplates" (`instance()`); without it the table is
/// empty.
class PanelTemplates : public SingletonSO<PanelTemplates> {
public:
    /// The panel id that stands for no panel (a scene change without a panel to push).
    static constexpr std::string_view UNKNOWN = "UNKNOWN";
    /// The id of a scene's own root panel; never a row of the table.
    static constexpr std::string_view STATIC = "STATIC";

    static void Describe(Engine::Fields<PanelTemplates>& fields) {
        fields.Add("templates", &PanelTemplates::templates);
    }

    /// The first row, in list order, whose name is `type` (exact comparison); null when none.
    const PanelTemplate* operator[](std::string_view type) const;

    /// The rows, in editor order.
    std::vector<PanelTemplate> templates;
};

}  // namespace Korvo
