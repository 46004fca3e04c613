#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/foundation/Variant.h"

namespace Korvo {

/// A captured stack trace as the platform hands it over: its text, one frame a line.
struct StackTrace {
    std::string text;
};

/// The base of every analytics back-end: one virtual operation per report, each of which
/// does nothing here, so that a facade without a live back-end ignores its calls. A back-end
/// answers on the thread that calls it and reports nothing back.
///
/// A string table passed by mutable reference may be changed in place: the back-end adds
/// its own keys to the caller's table before sending it.
class AnalyticsImpl {
public:
    using StringTable = std::map<std::string, std::string>;
    using ObjectTable = std::map<std::string, Variant>;

    static constexpr std::string_view EVENT_ERROR_CLIENT = "ERROR_CLIENT";
    /// The server-error event's name as the analytics data knows it, letters in this order.
    static constexpr std::string_view EVENT_ERROR_SEREVR = "ERROR_SEREVR";
    static constexpr std::string_view EVENT_CUSTOM_EXCEPTION = "CUSTOM_EXCEPTION";
    static constexpr std::string_view EVENT_LOGIN = "LOGIN";
    static constexpr std::string_view EVENT_PAGE_VIEW = "PAGE_VIEW";
    static constexpr std::string_view EVENT_PROMOTION_CLICK = "PROMOTION_CLICK";
    static constexpr std::string_view EVENT_PROMOTION_INSTALLED = "PROMOTION_INSTALLED";
    static constexpr std::string_view EVENT_SOCIAL = "SOCIAL";
    static constexpr std::string_view EVENT_WATCH = "WATCH";
    static constexpr std::string_view EVENT_WATCH_COMPLETE = "WATCH_COMPLETE";
    static constexpr std::string_view EVENT_BUY = "BUY";
    static constexpr std::string_view EVENT_BUY_COMPLETE = "BUY_COMPLETE";
    static constexpr std::string_view EVENT_USE = "USE";
    static constexpr std::string_view EVENT_PURCHASING = "PURCHASING";
    static constexpr std::string_view EVENT_TUTORIAL_COMPLETE = "TUTORIAL_COMPLETE";
    static constexpr std::string_view EVENT_GAME_PLAYING = "GAME_PLAYING";
    static constexpr std::string_view EVENT_GAME_CLEAR = "GAME_CLEAR";

    virtual ~AnalyticsImpl() = default;

    virtual void Init(const StringTable& /*options*/) {}
    virtual void TrackClientError(std::string_view /*code*/, std::string_view /*where*/,
                                  std::string_view /*desc*/) {}
    virtual void TrackServerError(std::string_view /*code*/, std::string_view /*where*/,
                                  std::string_view /*desc*/) {}
    virtual void RecordCustomException(std::string_view /*name*/, std::string_view /*reason*/,
                                       std::string_view /*stackTrace*/) {}
    virtual void RecordCustomException(std::string_view /*name*/, std::string_view /*reason*/,
                                       const StackTrace& /*stackTrace*/) {}
    virtual void SetUserId(std::string_view /*uid*/, std::string_view /*name*/) {}
    virtual void TrackLogin(std::string_view /*uid*/, std::string_view /*platformType*/) {}
    virtual void TrackView(std::string_view /*view*/, std::string_view /*extra*/) {}
    virtual void TrackPromotionClickDownload(std::string_view /*appId*/) {}
    virtual void TrackPromotionInstalled(std::string_view /*appId*/) {}
    virtual void TrackSocial(std::string_view /*action*/, int /*amount*/) {}
    virtual void TrackWatchAds(std::string_view /*view*/) {}
    virtual void TrackWatchAds(std::string_view /*view*/, const ObjectTable& /*parameters*/) {}
    virtual void TrackWatchAds(std::string_view /*view*/, StringTable& /*parameters*/) {}
    virtual void TrackWatchAdsComplete(std::string_view /*view*/) {}
    virtual void TrackWatchAdsComplete(std::string_view /*view*/, const ObjectTable& /*parameters*/) {}
    virtual void TrackWatchAdsComplete(std::string_view /*view*/, StringTable& /*parameters*/) {}
    virtual void TrackBuy(std::string_view /*item*/, int /*amount*/, std::string_view /*where*/) {}
    virtual void TrackBuyComplete(std::string_view /*item*/, int /*amount*/, std::string_view /*where*/) {}
    virtual void TrackUse(std::string_view /*item*/, int /*amount*/, std::string_view /*where*/) {}
    virtual void TrackPurchasing(std::string_view /*productId*/, float /*price*/, std::string_view /*desc*/) {
    }
    virtual void TrackPurchaseComplete(std::string_view /*productId*/, float /*price*/,
                                       std::string_view /*desc*/) {}
    virtual void TrackTutorial(int /*tutorialId*/) {}
    virtual void TrackTutorialStart(int /*tutorialId*/) {}
    virtual void TrackTutorialEnd(int /*tutorialId*/) {}
    virtual void TrackPlaying(int /*gameId*/) {}
    virtual void TrackPlayingStart(int /*gameId*/) {}
    virtual void TrackPlayingEnd(int /*gameId*/, float /*score*/, bool /*clear*/) {}
    virtual void TrackPlayingEnd(int /*gameId*/, float /*score*/, bool /*clear*/,
                                 const ObjectTable& /*parameters*/) {}
    virtual void TrackPlayingEnd(int /*gameId*/, float /*score*/, bool /*clear*/,
                                 StringTable& /*parameters*/) {}
    virtual void TrackCustomEvent(std::string_view /*eventName*/) {}
    virtual void TrackCustomEvent(std::string_view /*eventName*/, const ObjectTable& /*parameters*/) {}
    virtual void TrackCustomEvent(std::string_view /*eventName*/, const StringTable& /*parameters*/) {}
};

/// Back-ends kept for other builds of the framework; each answers as the base does.
class EngineImpl : public AnalyticsImpl {};
class CrashServiceImpl : public AnalyticsImpl {};
class SocialNetworkImpl : public AnalyticsImpl {};
class WebAnalyticsImpl : public AnalyticsImpl {};

}  // namespace Korvo
