/*
 * Checks how locale texts are parsed, which environment variable decides the language, and where
 * the time zone is found. A value set by the host wins over the environment until a world reset,
 * after which the environment is read again.
 */
#include <gtest/gtest.h>

#include "platform/device/DeviceLocale.h"
#include "platform/device/DeviceTestSupport.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

TEST(DeviceLocale, ParsesTheLocaleFormsOfTheEnvironmentAndTheHost) {
    // Parts are recognised by form and brought to standard case, so ZH_hant_tw becomes zh, Hant,
    // TW. The encoding and the part after @ are dropped, a country may be three digits but not
    // three letters, and an empty or surplus part makes the whole text invalid.
    struct Case {
        const char* text;
        bool valid;
        const char* language;
        const char* script;
        const char* country;
    } cases[] = {
        {"ko_KR.UTF-8", true, "ko", "", "KR"},
        {"ZH_hant_tw", true, "zh", "Hant", "TW"},
        {"pt-BR@euro", true, "pt", "", "BR"},
        {"ca_ES.UTF-8@valencia", true, "ca", "", "ES"},
        {"es_419", true, "es", "", "419"},
        {"fil", true, "fil", "", ""},
        {"de", true, "de", "", ""},
        {"C", false, "", "", ""},
        {"POSIX", false, "", "", ""},
        {"C.UTF-8", false, "", "", ""},
        {"", false, "", "", ""},
        {"en_US_extra", false, "", "", ""},
        {"e1_US", false, "", "", ""},
        {"en__US", false, "", "", ""},
        {"en_USA", false, "", "", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto locale = DeviceLocale::Parse(c.text);
        ASSERT_EQ(locale.has_value(), c.valid);
        if (!locale)
            continue;
        EXPECT_EQ(locale->language, c.language);
        EXPECT_EQ(locale->script, c.script);
        EXPECT_EQ(locale->country, c.country);
    }
}

TEST(DeviceLocale, TakesTheFirstSetVariableUnlessTheHostOverrides) {
    World::Reset();
    // An empty variable counts as not set, so LC_MESSAGES decides, ahead of LANG.
    Testing::ScopedVariable all("LC_ALL", "");
    Testing::ScopedVariable messages("LC_MESSAGES", "ko_KR.UTF-8");
    Testing::ScopedVariable lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(DeviceLocale::LanguageCode(), "ko");
    EXPECT_EQ(DeviceLocale::LanguageName(), "Korean");
    EXPECT_EQ(DeviceLocale::CountryCode(), "KR");
    {
        // The C locale names no language: the device then speaks English of no country.
        Testing::ScopedVariable c("LC_ALL", "C");
        EXPECT_EQ(DeviceLocale::LanguageCode(), "en");
        EXPECT_EQ(DeviceLocale::CountryCode(), "");
    }
    EXPECT_TRUE(DeviceLocale::SetLocale("en_US"));
    // A refused text leaves the earlier override en_US in force, as the next two checks show.
    EXPECT_FALSE(DeviceLocale::SetLocale("nonsense!"));
    EXPECT_EQ(DeviceLocale::LanguageName(), "English");
    EXPECT_EQ(DeviceLocale::CountryCode(), "US");
    EXPECT_EQ(DeviceLocale::NameOfLanguage("xx"), "Unknown");
    World::Reset();
    EXPECT_EQ(DeviceLocale::LanguageCode(), "ko");
}

TEST(DeviceLocale, FindsTheTimeZoneInTzOrTheSystemFiles) {
    World::Reset();
    // A leading colon and the zoneinfo directory are stripped from TZ. An empty TZ means UTC and
    // does not fall through to the system files.
    struct Case {
        const char* tz;
        const char* zone;
    } cases[] = {
        {":Asia/Seoul", "Asia/Seoul"},
        {"Europe/Berlin", "Europe/Berlin"},
        {"/usr/share/zoneinfo/America/Sao_Paulo", "America/Sao_Paulo"},
        {"", "UTC"},
    };
    for (auto& c : cases) {
        Testing::ScopedVariable tz("TZ", c.tz);
        EXPECT_EQ(DeviceLocale::TimeZoneId(), c.zone) << c.tz;
    }

    Testing::TempFolder folder;
    auto link = folder.path / "localtime";
    auto named = folder.path / "timezone";
    // The target need not exist for the link to be made; the zone expected is the part of it after
    // zoneinfo/.
    std::filesystem::create_symlink("../usr/share/zoneinfo/Pacific/Auckland", link);
    Testing::WriteFile(named, "Africa/Nairobi \n");
    EXPECT_EQ(DeviceLocale::ZoneOfSystem(link, named), "Pacific/Auckland");
    // Without the link the text file is used, with its trailing space and newline trimmed. With
    // neither, the answer is empty.
    EXPECT_EQ(DeviceLocale::ZoneOfSystem(folder.path / "absent", named), "Africa/Nairobi");
    EXPECT_EQ(DeviceLocale::ZoneOfSystem(folder.path / "absent", folder.path / "absent"), "");

    Testing::ScopedVariable tz("TZ", "Asia/Seoul");
    DeviceLocale::SetTimeZone("Europe/Paris");
    EXPECT_EQ(DeviceLocale::TimeZoneId(), "Europe/Paris");
    World::Reset();
    EXPECT_EQ(DeviceLocale::TimeZoneId(), "Asia/Seoul");
}

}  // namespace
}  // namespace Engine
