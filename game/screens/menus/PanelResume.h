#pragma once

#include "game/screens/menus/PanelDismissible.h"

namespace Tallyplunk {

/// The resume prompt "resume" that the board opens when the application comes back: the game
/// waits under it until the player taps. With `btnClose` that button closes it; without one a
/// click on the backdrop does. The back key closes it too.
class PanelResume : public PanelDismissible {
public:
    static void Describe(Engine::Fields<PanelResume>& fields) { PanelDismissible::Describe(fields); }

    PanelResume() : PanelDismissible(true) {}
};

}  // namespace Tallyplunk
