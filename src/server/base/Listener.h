#pragma once

#include <QSocketNotifier>
#include <QTcpServer>
#include <QTimer>

#include <optional>

namespace Server {

/// A listening socket that goes on serving the connections it has when the process runs short of file
/// descriptors. Qt's own tries a failed accept again at once, for ever, and so keeps a core busy. This one
/// accepts by itself: it leaves the last few descriptors to the rest of the process, by closing a
/// connection that would take one at once, and when there is none left at all it waits a moment.
class Listener : public QTcpServer {
public:
    Listener();

    /// Like `listen`, which must not be called instead.
    bool Listen(const QHostAddress& address, quint16 port);

private:
    void AcceptWaiting();

    std::optional<QSocketNotifier> _waiting;
    QTimer _rest;
};

} // namespace Server
