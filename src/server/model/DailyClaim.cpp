#include "server/model/DailyClaim.h"

#include "server/base/Refusal.h"

namespace Server {

void DailyClaim::Take(int day, const Message& otherwise) {
    Require(_world.Db.Run("INSERT OR IGNORE INTO daily_claim (player, key, day) VALUES (?, ?, ?)",
                          {_player, _key, day}) == 1,
            otherwise);
}

} // namespace Server
