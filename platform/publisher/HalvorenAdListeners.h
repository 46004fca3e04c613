#pragma once

#include <string>

namespace Engine {

/// An ad as the publisher's plug-in describes it in its callbacks.
struct AdInfo {
    std::string networkType;
    std::string adUnitId;
    std::string placementId;
};

/// Receives the plug-in's interstitial callbacks, on the main thread.
class IInterstitialAdListener {
public:
    virtual ~IInterstitialAdListener() = default;
    virtual void onInterstitialShown(const std::string& gameEntry, const AdInfo& adInfo) = 0;
    virtual void onInterstitialClicked(const std::string& gameEntry, const AdInfo& adInfo) = 0;
    virtual void onInterstitialDismissed(const std::string& gameEntry, const AdInfo& adInfo) = 0;
};

/// Receives the plug-in's rewarded-video callbacks, on the main thread. A video that ran to
/// its end reports completed and then closed; one closed early reports closed only.
class IRewardedVideoListener {
public:
    virtual ~IRewardedVideoListener() = default;
    virtual void onRewardedVideoStarted(const std::string& gameEntry, const AdInfo& adInfo) = 0;
    virtual void onRewardedVideoPlaybackError(const std::string& gameEntry, int errorCode,
                                              const std::string& msg) = 0;
    virtual void onRewardedVideoClicked(const std::string& gameEntry, const AdInfo& adInfo) = 0;
    virtual void onRewardedVideoClosed(const std::string& gameEntry, const AdInfo& adInfo) = 0;
    virtual void onRewardedVideoCompleted(const std::string& gameEntry, const AdInfo& adInfo) = 0;
};

}  // namespace Engine
