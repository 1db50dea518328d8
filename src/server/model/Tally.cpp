/*
 * Counts per player and name in the table `tally`, where a row last written before today no longer
 * matches `Today`, so limits start over at midnight without a reset.
 */
#include "server/model/Tally.h"

#include "server/base/Refusal.h"

namespace Server {

int Tally::Today() const {
    return _world.Db.Number("SELECT count FROM tally WHERE player = ? AND name = ? AND last_time >= ?",
                            {_player, _name, _world.StartOfToday()});
}

std::optional<qint64> Tally::LastTime() const {
    const auto row =
        _world.Db.First("SELECT last_time FROM tally WHERE player = ? AND name = ?", {_player, _name});
    return row ? std::optional(row->Long("last_time")) : std::nullopt;
}

void Tally::Add(int count) {
    _world.Db.Run("REPLACE INTO tally (player, name, last_time, count) VALUES (?, ?, ?, ?)",
                  {_player, _name, _world.Now(), Today() + count});
}

void Tally::AddWithin(int dailyLimit) {
    // With a limit of 3, counts 0 to 2 pass and 3 is refused before anything is written.
    Require(Today() < dailyLimit, Messages::DailyLimit);
    Add();
}

} // namespace Server
