#pragma once

#include <QDateTime>

/// The calendar of the daily features, which is that of UTC+8 wherever the player is.
namespace DateTimeExt {

enum class TimeUnit { Second, Minute, Hour };

inline constexpr int ZoneSeconds = 8 * 3600;

/// The Unix epoch on that calendar: 08:00 on 1 January 1970.
inline QDateTime BaseDataTime() {
    return QDateTime::fromSecsSinceEpoch(0, Qt::OffsetFromUTC, ZoneSeconds);
}

inline QDateTime ToDateTime(qint64 timeStamp) {
    return BaseDataTime().addSecs(timeStamp);
}

/// Reads the date and the time of day as those of UTC+8, whatever zone `dateTime` is in.
inline qint64 ToTimeStamp(const QDateTime& dateTime) {
    return QDateTime(dateTime.date(), dateTime.time(), Qt::OffsetFromUTC, ZoneSeconds).toSecsSinceEpoch();
}

inline qint64 GetTodayStart(qint64 timestamp) {
    return ToTimeStamp(ToDateTime(timestamp).date().startOfDay(Qt::UTC));
}

/// Monday is 1, Sunday 7.
inline int GetDayOfWeek(const QDateTime& dateTime) {
    return dateTime.date().dayOfWeek();
}

/// A number of seconds in whole units.
inline qint64 GetTimeFormat(qint64 seconds, TimeUnit unit) {
    return seconds / (unit == TimeUnit::Hour ? 3600 : unit == TimeUnit::Minute ? 60 : 1);
}

} // namespace DateTimeExt
