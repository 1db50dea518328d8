/*
 * Uses up cards through server requests: each OnUse names its action, and the amount left comes
 * from the reply.
 */
#include "social/model/Cards.h"

#include "social/model/BagModule.h"
#include "social/model/PlayerModule.h"

namespace GameClient {

void Card::Spend(const QString& action, const JObject& param, OnDone onDone) const {
    const auto apply = [this](const JObject& reply) { TakeRemainder(reply); };
    RequestUse(action, param, apply, onDone);
}

// Sets the amount instead of subtracting: with 5 cards and a reply of 4, the bag holds 4, whatever
// was asked for.
void Card::TakeRemainder(const JObject& reply) const {
    Client::Ins->Bag->AcquireItemInfo(ItemType)->SetAmount(reply["amount"].AsInt(), false);
}

void BackCard::OnUse(int amount, const QStringList&, OnDone onDone) {
    Spend("Item.UseUndo", {{"amount", amount}}, onDone);
}

void TipCard::OnUse(int amount, const QStringList&, OnDone onDone) {
    Spend("Item.UseTipCard", {{"amount", amount}}, onDone);
}

void ChangeNameCard::OnUse(int, const QStringList& args, OnDone onDone) {
    const auto apply = [this](const JObject& reply) {
        // The name is the one in the reply, not the one sent. A missing `args[0]` is sent as an
        // empty string.
        Client::Ins->Player->Me.Name = reply["name"].AsString();
        Client::Ins->Player->SaveMyInfo();
        TakeRemainder(reply);
    };
    RequestUse("Item.UseChangeName", {{"name", args.value(0)}}, apply, onDone);
}

void ResetCard::OnUse(int, const QStringList&, OnDone onDone) {
    // Sends the card's ID and ignores the amount passed in.
    Spend("Item.UseResetGame", {{"id", ID}}, onDone);
}

} // namespace GameClient
