#pragma once

#include <memory>
#include <string_view>

#include "framework/services/AnalyticsImpl.h"

namespace Korvo {

/// The one door through which every part of the system reports analytics. Each operation
/// forwards to the back-end in use, the live `AnalyticsClientImpl` unless one was installed;
/// nothing comes back. The game calls `Init` once at start-up with its options ("API_KEY");
/// a call made before that still reaches the back-end.
///
/// Calls may come from any thread (the log hook reports from where it was logged); the
/// back-end is replaced only on the main thread, at start-up or in tests. A world reset
/// returns to the live back-end.
class AnalyticControl {
public:
    using StringTable = AnalyticsImpl::StringTable;
    using ObjectTable = AnalyticsImpl::ObjectTable;

    AnalyticControl() = delete;

    static AnalyticsImpl& impl();
    /// Installs another back-end; null returns to the live one.
    static void SetImpl(std::unique_ptr<AnalyticsImpl> backEnd);

    static void Init(const StringTable& options) { impl().Init(options); }
    static void TrackClientError(std::string_view code, std::string_view where, std::string_view desc) {
        impl().TrackClientError(code, where, desc);
    }
    static void TrackServerError(std::string_view code, std::string_view where, std::string_view desc) {
        impl().TrackServerError(code, where, desc);
    }
    static void RecordCustomException(std::string_view name, std::string_view reason,
                                      std::string_view stackTrace) {
        impl().RecordCustomException(name, reason, stackTrace);
    }
    static void RecordCustomException(std::string_view name, std::string_view reason,
                                      const StackTrace& stackTrace) {
        impl().RecordCustomException(name, reason, stackTrace);
    }
    static void SetUserId(std::string_view uid, std::string_view name) { impl().SetUserId(uid, name); }
    static void TrackLogin(std::string_view uid, std::string_view platformType) {
        impl().TrackLogin(uid, platformType);
    }
    static void TrackView(std::string_view view, std::string_view extra) { impl().TrackView(view, extra); }
    static void TrackPromotionClickDownload(std::string_view appId) {
        impl().TrackPromotionClickDownload(appId);
    }
    static void TrackPromotionInstalled(std::string_view appId) { impl().TrackPromotionInstalled(appId); }
    static void TrackSocial(std::string_view action, int amount) { impl().TrackSocial(action, amount); }
    static void TrackWatchAds(std::string_view view) { impl().TrackWatchAds(view); }
    static void TrackWatchAds(std::string_view view, const ObjectTable& parameters) {
        impl().TrackWatchAds(view, parameters);
    }
    /// The back-end may add its keys to `parameters` before sending it.
    static void TrackWatchAds(std::string_view view, StringTable& parameters) {
        impl().TrackWatchAds(view, parameters);
    }
    static void TrackWatchAdsComplete(std::string_view view) { impl().TrackWatchAdsComplete(view); }
    static void TrackWatchAdsComplete(std::string_view view, const ObjectTable& parameters) {
        impl().TrackWatchAdsComplete(view, parameters);
    }
    static void TrackWatchAdsComplete(std::string_view view, StringTable& parameters) {
        impl().TrackWatchAdsComplete(view, parameters);
    }
    static void TrackBuy(std::string_view item, int amount, std::string_view where) {
        impl().TrackBuy(item, amount, where);
    }
    static void TrackBuyComplete(std::string_view item, int amount, std::string_view where) {
        impl().TrackBuyComplete(item, amount, where);
    }
    static void TrackUse(std::string_view item, int amount, std::string_view where) {
        impl().TrackUse(item, amount, where);
    }
    static void TrackPurchasing(std::string_view productId, float price, std::string_view desc) {
        impl().TrackPurchasing(productId, price, desc);
    }
    static void TrackPurchaseComplete(std::string_view productId, float price, std::string_view desc) {
        impl().TrackPurchaseComplete(productId, price, desc);
    }
    static void TrackTutorial(int tutorialId) { impl().TrackTutorial(tutorialId); }
    static void TrackTutorialStart(int tutorialId) { impl().TrackTutorialStart(tutorialId); }
    static void TrackTutorialEnd(int tutorialId) { impl().TrackTutorialEnd(tutorialId); }
    static void TrackPlaying(int gameId) { impl().TrackPlaying(gameId); }
    static void TrackPlayingStart(int gameId) { impl().TrackPlayingStart(gameId); }
    static void TrackPlayingEnd(int gameId, float score, bool clear) {
        impl().TrackPlayingEnd(gameId, score, clear);
    }
    static void TrackPlayingEnd(int gameId, float score, bool clear, const ObjectTable& parameters) {
        impl().TrackPlayingEnd(gameId, score, clear, parameters);
    }
    static void TrackPlayingEnd(int gameId, float score, bool clear, StringTable& parameters) {
        impl().TrackPlayingEnd(gameId, score, clear, parameters);
    }
    static void TrackCustomEvent(std::string_view eventName) { impl().TrackCustomEvent(eventName); }
    static void TrackCustomEvent(std::string_view eventName, const ObjectTable& parameters) {
        impl().TrackCustomEvent(eventName, parameters);
    }
    /// Pass a named `StringTable`: a bare braced list could be either kind of table.
    static void TrackCustomEvent(std::string_view eventName, const StringTable& parameters) {
        impl().TrackCustomEvent(eventName, parameters);
    }
};

}  // namespace Korvo
