/*
 * Picks the largest unit that fits the span and lets integer division drop the remainder: 3599
 * seconds give 59 minutes, 3600 give 1 hour.
 */
#include "stall/model/StallTime.h"

#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"

namespace GameClient {

QString StallTimeSpan(qint64 seconds) {
    constexpr qint64 Minute = 60;
    constexpr qint64 Hour = 3600;
    constexpr qint64 Day = 86400;
    // The last second still told in days: 2591999 gives 29 days, 2592000 the wording for ever.
    constexpr qint64 Longest = 30 * Day - 1;
    if (seconds < Minute)
        return LocalizedUtil::t(LString::STALL_TIME_SECONDS, seconds);
    if (seconds < Hour)
        return LocalizedUtil::t(LString::STALL_TIME_MINUTES, seconds / Minute);
    if (seconds < Day)
        return LocalizedUtil::t(LString::STALL_TIME_HOURS, seconds / Hour);
    if (seconds <= Longest)
        return LocalizedUtil::t(LString::STALL_TIME_DAYS, seconds / Day);
    return LocalizedUtil::t(LString::STALL_TIME_FOREVER);
}

} // namespace GameClient
