/*
 * Keeps the lucky wheel in step with the server. The slots come from the local table in Init, and
 * a query, made by the sync chain or through Query, sets the day's count and the time of the last
 * spin. A spin takes two requests in order: StartTurn learns which slot was drawn, then GetReward
 * claims its prize. Only the claim moves the count and the time, so a draw alone leaves both as
 * they were.
 */
#include "rewards/model/LuckyTurnModule.h"

#include "client/core/Client.h"
#include "client/core/Defines.h"
#include "client/net/NetworkModule.h"
#include "social/model/IconModule.h"
#include "social/model/ItemModule.h"
#include "toolkit/Format.h"
#include "toolkit/Guard.h"
#include "toolkit/Log.h"
#include "toolkit/Time.h"

#include <stdexcept>

namespace GameClient {

namespace {

/// After the online-time gifts and before the time gift boxes; see docs/architecture.md.
constexpr int SyncPlace = 40;

/// The table writes its numbers as floats.
int Whole(const JToken& value) {
    // The cast cuts the fraction off toward zero: 3.0 gives 3, and 2.9 would give 2.
    return int(value.AsDouble());
}

// An unknown item throws, which costs Init the whole table. An icon or frame that is lacking does
// not, so whoever draws the slot has to expect null there.
LuckyTurnItemInfo ReadSlot(const JObject& row) {
    const Client& client = *Client::Ins;
    LuckyTurnItemInfo slot;
    slot.ID = Whole(row["ID"]);
    ItemData* item = client.Item->FindItemById(Whole(row["ItemID"]));
    if (!item)
        throw std::invalid_argument(
            Toolkit::Format("the slot {0} gives no known item", slot.ID).toStdString());
    slot.ItemInfo = {item, Whole(row["ItemAmount"])};
    slot.ItemRatio = Whole(row["ItemRatio"]);
    slot.Icon = (*client.Icon)[Whole(row["Icon"])];
    slot.Frame = (*client.Icon)[Whole(row["Frame"])];
    return slot;
}

} // namespace

void LuckyTurnModule::Init(const JObject& db, Toolkit::Callback<> done) {
    // A slot's place in the table is its number on the wire, so one bad row spoils them all.
    try {
        // Filled aside and moved in after the last row, so a throw halfway leaves `Infos` as it
        // was instead of cut short.
        std::vector<LuckyTurnItemInfo> rows;
        for (const JToken& row : db["LuckyTurn"].OptArray())
            rows.push_back(ReadSlot(row.AsObject()));
        Infos = std::move(rows);
    } catch (const std::exception& error) {
        Toolkit::Log::Warning("The wheel's table cannot be read: {0}", QString::fromUtf8(error.what()));
    }
    NotifyMark.SetParentNotify(Client::Ins->RootNotifyMark.get());
    NetworkModule& network = *Client::Ins->Network;
    network.SyncChain.Add(SyncPlace, network.SyncQuery(this, "Turn.Query", std::nullopt,
                                                       [this](const JToken& reply) { TakeQuery(reply); }));
    done();
}

int LuckyTurnModule::RemainTurnTimes() const {
    // Were the limit 5, 3 spins taken would leave 2, and 7 taken would give -2, raised to 0.
    return std::max(0, Defines::LuckyTurn_Daily_TurnTimes - TodayTurnTimes);
}

bool LuckyTurnModule::CanTurn() const {
    // The first spin of the day skips the wait. After it the gap must exceed the interval, so a
    // gap just equal to it still refuses. The daily limit plays no part here; RemainTurnTimes
    // answers for that.
    return isFirstTurnToday() ||
           Toolkit::Time::UnixSeconds() - LastTurnTime > Defines::LuckyTurn_AdTurnInterval;
}

void LuckyTurnModule::Query(Toolkit::Callback<bool> onDone) {
    Client::Ins->Network->Req(
        "Turn.Query", std::nullopt,
        {this, [this, onDone](const RPCResp& resp) {
             const bool read = resp.Success() && Toolkit::Guard([&] { TakeQuery(resp.Ret); }, "Turn.Query");
             if (onDone)
                 onDone(read);
         }});
}

void LuckyTurnModule::TakeQuery(const JToken& reply) {
    // Both values are read and the count is checked before either field is set, so a throw keeps
    // the old pair together.
    const int times = reply["turnTimes"].AsInt();
    const qint64 last = reply["lastTurnTime"].AsLong();
    if (times < 0)
        throw std::out_of_range("a count of spins below zero");
    TodayTurnTimes = times;
    LastTurnTime = last;
    NotifyMark.ChangeNotify(TodayTurnTimes == 0);
}

void LuckyTurnModule::StartTurn(Toolkit::Callback<bool, int> onDone) {
    Client::Ins->Network->Req("Turn.StartTurn", std::nullopt,
                              {this, [this, onDone](const RPCResp& resp) {
                                   // Stays -1 when the request fails or TakeStart throws, because
                                   // the assignment happens only once TakeStart returns. That one
                                   // value therefore gives `onDone` both its answers.
                                   int index = -1;
                                   if (resp.Success())
                                       Toolkit::Guard([&] { index = TakeStart(resp.Ret.AsObject()); },
                                                      "Turn.StartTurn");
                                   if (onDone)
                                       onDone(index >= 0, index);
                               }});
}

int LuckyTurnModule::TakeStart(const JObject& reply) {
    // What a paid spin cost is the server's, and stays taken even if the slot cannot be shown.
    if (const std::optional<JObject> coins = reply["coin"].GetObject())
        Client::Ins->Item->SetAmount(*coins);
    const int index = reply["index"].AsInt();
    // With 8 slots, 0 to 7 pass. An empty table refuses every index, and `CurrentIndex` then keeps
    // the slot of the spin before.
    if (index < 0 || index >= int(Infos.size()))
        throw std::out_of_range(Toolkit::Format("the wheel has no slot {0}", index).toStdString());
    CurrentIndex = index;
    return index;
}

void LuckyTurnModule::GetReward(Toolkit::Callback<bool> onDone) {
    Client::Ins->Network->Req("Turn.GetReward", std::nullopt,
                              {this, [this, onDone](const RPCResp& resp) {
                                   const bool taken = resp.Success() &&
                                                      Toolkit::Guard([&] { TakeReward(resp.Ret.AsObject()); },
                                                                     "Turn.GetReward");
                                   if (onDone)
                                       onDone(taken);
                               }});
}

void LuckyTurnModule::TakeReward(const JObject& reply) {
    // Checked before the counters move, so a prize that is refused does not count as a spin.
    if (!Client::Ins->Item->IsTotal(reply))
        throw std::invalid_argument("the prize is not a total of a known item");
    ++TodayTurnTimes;
    // This is the device's clock; the next query replaces it with the server's time.
    LastTurnTime = Toolkit::Time::UnixSeconds();
    Client::Ins->Item->SetAmount(reply);
    // TakeQuery lets in no count below zero, so after the increment it is at least 1 and the mark
    // goes out.
    NotifyMark.ChangeNotify(TodayTurnTimes == 0);
}

} // namespace GameClient
