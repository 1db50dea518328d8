#pragma once

#include "server/base/Language.h"
#include "server/model/Bag.h"

namespace Server {

/// One player of the game, who belongs either to a device (a visitor) or to an account.
class Player {
public:
    Player(World& world, int id) : _world(world), _id(id) {}

    static std::optional<Player> Find(World& world, int id);
    static std::optional<Player> OfDevice(World& world, const QString& device);
    static std::optional<Player> OfAccount(World& world, int account);
    /// Who logged in last on the device, which is given as its digest.
    static std::optional<Player> LastOnDevice(World& world, const QString& device);
    /// The player with that id, if the device is theirs or the one of their current login.
    static std::optional<Player> OnDevice(World& world, int id, const QString& device);
    /// Refuses the request unless `token` is that player's current login token.
    static Player WithToken(World& world, int id, const QString& token);
    static Player CreateForDevice(World& world, const QString& device, Language language);
    static Player CreateForAccount(World& world, int account, Language language);

    int Id() const { return _id; }
    /// The player's row of the table.
    Row Record() const;
    Bag Items() const { return {_world, _id}; }

    /// Gives a new login token; the one before it stops working. The device is the login's.
    QString RenewToken(const QString& device);
    void SetLanguage(const QString& name);
    void SetName(const QString& name);
    void SetAvatar(int avatar);
    void SetLocation(const QString& location);
    void ClearGameRecord();

    /// Compensation from the operator, offered at each login until the client has taken it.
    void SetRewardCoins(int coins);

    qint64 VipSecondsLeft() const;
    /// Adds to what is left.
    void ExtendVip(int days);
    qint64 AdFreeSecondsLeft() const;
    /// Adds to what is left.
    void ExtendAdFree(int days);

    /// Progress only ever moves forward.
    void ReachLevel(int chapter, int nextLevel);
    /// The next level to clear, by chapter.
    JObject PuzzlesToJson() const;

    /// What any player may see of this one.
    JObject ProfileToJson() const;

private:
    static std::optional<Player> FindBy(World& world, const char* sql, Database::Values values);
    static Player Create(World& world, const QVariant& device, const QVariant& account, Language language);

    World& _world;
    int _id;
};

} // namespace Server
