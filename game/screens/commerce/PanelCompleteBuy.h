#pragma once

#include "game/core/PanelBase.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The base of the two store notices: it closes on its close button or, without one, on a tap
/// on its backdrop, and on the back key. A backdrop tap or back key first removes the
/// backdrop's tap handler, so that a second tap cannot close it twice.
class PanelStoreNotice : public PanelBase {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &PanelStoreNotice::btnClose);
        fields.Method("OnClick_Close", &PanelStoreNotice::OnClick_Close);
    }

    Engine::Ref<Engine::UIButton> btnClose;

    void OnClick_Close();
    void GoBack() override;

protected:
    void OnStart() override;

private:
    void OnBackdropTap();
};

/// The purchase-complete notice "complete_buy"; `Init` shows its no-ads line.
class PanelCompleteBuy : public PanelStoreNotice {
public:
    static void Describe(Engine::Fields<PanelCompleteBuy>& fields) {
        PanelStoreNotice::Describe(fields);
        fields.Add("widNoAds", &PanelCompleteBuy::widNoAds);
    }

    Engine::Ref<Engine::Entity> widNoAds;

    /// Shows `widNoAds` when there is one.
    void Init();
};

/// The products-restored notice "product_restored", pushed by the store's restore callback.
class PanelProductRestored : public PanelStoreNotice {
public:
    static void Describe(Engine::Fields<PanelProductRestored>& fields) { PanelStoreNotice::Describe(fields); }
};

}  // namespace Tallyplunk
