/*
 * Answers the requests about stalls, their desks and their members. A handler first resolves the
 * stall or desk through a small helper, which reads "id" and "deskID" and, where needed, checks
 * that the asker is a member or the owner. It then lets Stall, StallDesk or the running game, a
 * Desk, make the change, and builds its reply from the state after it. Leaving is more lenient
 * than the rest: a stall or desk that is gone gives an empty reply instead of a refusal.
 */
#include "server/actions/Actions.h"
#include "server/model/Nicknames.h"
#include "server/model/Rules.h"
#include "server/model/Stall.h"
#include "server/model/StallDesk.h"

namespace Server {
namespace {

/// The stall that the request names; refuses one that does not exist.
Stall Named(Call& call) {
    return Stall::Existing(call.State, call.Out, call.Args.Int("id", 1));
}

/// The stall that the request names, of which the asker must be a member off its blacklist.
Stall MemberOf(Call& call) {
    const Stall stall = Named(call);
    stall.RequireMember(call.Sender.PlayerId);
    return stall;
}

// For changes that only the owner may make: a request from another player is refused here, before
// the handler reads its other arguments.
Stall OwnedStall(Call& call) {
    const Stall stall = Named(call);
    stall.RequireOwner(call.Sender.PlayerId);
    return stall;
}

/// The desk that the request names in a stall of which the asker is a member.
StallDesk MemberDesk(Call& call) {
    const Stall stall = MemberOf(call);
    return StallDesk::Existing(call.State, call.Out, stall.Id(), call.Args.Int("deskID", 1));
}

// Keeps the order of the ids, so each list reaches the client as the model sorted it.
JArray Rows(Call& call, const std::vector<int>& stalls) {
    JArray rows;
    for (const int id : stalls)
        rows.Add(Stall(call.State, call.Out, id).RowJson());
    return rows;
}

/// Trimmed, within its length, and plain text unless it may be empty and is.
QString StallText(Call& call, const char* name, int minLength, int maxLength) {
    // Up to four times the limit is read before trimming, so blanks around a text do not refuse
    // one that fits without them: with a limit of 10, a raw text of 40 characters is read, and
    // what is left after trimming must have at most 10.
    const QString text = call.Args.Text(name, 0, 4 * maxLength, Messages::BadStallText).trimmed();
    Require(text.size() >= minLength && text.size() <= maxLength && (text.isEmpty() || IsPlainText(text)),
            Messages::BadStallText);
    return text;
}

// The minimum counts after trimming, so a title made of blanks is refused.
QString Title(Call& call) {
    return StallText(call, "title", 1, Rules::MaxStallTitleLength);
}

// May be empty, which leaves the stall without a notice.
QString Notice(Call& call) {
    return StallText(call, "notice", 0, Rules::MaxStallNoticeLength);
}

// Accepts nothing but a boolean, so a malformed request cannot pass for switching something off.
bool State(Call& call) {
    const JToken state = call.Args.Unchecked("state");
    Require(state.IsBool());
    return state.AsBool();
}

// The total that the player holds now, not the change; call it after the coins were taken.
JArray CoinTotal(Call& call) {
    return JArray{call.Me().Items().EntryToJson(Coin)};
}

// The stalls

JToken QueryStall(Call& call) {
    const int me = call.Sender.PlayerId;
    // Must come before the lists and the news are read, so that the reply already reflects the
    // stalls taken back by this very request.
    Stall::TakeBackIdle(call.State, call.Out);
    JArray taken;
    for (const int id : Stall::NewsOfTakeBack(call.State, me))
        taken.Add(JObject{{"id", id}});
    return JObject{
        {"me", Rows(call, Stall::OfMember(call.State, me))},
        {"hot", Rows(call, Stall::Hot(call.State))},
        {"favorites", Rows(call, Stall::FavoredBy(call.State, me))},
        {"delete", taken},
    };
}

// Both texts are checked before the stall is opened, so a bad notice opens nothing. The price is
// taken before the reply is built, because CoinTotal reads the bag.
JToken CreateStall(Call& call) {
    const QString title = Title(call);
    const QString notice = Notice(call);
    const Stall stall = Stall::Open(call.State, call.Out, call.Sender.PlayerId, title, notice);
    call.Me().Items().Take(Coin, call.State.Items.StallCost());
    return JObject{{"rewards", CoinTotal(call)}, {"stall", stall.RowJson()}};
}

JToken JoinStall(Call& call) {
    Stall stall = Named(call);
    stall.Join(call.Sender.PlayerId);
    return stall.RowJson();
}

// Enter runs before the reply is put together, so the members and desks in it are read with the
// asker already entered.
JToken EnterStall(Call& call) {
    const int me = call.Sender.PlayerId;
    Stall stall = MemberOf(call);
    stall.Enter(me);
    return JObject{
        {"stall", stall.ToJson()},
        {"me", stall.MemberJson(me)},
        {"desks", stall.DesksJson(me)},
        {"member", stall.MembersJson()},
    };
}

// Leaving a stall that one is not inside, or that is gone, is no fault: the client leaves as its screen
// closes.
JToken LeaveStall(Call& call) {
    const int id = call.Args.Int("id", 1);
    // Looks the row up itself, because Named would refuse a stall that is gone.
    if (call.State.Db.Number("SELECT count(*) FROM stall WHERE id = ?", {id}) > 0)
        Stall(call.State, call.Out, id).Leave(call.Sender.PlayerId);
    return {};
}

// Switches the favorite over; the asker need not be a member. The number of deleted rows tells
// whether the stall was a favorite: one deleted row gives the state false, while none leads to the
// insert and the state true.
JToken FavoritesStall(Call& call) {
    const Stall stall = Named(call);
    const int me = call.Sender.PlayerId;
    const bool was =
        call.State.Db.Run("DELETE FROM stall_favorite WHERE player = ? AND stall = ?", {me, stall.Id()}) > 0;
    if (!was)
        call.State.Db.Run("INSERT INTO stall_favorite (player, stall) VALUES (?, ?)", {me, stall.Id()});
    return JObject{{"state", !was}, {"id", stall.Id()}};
}

JToken DeleteStall(Call& call) {
    Stall stall = OwnedStall(call);
    stall.Delete();
    return JObject{{"id", stall.Id()}};
}

JToken ChangeStallName(Call& call) {
    Stall stall = OwnedStall(call);
    const QString title = Title(call);
    stall.Rename(title);
    return JObject{{"title", title}};
}

JToken ChangeStallNotice(Call& call) {
    Stall stall = OwnedStall(call);
    const QString notice = Notice(call);
    stall.SetNotice(notice);
    return JObject{{"notice", notice}};
}

// The price found for "day" is that of a single desk, so three desks at 200 coins cost 600. No
// price for that number of days means that there is no such offer, and the request is refused
// before a desk is bought. The reply holds the new desks keyed by their numbers, as strings.
JToken BuyStallDesk(Call& call) {
    const Stall stall = MemberOf(call);
    const int amount = call.Args.Int("amount", 1, Rules::MaxDesksBoughtAtOnce);
    const std::optional<int> price = call.State.Items.StallDeskPrice(call.Args.Int("day", 1));
    Require(price.has_value());
    const std::vector<int> numbers =
        StallDesk::Buy(call.State, stall.Id(), call.Sender.PlayerId, amount, call.Args.Int("day"));
    call.Me().Items().Take(Coin, *price * amount);
    JObject desks;
    for (const int number : numbers)
        desks[QString::number(number)] =
            StallDesk(call.State, call.Out, stall.Id(), number).ToJson(call.Sender.PlayerId);
    return JObject{{"desk", desks}, {"rewards", CoinTotal(call)}};
}

// The descriptions are emptied with one statement on the table, past the StallDesk objects, so
// TellDesks has to be called here for all desk numbers of the stall.
JToken ClearAllStallDeskDesc(Call& call) {
    const Stall stall = OwnedStall(call);
    call.State.Db.Run("UPDATE stall_desk SET description = '' WHERE stall = ?", {stall.Id()});
    const std::vector<int> numbers = stall.DeskNumbers();
    stall.TellDesks(numbers);
    return stall.DesksJson(call.Sender.PlayerId);
}

// The desks

JToken EnterStallDesk(Call& call) {
    StallDesk desk = MemberDesk(call);
    // The limit is one above the longest password, so a typed text that is one character too long
    // still gets to SitDown to be compared instead of being cut to one that fits.
    const QString typed = call.Args.OptionalText("passwd", Rules::MaxDeskPasswordLength + 1);
    const std::optional<Desk> game = desk.Game();
    // A player who already has a seat in this desk's game keeps it. Anyone else stands up first,
    // also when the desk has no game yet, so that he does not hold a seat elsewhere as he sits
    // down.
    if (!game || !game->SeatOf(call.Sender.PlayerId))
        StandUp(call);
    desk.SitDown(call.Sender.PlayerId, typed);
    return desk.ToJson(call.Sender.PlayerId);
}

/// The desk that a leave names, also one that ran out or whose member was blacklisted meanwhile: leaving is
/// always allowed. Nothing when the stall or the desk is gone.
std::optional<StallDesk> LeftDesk(Call& call) {
    return StallDesk::Find(call.State, call.Out, call.Args.Int("id", 1), call.Args.Int("deskID", 1));
}

// A repeated or late leave does no harm: without a seat in the desk's game nothing changes, and
// the desk is returned as it is.
JToken LeaveStallDesk(Call& call) {
    const std::optional<StallDesk> desk = LeftDesk(call);
    if (!desk)
        return {};
    if (std::optional<Desk> game = desk->Game(); game && game->SeatOf(call.Sender.PlayerId))
        game->Leave(call.Sender.PlayerId);
    return desk->ToJson(call.Sender.PlayerId);
}

// The desk is looked up in the stall whose owner was just checked, so owning one stall gives no
// hold over the desks of another.
StallDesk OwnedDesk(Call& call) {
    const Stall stall = OwnedStall(call);
    return StallDesk::Existing(call.State, call.Out, stall.Id(), call.Args.Int("deskID", 1));
}

// An empty description is accepted and clears the old one.
JToken ChangeStallDeskDesc(Call& call) {
    StallDesk desk = OwnedDesk(call);
    desk.Describe(StallText(call, "desc", 0, Rules::MaxDeskDescriptionLength));
    return {};
}

// Allows the visible ASCII characters, 0x21 to 0x7e, so neither a space nor an accented letter
// passes. An empty text passes, since all_of holds for an empty range.
bool IsDeskPassword(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() > ' ' && c.unicode() < 0x7f; });
}

// The password is not trimmed: a blank at either end refuses it, so the owner never gets a
// password other than the one typed.
JToken ChangeStallDeskPasswd(Call& call) {
    StallDesk desk = OwnedDesk(call);
    const QString password =
        call.Args.Text("passwd", 0, Rules::MaxDeskPasswordLength, Messages::BadDeskPassword);
    Require(IsDeskPassword(password), Messages::BadDeskPassword);
    desk.Lock(password);
    return JObject{{"passwd", password}};
}

// MemberDesk checks membership only; the asker's id goes along to SetStake. The reply reads the
// stake back from the desk rather than echoing the request.
JToken SelectStallDeskCoin(Call& call) {
    StallDesk desk = MemberDesk(call);
    desk.SetStake(call.Sender.PlayerId, call.Args.Int("coin"));
    return JObject{{"coin", desk.Stake()}};
}

// As with the stake, the asker's id goes along with the three times, and the reply is taken from
// the desk after the change.
JToken EditStallDeskRule(Call& call) {
    StallDesk desk = MemberDesk(call);
    desk.SetClock(call.Sender.PlayerId, call.Args.Int("totalTime"), call.Args.Int("stepTime"),
                  call.Args.Int("countDown"));
    return JObject{{"mode", desk.ToJson(call.Sender.PlayerId)["mode"]}};
}

// Only marks the asker as ready, which needs a seat in the desk's game; sitting down comes first.
JToken StartStallDesk(Call& call) {
    const StallDesk desk = MemberDesk(call);
    std::optional<Desk> game = desk.Game();
    Require(game && game->SeatOf(call.Sender.PlayerId), Messages::NotAtDesk);
    game->SetReady(call.Sender.PlayerId, true);
    return JObject{{"ready", true}};
}

JToken EnterStallDeskWatch(Call& call) {
    const int me = call.Sender.PlayerId;
    const StallDesk desk = MemberDesk(call);
    std::optional<Desk> game = desk.Game();
    Require(game.has_value(), Messages::NoGame);
    Require(!Desk::OfPlayer(call.State, call.Out, me), Messages::AtDesk);
    // A player watches one game at a time, so another one is left before this one is joined. If it
    // is the same game, it is not left.
    if (std::optional<Desk> watched = Desk::WatchedBy(call.State, call.Out, me);
        watched && watched->Id() != game->Id())
        watched->StopWatching(me);
    game->Watch(me);
    return desk.ToJson(me);
}

// Stops the watching only if the watched game is the one at the named desk. A late leave for desk
// 3 thus does not end the watching that has since begun at desk 5.
JToken LeaveStallDeskWatch(Call& call) {
    const int me = call.Sender.PlayerId;
    const std::optional<StallDesk> desk = LeftDesk(call);
    if (std::optional<Desk> watched = Desk::WatchedBy(call.State, call.Out, me); desk && watched) {
        if (const std::optional<Desk> game = desk->Game(); game && game->Id() == watched->Id())
            watched->StopWatching(me);
    }
    return {};
}

// The members

JToken SetStallMemberAuthor(Call& call) {
    // Named checks only that the stall exists; Appoint gets the asker's id together with the
    // member's and the wanted state.
    Stall stall = Named(call);
    return JObject{{"duty", stall.Appoint(call.Sender.PlayerId, call.Args.Int("memberID", 1), State(call))}};
}

// Shared by muting and blacklisting, which differ only in the restriction passed in. The reply
// carries the account state that the model returns, not the requested boolean.
JToken Restrict(Call& call, int restriction) {
    Stall stall = Named(call);
    const int state =
        stall.Restrict(call.Sender.PlayerId, call.Args.Int("memberID", 1), restriction, State(call));
    return JObject{{"accountState", state}};
}

JToken SetStallMemberForbid(Call& call) {
    return Restrict(call, Stall::Muted);
}

JToken SetStallMemberBlack(Call& call) {
    return Restrict(call, Stall::Blacklisted);
}

} // namespace

std::vector<Action> StallActions() {
    return {
        {"Stall.queryStall", QueryStall},
        {"Stall.createStall", CreateStall},
        {"Stall.joinStall", JoinStall},
        {"Stall.enterStall", EnterStall},
        {"Stall.leaveStall", LeaveStall},
        {"Stall.favoritesStall", FavoritesStall},
        {"Stall.deleteStall", DeleteStall},
        {"Stall.changeStallName", ChangeStallName},
        {"Stall.changeStallNotice", ChangeStallNotice},
        {"Stall.buyStallDesk", BuyStallDesk},
        {"Stall.clearAllStallDeskDesc", ClearAllStallDeskDesc},
        {"Stall.enterStallDesk", EnterStallDesk},
        {"Stall.leaveStallDesk", LeaveStallDesk},
        {"Stall.changeStallDeskDesc", ChangeStallDeskDesc},
        {"Stall.changeStallDeskPasswd", ChangeStallDeskPasswd},
        {"Stall.selectStallDeskCoin", SelectStallDeskCoin},
        {"Stall.editStallDeskRule", EditStallDeskRule},
        {"Stall.startStallDesk", StartStallDesk},
        {"Stall.enterStallDeskWatch", EnterStallDeskWatch},
        {"Stall.leaveStallDeskWatch", LeaveStallDeskWatch},
        {"Stall.setStallMemberAuthor", SetStallMemberAuthor},
        {"Stall.setStallMemberForbid", SetStallMemberForbid},
        {"Stall.setStallMemberBlack", SetStallMemberBlack},
    };
}

} // namespace Server
