#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/publisher/HalvorenAdListeners.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Delegate.h"

namespace Engine {

enum class BannerPosition { TopCenter, BottomCenter };

/// The publisher's ad plug-in as this desktop build has it: a local stand-in that sends
/// nothing anywhere and always has an ad. Its callbacks come on the main thread at the start
/// of a later frame, never inside the call that caused them, and go on across scene changes:
/// its state lives beside the frame loop, not on a scene object.
///
/// Start-up reports success on the next frame and install attribution "Organic" on the frame
/// after. A rewarded video is a placeholder card drawn above everything with a countdown of
/// `PublisherSettings::videoSeconds` real seconds; its close control (or the back key) ends
/// it early, which reports closed only, while one that runs out reports completed and then
/// closed. An interstitial is the same card without a reward: it can be dismissed at once
/// and goes by itself after `interstitialSeconds`. While a card is up every touch is claimed,
/// so nothing beneath it sees a gesture. One card shows at a time; further shows wait their
/// turn. The banner is a quiet strip along the bottom (or top) of the output.
class HalvorenPlugin {
public:
    using StringTable = std::map<std::string, std::string>;
    using AttributionHandler = Delegate<void(const StringTable&)>;
    /// Start-up result and failure texts; no caller reads them.
    using StartHandler = Delegate<void(const std::string&)>;

    /// Receives the attribution data once it is there: at once (on the next frame) when it
    /// already is, else when it arrives.
    static void SetAttributionListener(AttributionHandler listener);
    static void Start(const StartHandler& onSuccess, const StartHandler& onFailure);
    static bool IsStarted();

    /// The plug-in keeps the listener; a replaced one is dropped after the callback running now.
    static void SetRewardedVideoListener(std::unique_ptr<IRewardedVideoListener> listener);
    static void SetInterstitialListener(std::unique_ptr<IInterstitialAdListener> listener);
    static IRewardedVideoListener* RewardedVideoListener();
    static IInterstitialAdListener* InterstitialListener();

    /// This installation's player id: 16 hex digits made on first use and kept in the preference store.
    static std::string PlayerId();

    static void ShowBanner(BannerPosition position);
    static void DismissBanner();
    static bool IsBannerShown();

    /// Whether an ad is loaded for the entry; always, unless the settings say no fill.
    static bool HasInterstitial(std::string_view entry);
    static bool HasRewardedVideo(std::string_view entry);
    /// Shows the ad; without one loaded the video reports a playback error and the
    /// interstitial reports nothing, as the publisher's plug-in does.
    static void ShowInterstitial(std::string_view entry);
    static void ShowRewardedVideo(std::string_view entry);

    /// Keeps the event in a short local record (the last 64); nothing is sent.
    static void LogCustomEvent(std::string_view name, const StringTable& parameters);
    struct LoggedEvent {
        std::string name;
        StringTable parameters;
    };
    static std::vector<LoggedEvent> RecentEvents();

    // What is on screen, for tests and the headless driver.
    enum class CardKind { None, Interstitial, RewardedVideo };
    static CardKind ShownCard();
    /// Whole seconds left on the card's countdown, rounded up; 0 without a card.
    static int CardSecondsLeft();
    /// The close control of the shown card in output pixels (from the last drawn frame's
    /// size, or the default output before any); none without a card.
    static std::optional<RectF> CloseControlRect();
    /// The banner's strip in output pixels; none while it is hidden.
    static std::optional<RectF> BannerRect();

    /// The ad info that every callback carries.
    static const AdInfo& PlaceholderAdInfo();
};

}  // namespace Engine
