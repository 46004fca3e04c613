#pragma once

#include "game/screens/menus/PanelDismissible.h"
#include "platform/scene/Entity.h"

namespace Tallyplunk {

/// The purchase-complete notice "complete_buy"; `Init` shows its no-ads line. It closes as
/// every dismissible notice does, its backdrop answering the press going down.
class PanelCompleteBuy : public PanelDismissible {
public:
    static void Describe(Engine::Fields<PanelCompleteBuy>& fields) {
        PanelDismissible::Describe(fields);
        fields.Add("widNoAds", &PanelCompleteBuy::widNoAds);
    }

    PanelCompleteBuy() : PanelDismissible(false) {}

    Engine::Ref<Engine::Entity> widNoAds;

    /// Shows `widNoAds` when there is one.
    void Init();
};

/// The products-restored notice "product_restored", pushed by the store's restore callback.
class PanelProductRestored : public PanelDismissible {
public:
    static void Describe(Engine::Fields<PanelProductRestored>& fields) { PanelDismissible::Describe(fields); }

    PanelProductRestored() : PanelDismissible(false) {}
};

}  // namespace Tallyplunk
