#pragma once

#include "server/ServerOptions.h"
#include "server/base/Database.h"
#include "server/base/HourlyQuota.h"
#include "server/model/Catalogue.h"
#include "server/model/ConfigFile.h"

namespace Server {

/// All that the server knows. The other classes of this folder are light views of it: they hold no state
/// of their own, so rolling a transaction back undoes everything.
///
/// It is also the server's only clock: the one it was given, plus the time that the operator let pass.
class World {
public:
    static constexpr char DatabaseFile[] = "server.sqlite";

    explicit World(const QString& dataFolder, WallClock clock = {});

    /// Unix seconds.
    qint64 Now() { return NowMs() / 1000; }
    qint64 NowMs();
    /// The clock as it was given, without the operator's advance: it reads no table, for measuring spans.
    qint64 WallMs() const { return _clock(); }
    /// The game's day: it begins at midnight of UTC+8, and day 0 is 1 January 1970 there.
    int Today() { return DayOf(Now()); }
    static int DayOf(qint64 unixSeconds);
    static qint64 StartOfDay(int day);
    qint64 StartOfToday() { return StartOfDay(Today()); }
    /// Counted from 1 on the day this server first ran.
    int Season();
    /// Lets `seconds` pass at once, for good; a server on the same folder follows at its next reading.
    void AdvanceClock(qint64 seconds);

    Database Db;
    ConfigFile Config;
    const Catalogue Items;
    /// What each device and each address sent in this hour, which the database does not keep.
    HourlyQuota Senders;
    /// Whether a player has a connection; the game socket answers it.
    std::function<bool(int player)> IsOnline = [](int) { return false; };
    /// The port of the HTTP services, once they listen.
    quint16 ServicesPort = 0;

private:
    WallClock _clock;
    /// What was last read of the operator's advance, and SQLite's count of the other connections' commits
    /// at that time: only a commit of another connection can have changed it since.
    qint64 _aheadMs = 0;
    qint64 _aheadRead = -1;
};

} // namespace Server
