#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// How the local stand-ins of the publisher's services behave: whether the cash-reward
/// service opens, and what a shown ad does when nobody touches it. Tests choose the
/// failures here, and the headless driver maps its `--publisher` and `--ads` options onto
/// it before the game starts. A world reset brings back the defaults.
struct PublisherSettings {
    /// What a shown ad does by itself.
    enum class AdOutcome {
        /// Runs its whole time: a video completes, an interstitial is dismissed.
        Complete,
        /// Closes itself after `earlyCloseSeconds`: a video then counts as not watched.
        EarlyClose,
        /// No ad is ever loaded, so every show fails at once.
        NoFill,
    };

    /// False makes the cash-reward service fail to open (`--publisher closed`).
    bool cashServiceOpens = true;
    AdOutcome ads = AdOutcome::Complete;
    /// Real seconds a rewarded video runs before it completes.
    float videoSeconds = 5.0f;
    /// Real seconds an interstitial stays before it goes by itself; it can be dismissed at once.
    float interstitialSeconds = 5.0f;
    /// Real seconds after which an ad closes itself under `AdOutcome::EarlyClose`.
    float earlyCloseSeconds = 1.0f;

    static const PublisherSettings& Current();
    static void Set(const PublisherSettings& settings);

    /// "complete", "early-close" or "no-fill"; none for anything else.
    static std::optional<AdOutcome> ParseAdOutcome(std::string_view text);
    /// "open" gives true and "closed" false; none for anything else.
    static std::optional<bool> ParseCashService(std::string_view text);
};

}  // namespace Engine
