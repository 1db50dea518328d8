#pragma once

#include <QString>

namespace Tessel::ZentaCenter {

class EventLog;

/// One stretch of use of the app by one account. It logs its own "open", "login" and "close" events, and is
/// kept in a file, so that a short absence or a quick restart does not end it.
class Session {
public:
    /// The longest absence, in seconds, that a session survives.
    static constexpr int SESSION_INTERVAL = 30;

    explicit Session(EventLog& log) : _log(log) {}

    static bool Store(const QString& id, qint64 start, qint64 lastAlive);

    const QString& Id() const { return sessionID; }

    /// Goes on with the stored session if it was alive lately, else begins a new one.
    void Resume(const QString& uid);
    /// Unless nobody was logged in before, the new account gets a new session.
    void Login(const QString& previousUid, const QString& uid, const QString& name);
    void MarkAlive() const;

private:
    void Open(const QString& uid);
    void Close(qint64 time);

    EventLog& _log;
    QString sessionID;
    qint64 sessionStart = 0;
};

} // namespace Tessel::ZentaCenter
