#include "framework/services/DebugControl.h"
#include "framework/ui/navigation/UINavigationController.h"

namespace Tallyplunk {
namespace {

// Problem reports carry the navigation histories, which the navigation controller keeps for
// the whole process; the report service sits below the navigation layer and reads them
// through this source.
std::optional<Korvo::NavigationHistory> NavigationHistories() {
    if (Korvo::UINavigationController::instance() == nullptr)
        return std::nullopt;
    return Korvo::NavigationHistory{Korvo::UINavigationController::GetNavigationHistoryLog(),
                                    Korvo::UINavigationController::GetSceneHistoryLog(),
                                    Korvo::UINavigationController::GetPanelHistoryLog()};
}

// Installed with the program, as component types are: it holds no state of a world.
const bool historiesInstalled = [] {
    Korvo::DebugControl::InstallHistorySource(&NavigationHistories);
    return true;
}();

}  // namespace
}  // namespace Tallyplunk
