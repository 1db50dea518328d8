#pragma once

#include "client/core/BaseModule.h"
#include "platform/notifications/NotificationTime.h"

namespace GameClient {

struct NotificationInfo {
    QString Title;
    QString Message;
    NotificationTime Time;
};

/// Reminders that the device shows while the app is in the background: scheduled when the app leaves,
/// cancelled when it starts or comes back.
class NotificationModule : public BaseModule {
public:
    void Init(const JObject& data, Toolkit::Callback<> done) override;

    /// Cancels every notification that the app has scheduled.
    void Clean();
    /// Schedules the daily reminders.
    void Register();

    void Schedule(const QString& title, const QString& message, NotificationTime& time, bool isRepeatDay);
    /// Schedules it once.
    void Send(NotificationInfo info) { Schedule(info.Title, info.Message, info.Time, false); }
    /// Makes it a daily reminder, unless this very one already is.
    void AddRepeat(std::shared_ptr<NotificationInfo> info);

private:
    QList<std::shared_ptr<NotificationInfo>> RepeatDayMessage;
};

} // namespace GameClient
