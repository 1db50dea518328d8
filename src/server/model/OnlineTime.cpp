/*
 * Keeps one row per player: the seconds counted on `day`, and in `since` the start of a running
 * count, or NULL. Begin starts the count, and End folds it into the seconds.
 */
#include "server/model/OnlineTime.h"

namespace Server {

void OnlineTime::Begin() {
    // A running start is kept, so a second login loses no time.
    _world.Db.Run("INSERT INTO online_time (player, day, seconds, since) VALUES (?, ?, 0, ?) "
                  "ON CONFLICT (player) DO UPDATE SET since = coalesce(since, excluded.since)",
                  {_player, _world.Today(), _world.Now()});
}

void OnlineTime::End() {
    // Today() runs before the update clears `since`, so the running part is included.
    _world.Db.Run("UPDATE online_time SET seconds = ?, day = ?, since = NULL WHERE player = ?",
                  {Today(), _world.Today(), _player});
}

// A count that began on an earlier day has only its part since midnight in today's.
qint64 OnlineTime::Today() const {
    const std::optional<Row> row = _world.Db.First("SELECT * FROM online_time WHERE player = ?", {_player});
    if (!row)
        return 0;
    const int today = _world.Today();
    qint64 seconds = row->Int("day") == today ? row->Long("seconds") : 0;
    // With a start at 23:50, ten past midnight gives 600 seconds. A clock set back adds nothing.
    if (!row->Text("since").isEmpty())
        seconds += std::max<qint64>(0, _world.Now() - std::max(row->Long("since"), _world.StartOfToday()));
    return seconds;
}

void OnlineTime::EndAll(World& world) {
    for (const Row& row : world.Db.All("SELECT player FROM online_time WHERE since IS NOT NULL"))
        OnlineTime(world, row.Int("player")).End();
}

void OnlineTime::DropRunning(World& world) {
    world.Db.Run("UPDATE online_time SET since = NULL");
}

} // namespace Server
