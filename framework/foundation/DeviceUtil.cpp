/*
 * Answers questions about the device and the installation, mostly by asking the platform layer and
 * tidying its answer. Country, language, time zone, currency and compiled patterns share one
 * State. CheckLocale fills the first three together, and their getters call it when their own
 * value is empty or a recheck is asked for. Identifiers are kept in the preference store instead.
 * For stack traces, the first line selects a pattern, which is converted for std::regex, cached
 * and then applied line by line.
 */
#include "framework/foundation/DeviceUtil.h"

#include <algorithm>
#include <regex>
#include <span>

#include "platform/device/Application.h"
#include "platform/device/Clipboard.h"
#include "platform/device/Crypto.h"
#include "platform/device/DeviceLocale.h"
#include "platform/device/Preferences.h"
#include "platform/device/Random.h"
#include "platform/device/Reachability.h"
#include "platform/device/UrlOpener.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

// Changing either key would orphan the texts that existing installs have stored, and
// GetUniqueIdentifier would then make a new identifier.
constexpr std::string_view kUniqueIdKey = "_KV_";
constexpr std::string_view kAdvertisingIdKey = "_ADID_";

// A frame pattern with its named groups turned into numbered ones, for the standard library.
struct FramePattern {
    std::regex regex;
    // Maps a group's name to its number in the converted regex. Numbers start at 1, since match 0
    // is the whole matched text.
    std::map<std::string, std::size_t, std::less<>> groups;
};

// An empty locale text means it has not been read yet or the device gave nothing; the getters
// treat both alike and read again.
struct State {
    std::string countryCode;
    std::string languageCode;
    std::string currencyCode;
    std::string timeZoneId;
    std::map<std::string, FramePattern, std::less<>> patterns;
};

State& TheState() {
    return Engine::WorldState<State>::Get();
}

constexpr char kHexUpper[] = "0123456789ABCDEF";
constexpr char kHexLower[] = "0123456789abcdef";

void AppendHex(std::string& out, std::uint8_t byte, const char* digits) {
    // The high half comes first: 0x4F gives "4" and then "F".
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

// A random (version 4) GUID in its standard form: lower-case hex in groups of 8-4-4-4-12.
std::string NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    Engine::Crypto::RandomBytes(bytes);
    // The top four bits become the version, so 0xAB turns into 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become binary 10, so 0xFF turns into 0xBF and this group starts with 8, 9,
    // a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string guid;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            guid += '-';
        AppendHex(guid, bytes[i], kHexLower);
    }
    return guid;
}

std::string Md5Hex(std::string_view text) {
    auto digest =
        Engine::Crypto::Md5(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    std::string hex;
    for (auto byte : digest)
        AppendHex(hex, byte, kHexLower);
    return hex;
}

// Percent-escapes everything but the unreserved characters, so package ids pass unchanged.
std::string EscapeForUrl(std::string_view text) {
    std::string out;
    for (char c : text) {
        bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            // The cast keeps bytes above 0x7F from being negative, which would index outside the
            // digit table. The two UTF-8 bytes of "é" become "%C3%A9".
            AppendHex(out, static_cast<std::uint8_t>(c), kHexUpper);
        }
    }
    return out;
}

// Brings a language tag to one spelling before comparing it: "zh_Hant_HK" becomes "zh-hant-hk" and
// then "zh-tw", while "en_US" just becomes "en-us".
std::string FoldLanguage(std::string language) {
    std::transform(language.begin(), language.end(), language.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    std::replace(language.begin(), language.end(), '_', '-');
    static constexpr std::string_view simplified[] = {"zh-rcn",     "zh-hans",    "zh-hans-cn", "zh-hans-hk",
                                                      "zh-hans-mo", "zh-hans-sg", "zh-cn",      "zh-sg"};
    static constexpr std::string_view traditional[] = {"zh-ttw",     "zh-hant", "zh-hant-hk", "zh-hant-tw",
                                                       "zh-hant-mo", "zh-hk",   "zh-tw",      "zh-mo"};
    // Whole tags are compared, not prefixes, so a Chinese tag in neither list, such as
    // "zh-hans-my", is returned unfolded.
    if (std::find(std::begin(simplified), std::end(simplified), language) != std::end(simplified))
        return "zh-cn";
    if (std::find(std::begin(traditional), std::end(traditional), language) != std::end(traditional))
        return "zh-tw";
    if (language == "zh")
        return "zh-cn";
    return language;
}

// std::regex has no named groups, so each one is rewritten as a plain group and its number
// remembered. For example, "(?<a>x)(y)(?<b>z)" becomes "(x)(y)(z)" with a = 1 and b = 3. Plain
// groups must be counted too, or later names would point at the wrong text.
FramePattern CompileFramePattern(std::string_view pattern) {
    FramePattern compiled;
    std::string converted;
    std::size_t group = 0;
    bool inClass = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // An escaped pair is copied whole, so "\(" is not counted as a group and "\[" does not
        // open a character class.
        if (c == '\\' && i + 1 < pattern.size()) {
            converted += pattern.substr(i++, 2);
            continue;
        }
        if (inClass || c == '[') {
            // Parentheses inside a character class are literal, so nothing is counted until the
            // closing bracket. In "[/|\\]" the backslash pair has been consumed above, which
            // leaves the bracket to close the class.
            inClass = c == '[' || (inClass && c != ']');
            converted += c;
            continue;
        }
        if (c == '(') {
            std::string_view rest = pattern.substr(i);
            // Lookbehinds begin with the same three characters but are not names. They pass
            // through unchanged, and std::regex rejects them with an error.
            if (rest.starts_with("(?<") && !rest.starts_with("(?<=") && !rest.starts_with("(?<!")) {
                auto close = pattern.find('>', i);
                if (close == std::string_view::npos)
                    throw std::regex_error(std::regex_constants::error_paren);
                // The name starts after the three characters "(?<". For a repeated name emplace
                // keeps the first number, yet the count still advances, so later groups stay
                // right.
                compiled.groups.emplace(std::string(pattern.substr(i + 3, close - i - 3)), ++group);
                converted += '(';
                // The loop's own increment then steps past the ">".
                i = close;
                continue;
            }
            // Forms such as "(?:" and "(?=" capture nothing and take no number.
            if (!rest.starts_with("(?"))
                ++group;
        }
        converted += c;
    }
    compiled.regex = std::regex(converted);
    return compiled;
}

// Compiles each pattern text once. The returned reference stays valid while other patterns are
// added, because map nodes do not move. A pattern that fails to compile throws before anything is
// stored.
const FramePattern& Pattern(std::string_view text) {
    auto& patterns = TheState().patterns;
    auto it = patterns.find(text);
    if (it == patterns.end())
        it = patterns.emplace(std::string(text), CompileFramePattern(text)).first;
    return it->second;
}

// The text of a named group when it took part in the match.
std::optional<std::string> Group(const FramePattern& pattern, const std::cmatch& match,
                                 std::string_view name) {
    // An unknown name and a group that took no part in the match give the same answer, so callers
    // need only one fallback.
    auto it = pattern.groups.find(name);
    if (it == pattern.groups.end() || !match[it->second].matched)
        return std::nullopt;
    return match[it->second].str();
}

bool MatchesOnce(std::string_view pattern, std::string_view line) {
    const auto& regex = Pattern(pattern).regex;
    // The iterator keeps a pointer to the regex, so it must be the cached one and not a temporary
    // copy.
    std::cregex_iterator it(line.data(), line.data() + line.size(), regex), end;
    // The end test has to come first, because an end iterator must not be advanced. A second match
    // anywhere in the line gives false.
    return it != end && ++it == end;
}

// The pieces are views into `text`, which must outlive them. There is at least one piece, even for
// an empty text, and "a\n" gives "a" and "".
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::string_view separator = DeviceUtil::StringDelimiters[0];
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

// clang-format off
const std::array<std::string_view, 133> DeviceUtil::gdprCountryCodes{
    "AD", "AI", "AL", "AN", "AO", "AT", "AW", "AZ", "BA", "BE", "BF", "BG", "BI", "BJ", "BL", "BM",
    "BQ", "BW", "CD", "CF", "CG", "CH", "CI", "CM", "CV", "CW", "CY", "CZ", "DE", "DJ", "DK", "DZ",
    "EE", "ER", "ES", "ET", "FI", "FK", "FO", "FR", "GA", "GB", "GE", "GF", "GG", "GH", "GI", "GL",
    "GM", "GN", "GP", "GR", "GS", "GW", "GY", "HR", "HT", "HU", "IE", "IM", "IO", "IS", "IT", "JE",
    "KE", "KM", "KY", "LI", "LR", "LS", "LT", "LU", "LV", "MA", "MC", "MD", "ME", "MF", "MG", "MK",
    "ML", "MQ", "MR", "MS", "MT", "MU", "MW", "MZ", "NA", "NC", "NE", "NG", "NL", "NO", "PF", "PL",
    "PM", "PN", "PT", "RE", "RO", "RS", "RW", "SB", "SC", "SE", "SH", "SI", "SJ", "SK", "SL", "SM",
    "SN", "SO", "SR", "ST", "SX", "SZ", "TC", "TD", "TF", "TG", "TL", "TN", "TZ", "UG", "VA", "VG",
    "WF", "YT", "ZM", "ZR", "ZW"};
// clang-format on

bool DeviceUtil::CanUseInternet() {
    return Engine::Reachability::IsReachable();
}

std::string DeviceUtil::GetUniqueIdentifier() {
    // Two different defaults agree only when a text is stored under the key.
    std::string stored = Engine::Preferences::GetString(kUniqueIdKey, "a");
    if (stored == Engine::Preferences::GetString(kUniqueIdKey, "b"))
        return stored;

    // The seed mixes random bytes, a GUID and the device's model and name. Only its hash is
    // stored, so those names do not appear in the identifier.
    std::string seed;
    for (int i = 0; i < 16; ++i)
        AppendHex(seed, static_cast<std::uint8_t>(Engine::Random::Range(0, 255)), kHexUpper);
    seed += NewGuid();
    seed += Engine::DeviceInfo::Model();
    seed += Engine::DeviceInfo::Name();
    std::string identifier = Md5Hex(seed);
    Engine::Preferences::SetString(kUniqueIdKey, identifier);
    return identifier;
}

std::string DeviceUtil::GetAdvertisingIdentifier() {
    return Engine::Preferences::GetString(kAdvertisingIdKey, "");
}

void DeviceUtil::RequestAdvertisingIdentifier(const std::function<void(const std::string&)>& callback,
                                              bool forceRequest) {
    std::string identifier = Engine::Preferences::GetString(kAdvertisingIdKey, "");
    // The test is for the key, not for a non-empty text: a stored "" counts as an answer and is
    // delivered as it is.
    if (forceRequest || !Engine::Preferences::HasKey(kAdvertisingIdKey)) {
        // The desktop cannot be asked for an advertising identifier: the request is refused
        // at once, and the per-install identifier stands in.
        identifier = GetUniqueIdentifier();
        Engine::Preferences::SetString(kAdvertisingIdKey, identifier);
    }
    // The callback runs before this method returns. Calling an empty std::function would throw,
    // hence the test.
    if (callback)
        callback(identifier);
}

std::string DeviceUtil::GetDeviceType() {
#if defined(__linux__)
    return "8";
#else
    return "99";
#endif
}

void DeviceUtil::OpenUrl(std::string_view url) {
    if (!url.empty())
        Engine::UrlOpener::Open(url);
}

DeviceUtil::PlatformObject DeviceUtil::GetCurrentActivity() {
    return nullptr;
}

DeviceUtil::PlatformObject DeviceUtil::GetPackageManager(PlatformObject) {
    return nullptr;
}

DeviceUtil::PlatformObject DeviceUtil::GetApplicationContext(PlatformObject) {
    return nullptr;
}

std::string DeviceUtil::GetPackageName(PlatformObject) {
    return Engine::Application::Identifier();
}

std::string DeviceUtil::GetApplicationID() {
    return GetPackageName();
}

void DeviceUtil::SetClipboard(std::string_view content) {
    Engine::Clipboard::SetText(content);
}

std::string DeviceUtil::GetCountryCode(bool recheck) {
    // A device that reports no country is asked again on each call, since an empty answer cannot
    // be told from an unread one.
    if (recheck || TheState().countryCode.empty())
        CheckLocale();
    return TheState().countryCode;
}

std::string DeviceUtil::GetLanguageCode(bool recheck) {
    if (recheck || TheState().languageCode.empty())
        CheckLocale();
    return TheState().languageCode;
}

std::string DeviceUtil::GetTimeZoneId(bool recheck) {
    if (recheck || TheState().timeZoneId.empty())
        CheckLocale();
    return TheState().timeZoneId;
}

void DeviceUtil::CheckLocale() {
    auto& state = TheState();
    std::string country = Engine::DeviceLocale::CountryCode();
    // IsChina and IsGDPRCountry compare codes exactly and in upper case, so "de" must be stored as
    // "DE" to be found.
    std::transform(country.begin(), country.end(), country.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    state.countryCode = country;
    state.languageCode = FoldLanguage(Engine::DeviceLocale::LanguageCode());
    state.timeZoneId = Engine::DeviceLocale::TimeZoneId();
}

std::string DeviceUtil::GetCurrencyCode(bool) {
    return TheState().currencyCode;
}

void DeviceUtil::SetCurrencyCode(std::string_view currencyCode) {
    TheState().currencyCode = std::string(currencyCode);
}

bool DeviceUtil::IsChina() {
    std::string country = GetCountryCode(false);
    return country == "CN" || country == "CHN";
}

bool DeviceUtil::IsGDPRCountry() {
    std::string country = GetCountryCode(false);
    // An empty country equals no entry and gives false.
    return std::find(gdprCountryCodes.begin(), gdprCountryCodes.end(), country) != gdprCountryCodes.end();
}

std::string DeviceUtil::GetMarketURL(std::string_view bundleID) {
    return "market://details?id=" + EscapeForUrl(bundleID);
}

std::string DeviceUtil::GetMarketReviewURL(std::string_view bundleID) {
    return GetMarketURL(bundleID);
}

void DeviceUtil::OpenMarket(std::string_view bundleID) {
    OpenUrl(GetMarketURL(bundleID));
}

void DeviceUtil::OpenMarket() {
    OpenMarket(GetApplicationID());
}

void DeviceUtil::OpenMarketForReview(std::string_view appId) {
    // When `appId` is empty the view points into a temporary string, which lives until the end of
    // this statement. Keeping that view in a local first would leave it dangling.
    OpenUrl(GetMarketReviewURL(appId.empty() ? std::string_view(GetApplicationID()) : appId));
}

bool DeviceUtil::IsInstalled(std::string_view bundleID) {
    return !bundleID.empty() && Engine::Application::IsInstalled(std::string(bundleID));
}

std::string DeviceUtil::GetApplicationName() {
    return Engine::Application::Name();
}

std::string DeviceUtil::GetApplicationVersion() {
    return Engine::Application::Version();
}

// With the file pattern, "Game.Player.Jump () (at /src/Player.cs:42)" gives class "Game.Player",
// method "Jump", file "Player.cs" and line "42". The class group is greedy, so the last dot before
// the method splits the two.
std::optional<DeviceUtil::Frame> DeviceUtil::ParseFrameString(std::string_view regex,
                                                              std::string_view frame) {
    const FramePattern& pattern = Pattern(regex);
    std::cmatch match;
    if (!std::regex_search(frame.data(), frame.data() + frame.size(), match, pattern.regex))
        return std::nullopt;
    auto className = Group(pattern, match, "class");
    auto method = Group(pattern, match, "method");
    if (!className || !method)
        return std::nullopt;
    std::string file = Group(pattern, match, "file").value_or(*className);
    std::string line = Group(pattern, match, "line").value_or("0");
    // The placeholder says no more than a missing file does, so the class takes its place and the
    // line number that came with it is dropped.
    if (file == UnknownFileName) {
        file = *className;
        line = "0";
    }
    return Frame{{"class", *className}, {"method", *method}, {"file", file}, {"line", line}};
}

std::vector<DeviceUtil::Frame> DeviceUtil::ParseStackTrace(std::string_view stackTrace) {
    auto lines = SplitLines(stackTrace);
    std::string_view pattern;
    // The pattern with file information goes first, because the looser one can match the same line
    // and would lose the file. An empty trace is one empty line, which neither matches, so it ends
    // in the empty result.
    if (MatchesOnce(FrameRegexWithFileInfo, lines.front()))
        pattern = FrameRegexWithFileInfo;
    else if (MatchesOnce(FrameRegexWithoutFileInfo, lines.front()))
        pattern = FrameRegexWithoutFileInfo;
    else
        return {};
    std::vector<Frame> frames;
    for (auto line : lines) {
        // Lines that do not fit the chosen pattern are skipped, such as the empty piece after a
        // trailing line break. Once the file pattern is chosen, this also drops frames that carry
        // no file.
        if (auto frame = ParseFrameString(pattern, line))
            frames.push_back(std::move(*frame));
    }
    return frames;
}

std::string DeviceUtil::ParseStackTraceToString(std::string_view stackTrace) {
    std::string text;
    // ParseFrameString fills all four keys, so these look-ups insert nothing. The frame above
    // would read "<Player.cs, L42> Game.Player:: Jump".
    for (auto& frame : ParseStackTrace(stackTrace))
        text += "<" + frame["file"] + ", L" + frame["line"] + "> " + frame["class"] +
                ":: " + frame["method"] + "\n";
    return text;
}

}  // namespace Korvo
