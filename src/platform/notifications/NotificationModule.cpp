/*
 * Hands reminders to the native module of `Client::Ins`, which must exist by then, and keeps the
 * list of daily ones in memory only.
 */
#include "platform/notifications/NotificationModule.h"

#include "client/core/Client.h"
#include "platform/bridge/NativeModule.h"

namespace GameClient {

void NotificationModule::Init(const JObject&, Toolkit::Callback<> done) {
    Clean();
    done();
}

void NotificationModule::Clean() {
    Client::Ins->Native->CleanNotification();
}

void NotificationModule::Register() {
    for (const auto& info : RepeatDayMessage)
        Schedule(info->Title, info->Message, info->Time, true);
}

// `time` is not const because converting it may fill in unset fields, which a daily reminder then
// keeps.
void NotificationModule::Schedule(const QString& title, const QString& message, NotificationTime& time,
                                  bool isRepeatDay) {
    Client::Ins->Native->LocalNotification(title, message, time.ToTimeMillis(), isRepeatDay);
}

void NotificationModule::AddRepeat(std::shared_ptr<NotificationInfo> info) {
    // Pointers are compared, so two objects with equal texts both get in.
    if (!RepeatDayMessage.contains(info))
        RepeatDayMessage.append(std::move(info));
}

} // namespace GameClient
