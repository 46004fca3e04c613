/*
 * Shows one interstitial: OnStart reports the location and requests the ad, and OnComplete passes
 * the outcome to Finish. Init has to come before OnStart, or the report carries an empty location.
 */
#include "game/screens/commerce/PanelAdInterstitial.h"

#include "framework/services/AdControl.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelAdInterstitial);

void PanelAdInterstitial::Init(AnalyticHelper::InterstitialAdLocations value) {
    PanelAdBase::Init(AnalyticHelper::Name(value));
}

void PanelAdInterstitial::OnStart() {
    AnalyticHelper::ReportInterstitialAd(locationText());
    Korvo::AdControl::instance().ShowInterstitial(
        Korvo::AdControl::CompleteHandler::Bind(this, &PanelAdInterstitial::OnComplete), timeout);
}

void PanelAdInterstitial::OnComplete(bool success) {
    // Finish makes this test too, but here it also keeps ShowFailed off a closing panel.
    if (willDispose())
        return;
    if (!success && Korvo::AdControl::instance().isRequestInterstitialTimeout())
        ShowFailed();
    Finish(success);
}

}  // namespace Tallyplunk
