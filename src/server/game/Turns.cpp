#include "server/game/Turns.h"

namespace Server {
namespace {

constexpr int FramesInTurn = 4;

} // namespace

Turns::Turns(Connection::RequestHandler serve, WallClock clock, int requestsPerSecond)
    : Serve(std::move(serve)), Clock(std::move(clock)), RequestsPerSecond(requestsPerSecond) {
    // A timer rather than a queued call, so that the sockets are read between two turns.
    _next.setSingleShot(true);
    _next.setInterval(0);
    connect(&_next, &QTimer::timeout, this, &Turns::TakeTurn);
}

void Turns::Add(Connection& connection) {
    _line.push_back(&connection);
    _next.start();
}

void Turns::TakeTurn() {
    while (!_line.empty()) {
        const QPointer<Connection> connection = _line.front();
        _line.pop_front();
        if (!connection)
            continue;
        if (connection->HandOn(FramesInTurn))
            _line.push_back(connection);
        break;
    }
    if (!_line.empty())
        _next.start();
}

} // namespace Server
