/*
 * Connects the ad plug-in and the cash-reward service to the back-end interface. Init starts the
 * plug-in; its attribution callback then starts the service, and only the service's opening sets
 * the inited flag that the ad calls check. Each show puts its result handler into a slot for its
 * ad kind, and the plug-in's listener events empty that slot through CallInterstitialResult or
 * CallVideoResult. Since the slot is cleared before the handler runs, a show is answered once even
 * when several events follow it.
 */
#include "framework/services/AdServiceHalvoren.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "framework/foundation/DeviceUtil.h"
#include "framework/services/KorvoAdListeners.h"
#include "platform/device/Log.h"
#include "platform/publisher/HalvorenPlugin.h"
#include "platform/publisher/QuarvSdk.h"

namespace Korvo {
namespace {

using Engine::HalvorenPlugin;
using Engine::QuarvSdk;

// A missing key ends the start of the cash-reward service with a line that names it.
const std::string& Require(const std::map<std::string, std::string>& table, const std::string& key,
                           const char* what) {
    // The returned reference points into the table, so it lives no longer than the entry.
    // StartQuarvInCallback catches the exception; without APP_ID the logged text ends in: the ad
    // options has no "APP_ID".
    auto it = table.find(key);
    if (it == table.end())
        throw std::out_of_range(std::string("[KORVO::AdServiceHalvoren] StartQuarvInCallback():: ") + what +
                                " has no \"" + key + "\"");
    return it->second;
}

// Passes the cash-reward service's log events on to the plug-in as custom events, name and
// parameters unchanged.
void ForwardServiceLog(const std::string& eventName, const QuarvSdk::StringTable& parameters) {
    HalvorenPlugin::LogCustomEvent(eventName, parameters);
}

}  // namespace

void AdServiceHalvoren::Init(const Options& givenOptions, bool purchasedNoAds, bool checkGDPRConsent) {
    // Once the service is open, another call only announces readiness again; its new options and
    // flags are ignored.
    if (inited) {
        _onInitialized.Dispatch(true);
        return;
    }
    options = givenOptions;
    isPurchasedNoAds = purchasedNoAds;
    // In a GDPR country, checkGDPRConsent false stores the consent as given, while true leaves the
    // stored value alone. Elsewhere nothing is written.
    if (DeviceUtil::IsGDPRCountry() && !checkGDPRConsent)
        SetGDPRConsent(true);
    QuarvSdk::SetCollectLogDelegate(QuarvSdk::LogDelegate::From(&ForwardServiceLog));
    // The options must be stored and this listener set before Start, because StartQuarvInCallback
    // reads APP_ID from them whenever the attribution arrives.
    HalvorenPlugin::SetAttributionListener(
        HalvorenPlugin::AttributionHandler::Bind(this, &AdServiceHalvoren::StartQuarvInCallback));
    HalvorenPlugin::Start(HalvorenPlugin::StartHandler::Bind(this, &AdServiceHalvoren::SdkInitSuccess),
                          HalvorenPlugin::StartHandler::Bind(this, &AdServiceHalvoren::SdkInitFail));
}

void AdServiceHalvoren::SdkInitSuccess(const std::string& /*result*/) {
    HalvorenPlugin::SetRewardedVideoListener(std::make_unique<KorvoRewardedVideoListener>(*this));
    HalvorenPlugin::SetInterstitialListener(std::make_unique<KorvoInterstitialAdListener>(*this));
    // Requests no load: here fetching just empties both result slots.
    FetchAll();
}

void AdServiceHalvoren::SdkInitFail(const std::string& /*error*/) {}

// The channel is "Organic" when install_status says so, and install_source is then not needed.
// With any other status, or none, install_source must be present and becomes the channel.
void AdServiceHalvoren::StartQuarvInCallback(const StringTable& attribution) {
    // Keeps a missing key from throwing into the plug-in's callback. The error is logged and
    // inited stays false, so the ads remain unavailable.
    try {
        auto status = attribution.find("install_status");
        const std::string channel = status != attribution.end() && status->second == "Organic"
                                        ? std::string("Organic")
                                        : Require(attribution, "install_source", "the attribution data");
        const std::string puid = HalvorenPlugin::PlayerId();
        const std::string gameId = Require(options, "APP_ID", "the ad options");
        const std::string gameVersion = DeviceUtil::GetApplicationVersion();
        QuarvSdk::Init(Engine::InitInfo(gameId, gameVersion, puid, channel),
                       QuarvSdk::OpenHandler::Bind(this, &AdServiceHalvoren::OpenQuarvSuccess),
                       QuarvSdk::FailHandler::Bind(this, &AdServiceHalvoren::OpenQuarvFail));
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

void AdServiceHalvoren::OpenQuarvSuccess(const Engine::QuarvConfig& /*config*/) {
    // Set before the dispatch, so that a listener which shows an ad at once is not turned away.
    inited = true;
    _onInitialized.Dispatch(true);
}

void AdServiceHalvoren::OpenQuarvFail(const std::string& /*msg*/) {
    _onInitialized.Dispatch(false);
}

void AdServiceHalvoren::ShowBanner(bool forceReload) {
    if (!inited || isPurchasedNoAds)
        return;
    // A forced reload dismisses the present banner before asking for a new one. HideBanner clears
    // bannerVisible, so the flag has to be set after it.
    if (forceReload)
        HideBanner(false);
    bannerVisible = true;
    HalvorenPlugin::ShowBanner(Engine::BannerPosition::BottomCenter);
}

void AdServiceHalvoren::HideBanner(bool /*forceDestroy*/) {
    if (!inited)
        return;
    bannerVisible = false;
    HalvorenPlugin::DismissBanner();
}

void AdServiceHalvoren::SetNoAdsPurchased(bool purchased) {
    // The flag is stored even before start-up, when HideBanner returns without effect. A later
    // Init replaces it with its own argument.
    isPurchasedNoAds = purchased;
    if (purchased)
        HideBanner(true);
}

bool AdServiceHalvoren::IsLoadedInterstitial() const {
    // The inited test comes first, so the plug-in is not queried before the service has opened.
    return inited && HalvorenPlugin::HasInterstitial("");
}

bool AdServiceHalvoren::IsLoadedVideo() const {
    return inited && HalvorenPlugin::HasRewardedVideo("");
}

AdServiceHalvoren::Pending AdServiceHalvoren::MakeResult(const CompleteHandler& onComplete, bool video) {
    // Numbers the show within its own kind. If video show 1's callback starts another video,
    // videoShows becomes 2; 2 differs from 1, so the re-fetch is skipped and the new slot
    // survives. An interstitial started there raises the other counter and changes nothing for the
    // video.
    const std::uint64_t show = ++(video ? videoShows : interstitialShows);
    // The callback may destroy or replace this back-end, so the closure keeps a handle and looks
    // it up only after onComplete has returned.
    Engine::Ref<AdServiceHalvoren> self(this);
    return [self, onComplete, video, show](bool result) {
        onComplete(result);
        // The re-fetch clears the slot, which would swallow the result of a show that the
        // callback itself asked for; that one keeps its own.
        AdServiceHalvoren* service = self.Get();
        if (service == nullptr || (video ? service->videoShows : service->interstitialShows) != show)
            return;
        if (video)
            service->FetchRewardVideo();
        else
            service->FetchInterstitial();
    };
}

void AdServiceHalvoren::ShowInterstitial(CompleteHandler onComplete, int /*timeout*/) {
    requestInterstitialTimeout = false;
    // This refusal answers the handler directly: the slot and the counter stay untouched, so the
    // result of an earlier show can still arrive.
    if (!inited || !DeviceUtil::CanUseInternet()) {
        onComplete(false);
        return;
    }
    // The slot is filled before the plug-in is called, since a result that arrives during the show
    // has to find it. When no ad is loaded, the failure takes the same path and so also runs the
    // re-fetch.
    onCloseInterstitialAd = MakeResult(onComplete, false);
    if (HalvorenPlugin::HasInterstitial(""))
        HalvorenPlugin::ShowInterstitial("");
    else
        CallInterstitialResult(false);
}

void AdServiceHalvoren::ShowRewardVideo(CompleteHandler onComplete, int /*timeout*/) {
    requestVideoTimeout = false;
    if (!inited || !DeviceUtil::CanUseInternet()) {
        onComplete(false);
        return;
    }
    // Same order as for interstitials: slot first, then the show. A result still pending from an
    // earlier video is replaced and its caller hears nothing.
    onCloseRewardVideoAd = MakeResult(onComplete, true);
    if (HalvorenPlugin::HasRewardedVideo(""))
        HalvorenPlugin::ShowRewardedVideo("");
    else
        CallVideoResult(false);
}

void AdServiceHalvoren::CallInterstitialResult(bool success) {
    // The result is moved out before it is called, because the callback may start a new show that
    // fills the slot again. The explicit null is needed: a moved-from std::function is not
    // guaranteed to be empty.
    Pending pending = std::move(onCloseInterstitialAd);
    onCloseInterstitialAd = nullptr;
    if (pending)
        pending(success);
}

void AdServiceHalvoren::CallVideoResult(bool success) {
    Pending pending = std::move(onCloseRewardVideoAd);
    onCloseRewardVideoAd = nullptr;
    if (pending)
        pending(success);
}

void AdServiceHalvoren::OnInterstitialShown(const std::string&, const Engine::AdInfo&) {}

void AdServiceHalvoren::OnInterstitialClicked(const std::string&, const Engine::AdInfo&) {}

void AdServiceHalvoren::OnInterstitialDismissed(const std::string&, const Engine::AdInfo&) {
    CallInterstitialResult(true);
}

void AdServiceHalvoren::OnRewardedVideoStarted(const std::string&, const Engine::AdInfo&) {}

void AdServiceHalvoren::OnRewardedVideoPlaybackError(const std::string&, int, const std::string&) {
    CallVideoResult(false);
}

void AdServiceHalvoren::OnRewardedVideoClicked(const std::string&, const Engine::AdInfo&) {}

// Counts as a failure only if no result came first. Completed followed by closed gives true, and
// the close finds an empty slot; closed alone gives false. If the close came first, the caller
// would get false and the completion would be ignored.
void AdServiceHalvoren::OnRewardedVideoClosed(const std::string&, const Engine::AdInfo&) {
    CallVideoResult(false);
}

void AdServiceHalvoren::OnRewardedVideoCompleted(const std::string&, const Engine::AdInfo&) {
    CallVideoResult(true);
}

std::string AdServiceHalvoren::ConvertAdInfoToString(const Engine::AdInfo& adInfo) {
    return "AD[networkType:" + adInfo.networkType + ", adUnitId:" + adInfo.adUnitId +
           ", placementId:" + adInfo.placementId + "]";
}

}  // namespace Korvo
