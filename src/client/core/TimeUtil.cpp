/*
 * Turns Unix seconds and durations into the numbers and texts that the player reads, without any
 * state of its own.
 */
#include "client/core/TimeUtil.h"

#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "toolkit/Time.h"

namespace UI::TimeUtil {

namespace {
constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;
} // namespace

qint64 Timestamp() {
    return Toolkit::Time::UnixSeconds();
}

int LocalZone() {
    return Toolkit::Time::LocalNow().offsetFromUtc() / hour;
}

QString FormatTime(qint64 timestamp, const QString& format) {
    return QDateTime::fromSecsSinceEpoch(timestamp).toString(format);
}

QString FormatTimeMin(qint64 seconds) {
    // A negative duration reads 00:00. Minutes are not carried into hours: 7322 seconds give
    // 122:02.
    seconds = std::max<qint64>(seconds, 0);
    return QString::asprintf("%02lld:%02lld", seconds / minute, seconds % minute);
}

// Picks the largest unit that fits and rounds down: 7199 seconds ago reads as 1 hour, 86400 as 1
// day. From 30 days on, the text carries no number.
QString TimeSpan(qint64 timeData) {
    // Servers send these times, and the subtraction must not overflow.
    const qint64 ago = Timestamp() - std::max<qint64>(timeData, 0);
    if (ago < minute)
        return LocalizedUtil::t(LString::TimeSpan_Second, ago);
    if (ago < hour)
        return LocalizedUtil::t(LString::TimeSpan_Min, ago / minute);
    if (ago < day)
        return LocalizedUtil::t(LString::TimeSpan_Hour, ago / hour);
    if (ago < 30 * day)
        return LocalizedUtil::t(LString::TimeSpan_Day, ago / day);
    return LocalizedUtil::t(LString::TimeSpan_Long);
}

} // namespace UI::TimeUtil
