/*
 * Holds the sign-in state and carries out its claims. The sync chain and Query both pass the
 * server's answer to TakeState, which replaces the state whole. A claim advances a copy of that
 * state, puts the new total in the bag and tells the player the difference. The main board's queue
 * of dialogs calls OpenByItself, which offers the sign-in dialog when today is still open.
 */
#include "rewards/model/SignModule.h"

#include "client/core/ClientConfig.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "rewards/screens/DailySignDialog.h"
#include "social/model/BagModule.h"
#include "social/model/ItemModule.h"
#include "social/model/PlayerModule.h"
#include "toolkit/Format.h"
#include "toolkit/Log.h"

namespace GameClient {

namespace {

/// The last step of the chain, and the dialog after the location's question; see docs/architecture.md.
constexpr int SyncPlace = 70;
// A place in the main board's order of dialogs, which is separate from the sync chain's numbering.
constexpr int DialogPlace = 20;

} // namespace

void SignModule::Init(const JObject&, Toolkit::Callback<> done) {
    NotifyMark.SetParentNotify(Client::Ins->RootNotifyMark.get());
    NetworkModule& network = *Client::Ins->Network;
    network.SyncChain.Add(SyncPlace, network.SyncQuery(this, "SignIn.GetState", std::nullopt,
                                                       [this](const JToken& reply) { TakeState(reply); }));
    UI::MainBoard::DialogsByOrder.Add(DialogPlace, {this, [this] { OpenByItself(); }});
    done();
}

void SignModule::Query(Toolkit::Callback<bool> onDone) {
    Client::Ins->Network->Req("SignIn.GetState", std::nullopt,
                              {this, [this, onDone](const RPCResp& resp) {
                                   bool read = resp.Success();
                                   if (read &&
                                       !Toolkit::Guard([&] { TakeState(resp.Ret); }, "SignIn.GetState"))
                                       read = false;
                                   if (onDone)
                                       onDone(read);
                               }});
}

void SignModule::TakeState(const JToken& reply) {
    // Read whole before it replaces the state: `emplace` would drop the old one first.
    Info = SignItemInfo(reply.AsObject());
    // Reached only when the state was read, so a broken answer leaves the mark alone too.
    NotifyMark.ChangeNotify(!Info->TodaySigned);
}

void SignModule::GetReward(bool isDouble, Toolkit::Callback<bool> onDone) {
    Client::Ins->Network->Req(
        "SignIn.GetReward", JObject{{"isdouble", isDouble}},
        {this, [this, isDouble, onDone](const RPCResp& resp) {
             // TakeReward copies the state behind `Info`, so one must exist. If none has been read
             // yet, the claim is reported as not taken, even though the server answered with
             // success.
             bool taken = resp.Success() && Info;
             if (taken &&
                 !Toolkit::Guard([&] { TakeReward(isDouble, resp.Ret.AsObject()); }, "SignIn.GetReward"))
                 taken = false;
             if (onDone)
                 onDone(taken);
         }});
}

void SignModule::TakeReward(bool isDouble, const JObject& reply) {
    // Read it all before changing anything, so that a broken reply leaves the state as it was.
    const ItemInfo total(reply["rewards"].AsObject());
    if (!total.Data)
        throw std::invalid_argument(
            Toolkit::Format("the item {0} is unknown", reply["rewards"]["id"].OptInt()).toStdString());
    // The counters can still throw, so they are tried on a copy; `Info`, the bag and the mark
    // change only after that.
    SignItemInfo next = *Info;
    next.TakeCounters(reply);

    // Has to be read before SetAmount below, which overwrites the held amount with the new total.
    // The server sends totals, not gains: a total of 500 with 300 held shows the player 200, and
    // an item not held yet counts from 0.
    const ItemInfo* held = Client::Ins->Bag->AcquireItemInfo(total.Data->ID);
    const int gained = total.Amount - (held ? held->Amount : 0);
    Info = std::move(next);
    Client::Ins->Item->SetAmount(total);
    NotifyMark.ChangeNotify(false);
    UI::CommonTip::Show(LocalizedUtil::t(isDouble ? LString::GAMECLIENT_SIGNITEMINF_SIGNITEMINFO
                                                  : LString::GAMECLIENT_SIGNITEMINF_SIGNITEMINFO_1,
                                         total.Data->Name, gained));
}

void SignModule::OpenByItself() {
    const Client& client = *Client::Ins;
    // `Info` is tested before it is looked into, so with no state read the dialog simply stays
    // closed. The same goes for TV mode, a day already signed and a valid desk.
    if (client.Config->TVMode || !Info || Info->TodaySigned || client.Player->IsDeskValid)
        return;
    UI::DailySignDialog::Show();
}

} // namespace GameClient
