/*
 * An invitation is a row tied to a desk made for it: Open creates the desk, seats the inviter and
 * stores the row. Accept and Refuse both delete the row first, then seat the invitee or let the
 * inviter leave. Neither looks at the invitation's age; To does that when it finds one, and
 * LapseExpired refuses those that are too old.
 */
#include "server/model/Invitations.h"

#include "server/model/Desk.h"
#include "server/model/Rules.h"

namespace Server {

std::optional<Invitation> Invitation::To(World& world, int desk, int invitee) {
    // The exact opposite of the test in LapseExpired: with a limit of 60 seconds, an invitation
    // made at 1000 is open at 1059 and lapsed at 1060.
    const std::optional<Row> row =
        world.Db.First("SELECT * FROM invitation WHERE desk = ? AND invitee = ? AND time > ?",
                       {desk, invitee, world.Now() - Rules::InvitationSeconds});
    if (!row)
        return std::nullopt;
    return Invitation{desk, row->Int("inviter"), invitee};
}

Invitation Invitation::Open(World& world, Outbox& out, int inviter, int invitee) {
    const int id =
        world.Db.Insert("INSERT INTO desk (mode, stake, since) VALUES (?, 0, ?)", {FriendMode, world.Now()});
    Server::Desk(world, out, id).SitDown(inviter);
    world.Db.Run("INSERT INTO invitation (desk, inviter, invitee, time) VALUES (?, ?, ?, ?)",
                 {id, inviter, invitee, world.Now()});
    return {id, inviter, invitee};
}

void Invitation::LapseExpired(World& world, Outbox& out) {
    for (const Row& row : world.Db.All("SELECT desk, inviter, invitee FROM invitation WHERE time <= ?",
                                       {world.Now() - Rules::InvitationSeconds}))
        Invitation{row.Int("desk"), row.Int("inviter"), row.Int("invitee")}.Refuse(world, out);
}

void Invitation::Accept(World& world, Outbox& out) const {
    world.Db.Run("DELETE FROM invitation WHERE desk = ?", {DeskId});
    Server::Desk(world, out, DeskId).SitDown(Invitee);
}

void Invitation::Refuse(World& world, Outbox& out) const {
    world.Db.Run("DELETE FROM invitation WHERE desk = ?", {DeskId});
    out.Push(Inviter, "Friend.OnInviteBattleRefuse", {{"desk", DeskId}});
    Server::Desk desk(world, out, DeskId);
    // The inviter may have left the desk already.
    if (desk.SeatOf(Inviter))
        desk.Leave(Inviter);
}

} // namespace Server
