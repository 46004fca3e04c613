/*
 * Exercises what the game asks of its device: identifiers, locale codes, store addresses,
 * reachability, the clipboard and the rewriting of stack traces. Identifiers live in the
 * preferences, while locale codes are cached in DeviceUtil and refreshed together on request. That
 * makes the order of calls within a test part of what is checked. The fixture replaces the
 * preferences and the address launcher, so a run neither depends on stored data nor opens
 * anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "framework/foundation/DeviceUtil.h"
#include "platform/device/Clipboard.h"
#include "platform/device/DeviceLocale.h"
#include "platform/device/Preferences.h"
#include "platform/device/Random.h"
#include "platform/device/Reachability.h"
#include "platform/device/UrlOpener.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

class DeviceUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Reset();
        Engine::Preferences::OpenInMemory();
        Engine::UrlOpener::SetLauncher([](const std::string&) { return true; });
    }
    void TearDown() override { Engine::World::Reset(); }
};

// Holds for empty text as well, so the caller checks the length first.
bool IsLowerHex(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

TEST_F(DeviceUtilTest, TheInstallIdentifierIsMadeOnceAndDiffersBetweenInstalls) {
    // Both installs start from the same seed. If the identifier came from this generator alone,
    // the two would be equal.
    Engine::Random::InitState(7);
    std::string first = DeviceUtil::GetUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_TRUE(IsLowerHex(first)) << first;
    EXPECT_EQ(Engine::Preferences::GetString("_KV_"), first);

    auto drawn = Engine::Random::GetState();
    EXPECT_EQ(DeviceUtil::GetUniqueIdentifier(), first);
    EXPECT_EQ(Engine::Random::GetState().w, drawn.w) << "a stored identifier must not draw";

    // Another install with the same seed still gets its own identifier.
    Engine::Preferences::DeleteAll();
    Engine::Random::InitState(7);
    std::string second = DeviceUtil::GetUniqueIdentifier();
    EXPECT_NE(second, first);

    // Whatever is stored comes back unchanged, even empty text: what counts is that the key
    // exists, not what it contains.
    for (const char* stored : {"not hex at all", ""}) {
        Engine::Preferences::SetString("_KV_", stored);
        EXPECT_EQ(DeviceUtil::GetUniqueIdentifier(), stored);
    }
}

TEST_F(DeviceUtilTest, TheAdvertisingIdentifierFallsBackToTheInstallIdentifier) {
    EXPECT_EQ(DeviceUtil::GetAdvertisingIdentifier(), "");
    std::vector<std::string> delivered;
    auto collect = [&](const std::string& id) { delivered.push_back(id); };
    // The flag decides whether a stored identifier may be used. With false the stored one is
    // delivered if there is one; with true it is passed over, and the install identifier is
    // delivered and stored in its place. The getter returns an empty string until a first request
    // has been made.
    DeviceUtil::RequestAdvertisingIdentifier(collect, false);
    std::string install = DeviceUtil::GetUniqueIdentifier();
    EXPECT_EQ(DeviceUtil::GetAdvertisingIdentifier(), install);

    Engine::Preferences::SetString("_ADID_", "stored-adid");
    DeviceUtil::RequestAdvertisingIdentifier(collect, false);
    DeviceUtil::RequestAdvertisingIdentifier(collect, true);
    EXPECT_EQ(delivered, (std::vector<std::string>{install, "stored-adid", install}));
    EXPECT_EQ(Engine::Preferences::GetString("_ADID_"), install);
}

TEST_F(DeviceUtilTest, LocaleCodesAreCachedAndNormalised) {
    // The two flags follow the country, not the language: "de" without a region is not counted as
    // a GDPR country, and the Taiwanese locale is not China although its language reads zh-cn.
    // Case is normalised and an encoding suffix is cut off.
    struct Case {
        const char* locale;
        const char* country;
        const char* language;
        bool gdpr;
        bool china;
    } cases[] = {
        {"de", "", "de", false, false},
        {"de_de", "DE", "de", true, false},
        {"pt_BR.UTF-8", "BR", "pt", false, false},
        {"ko_KR", "KR", "ko", false, false},
        {"zh_CN", "CN", "zh-cn", false, true},
        // The device's language carries no region, so every Chinese locale reads as zh-cn.
        {"zh_Hant_TW", "TW", "zh-cn", false, false},
        {"en_GB", "GB", "en", true, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ASSERT_TRUE(Engine::DeviceLocale::SetLocale(c.locale));
        // This call has to come first. Its recheck refreshes the cached codes, which the language
        // read without a recheck then picks up.
        EXPECT_EQ(DeviceUtil::GetCountryCode(true), c.country);
        EXPECT_EQ(DeviceUtil::GetLanguageCode(false), c.language);
        EXPECT_EQ(DeviceUtil::IsGDPRCountry(), c.gdpr);
        EXPECT_EQ(DeviceUtil::IsChina(), c.china);
    }

    // A cached code is kept until a recheck; an empty one is read again at every call.
    Engine::DeviceLocale::SetTimeZone("Asia/Seoul");
    ASSERT_TRUE(Engine::DeviceLocale::SetLocale("fr_FR"));
    // The cache still holds the last locale of the table, en_GB. The time zone call below asks for
    // a recheck, and that brings in the French country code too.
    EXPECT_EQ(DeviceUtil::GetCountryCode(false), "GB");
    EXPECT_EQ(DeviceUtil::GetTimeZoneId(true), "Asia/Seoul");
    EXPECT_EQ(DeviceUtil::GetCountryCode(false), "FR") << "each getter refreshes all three codes";
    // "it" has no region, so the check stores an empty country. Empty is not kept as an answer,
    // and the next read finds ES without asking for a recheck.
    ASSERT_TRUE(Engine::DeviceLocale::SetLocale("it"));
    DeviceUtil::CheckLocale();
    ASSERT_TRUE(Engine::DeviceLocale::SetLocale("es_ES"));
    EXPECT_EQ(DeviceUtil::GetCountryCode(false), "ES");

    EXPECT_EQ(DeviceUtil::GetCurrencyCode(true), "");
    DeviceUtil::SetCurrencyCode("KRW");
    // A recheck does not overwrite a currency code that was set by hand.
    EXPECT_EQ(DeviceUtil::GetCurrencyCode(true), "KRW");
}

TEST_F(DeviceUtilTest, TheConsentListHoldsItsCodesInStoredOrder) {
    auto& codes = DeviceUtil::gdprCountryCodes;
    // Looks for a neighbour pair in which the left code is greater than or equal to the right one.
    // Finding none proves strictly ascending order and so rules out duplicates as well.
    EXPECT_TRUE(std::adjacent_find(codes.begin(), codes.end(), std::greater_equal<>()) == codes.end());
    for (auto code : {"AD", "AN", "GB", "ZR", "ZW"})
        EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
    // The lookup is exact, so a lower-case code is not found.
    for (auto code : {"US", "CN", "KR", "de"})
        EXPECT_EQ(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
}

TEST_F(DeviceUtilTest, StorePagesAndAddressesGoToTheDesktopOpener) {
    EXPECT_EQ(DeviceUtil::GetMarketURL("com.brelvoka.tallyplunk"),
              "market://details?id=com.brelvoka.tallyplunk");
    // The identifier is percent-encoded as UTF-8 bytes, which turns the accented letter into two
    // codes. Left as it is, the ampersand would start a new query parameter.
    EXPECT_EQ(DeviceUtil::GetMarketReviewURL("a b&c=d/é"), "market://details?id=a%20b%26c%3Dd%2F%C3%A9");

    DeviceUtil::OpenUrl("");
    DeviceUtil::OpenUrl("https://example.test/page");
    // Without an identifier, or with an empty one as in the review call below, the store page is
    // that of the running application. The five calls therefore leave four addresses.
    DeviceUtil::OpenMarket();
    DeviceUtil::OpenMarketForReview("");
    DeviceUtil::OpenMarket("com.other.game");
    // An empty address is refused; store pages go out as store addresses.
    EXPECT_EQ(Engine::UrlOpener::Opened(),
              (std::vector<std::string>{
                  "https://example.test/page", "market://details?id=com.brelvoka.tallyplunk",
                  "market://details?id=com.brelvoka.tallyplunk", "market://details?id=com.other.game"}));

    EXPECT_EQ(DeviceUtil::GetApplicationID(), "com.brelvoka.tallyplunk");
    EXPECT_TRUE(DeviceUtil::IsInstalled(DeviceUtil::GetApplicationID()));
    EXPECT_FALSE(DeviceUtil::IsInstalled("com.other.game"));
    EXPECT_FALSE(DeviceUtil::IsInstalled(""));
    EXPECT_EQ(DeviceUtil::GetApplicationName(), "Tallyplunk");
    // Compared with the macro, not with a literal, so a new version needs no change here.
    EXPECT_EQ(DeviceUtil::GetApplicationVersion(), TALLYPLUNK_VERSION);
    EXPECT_EQ(DeviceUtil::GetDeviceType(), "8");
}

TEST_F(DeviceUtilTest, ReachabilityAndClipboardComeFromTheDevice) {
    EXPECT_TRUE(DeviceUtil::CanUseInternet());
    Engine::Reachability::SetOffline(true);
    EXPECT_FALSE(DeviceUtil::CanUseInternet());
    DeviceUtil::SetClipboard("code 1234");
    EXPECT_EQ(Engine::Clipboard::GetText(), "code 1234");
}

TEST_F(DeviceUtilTest, StackTracesAreRewrittenByThePatternOfTheirFirstLine) {
    // The first line decides for the whole trace whether frames are read with or without file
    // information; later lines that do not fit are dropped. In the third case "Begin" goes because
    // it has no file, and in the fourth the ":9" is ignored because the first line had none. If
    // the first line is no frame, the result is empty even when a frame follows. An unknown file
    // name is replaced by the class name.
    struct Case {
        const char* trace;
        const char* rewritten;
    } cases[] = {
        {"Game.Board.Drop () (at game/board:42)", "<board, L42> Game.Board:: Drop\n"},
        {"Game.Board.Drop ()", "<Game.Board, L0> Game.Board:: Drop\n"},
        {"Game.Board.Drop (System.Int32 column) (at C:\\src\\Board.cs:7)\n"
         "not a frame\n"
         "\n"
         "Game.Turn.Resolve () (at ./<filename unknown>:0)\n"
         "Game.Turn.Skipped () (at <filename unknown>:0)\n"
         "Game.Turn.Begin ()",
         "<Board.cs, L7> Game.Board:: Drop\n<Game.Turn, L0> Game.Turn:: Resolve\n"},
        {"Game.Board.Drop()\nGame.Turn.Resolve () (at game/turn:9)",
         "<Game.Board, L0> Game.Board:: Drop\n<Game.Turn, L0> Game.Turn:: Resolve\n"},
        {"not a frame\nGame.Board.Drop ()", ""},
        {"", ""},
    };
    for (auto& c : cases)
        EXPECT_EQ(DeviceUtil::ParseStackTraceToString(c.trace), c.rewritten) << c.trace;

    // The pattern is searched for inside the line, so the leading "x" does no harm. The class runs
    // up to the last dot before the method, and the file loses its directories.
    auto frame =
        DeviceUtil::ParseFrameString(DeviceUtil::FrameRegexWithFileInfo, "x A.B.c (int) at /a/b.cs:12");
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(*frame,
              (DeviceUtil::Frame{{"class", "A.B"}, {"method", "c"}, {"file", "b.cs"}, {"line", "12"}}));
    EXPECT_FALSE(DeviceUtil::ParseFrameString(DeviceUtil::FrameRegexWithFileInfo, "Game.Board.Drop ()"));
    // This pattern matches the text but names only a method group, and that alone does not make a
    // frame.
    EXPECT_FALSE(DeviceUtil::ParseFrameString("(?<method>\\w+)\\(", "Drop("));
    // A malformed pattern is reported by an exception, unlike a line that does not match, which
    // gives an empty optional.
    EXPECT_THROW(DeviceUtil::ParseFrameString("(?<class", "x"), std::regex_error);
}

}  // namespace
}  // namespace Korvo
