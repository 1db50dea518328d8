#pragma once

#include "server/model/Outbox.h"
#include "server/model/World.h"

#include <QObject>
#include <QSet>
#include <QThreadPool>

namespace Server {

/// The robots of the desks. Each thinks on a worker thread, so that the game socket goes on serving
/// everyone else meanwhile, and its move is played back on the socket's thread if the game still stands
/// where it stood.
class Robots : public QObject {
public:
    using Deliver = std::function<void(Outbox&)>;

    /// `deliver` sends what a robot's move tells the players.
    Robots(World& world, Deliver deliver);
    /// Waits for the searches still running, which are short.
    ~Robots() override;

    /// Sets every robot that is to move, and not yet thinking, to think.
    void Wake();

private:
    void Play(int desk, const QList<int>& moves, std::optional<int> move);

    World& _world;
    Deliver _deliver;
    QThreadPool _thinkers;
    /// Desks whose robot thinks.
    QSet<int> _thinking;
};

} // namespace Server
