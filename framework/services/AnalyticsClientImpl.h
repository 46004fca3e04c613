#pragma once

#include "framework/services/AnalyticsImpl.h"

namespace Korvo {

/// The live analytics back-end: turns every report into an event, error or payment of the
/// analytics service's client. The four operations that take an object table send nothing.
/// Keys marked "if given" below are left out when their text is empty; numbers are
/// invariant decimal text.
class AnalyticsClientImpl : public AnalyticsImpl {
public:
    using AnalyticsImpl::TrackCustomEvent;
    using AnalyticsImpl::TrackPlayingEnd;
    using AnalyticsImpl::TrackWatchAds;
    using AnalyticsImpl::TrackWatchAdsComplete;

    /// Crash reporting on, the client's own logging on at warning level, start with
    /// `options`["API_KEY"] (the build's analytics key when the options have none), then
    /// location reporting on.
    void Init(const StringTable& options) override;
    /// Error "ERROR_CLIENT", message `code`, class `where`, {"cid", "where", "description" if given}.
    void TrackClientError(std::string_view code, std::string_view where, std::string_view desc) override;
    /// The same with error "ERROR_SEREVR".
    void TrackServerError(std::string_view code, std::string_view where, std::string_view desc) override;
    /// A client error of code "CUSTOM_EXCEPTION" at `name` + ": " + `reason`, described by the
    /// compact rewriting of the stack trace.
    void RecordCustomException(std::string_view name, std::string_view reason,
                               std::string_view stackTrace) override;
    void RecordCustomException(std::string_view name, std::string_view reason,
                               const StackTrace& stackTrace) override;
    /// The client's user id := `uid`; `name` is not used.
    void SetUserId(std::string_view uid, std::string_view name) override;
    /// "LOGIN" {"user_id", "platform" if given}.
    void TrackLogin(std::string_view uid, std::string_view platformType) override;
    /// "PAGE_VIEW" {"cid", "extra" if given}.
    void TrackView(std::string_view view, std::string_view extra) override;
    /// "PROMOTION_CLICK" {"cid"}.
    void TrackPromotionClickDownload(std::string_view appId) override;
    /// "PROMOTION_INSTALLED" {"cid"}.
    void TrackPromotionInstalled(std::string_view appId) override;
    /// "SOCIAL" {"cid", "amount"}.
    void TrackSocial(std::string_view action, int amount) override;
    void TrackWatchAds(std::string_view view) override;
    /// Sets "cid" := `view` in the caller's table and sends it as "WATCH".
    void TrackWatchAds(std::string_view view, StringTable& parameters) override;
    void TrackWatchAdsComplete(std::string_view view) override;
    /// As `TrackWatchAds`, as "WATCH_COMPLETE".
    void TrackWatchAdsComplete(std::string_view view, StringTable& parameters) override;
    /// "BUY" {"cid", "where" if given, "amount"}.
    void TrackBuy(std::string_view item, int amount, std::string_view where) override;
    /// "BUY_COMPLETE" {"cid", "success" "1", "where" if given, "amount"}.
    void TrackBuyComplete(std::string_view item, int amount, std::string_view where) override;
    /// "USE" {"cid", "success" "1", "where" if given, "amount"}.
    void TrackUse(std::string_view item, int amount, std::string_view where) override;
    /// "PURCHASING" {"cid", "price" as "0.0000", "currency", "description" if given}.
    void TrackPurchasing(std::string_view productId, float price, std::string_view desc) override;
    /// A payment log of one `productId` at `price` with transaction id "transactionId"; no event.
    void TrackPurchaseComplete(std::string_view productId, float price, std::string_view desc) override;
    /// "TUTORIAL_COMPLETE" {"cid" "TUTO_{id}", "success" "1"}.
    void TrackTutorial(int tutorialId) override;
    /// "TUTORIAL_COMPLETE" {"cid" "TUTO_SE_{id}", "success" "0"}.
    void TrackTutorialStart(int tutorialId) override;
    /// "TUTORIAL_COMPLETE" {"cid" "TUTO_SE_{id}", "success" "1"}.
    void TrackTutorialEnd(int tutorialId) override;
    /// "GAME_PLAYING" {"cid" "PLAYING_{id}", "success" "1"}.
    void TrackPlaying(int gameId) override;
    /// "GAME_PLAYING" {"cid" "PLAYING_{id}"}.
    void TrackPlayingStart(int gameId) override;
    void TrackPlayingEnd(int gameId, float score, bool clear) override;
    /// Sets "cid" "PLAYING_{id}", "success" "1"/"0" by `clear` and "score" as "0.00" in the
    /// caller's table and sends it as "GAME_CLEAR".
    void TrackPlayingEnd(int gameId, float score, bool clear, StringTable& parameters) override;
    void TrackCustomEvent(std::string_view eventName) override;
    /// `eventName` with `parameters` unchanged.
    void TrackCustomEvent(std::string_view eventName, const StringTable& parameters) override;

    /// Always true; kept for back-ends that may refuse.
    bool CanLogging() const { return true; }

private:
    // The two steps every report ends in: an event of the client, and the payment log.
    static void CustomEvent(std::string_view eventName, const StringTable& parameters);
    static void Transaction(std::string_view productId, float price);
};

}  // namespace Korvo
