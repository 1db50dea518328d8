#include "server/model/World.h"

#include "server/model/Rules.h"

#include <QDateTime>

namespace Server {

World::World(const QString& dataFolder, WallClock clock)
    : Db(dataFolder + '/' + DatabaseFile), Config(dataFolder + "/config.json"),
      _clock(clock ? std::move(clock) : QDateTime::currentMSecsSinceEpoch) {
    Db.Run("INSERT INTO server (founded) SELECT ? WHERE NOT EXISTS (SELECT * FROM server)", {StartOfToday()});
}

qint64 World::StartOfToday() const {
    const qint64 now = Now();
    return now - (now + 8 * 60 * 60) % Rules::SecondsInDay;
}

int World::Season() {
    const qint64 days = (Now() - Db.Number("SELECT founded FROM server")) / Rules::SecondsInDay;
    return 1 + static_cast<int>(std::max<qint64>(days, 0) / Rules::SeasonDays);
}

} // namespace Server
