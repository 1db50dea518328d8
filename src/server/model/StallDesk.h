#pragma once

#include "server/model/Desk.h"

namespace Server {

/// A desk that a member bought for a stall: its description, lock, clock and stake, its master, and the
/// desk of online play (mode 7) where its two players sit while somebody does. Like the other views of the
/// world it keeps nothing of its own.
class StallDesk {
public:
    /// What everyone but the stall's owner reads of a desk's password.
    static constexpr char HiddenPassword[] = "******";

    StallDesk(World& world, Outbox& out, int stall, int number)
        : _world(world), _out(out), _stall(stall), _number(number) {}

    /// A desk of that stall that has not run out; refuses the request otherwise.
    static StallDesk Existing(World& world, Outbox& out, int stall, int number);
    /// That desk of that stall, also one that ran out.
    static std::optional<StallDesk> Find(World& world, Outbox& out, int stall, int number);
    /// The stall desk whose players sit at that desk of online play.
    static std::optional<StallDesk> OfGame(World& world, Outbox& out, int desk);
    /// New desks for so many days, numbered on from the stall's last; gives their numbers.
    static std::vector<int> Buy(World& world, int stall, int buyer, int count, int days);

    int StallId() const { return _stall; }
    int Number() const { return _number; }
    Row Record() const;
    TimeControl Clock() const;
    int Stake() const { return Record().Int("stake"); }
    /// The desk where its players sit; nothing while nobody does.
    std::optional<Desk> Game() const;
    /// As `viewer` reads it: only the stall's owner reads the password.
    JObject ToJson(int viewer) const;

    /// Seats the player, who has given the password when the desk has one.
    void SitDown(int player, const QString& typed);
    /// The master's choices, before a game. Each takes back the other player's ready mark.
    void SetStake(int player, int stake);
    void SetClock(int player, int total, int step, int countDown);
    void Describe(const QString& text);
    /// "" opens the desk.
    void Lock(const QString& password);

    /// Its seats or its game changed: names the master again and tells the stall, and where each of
    /// `players` is now.
    void Changed(const std::vector<int>& players);

private:
    void RequireMasterBeforeGame(int player) const;
    void ClearOthersReady(int master);

    World& _world;
    Outbox& _out;
    int _stall;
    int _number;
};

} // namespace Server
