#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "framework/services/AdServiceImpl.h"

namespace Engine {
struct AdInfo;
class QuarvConfig;
}  // namespace Engine

namespace Korvo {

/// The ad back-end of this edition: drives the publisher's ad plug-in (banner, interstitials,
/// rewarded videos, install attribution, custom events) and, once the plug-in has delivered
/// the install attribution, starts the publisher's cash-reward service. It reports itself
/// initialised only when that service has opened, so every ad and the cash rewards become
/// available at the same moment. One pending result per ad kind: the first result that
/// arrives takes it.
class AdServiceHalvoren final : public AdServiceImpl {
public:
    using StringTable = std::map<std::string, std::string>;

    bool isInited() const override { return inited; }
    void isInited(bool value) override { inited = value; }
    void Init(const Options& options, bool isPurchasedNoAds, bool checkGDPRConsent) override;
    bool isVisibleBanner() const override { return bannerVisible; }
    /// This back-end has no first-banner delay.
    void SetFirstBannerDelay(int /*duration*/) override {}
    void ShowBanner(bool forceReload) override;
    void HideBanner(bool forceDestroy) override;
    bool isRequestInterstitialTimeout() const override { return requestInterstitialTimeout; }
    void isRequestInterstitialTimeout(bool value) override { requestInterstitialTimeout = value; }
    bool CanShowInterstitial() override { return IsLoadedInterstitial(); }
    void ShowInterstitial(CompleteHandler onComplete, int timeout) override;
    void CancelInterstitial() override { FetchInterstitial(); }
    /// Drops the pending result (its caller hears nothing); the plug-in loads by itself.
    void FetchInterstitial() override { onCloseInterstitialAd = nullptr; }
    bool isRequestVideoTimeout() const override { return requestVideoTimeout; }
    void isRequestVideoTimeout(bool value) override { requestVideoTimeout = value; }
    bool CanShowRewardVideo() override { return IsLoadedVideo(); }
    void ShowRewardVideo(CompleteHandler onComplete, int timeout) override;
    void CancelRewardVideo() override { FetchRewardVideo(); }
    void FetchRewardVideo() override { onCloseRewardVideoAd = nullptr; }
    void SetNoAdsPurchased(bool purchased) override;
    void OpenTestSuite() override {}

    // Start-up steps, as the plug-in and the cash-reward service call back.
    void SdkInitSuccess(const std::string& result);
    void SdkInitFail(const std::string& error);
    void StartQuarvInCallback(const StringTable& attribution);
    void OpenQuarvSuccess(const Engine::QuarvConfig& config);
    void OpenQuarvFail(const std::string& msg);

    bool IsLoadedInterstitial() const;
    bool IsLoadedVideo() const;
    /// Hands `success` to the pending caller, if any, after clearing the slot.
    void CallInterstitialResult(bool success);
    void CallVideoResult(bool success);

    // The listener targets.
    void OnInterstitialShown(const std::string& gameEntry, const Engine::AdInfo& adInfo);
    void OnInterstitialClicked(const std::string& gameEntry, const Engine::AdInfo& adInfo);
    void OnInterstitialDismissed(const std::string& gameEntry, const Engine::AdInfo& adInfo);
    void OnRewardedVideoStarted(const std::string& gameEntry, const Engine::AdInfo& adInfo);
    void OnRewardedVideoPlaybackError(const std::string& gameEntry, int errorCode, const std::string& msg);
    void OnRewardedVideoClicked(const std::string& gameEntry, const Engine::AdInfo& adInfo);
    void OnRewardedVideoClosed(const std::string& gameEntry, const Engine::AdInfo& adInfo);
    void OnRewardedVideoCompleted(const std::string& gameEntry, const Engine::AdInfo& adInfo);

    /// "AD[networkType:…, adUnitId:…, placementId:…]".
    static std::string ConvertAdInfoToString(const Engine::AdInfo& adInfo);

private:
    using Pending = std::function<void(bool)>;
    /// The pending result of a show: the caller's callback, then the re-fetch, unless the
    /// callback started another show of the same kind (which keeps its own result).
    Pending MakeResult(const CompleteHandler& onComplete, bool video);

    bool inited = false;
    Options options;
    bool isPurchasedNoAds = false;
    bool bannerVisible = false;
    Pending onCloseInterstitialAd;
    bool requestInterstitialTimeout = false;
    Pending onCloseRewardVideoAd;
    bool requestVideoTimeout = false;
    std::uint64_t interstitialShows = 0;
    std::uint64_t videoShows = 0;
};

}  // namespace Korvo
