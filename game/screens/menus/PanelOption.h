#pragma once

#include "game/screens/menus/SettingsMenuBase.h"

namespace Tallyplunk {

/// The option menu "option", opened from the title and from the pause menu: the shared
/// settings controls and a close button. It gives no result.
class PanelOption : public SettingsMenuBase {
public:
    static void Describe(Engine::Fields<PanelOption>& fields) { SettingsMenuBase::Describe(fields); }

    /// Closes the menu with its closing animation; reports nothing.
    void OnClick_Close() override;
};

}  // namespace Tallyplunk
