/*
 * Lets one player challenge another to a game at a desk. InviteBattle opens an invitation and
 * pushes it to the other player, who answers with RefuseBattle or JoinDesk. The desk's id links
 * the three requests, and the invitation is looked up by that id and the player who answers.
 */
#include "server/actions/Actions.h"
#include "server/model/Desk.h"
#include "server/model/Friends.h"
#include "server/model/Invitations.h"

namespace Server {
namespace {

/// What the invitee's dialog shows of the inviter.
JObject Inviter(Call& call) {
    const JObject profile = call.Me().ProfileToJson();
    JObject inviter;
    // Only these five fields are copied, so the rest of the profile does not reach the other
    // player.
    for (const char* key : {"id", "name", "avatar", "rScore", "nScore"})
        inviter[key] = profile[key];
    return inviter;
}

// The inviter waits at a desk of its own, which replaces any other seat and any older invitation.
JToken InviteBattle(Call& call) {
    const int me = call.Sender.PlayerId;
    const int other = ExistingPlayer(call, "uid");
    Require(other != me, Messages::NotToYourself);
    Require(call.State.IsOnline(other), Messages::PlayerOffline);
    const std::optional<Desk> busy = Desk::OfPlayer(call.State, call.Out, other);
    // Sitting at a desk where no game is running does not prevent an invitation.
    Require(!busy || busy->CurrentState() != Desk::Playing, Messages::PlayerBusy);
    // Left until the checks above have passed, so a refused invitation does not cost the inviter
    // the present seat.
    StandUp(call);
    const Invitation invitation = Invitation::Open(call.State, call.Out, me, other);
    call.Out.Push(other, "Friend.OnInviteBattle",
                  {{"friend", Friends(call.State, me).With(other)},
                   {"user", Inviter(call)},
                   {"desk", invitation.DeskId}});
    return Desk(call.State, call.Out, invitation.DeskId).ToJson(me);
}

JToken RefuseBattle(Call& call) {
    const std::optional<Invitation> invitation =
        Invitation::To(call.State, call.Args.Int("desk"), call.Sender.PlayerId);
    // The named inviter must match as well as the desk; another player's id is refused like a
    // missing invitation.
    Require(invitation && invitation->Inviter == call.Args.Int("uid", 1), Messages::NoSuchInvitation);
    invitation->Refuse(call.State, call.Out);
    return {};
}

JToken JoinDesk(Call& call) {
    const int me = call.Sender.PlayerId;
    const std::optional<Invitation> invitation = Invitation::To(call.State, call.Args.Int("id"), me);
    Require(invitation.has_value(), Messages::NoSuchInvitation);
    // Looked up first, left second: a wrong desk id keeps the player seated. The old seat is given
    // up before Accept takes the new one.
    StandUp(call);
    invitation->Accept(call.State, call.Out);
    return Desk(call.State, call.Out, invitation->DeskId).ToJson(me);
}

} // namespace

std::vector<Action> BattleActions() {
    return {
        {"Friend.InviteBattle", InviteBattle},
        {"Friend.RefuseBattle", RefuseBattle},
        {"Desk.JoinDesk", JoinDesk},
    };
}

} // namespace Server
