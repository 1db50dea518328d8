/*
 * Spends and uses what is in a player's bag, and answers the client's reports of its amounts. The
 * card handlers end in SpendCards, which puts the result of Bag::Take under "amount"; a change of
 * name adds the new name to that reply.
 */
#include "server/actions/Actions.h"
#include "server/model/Nicknames.h"
#include "server/model/Rules.h"

namespace Server {
namespace {

// The client adopts the amount of the reply. So where its figure is not believed it gets ours rather than
// an error, which would leave it with its own.
JToken SetAmount(Call& call) {
    const int item = call.Args.Int("id");
    const int reported = call.Args.Int("amount");
    Require(call.State.Items.Contains(item));
    Bag bag = call.Me().Items();
    // Only a figure for the coins reaches the bag. For any other item it is read and dropped, and
    // the reply is the bag's own entry.
    if (item == Coin)
        bag.AcceptCoinTotal(reported);
    return bag.EntryToJson(item);
}

JObject SpendCards(Call& call, ItemType card, int count) {
    return {{"amount", call.Me().Items().Take(card, count)}};
}

JToken UseUndo(Call& call) {
    return SpendCards(call, UndoCard, call.Args.Int("amount", 1));
}

JToken UseTipCard(Call& call) {
    return SpendCards(call, HintCard, call.Args.Int("amount", 1));
}

JToken UseChangeName(Call& call) {
    const QString name = call.Args.Text("name", 1, Rules::MaxNicknameLength, Messages::BadNickname).trimmed();
    // The checks see the trimmed name, the same one that is stored and returned.
    Require(IsValidNickname(name), Messages::BadNickname);
    Require(name != call.Me().Record().Text("name"), Messages::SameNickname);
    call.Me().SetName(name);
    JObject reply = SpendCards(call, RenameCard, 1);
    reply["name"] = name;
    return reply;
}

JToken UseResetGame(Call& call) {
    // The id has to name the reset card, though the card spent below is fixed anyway.
    Require(call.Args.Int("id") == ResetCard);
    call.Me().ClearGameRecord();
    return SpendCards(call, ResetCard, 1);
}

JToken UseSkin(Call& call) {
    Bag bag = call.Me().Items();
    bag.UseSkin(call.Args.Int("id"));
    return bag.SkinsToJson();
}

} // namespace

std::vector<Action> ItemActions() {
    return {
        {"Item.SetAmount", SetAmount},       {"Item.UseUndo", UseUndo},
        {"Item.UseTipCard", UseTipCard},     {"Item.UseChangeName", UseChangeName},
        {"Item.UseResetGame", UseResetGame}, {"Item.UseSkin", UseSkin},
    };
}

} // namespace Server
