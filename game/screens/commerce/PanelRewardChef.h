#pragma once

#include <cstdint>

#include "game/screens/commerce/VPanelCompleteBuy.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

/// The new chef of a chef purchase: the product's chef, or a chef not owned yet drawn at
/// random for a product id of 0, is added and shown; `btnSelect` makes it the selected chef
/// and closes.
class PanelRewardChef : public VPanelCompleteBuy {
public:
    static void Describe(Engine::Fields<PanelRewardChef>& fields) {
        VPanelCompleteBuy::Describe(fields);
        fields.Add("btnSelect", &PanelRewardChef::btnSelect);
        fields.Add("texChef", &PanelRewardChef::texChef);
        fields.Method("OnClick_Select", &PanelRewardChef::OnClick_Select);
    }

    Engine::Ref<Engine::UIButton> btnSelect;
    Engine::Ref<Engine::UISprite> texChef;
    std::int32_t unitId = 0;

    void Init(const ProductInfo& product) override;
    void OnClick_Select();

protected:
    void OnStart() override;
};

}  // namespace Tallyplunk
