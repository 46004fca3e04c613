#pragma once

#include "framework/ui/navigation/UIPanelController.h"

namespace Tallyplunk {

/// A scene's root panel with no behaviour of its own: it gives the navigation controller the
/// "STATIC" panel that every scene needs, where no screen of the game stands in its place.
class PanelStatic : public Korvo::UIPanelController {
public:
    static void Describe(Engine::Fields<PanelStatic>& fields) { UIPanelController::Describe(fields); }
};

}  // namespace Tallyplunk
