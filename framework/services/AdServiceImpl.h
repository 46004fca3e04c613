#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/foundation/Relay.h"
#include "platform/scene/Delegate.h"
#include "platform/scene/Object.h"

namespace Korvo {

/// The base of every ad back-end, and itself a back-end that shows nothing: it says it can
/// show, yet every show reports failure at once. It only stores the player's ad consent.
///
/// A back-end is an `Engine::Object` so that the callbacks it hands to the publisher's
/// packages are bound through handles and die with it.
class AdServiceImpl : public Engine::Object {
public:
    using Options = std::map<std::string, std::string>;
    /// Receives true when the ad was shown to its end (a dismissed interstitial, a completed
    /// video), false for every failure.
    using CompleteHandler = Engine::Delegate<void(bool)>;

    static constexpr std::string_view PF_KEY_GDPR_CONSENT = "_GDPR_CONSENT";

    AdServiceImpl() = default;
    ~AdServiceImpl() override = default;

    /// Raised with true when the back-end became ready (or was asked to start again while
    /// ready), with false when its start-up failed.
    IRelayLink<bool>& onInitialized() { return _onInitialized.link(); }
    /// The stored consent: true only for a stored, untampered 1.
    bool GetGDPRConsent() const;

    /// Initialised and the network reachable (asked only once initialised).
    virtual bool available() const;
    virtual bool isInited() const { return false; }
    virtual void isInited(bool /*value*/) {}
    /// Stores the consent as 1 or 0; nothing passes it on to an ad network.
    virtual void SetGDPRConsent(bool confirm);
    virtual void Init(const Options& /*options*/, bool /*isPurchasedNoAds*/, bool /*checkGDPRConsent*/) {}
    virtual bool isVisibleBanner() const { return false; }
    virtual void SetFirstBannerDelay(int /*duration*/) {}
    virtual void ShowBanner(bool /*forceReload*/) {}
    virtual void HideBanner(bool /*forceDestroy*/) {}
    virtual bool isRequestInterstitialTimeout() const { return false; }
    virtual void isRequestInterstitialTimeout(bool /*value*/) {}
    virtual bool CanShowInterstitial() { return true; }
    /// `timeout` is in seconds as the ad panels pass it; no back-end reads it.
    virtual void ShowInterstitial(CompleteHandler onComplete, int timeout);
    virtual void CancelInterstitial() {}
    virtual void FetchInterstitial() {}
    virtual bool isRequestVideoTimeout() const { return false; }
    virtual void isRequestVideoTimeout(bool /*value*/) {}
    virtual bool CanShowRewardVideo() { return true; }
    virtual void ShowRewardVideo(CompleteHandler onComplete, int timeout);
    virtual void CancelRewardVideo() {}
    virtual void FetchRewardVideo() {}
    /// An interstitial, then a rewarded video, each through its own slot.
    virtual void FetchAll();
    virtual void SetNoAdsPurchased(bool /*purchased*/) {}
    virtual void OpenTestSuite() {}

protected:
    Relay<bool> _onInitialized;
};

}  // namespace Korvo
