#include "platform/zenta/Session.h"

#include "platform/zenta/EventLog.h"
#include "platform/zenta/Storage.h"
#include "toolkit/Time.h"

#include <QUuid>

namespace Tessel::ZentaCenter {

using Toolkit::Time::UnixSeconds;

bool Session::Store(const QString& id, qint64 start, qint64 lastAlive) {
    return Storage::Write(Storage::PATH_SESSION,
                          JObject{{"se", id}, {"start", start}, {"last", lastAlive}}.ToString());
}

void Session::Resume(const QString& uid) {
    const JObject stored = Storage::Read(Storage::PATH_SESSION).OptObject();
    sessionID = stored["se"].GetString().value_or(QString());
    sessionStart = stored["start"].OptLong();
    const qint64 last = stored["last"].OptLong();
    const qint64 now = UnixSeconds();

    // With a broken file, or a clock that went back, nobody can say when the session ended.
    if (sessionID.isEmpty() || last < sessionStart || now < last) {
        Open(uid);
    } else if (last < now - SESSION_INTERVAL) {
        Close(last);
        Open(uid);
    }
}

void Session::Login(const QString& previousUid, const QString& uid, const QString& name) {
    if (!previousUid.isEmpty()) {
        Close(UnixSeconds());
        Open(previousUid);
    }
    _log.Add({{"type", "login"}, {"time", UnixSeconds()}, {"sid", sessionID}, {"uid", uid}, {"name", name}});
}

void Session::MarkAlive() const {
    Store(sessionID, sessionStart, UnixSeconds());
}

void Session::Open(const QString& uid) {
    sessionID = QUuid::createUuid().toString(QUuid::Id128);
    sessionStart = UnixSeconds();
    JObject event{{"type", "open"}, {"sid", sessionID}, {"time", sessionStart}};
    if (!uid.isEmpty())
        event["uid"] = uid;

    // The event first: after a crash in between, a stored session would go on without ever being announced.
    _log.Add(event);
    MarkAlive();
}

void Session::Close(qint64 time) {
    _log.Add({{"type", "close"}, {"sid", sessionID}, {"time", time}});
}

} // namespace Tessel::ZentaCenter
