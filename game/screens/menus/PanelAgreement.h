#pragma once

#include <string>

#include "game/core/PanelBase.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The first-run consent question "agreement" that the board asks in a GDPR country: the
/// player allows or declines personalised advertising, and may open the privacy policy from
/// the link in the text. Either answer is stored by the ad facade and closes the panel; the
/// board then records that the question was asked. The back key does nothing: the player
/// must answer. Every button reports "AGREEMENT_ACTION" before it acts.
class PanelAgreement : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelAgreement>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnYes", &PanelAgreement::btnYes);
        fields.Add("btnNo", &PanelAgreement::btnNo);
        fields.Add("btnPrivacyPolicyMask", &PanelAgreement::btnPrivacyPolicyMask);
        fields.Add("l10nKeyPrivacyPolicy", &PanelAgreement::l10nKeyPrivacyPolicy);
    }

    /// All three required.
    Engine::Ref<Engine::UIButton> btnYes;
    Engine::Ref<Engine::UIButton> btnNo;
    /// The clickable policy link in the text.
    Engine::Ref<Engine::UIButton> btnPrivacyPolicyMask;
    /// The key whose localized text is the policy's address.
    std::string l10nKeyPrivacyPolicy = "@g.privacypolicy.url";

    void OnClick_Yes();
    void OnClick_No();
    /// Opens the policy; the panel stays.
    void OnClick_PrivacyPolicy();

    bool CanGoBack() override { return false; }
    void GoBack() override {}

protected:
    void OnAwake() override {}
    void OnStart() override;

private:
    void Answer(bool consent);
};

}  // namespace Tallyplunk
