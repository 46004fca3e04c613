/*
 * Applies the banner choice and the opening sound as panels are shown or return to the top.
 */
#include "game/core/PanelBase.h"

#include "framework/services/AdControl.h"
#include "framework/ui/audio/AudioPlaySingle.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/data/GameData.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelBase);

bool PanelBase::canShowBannerAd() const {
    return showBannerAd && !GameData::instance().IsPurchasedNoAds();
}

void PanelBase::OnBecameTopPanel() {
    Korvo::AdControl& ads = Korvo::AdControl::instance();
    // An already visible banner is left alone, without a second request.
    if (!ads.isVisibleBanner())
        ads.ShowBanner(false);
}

void PanelBase::OnShow(bool /*stateChanged*/) {
    Korvo::UINavigationController* navigation = navigationController();
    // A panel that is not on top leaves the banner as it is, so it cannot override the top panel's
    // choice.
    if (navigation != nullptr && navigation->IsTopPanel(this)) {
        if (canShowBannerAd())
            Korvo::AdControl::instance().ShowBanner(false);
        else
            Korvo::AdControl::instance().HideBanner(false);
    }
    if (Korvo::AudioPlaySingle* sound = GetComponent<Korvo::AudioPlaySingle>())
        sound->Play();
}

}  // namespace Tallyplunk
