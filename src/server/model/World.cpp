/*
 * Gives the other classes their time and days, with the operator's advance stored in the table
 * `server` and added to the given clock.
 */
#include "server/model/World.h"

#include "server/model/Rules.h"

#include <QDateTime>

namespace Server {
namespace {

constexpr int ZoneSeconds = 8 * 60 * 60;

} // namespace

World::World(const QString& dataFolder, WallClock clock)
    : Db(dataFolder + '/' + DatabaseFile), Config(dataFolder + "/config.json"),
      _clock(clock ? std::move(clock) : QDateTime::currentMSecsSinceEpoch) {
    // Runs at each start but inserts only into an empty table, so the founding day stays fixed.
    Db.Run("INSERT INTO server (founded) SELECT ? WHERE NOT EXISTS (SELECT * FROM server)", {StartOfToday()});
}

qint64 World::NowMs() {
    if (const qint64 version = Db.Number("PRAGMA data_version"); version != _aheadRead) {
        _aheadMs = 1000 * Db.Number("SELECT clock_ahead FROM server");
        _aheadRead = version;
    }
    return _clock() + _aheadMs;
}

int World::DayOf(qint64 unixSeconds) {
    // 16:00 UTC on 1 January 1970 is 57600; plus 28800 that makes 86400, so day 1 begins there.
    return static_cast<int>((unixSeconds + ZoneSeconds) / Rules::SecondsInDay);
}

qint64 World::StartOfDay(int day) {
    return qint64(day) * Rules::SecondsInDay - ZoneSeconds;
}

int World::Season() {
    const qint64 days = (Now() - Db.Number("SELECT founded FROM server")) / Rules::SecondsInDay;
    // A clock set back before the founding day still gives season 1.
    return 1 + static_cast<int>(std::max<qint64>(days, 0) / Rules::SeasonDays);
}

void World::AdvanceClock(qint64 seconds) {
    Q_ASSERT(seconds >= 0);
    Db.Run("UPDATE server SET clock_ahead = clock_ahead + ?", {seconds});
    // Its own commits leave the count alone.
    _aheadRead = -1;
}

} // namespace Server
