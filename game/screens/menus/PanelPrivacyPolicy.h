#pragma once

#include <string>

#include "game/core/PanelBase.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The privacy panel "privacy_policy", opened from the option and pause menus: it lets the
/// player change the consent to personalised advertising later and open the privacy policy.
/// In a GDPR country it offers the agree button while no consent is stored and the withdraw
/// button while one is; elsewhere only the policy button. It shows the stored answer when it
/// wakes and after each of its own answers. The back key closes it. Every button but close
/// reports "AGREEMENT_ACTION" before it acts; it gives no result.
class PanelPrivacyPolicy : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelPrivacyPolicy>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &PanelPrivacyPolicy::btnClose);
        fields.Add("btnAgree", &PanelPrivacyPolicy::btnAgree);
        fields.Add("btnWithdraw", &PanelPrivacyPolicy::btnWithdraw);
        fields.Add("btnPrivacyPolicy", &PanelPrivacyPolicy::btnPrivacyPolicy);
        fields.Add("btnPrivacyPolicyMask", &PanelPrivacyPolicy::btnPrivacyPolicyMask);
        fields.Add("l10nKeyPrivacyPolicy", &PanelPrivacyPolicy::l10nKeyPrivacyPolicy);
    }

    /// All five required.
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UIButton> btnAgree;
    Engine::Ref<Engine::UIButton> btnWithdraw;
    Engine::Ref<Engine::UIButton> btnPrivacyPolicy;
    /// The clickable policy link in the text.
    Engine::Ref<Engine::UIButton> btnPrivacyPolicyMask;
    /// The key whose localized text is the policy's address.
    std::string l10nKeyPrivacyPolicy = "@g.privacypolicy.url";

    void OnClick_Close();
    void OnClick_Agree();
    void OnClick_Withdraw();
    void OnClick_PrivacyPolicy();
    /// Shows the buttons that fit the country and the stored consent.
    void UpdateGDPRConsent();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void Answer(bool consent);
};

}  // namespace Tallyplunk
