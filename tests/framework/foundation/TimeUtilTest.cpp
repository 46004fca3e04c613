/*
 * Checks the clock reading, day keys and time texts of TimeUtil. At pins the clock to a chosen
 * Unix time, and the local offset is overridden where a zone could matter, so the results do not
 * depend on the machine's own time. Texts are compared exactly, leading blanks included.
 */
#include "framework/foundation/TimeUtil.h"

#include <gtest/gtest.h>

#include "framework/foundation/Formatter.h"
#include "platform/device/Clock.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

class TimeUtilTest : public ::testing::Test {
protected:
    // Several tests end with the clock or the local offset still overridden; this reset is the
    // fixture's only cleanup.
    void TearDown() override { Engine::World::Reset(); }
    static void At(double unixSeconds) { Engine::Clock::SetOverridePrecise(unixSeconds); }
};

constexpr std::int64_t day20261218 = 1797552000;  // 2026-12-18 00:00:00 UTC

TEST_F(TimeUtilTest, TimeStampRoundsHalvesToEven) {
    At(100.6);
    EXPECT_EQ(TimeUtil::GetTimeStamp(), 101);
    At(100.5);
    EXPECT_EQ(TimeUtil::GetTimeStamp(), 100);
    At(101.5);
    EXPECT_EQ(TimeUtil::GetTimeStamp(), 102);
    At(101.25);
    // The result is in seconds with their fraction, not a count of milliseconds.
    EXPECT_DOUBLE_EQ(TimeUtil::GetTimeStampMS(), 101.25);
    // This is 2 to the power 31, one more than a signed 32-bit integer holds.
    At(2147483648.0);
    EXPECT_THROW(TimeUtil::GetTimeStamp(), std::overflow_error);
    Engine::Clock::SetSource([] { return 42.0; });
    // With the override cleared, the clock reads from the source set above.
    Engine::Clock::SetOverridePrecise(std::nullopt);
    EXPECT_EQ(TimeUtil::GetTimeStamp(), 42);
}

TEST_F(TimeUtilTest, DayKeysFollowUtcAcrossMidnightWhateverTheZone) {
    // UTC, nine hours ahead and five and a half behind: the local dates differ around this
    // midnight, but the keys must not.
    for (std::int64_t offset : {0, 9 * 3600, -5 * 3600 - 1800}) {
        Engine::Clock::SetLocalOffsetOverride(offset);
        At(static_cast<double>(day20261218) - 0.5);
        EXPECT_EQ(TimeUtil::GetYYYYMMDD(), "20261217");
        EXPECT_EQ(TimeUtil::GetYYMMDD(), 261217);
        EXPECT_EQ(TimeUtil::GetTodayRemain(), 0);  // half a second, to the even 0
        At(static_cast<double>(day20261218));
        EXPECT_EQ(TimeUtil::GetYYYYMMDD(), "20261218");
        EXPECT_EQ(TimeUtil::GetYYMMDD(), 261218);
        EXPECT_EQ(TimeUtil::GetTodayRemain(), 86400);
        EXPECT_EQ(TimeUtil::GetTomorrow(), TimeUtil::ConvertTimeStampToDateTime(day20261218 + 86400));
        EXPECT_EQ(TimeUtil::GetYesterday(), TimeUtil::ConvertTimeStampToDateTime(day20261218 - 86400));
    }
    // The key is a number, so a leading zero of the year is lost: 05 03 04 becomes 50304.
    EXPECT_EQ(TimeUtil::GetYYMMDD(1109894400), 50304);  // 2005-03-04
    EXPECT_EQ(TimeUtil::GetYYMMDD(978307200), 10101);   // 2001-01-01
    EXPECT_EQ(TimeUtil::GetTimeStamp(TimeUtil::GetDateTimeFromYYYYMMDD("20261218")), day20261218);
    // Too short, a dash, 30 February, month 13 and a letter: both the form and the calendar date
    // are checked.
    for (const char* bad : {"2026121", "2026-1218", "20260230", "20261318", "2026121x"})
        EXPECT_THROW(TimeUtil::GetDateTimeFromYYYYMMDD(bad), FormatError) << bad;
}

TEST_F(TimeUtilTest, TimeZoneOffsetText) {
    // Only an offset above zero gets a plus, so 0 reads -00:00. The last row is 5 hours and 45.5
    // minutes, rounded to 46.
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{0, "-00:00"},
                 {9 * 3600, "+09:00"},
                 {-(5 * 3600 + 1800), "-05:30"},
                 {5 * 3600 + 2700 + 30, "+05:46"}};
    for (const auto& c : cases) {
        Engine::Clock::SetLocalOffsetOverride(c.seconds);
        EXPECT_EQ(TimeUtil::GetTimeZoneOffset(), c.text);
    }
}

TEST_F(TimeUtilTest, TimeAgoBoundaries) {
    // A limit belongs to the lower band: 60 still reads as less than a minute and 61 does not,
    // 3600 is still 60 minutes and 3601 an hour. A negative value lies ahead and reads "from now".
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, " less than a minute ago"}, {60, " less than a minute ago"},    {61, " about a minute ago"},
        {90, " about a minute ago"},    {3600, " 60 minutes ago"},          {3601, " about an hour ago"},
        {7200, " about 2 hours ago"},   {86400, " about 24 hours ago"},     {86401, " a day ago"},
        {172800, " 2 days ago"},        {-7200, " about 2 hours from now"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeUtil::ConvertTimeAgo(c.seconds), c.text) << c.seconds;
}

TEST_F(TimeUtilTest, CountdownClock) {
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(0), "00:00");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(0, true), "00:00:00");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(59), "00:59");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(3600), "01:00:00");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(3599, true), "00:59:59");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(360000), "100:00:00");
    // With the last argument false a negative time shows dashes; by default it is written out.
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(-1, false, false), "--:--");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(-1, true, false), "--:--:--");
    // Minutes and seconds each carry the sign: -75 splits into -1 minute and -15 seconds.
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(-75), "-01:-15");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(59.9), "00:59");
    // Fractions are floored, so 59.9 gives 59 and -0.5 gives -1 second.
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(-0.5, false), "00:-01");
}

}  // namespace
}  // namespace Korvo
