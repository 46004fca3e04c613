#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvo {

/// Questions about the device and the installation that services all over the game ask:
/// reachability, the per-install and advertising identifiers, the locale's country, language
/// and time zone, whether the country needs privacy consent, store pages, installed
/// applications, this application's identity, the clipboard, and a compact rewriting of
/// stack traces. Main thread only.
class DeviceUtil {
public:
    /// A frame of a parsed stack trace, under the keys "class", "method", "file" and "line".
    using Frame = std::map<std::string, std::string>;
    /// A platform object (activity, package manager, application context). The desktop has
    /// none, so the queries that would give one answer nullptr.
    using PlatformObject = const void*;

    /// The 133 country codes whose players are asked for privacy consent, in stored order. It
    /// keeps withdrawn codes ("AN", "ZR") and is wider than the European Union on purpose.
    static const std::array<std::string_view, 133> gdprCountryCodes;
    /// The platform's line separator, which splits stack traces.
    static constexpr std::array<std::string_view, 1> StringDelimiters{"\n"};
    static constexpr std::string_view FrameArgsRegex = R"(\s?\(.*\))";
    static constexpr std::string_view FrameRegexWithoutFileInfo =
        R"((?<class>[^\s]+)\.(?<method>[^\s\.]+)\s?\(.*\))";
    static constexpr std::string_view FrameRegexWithFileInfo =
        R"((?<class>[^\s]+)\.(?<method>[^\s\.]+)\s?\(.*\) .*[/|\\](?<file>.+):(?<line>\d+))";
    /// The file name a frame carries when its file is not known.
    static constexpr std::string_view UnknownFileName = "<filename unknown>";

    /// True unless the device reports the network as unreachable; no server is contacted.
    static bool CanUseInternet();

    /// The per-install identifier, 32 lower-case hex digits, made once and kept untagged under
    /// "_KV_" in the preference store. A stored "_KV_" text is returned as it is.
    static std::string GetUniqueIdentifier();
    /// The stored "_ADID_" text; "" when none is stored.
    static std::string GetAdvertisingIdentifier();
    /// Delivers the advertising identifier to `callback` and stores it under "_ADID_". The
    /// desktop has no advertising identifier, so unless one is stored (and `forceRequest` is
    /// false) the per-install identifier is stored and delivered in its place.
    static void RequestAdvertisingIdentifier(const std::function<void(const std::string&)>& callback,
                                             bool forceRequest);

    /// The code of the running platform: "8" for the Linux player, "99" for a platform
    /// without a code.
    static std::string GetDeviceType();

    /// Opens the address through the desktop (web and mail addresses only); "" does nothing.
    static void OpenUrl(std::string_view url);

    static PlatformObject GetCurrentActivity();
    static PlatformObject GetPackageManager(PlatformObject activity = nullptr);
    static PlatformObject GetApplicationContext(PlatformObject activity = nullptr);
    /// This application's package name, "com.brelvoka.tallyplunk".
    static std::string GetPackageName(PlatformObject activity = nullptr);
    static std::string GetApplicationID();

    /// Puts the text on the system clipboard as plain text.
    static void SetClipboard(std::string_view content);

    /// The locale's country, upper case; read again from the device first when it is "" or
    /// `recheck` is true (which refreshes the language and time zone too).
    static std::string GetCountryCode(bool recheck = false);
    /// The locale's language, lower case with "-" for "_" and Chinese variants folded to
    /// "zh-cn" or "zh-tw"; same rule for reading again.
    static std::string GetLanguageCode(bool recheck = false);
    /// The time zone's name; same rule. "" when it cannot be found.
    static std::string GetTimeZoneId(bool recheck = false);
    /// Reads country, language and time zone from the device.
    static void CheckLocale();
    /// The currency code as last set, "" before; never read from the device.
    static std::string GetCurrencyCode(bool recheck = false);
    static void SetCurrencyCode(std::string_view currencyCode);
    static bool IsChina();
    static bool IsGDPRCountry();

    /// "market://details?id=" and the bundle id escaped for an address.
    static std::string GetMarketURL(std::string_view bundleID);
    static std::string GetMarketReviewURL(std::string_view bundleID);
    static void OpenMarket(std::string_view bundleID);
    /// Opens this application's store page.
    static void OpenMarket();
    /// Opens the review page of `appId`; "" means this application.
    static void OpenMarketForReview(std::string_view appId);
    /// Whether an application with this bundle id is installed; false for "" and on failure.
    static bool IsInstalled(std::string_view bundleID);
    static std::string GetApplicationName();
    static std::string GetApplicationVersion();

    /// The first match of `regex` (named groups `class`, `method`, `file`, `line`) in `frame`;
    /// none when there is no match or no class or method. A missing file is the class, a
    /// missing line "0". Throws `std::regex_error` for a pattern that is not one.
    static std::optional<Frame> ParseFrameString(std::string_view regex, std::string_view frame);
    /// The recognised frames of a trace, in order. The pattern is chosen by the first line:
    /// with file information when it matches that line exactly once, else without; a first
    /// line that neither matches once gives no frames.
    static std::vector<Frame> ParseStackTrace(std::string_view stackTrace);
    /// The recognised frames rewritten as "<file, Lline> class:: method" lines, each ended by
    /// a line break.
    static std::string ParseStackTraceToString(std::string_view stackTrace);
};

}  // namespace Korvo
