#pragma once

#include "game/core/analytics/AnalyticHelper.h"
#include "game/screens/commerce/PanelAdBase.h"

namespace Tallyplunk {

/// The panel "ad_interstitial", inside which every interstitial of the game is shown. It
/// reports "VIDEO_SHOW" when it opens and hands the opener true when the ad was shown and
/// dismissed.
class PanelAdInterstitial : public PanelAdBase {
public:
    static void Describe(Engine::Fields<PanelAdInterstitial>& fields) { PanelAdBase::Describe(fields); }

    using PanelAdBase::Init;
    /// The location as the name of the enumeration value.
    void Init(AnalyticHelper::InterstitialAdLocations location);

protected:
    void OnStart() override;

private:
    void OnComplete(bool success);
};

}  // namespace Tallyplunk
