/*
 * Grants a chef and offers to select it. Init settles unitId, adds that chef and shows its
 * thumbnail; OnClick_Select later uses the same unitId. The chef is added in Init already, so the
 * press decides only the selection, not the ownership.
 */
#include "game/screens/commerce/PanelRewardChef.h"

#include <vector>

#include "framework/foundation/ListExtension.h"
#include "game/core/data/Constants.h"
#include "game/core/data/GameData.h"
#include "game/core/units/UnitLabels.h"
#include "platform/render/scene/Sprite.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelRewardChef);

namespace {

// Collects the ids that are still locked and draws from those alone, so an owned chef cannot come
// up while another is left.
std::int32_t DrawChefNotOwned() {
    const GameData& data = GameData::instance();
    std::vector<std::int32_t> left;
    for (std::int32_t id : Constants::CHEF_IDS)
        if (!data.IsUnlockedChef(id))
            left.push_back(id);
    // With every chef owned the draw gives 0, the default chef.
    return Korvo::ListExtension::Choice(left);
}

// Splits the sprite's name at its last slash: "a/b/c" gives atlas "a/b" and sprite "c". Without a
// thumbnail or a slash the target keeps what it showed before.
void ShowThumbnail(Engine::UISprite& target, std::int32_t id) {
    const Engine::Sprite* thumbnail = UnitLabels::GetChefThumbnail(id);
    if (thumbnail == nullptr)
        return;
    const std::string& name = thumbnail->GetName();
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos)
        return;
    target.atlas = name.substr(0, slash);
    target.SetSpriteName(name.substr(slash + 1));
}

}  // namespace

void PanelRewardChef::Init(const ProductInfo& value) {
    VPanelCompleteBuy::Init(value);
    // The draw has to come before AddChef, which needs the final id.
    unitId = product.id != 0 ? product.id : DrawChefNotOwned();
    GameData::instance().AddChef(unitId);
    if (Engine::UISprite* sprite = texChef.Get())
        ShowThumbnail(*sprite, unitId);
}

void PanelRewardChef::OnStart() {
    VPanelCompleteBuy::OnStart();
    if (Engine::UIButton* button = btnSelect.Get())
        button->onClick.Add(this, &PanelRewardChef::OnClick_Select);
}

void PanelRewardChef::OnClick_Select() {
    if (willDispose())
        return;
    GameData::instance().SetSelectedChef(unitId);
    Close(false);
}

}  // namespace Tallyplunk
