#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Korvo {

/// Time helpers over the device's UTC clock (as the host gives it). Times that the system
/// stores or compares are whole Unix seconds in a signed 32-bit integer; day keys are UTC
/// dates, as the text "yyyyMMdd" or the integer yyMMdd.
class TimeUtil {
public:
    /// A calendar date and time of day in 100-nanosecond ticks, read as UTC.
    using DateTime = std::chrono::time_point<std::chrono::system_clock,
                                             std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>;

    static constexpr std::int32_t DT_MINUTE = 60;
    static constexpr std::int32_t DT_HOUR = 3600;
    static constexpr std::int32_t DT_DAY = 86400;
    static const DateTime UNIX_EPOCH;
    static const std::map<std::string, std::string, std::less<>>& TIMEAGO_STRINGS();

    /// Unix seconds now, rounded to the nearest second (a half to the even one). Throws
    /// `std::overflow_error` beyond the 32-bit range (after 2038-01-19 03:14:07 UTC).
    static std::int32_t GetTimeStamp();
    static std::int32_t GetTimeStamp(DateTime date);
    static DateTime ConvertTimeStampToDateTime(std::int64_t seconds);
    /// Unix seconds now with fraction (seconds, not milliseconds).
    static double GetTimeStampMS();
    /// Today's UTC date as the integer yyMMdd (2005-03-04 gives 50304).
    static std::int32_t GetYYMMDD();
    static std::int32_t GetYYMMDD(std::int64_t seconds);
    /// Today's UTC date as "yyyyMMdd".
    static std::string GetYYYYMMDD();
    static std::string GetYYYYMMDD(DateTime date);
    /// Midnight of an eight-digit date; throws `FormatError` for any other text or a date
    /// that does not exist.
    static DateTime GetDateTimeFromYYYYMMDD(std::string_view date);
    static DateTime GetTomorrow();
    static DateTime GetYesterday();
    /// Seconds from now to the next UTC midnight, rounded like `GetTimeStamp`.
    static std::int32_t GetTodayRemain();
    /// The local offset from UTC, "+09:00" or "-05:30"; a zero offset is "-00:00".
    static std::string GetTimeZoneOffset();
    /// A distance in words: " less than a minute ago", " about 2 hours from now".
    static std::string ConvertTimeAgo(std::int64_t seconds);
    /// A countdown clock: "00:59", "01:00:00"; hours are not wrapped at 24. A negative count
    /// gives "--:--" (or "--:--:--") unless `forcePositive`, with which each part carries its
    /// own sign.
    static std::string ConvertTime_HHMMSS(std::int32_t seconds, bool forceDisplayHours,
                                          bool forcePositive = true);
    static std::string ConvertTime_HHMMSS(std::int32_t seconds) {
        return ConvertTime_HHMMSS(seconds, false, true);
    }
    /// Real seconds are floored first.
    static std::string ConvertTime_HHMMSS(double seconds, bool forceDisplayHours);
    static std::string ConvertTime_HHMMSS(double seconds) { return ConvertTime_HHMMSS(seconds, false); }

private:
    static std::int32_t RoundSeconds(double seconds);
};

}  // namespace Korvo
