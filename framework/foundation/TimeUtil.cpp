/*
 * Converts between the device's UTC clock, Unix seconds, calendar days and display texts. `Now`
 * turns a clock reading into 100 ns ticks, and day keys come from such ticks cut down to a date.
 * Neighbouring midnights are found by a round trip through the eight-digit text, so its formatter
 * and parser must agree. Time stamps and the rest of the day pass through `RoundSeconds`, which
 * throws rather than wrap.
 */
#include "framework/foundation/TimeUtil.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/foundation/Formatter.h"
#include "platform/device/Clock.h"

namespace Korvo {
namespace {

using Ticks = TimeUtil::DateTime::duration;
constexpr std::int64_t ticksPerSecond = 10000000;

std::chrono::year_month_day DateOf(TimeUtil::DateTime time) {
    // Flooring, unlike a plain cast, moves towards the earlier day before 1970 too: one tick
    // before the epoch is 1969-12-31, not 1970-01-01.
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time));
}

TimeUtil::DateTime Now() {
    double seconds = Engine::Clock::NowUnixSecondsPrecise();
    // Near 1.7e9 seconds a double resolves only about 0.24 microseconds, so the last tick digit is
    // not exact.
    return TimeUtil::DateTime(Ticks(static_cast<std::int64_t>(std::llround(seconds * ticksPerSecond))));
}

double SecondsSinceEpoch(TimeUtil::DateTime time) {
    return static_cast<double>(time.time_since_epoch().count()) / ticksPerSecond;
}

}  // namespace

const TimeUtil::DateTime TimeUtil::UNIX_EPOCH{};

const std::map<std::string, std::string, std::less<>>& TimeUtil::TIMEAGO_STRINGS() {
    // Built on the first call and then shared. The `std::less<>` comparator lets `find` take a
    // `std::string_view` without building a string.
    static const std::map<std::string, std::string, std::less<>> table{
        {"prefixAgo", ""},
        {"prefixFromNow", ""},
        {"suffixAgo", "ago"},
        {"suffixFromNow", "from now"},
        {"seconds", "less than a minute"},
        {"minute", "about a minute"},
        {"minutes", "{0} minutes"},
        {"hour", "about an hour"},
        {"hours", "about {0} hours"},
        {"day", "a day"},
        {"days", "{0} days"},
        {"wordSeparator", " "},
    };
    return table;
}

std::int32_t TimeUtil::RoundSeconds(double seconds) {
    // Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    double rounded = std::nearbyint(seconds);
    // The test is written as a negated range check so that NaN, for which each comparison is
    // false, throws as well. It must come before the cast, which is undefined for a value that
    // does not fit.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max()))
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<std::int32_t>(rounded);
}

std::int32_t TimeUtil::GetTimeStamp() {
    return RoundSeconds(Engine::Clock::NowUnixSecondsPrecise());
}

std::int32_t TimeUtil::GetTimeStamp(DateTime date) {
    return RoundSeconds(SecondsSinceEpoch(date));
}

TimeUtil::DateTime TimeUtil::ConvertTimeStampToDateTime(std::int64_t seconds) {
    // The product has to fit 64 bits, which limits `seconds` to about 9.2e11 in either direction.
    return UNIX_EPOCH + Ticks(seconds * ticksPerSecond);
}

double TimeUtil::GetTimeStampMS() {
    return Engine::Clock::NowUnixSecondsPrecise();
}

std::int32_t TimeUtil::GetYYMMDD() {
    auto date = DateOf(Now());
    // Only two digits of the year are kept, so 1905-03-04 and 2005-03-04 share the key 50304.
    return (static_cast<int>(date.year()) % 100) * 10000 +
           static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

std::int32_t TimeUtil::GetYYMMDD(std::int64_t seconds) {
    auto date = DateOf(ConvertTimeStampToDateTime(seconds));
    return (static_cast<int>(date.year()) % 100) * 10000 +
           static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

std::string TimeUtil::GetYYYYMMDD() {
    return GetYYYYMMDD(Now());
}

std::string TimeUtil::GetYYYYMMDD(DateTime time) {
    auto date = DateOf(time);
    // Zero padding gives eight characters for years 1 to 9999, the form that
    // `GetDateTimeFromYYYYMMDD` accepts, and makes the texts sort by date.
    return Formatter::Format("{0:0000}{1:00}{2:00}", {static_cast<int>(date.year()),
                                                      static_cast<int>(static_cast<unsigned>(date.month())),
                                                      static_cast<int>(static_cast<unsigned>(date.day()))});
}

TimeUtil::DateTime TimeUtil::GetDateTimeFromYYYYMMDD(std::string_view text) {
    // With eight plain digits ensured here, the `std::stoi` calls below cannot fail, and signs or
    // spaces they would accept are kept out.
    if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string_view::npos)
        throw FormatError("String was not recognized as a valid DateTime.");
    int year = std::stoi(std::string(text.substr(0, 4)));
    unsigned month = static_cast<unsigned>(std::stoi(std::string(text.substr(4, 2))));
    unsigned day = static_cast<unsigned>(std::stoi(std::string(text.substr(6, 2))));
    std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                     std::chrono::day(day)};
    // "20240230" passes the digit test but is no real day, so `ok()` rejects it. Year 0 is valid
    // to `std::chrono` and needs its own check.
    if (!date.ok() || year < 1)
        throw FormatError("String was not recognized as a valid DateTime.");
    return DateTime(std::chrono::sys_days(date));
}

TimeUtil::DateTime TimeUtil::GetTomorrow() {
    // Going through the day text drops the time of day, which leaves midnight UTC.
    return GetDateTimeFromYYYYMMDD(GetYYYYMMDD(Now() + std::chrono::days(1)));
}

TimeUtil::DateTime TimeUtil::GetYesterday() {
    return GetDateTimeFromYYYYMMDD(GetYYYYMMDD(Now() - std::chrono::days(1)));
}

std::int32_t TimeUtil::GetTodayRemain() {
    // The clock is read once, so both ends of the difference belong to the same instant even
    // around midnight. At 23:59:50 the result is 10, at exactly midnight 86400.
    DateTime now = Now();
    DateTime tomorrow = GetDateTimeFromYYYYMMDD(GetYYYYMMDD(now + std::chrono::days(1)));
    return RoundSeconds(SecondsSinceEpoch(tomorrow) - SecondsSinceEpoch(now));
}

std::string TimeUtil::GetTimeZoneOffset() {
    double minutes = std::nearbyint(static_cast<double>(Engine::Clock::LocalOffsetSeconds()) / 60.0);
    auto m = static_cast<std::int64_t>(minutes);
    // The sign is printed apart from the size, so that hours and minutes do not each carry one:
    // 19800 seconds are 330 minutes and give "+05:30", -19800 gives "-05:30".
    std::int64_t a = m < 0 ? -m : m;
    return Formatter::Format("{0}{1:00}:{2:00}", {m > 0 ? "+" : "-", a / 60, a % 60});
}

std::string TimeUtil::ConvertTimeAgo(std::int64_t seconds) {
    const auto& words = TIMEAGO_STRINGS();
    // The key must be in the table, because the lookup result is dereferenced without a check.
    auto word = [&](std::string_view key) -> const std::string& { return words.find(key)->second; };
    bool future = seconds < 0;
    std::int64_t distance = future ? -seconds : seconds;
    std::string middle;
    auto counted = [&](std::int64_t unit, std::string_view one, std::string_view many) {
        // Whole units only, the rest is dropped: 7199 seconds are still one hour, "about an hour".
        std::int64_t n = distance / unit;
        middle = n == 1 ? word(one) : Formatter::Format(word(many), {n});
    };
    // The limits are strict, so an exact unit is told in the smaller one: 60 is "less than a
    // minute", 3600 is "60 minutes" and 86400 "about 24 hours", while 86401 is "a day".
    if (distance > DT_DAY)
        counted(DT_DAY, "day", "days");
    else if (distance > DT_HOUR)
        counted(DT_HOUR, "hour", "hours");
    else if (distance > DT_MINUTE)
        counted(DT_MINUTE, "minute", "minutes");
    else
        middle = word("seconds");
    const std::string& separator = word("wordSeparator");
    return word(future ? "prefixFromNow" : "prefixAgo") + separator + middle + separator +
           word(future ? "suffixFromNow" : "suffixAgo");
}

std::string TimeUtil::ConvertTime_HHMMSS(std::int32_t seconds, bool forceDisplayHours, bool forcePositive) {
    if (seconds < 0 && !forcePositive)
        return forceDisplayHours ? "--:--:--" : "--:--";
    if (seconds == 0)
        return forceDisplayHours ? "00:00:00" : "00:00";
    // 3725 splits into 1, 2 and 5, shown as "01:02:05" even when hours are not forced.
    std::int32_t h = seconds / 3600;
    std::int32_t m = (seconds / 60) % 60;
    std::int32_t s = seconds % 60;
    // A running clock shows this every second: the common case builds its short text
    // without the composite formatter's lists (fmt pads alike for values that are not negative).
    if (seconds > 0) {
        if (h > 0 || forceDisplayHours)
            return fmt::format("{:02}:{:02}:{:02}", h, m, s);
        return fmt::format("{:02}:{:02}", m, s);
    }
    // Only negative counts get here. Division and remainder round towards zero, so -65 gives m =
    // -1 and s = -5, each with its own sign.
    if (h > 0 || forceDisplayHours)
        return Formatter::Format("{0:00}:{1:00}:{2:00}", {h, m, s});
    return Formatter::Format("{0:00}:{1:00}", {m, s});
}

std::string TimeUtil::ConvertTime_HHMMSS(double seconds, bool forceDisplayHours) {
    // Flooring turns 59.9 into 59 and -0.5 into -1; the floored value must fit 32 bits. Passing
    // true means this overload does not show the dashes.
    return ConvertTime_HHMMSS(static_cast<std::int32_t>(std::floor(seconds)), forceDisplayHours, true);
}

}  // namespace Korvo
