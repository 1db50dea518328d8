/*
 * Answers the requests that seat players at game desks, move them between desks and let them watch
 * live games. Handlers find the caller's desk from the login in the call and keep nothing between
 * calls; DeskActions ties them to their action names. Joining and both kinds of changing go
 * through SitDown, which has StandUp clear the old seat and the watched desk before Desk::Match
 * gives a new one. Checks stand ahead of changes, since a failed Require ends the handler.
 */
#include "server/actions/Actions.h"
#include "server/model/Desk.h"
#include "server/model/Rules.h"
#include "server/model/Season.h"
#include "server/model/Stall.h"
#include "server/model/StallDesk.h"

namespace Server {
namespace {

Desk MyDesk(Call& call) {
    const std::optional<Desk> desk = Desk::OfPlayer(call.State, call.Out, call.Sender.PlayerId);
    // Require does not return on failure, so the dereference below has a desk to work on.
    Require(desk.has_value(), Messages::NotAtDesk);
    return *desk;
}

/// Refuses a player whose coins do not suit the field of that mode and stake.
void CheckEntry(Call& call, int mode, int stake) {
    // Rank and season desks take no stake, so there a stake other than 0 is refused. Any other
    // mode has its field looked up by the stake.
    const int coins = call.Me().Items().Amount(Coin);
    if (mode == RankMode) {
        Require(stake == 0, Messages::NoSuchField);
        Require(coins >= call.State.Items.RankEntryCost(), Messages::NotEnoughCoins);
        return;
    }
    if (mode == SeasonMode) {
        Require(stake == 0, Messages::NoSuchField);
        Require(Season::MatchesOpen(call.State), Messages::SeasonsOver);
        Require(Season(call.State, call.Sender.PlayerId).Tickets() > 0, Messages::NoTicket);
        return;
    }
    const std::optional<CoinField> field = call.State.Items.FieldOfStake(stake);
    Require(field.has_value(), Messages::NoSuchField);
    // The larger of the two bounds counts: with MinCoins 1000 and EntryCost 2000, a player with
    // 1500 coins is refused.
    Require(coins >= std::max(field->MinCoins, field->EntryCost), Messages::CoinsOutOfField);
    // A negative MaxCoins means that the field has no upper limit.
    Require(field->MaxCoins < 0 || coins <= field->MaxCoins, Messages::CoinsOutOfField);
}

JToken SitDown(Call& call, int mode, int stake, int except = 0) {
    // Standing up comes first, so the player holds no seat while a desk is matched. It also
    // refuses the whole move while the player's game is running.
    StandUp(call);
    Desk desk = Desk::Match(call.State, call.Out, mode, stake, except);
    desk.SitDown(call.Sender.PlayerId);
    return desk.ToJson(call.Sender.PlayerId);
}

JToken Join(Call& call) {
    const int mode = call.Args.Int("mode", RankMode, SeasonMode);
    Require(mode != FriendMode);
    const int stake = call.Args.Int("coin");
    CheckEntry(call, mode, stake);
    return SitDown(call, mode, stake);
}

// A friend desk is joined by invitation only, and a stall's desk from its stall.
JToken ChangeDesk(Call& call) {
    const Desk desk = MyDesk(call);
    // Mode, stake and id are read before SitDown, because that call makes the player leave this
    // desk. The id goes along as `except`, to tell Match which desk was just left.
    const Row record = desk.Record();
    Require(record.Int("mode") != FriendMode && record.Int("mode") != StallMode);
    return SitDown(call, record.Int("mode"), record.Int("stake"), desk.Id());
}

// The game's result dialog sends this when the player's coins no longer suit the field, and then
// changes desk; the player moves to the new field at once.
JToken ChangeDeskCoin(Call& call) {
    const Desk desk = MyDesk(call);
    const int mode = desk.Mode();
    const int stake = call.Args.Int("coin");
    // What remains are the modes with coin fields, the ones for which CheckEntry looks up the
    // stake.
    Require(mode != RankMode && mode != FriendMode && mode != SeasonMode && mode != StallMode,
            Messages::NoSuchField);
    CheckEntry(call, mode, stake);
    SitDown(call, mode, stake);
    return {};
}

// A client sends this also when it only suspects that it still has a seat, so no seat is no fault.
JToken Leave(Call& call) {
    // Unlike StandUp, this does not ask whether a game is running: the desk is told of the leaving
    // in either case.
    const int me = call.Sender.PlayerId;
    if (std::optional<Desk> desk = Desk::OfPlayer(call.State, call.Out, me))
        desk->Leave(me);
    if (std::optional<Desk> watched = Desk::WatchedBy(call.State, call.Out, me))
        watched->StopWatching(me);
    return {};
}

JToken ChangeReady(Call& call) {
    const JToken ready = call.Args.Unchecked("ready");
    // The argument is fetched unchecked, so its type is tested here: a number or a text is
    // refused, not converted.
    Require(ready.IsBool());
    MyDesk(call).SetReady(call.Sender.PlayerId, ready.AsBool());
    return {};
}

JToken SendChatPreset(Call& call) {
    // Ids count from 0, so the last valid one is ChatPresetCount - 1.
    MyDesk(call).Chat(call.Sender.PlayerId, call.Args.Int("id", 0, Rules::ChatPresetCount - 1));
    return {};
}

JToken Resume(Call& call) {
    return MyDesk(call).ToJson(call.Sender.PlayerId);
}

JToken GetPlayerCount(Call& call) {
    // The zeros make sure that a mode without seated players is still in the reply, as the query
    // gives no row for it.
    JObject counts{{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}};
    // Robots count as the players that the lists of live desks show them as.
    for (const Row& row :
         call.State.Db.All("SELECT mode, count(*) AS players FROM seat JOIN desk ON desk.id = seat.desk "
                           "WHERE seat.player IS NOT NULL OR seat.robot_name != '' GROUP BY mode"))
        counts[row.Text("mode")] = row.Int("players");
    return counts;
}

JToken GetList(Call& call) {
    const bool all = call.Args.Unchecked("mode").IsNone();
    // Mode 0 switches the filter off in the query's `? = 0 OR mode = ?`, so a missing mode and a
    // sent 0 both list all modes but the stall's.
    const int mode = all ? 0 : call.Args.Int("mode", 0, SeasonMode);
    JArray desks;
    // A stall's desks are for its members, who find them in the stall.
    for (const Row& row :
         call.State.Db.All("SELECT id FROM desk WHERE state = ? AND (? = 0 OR mode = ?) AND mode != ? "
                           "ORDER BY started DESC LIMIT ?",
                           {Desk::Playing, mode, mode, StallMode, Rules::ListLength}))
        desks.Add(Desk(call.State, call.Out, row.Int("id")).ToListJson());
    return desks;
}

JToken EnterWatch(Call& call) {
    const int me = call.Sender.PlayerId;
    std::optional<Desk> desk = Desk::Find(call.State, call.Out, call.Args.Int("deskid"));
    Require(desk.has_value(), Messages::NoSuchDesk);
    if (const auto stallDesk = StallDesk::OfGame(call.State, call.Out, desk->Id()))
        Stall(call.State, call.Out, stallDesk->StallId()).RequireMember(me);
    // A seated player may not watch, not even while the game at the own desk has yet to start.
    Require(!Desk::OfPlayer(call.State, call.Out, me), Messages::AtDesk);
    // Watching moves from desk to desk: the old one is left first, unless it is the very desk
    // asked for.
    if (std::optional<Desk> watched = Desk::WatchedBy(call.State, call.Out, me);
        watched && watched->Id() != desk->Id())
        watched->StopWatching(me);
    desk->Watch(me);
    return desk->ToJson(me);
}

JToken LeaveWatch(Call& call) {
    const int me = call.Sender.PlayerId;
    if (std::optional<Desk> watched = Desk::WatchedBy(call.State, call.Out, me))
        watched->StopWatching(me);
    return {};
}

JToken SendWatchChat(Call& call) {
    const QString text = call.Args.Text("msg", 1, Rules::MaxWatchChatLength);
    std::optional<Desk> watched = Desk::WatchedBy(call.State, call.Out, call.Sender.PlayerId);
    Require(watched.has_value(), Messages::NotAtDesk);
    // Muting belongs to a stall, so it is looked up just for a desk that a stall runs; elsewhere
    // the text goes straight on.
    if (const auto stallDesk = StallDesk::OfGame(call.State, call.Out, watched->Id()))
        Require(!Stall(call.State, call.Out, stallDesk->StallId()).IsMuted(call.Sender.PlayerId),
                Messages::MutedInStall);
    watched->WatchChat(call.Sender.PlayerId, text);
    return {};
}

} // namespace

// Frees the caller from a seat and from a watched desk. A running game refuses before anything is
// changed; with neither seat nor watched desk nothing happens. Other action files call this too
// before they seat a player.
void StandUp(Call& call) {
    const int me = call.Sender.PlayerId;
    if (std::optional<Desk> desk = Desk::OfPlayer(call.State, call.Out, me)) {
        Require(desk->CurrentState() != Desk::Playing, Messages::GameRunning);
        desk->Leave(me);
    }
    if (std::optional<Desk> watched = Desk::WatchedBy(call.State, call.Out, me))
        watched->StopWatching(me);
}

std::vector<Action> DeskActions() {
    return {
        {"Desk.Join", Join},
        {"Desk.ChangeDesk", ChangeDesk},
        {"Desk.ChangeDeskCoin", ChangeDeskCoin},
        {"Desk.Leave", Leave},
        {"Desk.ChangeReady", ChangeReady},
        {"Desk.SendChatPreset", SendChatPreset},
        {"Desk.Resume", Resume},
        {"Desk.GetPlayerCount", GetPlayerCount},
        {"Desk.GetList", GetList},
        {"Desk.EnterWatch", EnterWatch},
        {"Desk.LeaveWatch", LeaveWatch},
        {"Desk.SendWatchChat", SendWatchChat},
    };
}

} // namespace Server
