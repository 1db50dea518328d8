#pragma once

#include <QDateTime>

namespace GameClient {

/// When a notification is due: `AddSecond` from now, or else today at a local time of day.
struct NotificationTime {
    static constexpr int NotSet = -1;

    int Hour = NotSet;
    int Minute = NotSet;
    int Second = NotSet;
    int AddSecond = 0;

    /// May lie in the past. What was not set becomes, and stays, the present hour, on the hour.
    QDateTime ToDateTime();
    qint64 ToTimeMillis() { return ToDateTime().toMSecsSinceEpoch(); }
};

} // namespace GameClient
