/*
 * Holds the flash sale that the server offers and the calls that act on it. `Init` loads the table
 * and hooks `Take` into the login sync; `Take` builds a `FlashSalesInfo` from the reply, which
 * also sets the shared flag `canShow`. After the sync that flag decides whether the dialog opens
 * by itself. Later `Show` and `GetAdReward` change the same offer in place, each only after its
 * reply has proved complete.
 */
#include "shop/model/FlashSalesModule.h"

#include "client/core/Client.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "shop/screens/FlashSalesDialog.h"
#include "social/model/ItemModule.h"

namespace GameClient {

namespace {

/// See docs/architecture.md.
constexpr int SyncPlace = 60;

} // namespace

FlashSalesData::FlashSalesData(const JObject& row)
    : ID(row["ID"].AsInt()), ShowInterval(row["ShowInterval"].AsLong()),
      BuyInterval(row["BuyInterval"].AsLong()), SkinCount(row["SkinCount"].AsInt()),
      InitProb(row["InitProb"].AsInt()), IncreaseProb(row["IncreaseProb"].AsInt()),
      FreeAdTimes(row["FreeAdTime"].AsInt()) {}

FlashSalesInfo::FlashSalesInfo(const JObject& json, const FlashSalesData* data)
    : LastShowTime(json["lastShowTime"].AsLong()), LastBuyTime(json["lastBuyTime"].AsLong()),
      CurrentProb(json["currentProb"].AsInt()), Data(data) {
    // The skins must be taken before the flag is set from them. The flag is shared by the whole
    // module, so merely building an info changes it, and an offer with no usable skin counts as
    // none.
    TakeSkins(json);
    FlashSalesModule::canShow = !Skins.empty();
}

// Only skins that the catalogue knows are offered: the others could be neither drawn nor priced.
void FlashSalesInfo::TakeSkins(const JObject& json) {
    // Starts from an empty list, so a second reply replaces the skins instead of adding to them.
    Skins.clear();
    for (const JToken& id : json["skins"].OptArray())
        if (const std::optional<int> item = id.GetInt(); item && (*Client::Ins->Item)[*item])
            Skins.emplace_back(*item, 0);
}

// The first result of `onDone` tells whether the server gave a usable answer, the second whether
// there is an offer to show.
void FlashSalesInfo::Show(Toolkit::Callback<bool, bool> onDone) {
    const auto onReply = [this, onDone](const RPCResp& resp) {
        const JObject reply = resp.Ret.OptObject();
        const std::optional<bool> show = reply["canShow"].GetBool();
        const std::optional<int> prob = reply["currentProb"].GetInt();
        // A reply without `canShow` or `currentProb` counts as failed and leaves the old offer and
        // its times as they were.
        if (!resp.Success() || !show || !prob) {
            onDone(false, false);
            return;
        }
        // The new probability is kept also when nothing is to be shown, and the old skins go in
        // either case.
        CurrentProb = *prob;
        Skins.clear();
        if (*show) {
            // A time that the reply leaves out keeps its present value.
            LastShowTime = reply["lastShowTime"].OptLong(LastShowTime);
            LastBuyTime = reply["lastBuyTime"].OptLong(LastBuyTime);
            TakeSkins(reply);
        }
        // When the server says yes but the catalogue knows none of the skins, this gives true and
        // false: answered, but nothing to open.
        onDone(true, *show && !Skins.empty());
    };
    Client::Ins->Network->Req("FlashSales.Show", std::nullopt, {Client::Ins->FlashSales, onReply});
}

void FlashSalesInfo::GetAdReward(Toolkit::Callback<bool> onDone) {
    const auto onReply = [this, onDone](const RPCResp& resp) {
        const JObject reply = resp.Ret.OptObject();
        const std::optional<qint64> lastBuy = reply["lastBuyTime"].GetLong();
        // `lastBuyTime` is the proof of a complete reply: without it no reward is applied and the
        // offer stays open.
        if (!resp.Success() || !lastBuy) {
            onDone(false);
            return;
        }
        LastBuyTime = *lastBuy;
        // Entries that are not objects are skipped, and the others still count.
        for (const JToken& total : reply["rewards"].OptArray())
            if (const std::optional<JObject> line = total.GetObject())
                Client::Ins->Item->SetAmount(*line);
        // The offer is taken: the videos counted towards it are spent.
        Client::Ins->FlashSales->WatchAdTime = 0;
        // Emptied before `onDone`, so a screen that redraws in the callback already finds the
        // offer gone.
        Skins.clear();
        onDone(true);
    };
    Client::Ins->Network->Req("FlashSales.GetAdReward", std::nullopt, {Client::Ins->FlashSales, onReply});
}

void FlashSalesModule::Init(const JObject& data, Toolkit::Callback<> done) {
    for (const JToken& row : data["FlashSales"].OptArray()) {
        const FlashSalesData sale(row.AsObject());
        // A repeated ID replaces the earlier row.
        FlashSalesDataDic.insert_or_assign(sale.ID, sale);
    }
    NetworkModule& network = *Client::Ins->Network;
    // Only registers the query; it is sent when the sync chain runs, so `Init` can finish without
    // a reply.
    network.SyncChain.Add(SyncPlace, network.SyncQuery(this, "FlashSales.Query", std::nullopt,
                                                       [this](const JToken& reply) { Take(reply); }));
    // An offer that waits opens by itself on the main menu once the login is synced.
    network.OnSynced.Add(0, {this, [] {
                                 // Both must hold: a player who is already elsewhere when the sync
                                 // ends is not interrupted.
                                 if (canShow && UI::MainBoard::InMainBoard)
                                     UI::FlashSalesDialog::Show();
                             }});
    done();
}

void FlashSalesModule::Destroy() {
    FlashSalesDataDic.clear();
    WatchAdTime = 0;
    // A static flag outlives the module object, so it has to be reset by hand or the next login
    // could start with the old offer's answer.
    canShow = false;
}

void FlashSalesModule::Take(const JToken& reply) {
    // The sale's settings are those of row 1; without that row `Data` is null, though the offer is
    // still taken.
    const auto row = FlashSalesDataDic.find(1);
    // Read whole before it replaces the offer: `emplace` would drop the old one first.
    Info = FlashSalesInfo(reply.AsObject(), row == FlashSalesDataDic.end() ? nullptr : &row->second);
}

void FlashSalesModule::Query(Toolkit::Callback<bool> onDone) {
    // Asks for the same state as the login sync, but on demand and with an answer for the caller.
    Client::Ins->Network->Req("FlashSales.Query", std::nullopt, {this, [this, onDone](const RPCResp& resp) {
                                                                     bool done = resp.Success();
                                                                     if (done) {
                                                                         try {
                                                                             // `Take` throws on a reply that it cannot read.
                                                                             // Caught here, that becomes a plain false, so
                                                                             // `onDone` still runs and the present offer stays.
                                                                             Take(resp.Ret);
                                                                         } catch (const std::exception&) {
                                                                             done = false;
                                                                         }
                                                                     }
                                                                     onDone(done);
                                                                 }});
}

void FlashSalesModule::Close() {
    // Sent without a handler: the caller learns nothing of the outcome, and `Info` is left as it
    // is.
    Client::Ins->Network->Req("FlashSales.Close", std::nullopt, {}, {.block = false});
}

} // namespace GameClient
