#include "server/actions/Actions.h"
#include "server/model/Accounts.h"
#include "server/model/Conversations.h"
#include "server/model/Desk.h"
#include "server/model/LoginDevice.h"
#include "server/model/OnlineTime.h"
#include "server/model/Tally.h"

namespace Server {
namespace {

/// Comes first in each login, so that a refusal is already in the right language. A login that names none
/// keeps the one that the connection's handshake accepted, in which a new player is named.
void AdoptLanguage(Call& call) {
    if (const QString name = call.Args.OptionalText("lang", 8); !name.isEmpty())
        call.Sender.Speaks = LanguageNamed(name);
}

/// Not every login names a language; then the one that the player used last holds, or for a player who
/// never named one, the connection's, which is kept as the player's from then on.
void RememberLanguage(Call& call, Player& player) {
    if (const QString name = call.Args.OptionalText("lang", 8); !name.isEmpty())
        player.SetLanguage(name);
    if (const QString last = player.Record().Text("language"); !last.isEmpty())
        call.Sender.Speaks = LanguageNamed(last);
    else
        player.SetLanguage(NameOf(call.Sender.Speaks));
}

/// A game in progress waits for the player who comes back to it. A fresh start of the game leaves a desk
/// where the player only waited; a reconnection keeps it.
void FindDesk(Call& call, int player, bool reconnecting, JObject& reply) {
    std::optional<Desk> desk = Desk::OfPlayer(call.State, call.Out, player);
    if (!desk)
        return;
    if (desk->CurrentState() == Desk::Playing || reconnecting) {
        reply["desk"] = desk->ToJson(player);
        desk->TellConnection(player, true);
    } else {
        desk->Leave(player);
    }
}

JToken Admit(Call& call, Player player, const QString& token, bool isNew, bool reconnecting = false) {
    RememberLanguage(call, player);
    call.Afterwards.push_back([&call, id = player.Id()] { call.Online.LogIn(call.Sender, id); });
    LoginDevice::Remember(call.State, player.Id(), call.Args);
    OnlineTime(call.State, player.Id()).Begin();

    const Row record = player.Record();
    const int season = call.State.Season();
    JObject reply{
        {"token", token},
        {"id", player.Id()},
        {"name", record.Text("name")},
        {"avatar", record.Int("avatar")},
        {"newAccount", isNew},
        {"location", record.Text("location")},
        {"today", JObject{{"TimeZone", call.Args.Unchecked("timezone").OptInt()},
                          {"Friend", Conversations(call.State, player.Id()).GiftsToday()},
                          {"OnlineGameOver",
                           JObject{{"adTimes", Tally(call.State, player.Id(), "score recovery").Today()}}}}},
        {"lastSeason", season - 1},
        {"curSeason", season},
        {"vip", player.VipSecondsLeft()},
        {"removeAdv", player.AdFreeSecondsLeft()},
        {"firstPayTimes", FirstPayTimes(call.State, player)},
        {"endGame", player.PuzzlesToJson()},
        {"bag", player.Items().ToJson()},
        {"currentSkin", player.Items().SkinsToJson()},
    };
    if (const int coins = record.Int("reward_coins"); coins > 0)
        reply["rewardCoin"] = coins;
    FindDesk(call, player.Id(), reconnecting, reply);
    return reply;
}

JToken AdmitVisitor(Call& call, const QString& device) {
    const std::optional<Player> known = Player::OfDevice(call.State, device);
    Player player = known ? *known : Player::CreateForDevice(call.State, device, call.Sender.Speaks);
    return Admit(call, player, player.RenewToken(device), !known);
}

JToken AdmitAccount(Call& call, const Params& data) {
    const Account account = Accounts(call.State).WithToken(data.OptionalText("token"));
    Require(account.OpenId == data.OptionalText("openid"), Messages::LoginExpired);
    const std::optional<Player> known = Player::OfAccount(call.State, account.Id);
    Player player = known ? *known : Player::CreateForAccount(call.State, account.Id, call.Sender.Speaks);
    return Admit(call, player, player.RenewToken(call.Args.OptionalDevice("udid")), !known);
}

JToken Online(Call& call) {
    AdoptLanguage(call);
    return AdmitVisitor(call, call.Args.Device("udid"));
}

JToken Login(Call& call) {
    AdoptLanguage(call);
    const Params data = call.Args.Object("data");
    const QString type = data.OptionalText("type");
    Require(type == "visitor" || type == "keru");
    return type == "visitor" ? AdmitVisitor(call, data.Device("deviceid")) : AdmitAccount(call, data);
}

// The token stays the same: a new one would lock out a client that lost this very reply.
JToken Reconnect(Call& call) {
    AdoptLanguage(call);
    const QString token = call.Args.OptionalText("token");
    return Admit(call, Player::WithToken(call.State, call.Args.Int("id"), token), token, false, true);
}

} // namespace

std::vector<Action> LoginActions() {
    return {
        {"User.Online", Online, Action::Anyone},
        {"User.Login", Login, Action::Anyone},
        {"User.Reconnect", Reconnect, Action::Anyone},
    };
}

} // namespace Server
