/*
 * Finds a panel's row by a linear scan; the returned pointer leads into `templates` and holds only
 * while that list is unchanged.
 */
#include "framework/ui/tables/PanelTemplates.h"

namespace Korvo {

ENGINE_ASSET(PanelTemplates);

const PanelTemplate* PanelTemplates::operator[](std::string_view type) const {
    for (const auto& row : templates) {
        if (row.name == type)
            return &row;
    }
    return nullptr;
}

}  // namespace Korvo
