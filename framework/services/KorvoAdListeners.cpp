/*
 * Passes ad events on to the ad service, one listener for interstitials and one for rewarded
 * videos. Each callback asks its stored reference for the service again and calls the method of
 * the matching name with the arguments unchanged. When the reference yields null, the event is
 * dropped without a log line or an error. The listeners keep no ad state of their own, so
 * decisions about an event belong to the service.
 */
#include "framework/services/KorvoAdListeners.h"

#include "framework/services/AdServiceHalvoren.h"

namespace Korvo {

KorvoInterstitialAdListener::KorvoInterstitialAdListener(AdServiceHalvoren& service) : service(&service) {}

void KorvoInterstitialAdListener::onInterstitialShown(const std::string& gameEntry,
                                                      const Engine::AdInfo& adInfo) {
    // The result is tested at every event, because the service may no longer be there when an ad
    // reports back.
    if (auto* target = service.Get())
        target->OnInterstitialShown(gameEntry, adInfo);
}

void KorvoInterstitialAdListener::onInterstitialClicked(const std::string& gameEntry,
                                                        const Engine::AdInfo& adInfo) {
    if (auto* target = service.Get())
        target->OnInterstitialClicked(gameEntry, adInfo);
}

void KorvoInterstitialAdListener::onInterstitialDismissed(const std::string& gameEntry,
                                                          const Engine::AdInfo& adInfo) {
    if (auto* target = service.Get())
        target->OnInterstitialDismissed(gameEntry, adInfo);
}

KorvoRewardedVideoListener::KorvoRewardedVideoListener(AdServiceHalvoren& service) : service(&service) {}

void KorvoRewardedVideoListener::onRewardedVideoStarted(const std::string& gameEntry,
                                                        const Engine::AdInfo& adInfo) {
    if (auto* target = service.Get())
        target->OnRewardedVideoStarted(gameEntry, adInfo);
}

// Playback errors bring a code and a message in place of the ad's details, so the service must
// identify the ad by `gameEntry`.
void KorvoRewardedVideoListener::onRewardedVideoPlaybackError(const std::string& gameEntry, int errorCode,
                                                              const std::string& msg) {
    if (auto* target = service.Get())
        target->OnRewardedVideoPlaybackError(gameEntry, errorCode, msg);
}

void KorvoRewardedVideoListener::onRewardedVideoClicked(const std::string& gameEntry,
                                                        const Engine::AdInfo& adInfo) {
    if (auto* target = service.Get())
        target->OnRewardedVideoClicked(gameEntry, adInfo);
}

void KorvoRewardedVideoListener::onRewardedVideoClosed(const std::string& gameEntry,
                                                       const Engine::AdInfo& adInfo) {
    if (auto* target = service.Get())
        target->OnRewardedVideoClosed(gameEntry, adInfo);
}

// Completion and closing are separate events, forwarded as they come; nothing here records or
// enforces their order.
void KorvoRewardedVideoListener::onRewardedVideoCompleted(const std::string& gameEntry,
                                                          const Engine::AdInfo& adInfo) {
    if (auto* target = service.Get())
        target->OnRewardedVideoCompleted(gameEntry, adInfo);
}

}  // namespace Korvo
