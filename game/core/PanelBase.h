#pragma once

#include "framework/ui/navigation/UIPanelController.h"

namespace Tallyplunk {

/// The base of every game panel (the board, the title, the splash and every popup): the
/// framework's panel with the game's banner policy and an optional opening sound.
///
/// While a panel is the top panel its show pass shows the banner when the panel wants it and
/// the no-ads product is not owned, and hides it otherwise. Becoming the top panel again brings
/// a hidden banner back first (the ad back-end refuses while no-ads is owned). Every show pass,
/// on top or not, plays the `AudioPlaySingle` on the panel's object when there is one.
class PanelBase : public Korvo::UIPanelController {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        Korvo::UIPanelController::Describe(fields);
        fields.Add("showBannerAd", &PanelBase::showBannerAd);
        fields.Add("destroyBannerAd", &PanelBase::destroyBannerAd);
        fields.Add("forceReloadBannerAd", &PanelBase::forceReloadBannerAd);
        fields.Add("hideBannerAdOnDisable", &PanelBase::hideBannerAdOnDisable);
    }

    /// This panel wants the banner while it is the top panel.
    bool showBannerAd = false;
    /// Further banner settings kept for the templates; nothing reads them.
    bool destroyBannerAd = false;
    bool forceReloadBannerAd = false;
    bool hideBannerAdOnDisable = true;

    /// `showBannerAd` and the no-ads product is not owned.
    bool canShowBannerAd() const;

    void OnBecameTopPanel() override;
    void OnShow(bool stateChanged) override;
};

}  // namespace Tallyplunk
