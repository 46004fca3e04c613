#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// What the device says about its user: language, country and time zone. They come from the
/// environment (`LC_ALL`, else `LC_MESSAGES`, else `LANG`; `TZ`, else /etc/localtime), and the
/// host may override them (the headless driver's `--locale en_US`) so that a run does not
/// depend on the machine it runs on.
class DeviceLocale {
public:
    /// One locale, normalised: language lower case, script title case, country upper case.
    struct Locale {
        std::string language;
        std::string script;
        std::string country;
    };

    /// Reads "ko_KR.UTF-8", "pt_BR@euro", "zh_Hant_TW" or "en-US": a language of two or three
    /// letters, then optionally a script of four letters and a country of two letters or three
    /// digits. "C", "POSIX" and anything else give none.
    static std::optional<Locale> Parse(std::string_view text);

    /// The locale in use: the override, else the environment's; none when neither names one.
    static std::optional<Locale> Current();
    /// The language as the device reports it: ISO 639 code without region ("en", "ko", "zh");
    /// "en" when no locale is set.
    static std::string LanguageCode();
    /// The language's English name as the device names it ("English", "Korean"); "Unknown"
    /// for a language without a name here.
    static std::string LanguageName();
    /// The region of the locale, upper case ("US", "KR"); "" when the locale names none.
    static std::string CountryCode();
    /// The time zone's name ("Asia/Seoul"); "" when it cannot be found.
    static std::string TimeZoneId();

    /// The English name of an ISO 639 language code; "Unknown" for one not known here.
    static std::string NameOfLanguage(std::string_view code);
    /// The zone that the system's files name: the target of the `localtime` link below a
    /// "zoneinfo" folder, else the first line of `timezoneFile`; "" when neither does.
    static std::string ZoneOfSystem(const std::filesystem::path& localtime = "/etc/localtime",
                                    const std::filesystem::path& timezoneFile = "/etc/timezone");

    /// The host's locale; false (and nothing changes) when the text is not a locale. An empty
    /// text returns to the environment's.
    static bool SetLocale(std::string_view text);
    /// The host's time zone; an empty text returns to the environment's.
    static void SetTimeZone(std::string_view zone);
};

}  // namespace Engine
