/*
 * Declares two adapters that receive the plug-in's ad callbacks on behalf of an
 * `AdServiceHalvoren`, one for interstitials and one for rewarded video. Each is bound to its
 * service at construction and implements the matching plug-in interface, so an event goes from the
 * plug-in through the listener to the service. The two classes share no state with each other.
 */
#pragma once

#include "platform/publisher/HalvorenAdListeners.h"
#include "platform/scene/Object.h"

namespace Korvo {

// A forward declaration is enough here, because the class appears just as a reference and as the
// argument of `Ref`; code that calls into it needs the full definition.
class AdServiceHalvoren;

/// Passes the plug-in's interstitial callbacks to the ad back-end, while it exists.
class KorvoInterstitialAdListener final : public Engine::IInterstitialAdListener {
public:
    explicit KorvoInterstitialAdListener(AdServiceHalvoren& service);
    void onInterstitialShown(const std::string& gameEntry, const Engine::AdInfo& adInfo) override;
    void onInterstitialClicked(const std::string& gameEntry, const Engine::AdInfo& adInfo) override;
    void onInterstitialDismissed(const std::string& gameEntry, const Engine::AdInfo& adInfo) override;

private:
    Engine::Ref<AdServiceHalvoren> service;
};

/// Passes the plug-in's rewarded-video callbacks to the ad back-end, while it exists.
class KorvoRewardedVideoListener final : public Engine::IRewardedVideoListener {
public:
    explicit KorvoRewardedVideoListener(AdServiceHalvoren& service);
    void onRewardedVideoStarted(const std::string& gameEntry, const Engine::AdInfo& adInfo) override;
    void onRewardedVideoPlaybackError(const std::string& gameEntry, int errorCode,
                                      const std::string& msg) override;
    void onRewardedVideoClicked(const std::string& gameEntry, const Engine::AdInfo& adInfo) override;
    void onRewardedVideoClosed(const std::string& gameEntry, const Engine::AdInfo& adInfo) override;
    void onRewardedVideoCompleted(const std::string& gameEntry, const Engine::AdInfo& adInfo) override;

private:
    Engine::Ref<AdServiceHalvoren> service;
};

}  // namespace Korvo
