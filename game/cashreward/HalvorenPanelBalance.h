#pragma once

#include <cstdint>

#include "framework/ui/localization/UILocalize2.h"
#include "game/core/PanelBase.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"

namespace Tallyplunk {

/// The balance panel "halvoren_balance": the play-money balance, the cash-out goal and what
/// is still missing, a button to the instructions and two cash-out buttons that only explain
/// (nothing is ever sent for a cash-out). It follows the balance while it is open.
class HalvorenPanelBalance : public PanelBase {
public:
    static void Describe(Engine::Fields<HalvorenPanelBalance>& fields);

    Engine::Ref<Engine::UILabel> lblAmount;
    Engine::Ref<Korvo::UILocalize2> lblNeed;
    Engine::Ref<Korvo::UILocalize2> lblGoal;
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UIButton> btnInstruction;
    Engine::Ref<Engine::UIButton> btnCashOutWallet;
    Engine::Ref<Engine::UIButton> btnCashOutGiftCard;

    void OnAwake() override;
    /// Stops following the balance when the bridge still exists.
    void OnDestroy() override;

    /// Listener of the bridge's balance notice, and the first fill.
    void UpdateCash(std::int32_t amount);
    void OnClick_Instruction();
    void OnClick_CashOutWallet();
    void OnClick_CashOutGiftCard();
    void OnClick_Close();

private:
    void OpenCashOut();
};

/// The cash-out tip "halvoren_cashout": how much play money is still missing before the
/// goal; a snapshot taken when it wakes.
class HalvorenPanelCashoutTip : public PanelBase {
public:
    static void Describe(Engine::Fields<HalvorenPanelCashoutTip>& fields);

    Engine::Ref<Korvo::UILocalize2> lblNeed;
    Engine::Ref<Engine::UIButton> btnClose;

    void OnAwake() override;
    void OnClick_Close();
};

}  // namespace Tallyplunk
