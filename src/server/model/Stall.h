#pragma once

#include "server/model/Outbox.h"
#include "server/model/World.h"

namespace Server {

/// A member's duty in a stall; the numbers travel in the protocol.
enum StallDuty { StallOwner = 10, StallManager = 9, StallMember = 1 };

/// A club that a player opened: its members with their duties and restrictions, who is inside, and its
/// desks (StallDesk). Like the other views of the world it keeps nothing of its own; what the members
/// inside must hear goes to `out`.
class Stall {
public:
    /// A member's restrictions, as bits of `accountState`.
    static constexpr int Muted = 1;
    static constexpr int Blacklisted = 2;

    Stall(World& world, Outbox& out, int id) : _world(world), _out(out), _id(id) {}

    /// Refuses the request when there is no such stall.
    static Stall Existing(World& world, Outbox& out, int id);
    /// The owner is its first member.
    static Stall Open(World& world, Outbox& out, int owner, const QString& title, const QString& notice);
    /// The stalls that the player belongs to, in the order they joined.
    static std::vector<int> OfMember(World& world, int player);
    static std::vector<int> FavoredBy(World& world, int player);
    /// Those with the most members inside, then the most members.
    static std::vector<int> Hot(World& world);
    /// Takes back every stall that no member has been inside for days, and the desks that ran out.
    static void TakeBackIdle(World& world, Outbox& out);
    /// The stalls taken back from the player since they were told last; they count as told now.
    static std::vector<int> NewsOfTakeBack(World& world, int player);
    /// The player leaves whichever stall they are inside, as on going offline.
    static void LeaveAny(World& world, Outbox& out, int player);
    /// Nobody is inside a stall when the server starts; the time until now counts as a visit.
    static void EmptyAll(World& world);

    int Id() const { return _id; }
    Row Record() const;

    /// Refuses the request unless the player is a member who is not blacklisted.
    void RequireMember(int player) const;
    void RequireOwner(int player) const;
    bool IsMuted(int player) const;

    void Join(int player);
    /// Leaves any other stall.
    void Enter(int player);
    /// Leaves a waiting seat and stops watching in this stall, never a running game; one who only went
    /// offline keeps them for a while, as at any desk.
    void Leave(int player, bool standUp = true);
    void Rename(const QString& title);
    void SetNotice(const QString& notice);
    /// Not while a game runs at one of its desks.
    void Delete();

    /// The owner makes a member a manager, or a manager a member again; gives the new duty.
    int Appoint(int owner, int member, bool manager);
    /// The owner or a manager mutes or blacklists a member, or lifts it; gives the new `accountState`.
    int Restrict(int actor, int member, int restriction, bool on);

    /// A row of the stall lists.
    JObject RowJson() const;
    JObject ToJson() const;
    JObject MemberJson(int player) const;
    JArray MembersJson() const;
    /// The numbers of the desks that have not run out.
    std::vector<int> DeskNumbers() const;
    JArray DesksJson(int viewer) const;

    /// Tells the members inside that these desks changed, each as that member reads it.
    void TellDesks(const std::vector<int>& numbers) const;
    /// Tells the members inside that the master changed the desk's stake or clock.
    void TellRule(int number) const;
    /// Tells the members inside where that member is now.
    void TellMember(int player) const;

private:
    std::optional<Row> Membership(int player) const;
    std::vector<int> Inside() const;
    void ToInside(const QString& action, const JObject& params) const;
    void TellCount(const QString& action) const;
    /// Gets the player out of this stall's seats where they only wait, and out of its watches.
    void StandUpHere(int player);

    World& _world;
    Outbox& _out;
    int _id;
};

} // namespace Server
