/*
 * Shows the consent buttons that fit the country and the stored answer, and lets the player change
 * that answer while the panel stays open. Visibility is set on waking, before the click handlers
 * are attached at start. Each answer goes through Answer, which stores it and then recomputes the
 * visibility from the ad facade.
 */
#include "game/screens/menus/PanelPrivacyPolicy.h"

#include "framework/foundation/DeviceUtil.h"
#include "framework/services/AdControl.h"
#include "framework/ui/localization/Localization2.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "platform/scene/Entity.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelPrivacyPolicy);

namespace {

void Report(std::string_view button) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::AGREEMENT_ACTION, button);
}

void SetShown(const Engine::Ref<Engine::UIButton>& button, bool shown) {
    if (Engine::UIButton* present = button.Get())
        present->entity().SetActive(shown);
}

}  // namespace

void PanelPrivacyPolicy::OnAwake() {
    UpdateGDPRConsent();
}

// Handlers are attached to hidden buttons too, so an answer that swaps agree for withdraw only has
// to change visibility.
void PanelPrivacyPolicy::OnStart() {
    btnClose->onClick.Add(this, &PanelPrivacyPolicy::OnClick_Close);
    btnAgree->onClick.Add(this, &PanelPrivacyPolicy::OnClick_Agree);
    btnWithdraw->onClick.Add(this, &PanelPrivacyPolicy::OnClick_Withdraw);
    btnPrivacyPolicy->onClick.Add(this, &PanelPrivacyPolicy::OnClick_PrivacyPolicy);
    btnPrivacyPolicyMask->onClick.Add(this, &PanelPrivacyPolicy::OnClick_PrivacyPolicy);
}

// At most one of the three is shown: in a GDPR country with consent stored, withdraw; without it,
// agree; elsewhere the policy button. The link in the text is left alone, so it does not depend on
// the country.
void PanelPrivacyPolicy::UpdateGDPRConsent() {
    const bool gdpr = Korvo::DeviceUtil::IsGDPRCountry();
    const bool consent = Korvo::AdControl::instance().GetGDPRConsent();
    SetShown(btnAgree, gdpr && !consent);
    SetShown(btnWithdraw, gdpr && consent);
    SetShown(btnPrivacyPolicy, !gdpr);
}

void PanelPrivacyPolicy::OnClick_Close() {
    Close(false);
}

void PanelPrivacyPolicy::OnClick_Agree() {
    Report("option_agree");
    Answer(true);
}

void PanelPrivacyPolicy::OnClick_Withdraw() {
    Report("option_withdraw");
    Answer(false);
}

void PanelPrivacyPolicy::Answer(bool consent) {
    Korvo::AdControl& ads = Korvo::AdControl::instance();
    ads.SetGDPRConsent(consent);
    ads.FetchAll();
    // Must follow SetGDPRConsent, since the refresh reads the consent back instead of taking it as
    // an argument.
    UpdateGDPRConsent();
}

void PanelPrivacyPolicy::OnClick_PrivacyPolicy() {
    Report("option_privacypolicy");
    Korvo::DeviceUtil::OpenUrl(Korvo::Localization2::Get(l10nKeyPrivacyPolicy));
}

}  // namespace Tallyplunk
