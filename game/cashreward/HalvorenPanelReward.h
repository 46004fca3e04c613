#pragma once

#include <string>

#include "game/core/PanelBase.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"

namespace Tallyplunk {

class HalvorenWidgetCashBurst;

/// The popup "halvoren_reward" that presents the bridge's current cash offer (play money)
/// and carries out the player's choice: claim it with a rewarded video, claim it free (while
/// free claims remain), or decline it, after which an interstitial is shown.
///
/// The opener has asked the bridge for an offer and made sure it may be shown and is worth
/// more than 0. The result, true when something was paid, is written into parameter 0 of
/// every close delegate; openers name their method "OnClosedHalvorenPanelReward". The title
/// variants are the template's business; the panel does not switch them.
class HalvorenPanelReward : public PanelBase {
public:
    static void Describe(Engine::Fields<HalvorenPanelReward>& fields);

    Engine::Ref<Engine::Entity> widTitleNormal;
    Engine::Ref<Engine::Entity> widTitleMerge;
    Engine::Ref<Engine::Entity> widTitleCombo3;
    Engine::Ref<Engine::Entity> widTitleNumber4;
    Engine::Ref<Engine::Entity> widTitleBigNumber;
    Engine::Ref<Engine::Entity> widTitlePassLevel;
    Engine::Ref<Engine::UILabel> lblAmount;
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UIButton> btnClaim;
    Engine::Ref<Engine::UIButton> btnClaimFree;
    Engine::Ref<HalvorenWidgetCashBurst> widCashBurst;

    /// The balance when the panel woke, and what the offer adds (never below 0).
    std::int32_t cashBefore = 0;
    std::int32_t cashEarned = 0;

    /// The back key declines, like the close button.
    void GoBack() override;
    void OnAwake() override;

    void OnClick_Close();
    void OnClick_Claim();
    void OnClick_ClaimFree();
    /// Close delegates of the two ad panels, named by text.
    void OnClosedAdRewardVideo(bool success);
    void OnClosedAdInterstitial(bool success);
    /// Callbacks of the bridge's claim; `success` means paid.
    void OnClaim(bool success);
    void OnClaimFree(bool success);
    void ToggleButtons(bool enabled);
    /// Writes the result into the close delegates and closes, animated.
    void Close_(bool success);

    /// The location handed to the ad panels: the name sent to the service when it is the
    /// raised one, else "<raised>_<sent>" ("Combo3_FreePP").
    static std::string AdLocation();

private:
    void Decline();
    void Burst();
    void ToggleBlocker(bool on);
};

}  // namespace Tallyplunk
