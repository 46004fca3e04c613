#pragma once

#include "game/core/PanelBase.h"
#include "game/core/data/ProductInfo.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The base of the panels shown when a coin price cannot be paid; its close button closes it.
/// A purchase button pushes it without calling `Init`.
class VPanelNotEnough : public PanelBase {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &VPanelNotEnough::btnClose);
        fields.Method("OnClick_Close", &VPanelNotEnough::OnClick_Close);
    }

    Engine::Ref<Engine::UIButton> btnClose;
    ProductInfo product;

    virtual void Init(const ProductInfo& product);
    void OnClick_Close();

protected:
    void OnStart() override;
};

/// The panel "need_coin": not enough coins.
class PanelNeedCoin : public VPanelNotEnough {
public:
    static void Describe(Engine::Fields<PanelNeedCoin>& fields) { VPanelNotEnough::Describe(fields); }
};

}  // namespace Tallyplunk
