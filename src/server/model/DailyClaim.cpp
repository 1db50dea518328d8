/*
 * Keeps each claim as a row of player, key and day, so a taken claim is one whose row exists.
 */
#include "server/model/DailyClaim.h"

#include "server/base/Refusal.h"

namespace Server {

void DailyClaim::Take(int day, const Message& otherwise) {
    // A taken claim leaves the insert without effect, so zero changed rows means a refusal.
    Require(_world.Db.Run("INSERT OR IGNORE INTO daily_claim (player, key, day) VALUES (?, ?, ?)",
                          {_player, _key, day}) == 1,
            otherwise);
}

bool DailyClaim::IsTaken(int day) const {
    return _world.Db.Number("SELECT count(*) FROM daily_claim WHERE player = ? AND key = ? AND day = ?",
                            {_player, _key, day}) > 0;
}

} // namespace Server
