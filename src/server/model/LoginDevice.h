#pragma once

#include "server/base/Params.h"
#include "server/model/World.h"

namespace Server {

/// What a player's last login said of the device: its UTC offset, and whether it is a TV box.
class LoginDevice {
public:
    LoginDevice(World& world, int player);

    /// Keeps what a login's parameters say; a login that leaves either out, or gives an offset that no
    /// clock has, keeps the one before.
    static void Remember(World& world, int player, const Params& login);

    bool IsTv() const { return _tv; }
    /// The hour of the player's clock, 0 to 23.
    int Hour() const;
    /// The player's date, as a count of days.
    int Date() const;

private:
    qint64 LocalSeconds() const;

    World& _world;
    int _zoneHours;
    bool _tv;
};

} // namespace Server
