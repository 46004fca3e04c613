/*
 * Turns a yes or no tap into a stored consent: the tap is reported, then Answer writes the choice
 * to the ad facade, fetches ads and closes the panel. The policy link stays outside that path and
 * leaves the question open.
 */
#include "game/screens/menus/PanelAgreement.h"

#include "framework/foundation/DeviceUtil.h"
#include "framework/services/AdControl.h"
#include "framework/ui/localization/Localization2.h"
#include "game/core/analytics/AnalyticHelper.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelAgreement);

namespace {

void Report(std::string_view button) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::AGREEMENT_ACTION, button);
}

}  // namespace

void PanelAgreement::OnStart() {
    btnYes->onClick.Add(this, &PanelAgreement::OnClick_Yes);
    btnNo->onClick.Add(this, &PanelAgreement::OnClick_No);
    btnPrivacyPolicyMask->onClick.Add(this, &PanelAgreement::OnClick_PrivacyPolicy);
}

void PanelAgreement::OnClick_Yes() {
    Report("first_agree");
    Answer(true);
}

void PanelAgreement::OnClick_No() {
    Report("first_withdraw");
    Answer(false);
}

// Consent is stored before FetchAll, so that the fetch starts with the player's answer already in
// place; swapping the two would request ads under the previous state.
void PanelAgreement::Answer(bool consent) {
    Korvo::AdControl& ads = Korvo::AdControl::instance();
    ads.SetGDPRConsent(consent);
    ads.FetchAll();
    Close(false);
}

void PanelAgreement::OnClick_PrivacyPolicy() {
    Report("option_privacypolicy");
    Korvo::DeviceUtil::OpenUrl(Korvo::Localization2::Get(l10nKeyPrivacyPolicy));
}

}  // namespace Tallyplunk
