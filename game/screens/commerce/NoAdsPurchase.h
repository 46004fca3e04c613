#pragma once

#include "platform/scene/Delegate.h"

namespace Korvo {
class UINavigationController;
}

namespace Tallyplunk {

/// The one way the title, option and pause menus, the board and the level-up panels sell the
/// no-ads product: the store-waiting panel "store_loading" and the input blocker while the store
/// works, then on success the waiting panel removed, no-ads stored, the banner hidden and
/// "complete_buy" shown; on failure the waiting panel's failure notice, which the player closes.
///
/// Each screen reports its own button event before it calls in. `onDone` receives the outcome
/// after these steps, so a screen can add its own (it is bound through a handle: a screen gone
/// in the meantime is not called). Nothing happens without a navigation controller.
class NoAdsPurchase {
public:
    using Done = Engine::Delegate<void(bool success)>;

    static void Run(Korvo::UINavigationController* navigation, const Done& onDone = {});
    /// The restore of the option and pause menus: the same waiting panel and blocker around
    /// the store's restore; success removes the waiting panel, failure shows its notice.
    static void Restore(Korvo::UINavigationController* navigation, const Done& onDone = {});
};

}  // namespace Tallyplunk
