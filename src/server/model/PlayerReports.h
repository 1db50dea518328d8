#pragma once

#include "server/model/World.h"

namespace Server {

/// What one player reported of another, for the operator.
struct PlayerReport {
    int Id;
    /// UTC, to the minute.
    QString Date;
    int Reporter;
    int Reported;
    /// The reported player's name at the time of listing.
    QString ReportedName;
    int Reason;
    QString Content;
};

/// Reports of players, at most one a day from each player about each other one.
class PlayerReports {
public:
    explicit PlayerReports(World& world) : _world(world) {}

    /// The reason and the text must be checked already.
    void File(int reporter, int reported, int reason, const QString& content);
    std::vector<PlayerReport> All() const;

private:
    World& _world;
};

} // namespace Server
