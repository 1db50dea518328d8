#pragma once

#include "server/ServerOptions.h"
#include "server/base/Database.h"
#include "server/base/HourlyQuota.h"
#include "server/model/Catalogue.h"
#include "server/model/ConfigFile.h"

namespace Server {

/// All that the server knows. The other classes of this folder are light views of it: they hold no state
/// of their own, so rolling a transaction back undoes everything.
class World {
public:
    static constexpr char DatabaseFile[] = "server.sqlite";

    explicit World(const QString& dataFolder, WallClock clock = {});

    /// Unix seconds.
    qint64 Now() const { return _clock() / 1000; }
    qint64 NowMs() const { return _clock(); }
    /// The last midnight of UTC+8, when the game's day begins.
    qint64 StartOfToday() const;
    /// Counted from 1 on the day this server first ran.
    int Season();

    Database Db;
    ConfigFile Config;
    const Catalogue Items;
    /// What each device and each address sent in this hour, which the database does not keep.
    HourlyQuota Senders;
    /// Whether a player has a connection; the game socket answers it.
    std::function<bool(int player)> IsOnline = [](int) { return false; };

private:
    WallClock _clock;
};

} // namespace Server
