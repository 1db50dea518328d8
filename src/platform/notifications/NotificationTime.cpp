/*
 * Works out the due moment from the local clock; a delay wins over a time of day.
 */
#include "platform/notifications/NotificationTime.h"

#include "toolkit/Time.h"

namespace GameClient {

QDateTime NotificationTime::ToDateTime() {
    const QDateTime now = Toolkit::Time::LocalNow();
    if (AddSecond != 0)
        return now.addSecs(AddSecond);

    if (Hour == NotSet)
        Hour = now.time().hour();
    if (Minute == NotSet)
        Minute = 0;
    if (Second == NotSet)
        Second = 0;
    // With only Minute set, to 30, a call at 14:37 gives 14:30:00 today.
    return {now.date(), QTime(Hour, Minute, Second)};
}

} // namespace GameClient
