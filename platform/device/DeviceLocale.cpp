/*
 * Answers questions about language, country and time zone, asking the host's overrides first and
 * the environment or system files after. Locale texts from either source pass through `Parse`, so
 * callers see one normalised form. Apart from the overrides nothing is cached: each query reads
 * its source again, so a changed variable shows at once.
 */
#include "platform/device/DeviceLocale.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/scene/World.h"

namespace Engine {
namespace {

// An absent `locale` and an empty `zone` both mean that the host has made no choice.
struct Overrides {
    std::optional<DeviceLocale::Locale> locale;
    std::string zone;
};

Overrides& TheOverrides() {
    return WorldState<Overrides>::Get();
}

// The character helpers handle ASCII only and ignore the C library's current locale, so parsing a
// locale never depends on the one in force.
bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// False for an empty text, where `std::all_of` alone would say true.
bool All(std::string_view text, bool (*test)(char)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), test);
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), map);
    return out;
}

// Splits at "_" and "-" and keeps empty parts. The loop runs one step past the end to push the
// last part, so there is always at least one: "" gives one empty part and "en_" gives "en" and "".
std::vector<std::string_view> SplitParts(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '_' || text[i] == '-') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The names a device gives its languages, by ISO 639-1 code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 45> kLanguageNames{{
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},    {"fa", "Persian"},    {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
    {"ja", "Japanese"},  {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"ms", "Malay"},     {"nb", "Norwegian"},  {"nl", "Dutch"},      {"no", "Norwegian"},
    {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},
    {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    {"zh", "Chinese"},
}};

// The environment's locale for messages: the first of the three variables that is set and
// not empty decides, as the C library decides.
std::optional<DeviceLocale::Locale> EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable with a value settles it even when it does not parse: with `LC_ALL=C`
        // and `LANG=ko_KR` the result is none, not Korean.
        if (value && *value)
            return DeviceLocale::Parse(value);
    }
    return std::nullopt;
}

// The zone that a `TZ` value names: ":Area/City" and "Area/City" name a zone; a path names
// the zone of its file below a "zoneinfo" folder; an empty value is universal time.
std::string ZoneOfVariable(std::string_view value) {
    if (value.empty())
        return "UTC";
    if (value.front() == ':')
        value.remove_prefix(1);
    if (!value.empty() && value.front() == '/') {
        auto at = value.rfind("zoneinfo/");
        // 9 is the length of "zoneinfo/": "/usr/share/zoneinfo/Asia/Seoul" gives "Asia/Seoul". A
        // path without that folder gives "".
        return at == std::string_view::npos ? std::string() : std::string(value.substr(at + 9));
    }
    return std::string(value);
}

}  // namespace

// Cuts off modifier and encoding, then consumes the parts from left to right, `next` moving on
// only when a part fits. "zh_Hant_TW" fills all three fields; "en-US" skips the script, since "US"
// is not four letters long, and is then taken as the country.
std::optional<DeviceLocale::Locale> DeviceLocale::Parse(std::string_view text) {
    text = text.substr(0, text.find('@'));
    text = text.substr(0, text.find('.'));
    auto parts = SplitParts(text);
    Locale locale;
    std::size_t next = 0;
    // Reading `parts[next]` needs no bounds check here, because the split never returns an empty
    // list. "C" and "POSIX" fail on their length.
    if (parts[next].size() < 2 || parts[next].size() > 3 || !All(parts[next], IsAlpha))
        return std::nullopt;
    locale.language = Mapped(parts[next++], Lower);
    if (next < parts.size() && parts[next].size() == 4 && All(parts[next], IsAlpha)) {
        locale.script = Mapped(parts[next++], Lower);
        locale.script[0] = Upper(locale.script[0]);
    }
    // Three digits are a region code, as in "es_419"; `Upper` leaves digits as they are.
    if (next < parts.size() && ((parts[next].size() == 2 && All(parts[next], IsAlpha)) ||
                                (parts[next].size() == 3 && All(parts[next], IsDigit))))
        locale.country = Mapped(parts[next++], Upper);
    // A part left over means that something did not fit or came in the wrong order, so the whole
    // text is refused rather than half read.
    if (next != parts.size())
        return std::nullopt;
    return locale;
}

std::optional<DeviceLocale::Locale> DeviceLocale::Current() {
    auto& overrides = TheOverrides();
    return overrides.locale ? overrides.locale : EnvironmentLocale();
}

std::string DeviceLocale::LanguageCode() {
    auto locale = Current();
    return locale ? locale->language : "en";
}

std::string DeviceLocale::LanguageName() {
    return NameOfLanguage(LanguageCode());
}

std::string DeviceLocale::CountryCode() {
    auto locale = Current();
    return locale ? locale->country : std::string();
}

// Compares exactly, so the code must be lower case, as `Parse` leaves it. The table holds
// two-letter codes only; a three-letter language gives "Unknown".
std::string DeviceLocale::NameOfLanguage(std::string_view code) {
    auto it = std::find_if(kLanguageNames.begin(), kLanguageNames.end(),
                           [code](auto& entry) { return entry.first == code; });
    if (it != kLanguageNames.end())
        return std::string(it->second);
    return "Unknown";
}

std::string DeviceLocale::TimeZoneId() {
    auto& overrides = TheOverrides();
    if (!overrides.zone.empty())
        return overrides.zone;
    // A `TZ` that is set decides even when no zone name can be drawn from it; the system's files
    // are asked only when it is unset.
    if (const char* value = std::getenv("TZ"))
        return ZoneOfVariable(value);
    return ZoneOfSystem();
}

std::string DeviceLocale::ZoneOfSystem(const std::filesystem::path& localtime,
                                       const std::filesystem::path& timezoneFile) {
    std::error_code error;
    // Fails when `localtime` is missing or is a plain file rather than a link; the zone then comes
    // from `timezoneFile`.
    auto target = std::filesystem::read_symlink(localtime, error).string();
    if (!error) {
        auto at = target.rfind("zoneinfo/");
        if (at != std::string::npos)
            return target.substr(at + 9);
    }
    std::ifstream in(timezoneFile);
    std::string line;
    // A file that cannot be opened leaves `line` empty, which is the "not found" answer.
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
        line.pop_back();
    return line;
}

bool DeviceLocale::SetLocale(std::string_view text) {
    auto& overrides = TheOverrides();
    if (text.empty()) {
        overrides.locale.reset();
        return true;
    }
    // Parsed into a local first, so a refused text leaves the earlier override in force.
    auto locale = Parse(text);
    if (!locale)
        return false;
    overrides.locale = std::move(locale);
    return true;
}

void DeviceLocale::SetTimeZone(std::string_view zone) {
    TheOverrides().zone = std::string(zone);
}

}  // namespace Engine
