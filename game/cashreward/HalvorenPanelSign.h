#pragma once

#include <vector>

#include "game/cashreward/HalvorenItemSign.h"
#include "game/core/PanelBase.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The seven-day sign-in panel "halvoren_sign": seven day cells, of which every visit day
/// reached and not yet claimed can be claimed. A claim asks the bridge for a "Sign" offer and
/// opens the offer panel; the day counts as claimed only when the offer paid something, and
/// it is stored in the frame in which it is paid.
///
/// Opening the panel counts today as a visit day when nobody has asked yet today.
class HalvorenPanelSign : public PanelBase {
public:
    static void Describe(Engine::Fields<HalvorenPanelSign>& fields);

    /// The seven cells, day 1 first.
    std::vector<Engine::Ref<HalvorenItemSign>> items;
    Engine::Ref<Engine::UIButton> btnClose;
    /// The cell whose claim is in progress (the last one tapped).
    Engine::Ref<HalvorenItemSign> claimedItem;

    void OnAwake() override;

    void OnClick_Claim(HalvorenItemSign& item);
    /// The offer panel's close delegate, named by text.
    void OnClosedHalvorenPanelReward(bool success);
    void OnClick_Close();
};

}  // namespace Tallyplunk
