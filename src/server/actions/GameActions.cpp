/*
 * Carries the players' requests during a game to the desk they sit at. Each handler finds that
 * desk from the sender's id through Seated, so a request never names a desk, and leaves the work
 * to Desk. An undo or a draw takes two requests: one that makes the offer and one that answers it
 * with "agree".
 */
#include "server/actions/Actions.h"
#include "server/model/Desk.h"

namespace Server {
namespace {

struct MySeat {
    Desk Table;
    Seat Own;
};

MySeat Seated(Call& call) {
    const std::optional<Desk> desk = Desk::OfPlayer(call.State, call.Out, call.Sender.PlayerId);
    Require(desk.has_value(), Messages::NotAtDesk);
    return {*desk, *desk->SeatOf(call.Sender.PlayerId)};
}

// Anything but a boolean is refused, a missing "agree" too, rather than being taken for a no.
bool Agrees(Call& call) {
    const JToken agree = call.Args.Unchecked("agree");
    Require(agree.IsBool());
    return agree.AsBool();
}

// The client's own judgement of the move, in "result", is not needed: the server judges for itself.
JToken AddMove(Call& call) {
    // The range only holds the number to 16 bits; judging the move is left to Desk::Move.
    const int move = call.Args.Int("mv", 0, 0xffff);
    MySeat seat = Seated(call);
    return JObject{{"timeUsed", seat.Table.Move(seat.Own.Side, move)}};
}

JToken GiveUp(Call& call) {
    Seated(call).Table.GiveUp(call.Sender.PlayerId);
    return {};
}

JToken RequestUndo(Call& call) {
    Seated(call).Table.Offer(call.Sender.PlayerId, Desk::UndoOffer);
    return {};
}

JToken RequestDraw(Call& call) {
    Seated(call).Table.Offer(call.Sender.PlayerId, Desk::DrawOffer);
    return {};
}

JToken ConfirmUndo(Call& call) {
    const bool agree = Agrees(call);
    Seated(call).Table.Answer(call.Sender.PlayerId, Desk::UndoOffer, agree);
    return {};
}

JToken ConfirmDraw(Call& call) {
    const bool agree = Agrees(call);
    Seated(call).Table.Answer(call.Sender.PlayerId, Desk::DrawOffer, agree);
    return {};
}

} // namespace

std::vector<Action> GameActions() {
    return {
        {"Game.AddMove", AddMove},         {"Game.GiveUp", GiveUp},
        {"Game.RequestUndo", RequestUndo}, {"Game.RequestDraw", RequestDraw},
        {"Game.ConfirmUndo", ConfirmUndo}, {"Game.ConfirmDraw", ConfirmDraw},
    };
}

} // namespace Server
