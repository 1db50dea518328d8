/*
 * Reads a player's UTC offset and TV flag once, at construction, and shifts the server's time by
 * the offset; a later Remember does not change an existing object.
 */
#include "server/model/LoginDevice.h"

#include "server/model/Rules.h"

namespace Server {
namespace {

constexpr int MinZoneHours = -12;
constexpr int MaxZoneHours = 14;

} // namespace

LoginDevice::LoginDevice(World& world, int player) : _world(world) {
    const Row row = world.Db.First("SELECT time_zone, on_tv FROM player WHERE id = ?", {player}).value();
    _zoneHours = row.Int("time_zone");
    _tv = row.Int("on_tv") != 0;
}

void LoginDevice::Remember(World& world, int player, const Params& login) {
    // Tests whether the value is there, not whether it is true, so false is stored too.
    if (const std::optional<bool> tv = login.Unchecked("tv").GetBool())
        world.Db.Run("UPDATE player SET on_tv = ? WHERE id = ?", {*tv, player});
    const std::optional<qint64> zone = login.Whole("timezone");
    if (zone && *zone >= MinZoneHours && *zone <= MaxZoneHours)
        world.Db.Run("UPDATE player SET time_zone = ? WHERE id = ?", {int(*zone), player});
}

qint64 LoginDevice::LocalSeconds() const {
    return _world.Now() + qint64(_zoneHours) * 3600;
}

int LoginDevice::Hour() const {
    // At 1,000,000 with offset 8, the local second 1,028,800 falls in hour 21 of day 11.
    return int(LocalSeconds() % Rules::SecondsInDay / 3600);
}

int LoginDevice::Date() const {
    return int(LocalSeconds() / Rules::SecondsInDay);
}

} // namespace Server
