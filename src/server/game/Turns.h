#pragma once

#include "server/ServerOptions.h"
#include "server/game/Connection.h"

#include <QPointer>
#include <QTimer>

#include <deque>

namespace Server {

/// Serves the frames that the connections have received, in turns: a few frames of one connection, then a
/// look at the sockets, then a few of the next. So one client's burst holds up another's request by a few
/// frames at most, however long it is.
class Turns : public QObject {
public:
    Turns(Connection::RequestHandler serve, WallClock clock, int requestsPerSecond);

    /// The connection has frames waiting; it gets its turn after those already in line.
    void Add(Connection& connection);

    const Connection::RequestHandler Serve;
    const WallClock Clock;
    const int RequestsPerSecond;

private:
    void TakeTurn();

    std::deque<QPointer<Connection>> _line;
    QTimer _next;
};

} // namespace Server
