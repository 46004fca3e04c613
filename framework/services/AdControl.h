#pragma once

#include <memory>

#include "framework/foundation/Singleton.h"
#include "framework/services/AdServiceImpl.h"

namespace Korvo {

/// The one entry through which the game shows banners, interstitials and rewarded videos,
/// records the player's ad consent and learns when advertising is ready. It forwards every
/// call to one replaceable back-end; before the first `Init` every query answers false,
/// `onInitialized` is empty and both shows report false before they return.
///
/// A scene-service singleton: one behaviour on its own entity that survives scene loads.
class AdControl : public SingletonMB<AdControl> {
public:
    /// Named states of an ad; no operation uses them.
    enum class AdState {
        None = 0,
        AdLoaded = 1,
        AdFailedToLoad = 2,
        AdOpening = 3,
        AdFailedToShow = 4,
        UserEarnedReward = 5,
        AdClosed = 6,
        AdWaitReward = 7
    };
    using Options = AdServiceImpl::Options;
    using CompleteHandler = AdServiceImpl::CompleteHandler;

    bool available() const;
    bool isInited() const;
    /// The back-end's link; null before the first `Init`.
    IRelayLink<bool>* onInitialized() const;
    bool GetGDPRConsent() const;
    void SetGDPRConsent(bool confirm);

    /// Installs `impl` (dropping the one before without a call to it), then starts it.
    void Init(std::unique_ptr<AdServiceImpl> impl, const Options& options, bool disabledDefaultAd,
              bool checkGDPRConsent);
    /// Installs and starts a plain back-end that shows nothing.
    void Init(const Options& options, bool disabledDefaultAd, bool checkGDPRConsent);

    bool isVisibleBanner() const;
    void SetFirstBannerDelay(int duration);
    void ShowBanner(bool forceReload);
    void HideBanner(bool forceDestroy);

    bool isRequestInterstitialTimeout() const;
    bool CanShowInterstitial() const;
    void ShowInterstitial(CompleteHandler onComplete, int timeout);
    void CancelInterstitial();
    void FetchInterstitial();

    bool isRequestVideoTimeout() const;
    bool CanShowRewardVideo() const;
    void ShowRewardVideo(CompleteHandler onComplete, int timeout);
    /// Drops the pending video result, so that no result call follows.
    void CancelRewardVideo();
    void FetchRewardVideo();

    void FetchAll();
    void SetNoAdsPurchased(bool purchased);
    void OpenTestSuite();

    /// The installed back-end, or null.
    AdServiceImpl* impl() const { return implementation.get(); }

    bool WantsUpdates() const override { return false; }

private:
    std::unique_ptr<AdServiceImpl> implementation;
};

}  // namespace Korvo
