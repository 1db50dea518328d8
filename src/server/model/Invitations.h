#pragma once

#include "server/model/Outbox.h"
#include "server/model/World.h"

namespace Server {

/// An invitation to a friend battle: the inviter waits at a desk of its own, which only the invitee may
/// join, within a minute. It ends with the desk, and a newer invitation of the inviter's ends the older
/// with its desk.
struct Invitation {
    int DeskId;
    int Inviter;
    int Invitee;

    /// The open invitation to that desk for `invitee`; nothing when it lapsed or there is none.
    static std::optional<Invitation> To(World& world, int desk, int invitee);
    /// Sits the inviter down at a new friend desk; they must have left any other seat.
    static Invitation Open(World& world, Outbox& out, int inviter, int invitee);
    /// Tells the inviter of each invitation that waited a minute in vain, and closes its desk.
    static void LapseExpired(World& world, Outbox& out);

    /// The invitee takes the seat; the invitation is used.
    void Accept(World& world, Outbox& out) const;
    /// The inviter hears of it and leaves, which closes the desk.
    void Refuse(World& world, Outbox& out) const;
};

} // namespace Server
