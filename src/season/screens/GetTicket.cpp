/*
 * Sells a refill of season tickets for coins. Show carries the caller's callback to OnUIShowArgs,
 * which keeps it until a purchase succeeds. OnBuyClick tests the coins locally, asks the server,
 * and books the total it answers with. Only then does the dialog close and the callback run.
 */
#include "season/screens/GetTicket.h"

#include "client/core/Client.h"
#include "client/core/DataModule.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/AdsModule.h"
#include "social/model/PlayerModule.h"
#include "toolkit/Log.h"

namespace UI {

using namespace GameClient;
using Tessel::RPC::RPCResp;

static const Toolkit::QmlType<GetTicket> qmlType("GetTicket");

void GetTicket::Show(Toolkit::Callback<> onDone) {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/GetTicket"}, Lumo::Args<GetTicket>(onDone));
}

void GetTicket::OnUIShowArgs(Toolkit::Callback<> onDone) {
    _onDone = std::move(onDone);
    const DataModule& data = *Client::Ins->data;
    ticketCost->SetText(QString::number(data.RankTicketCost));
    ticketCount->SetText("x" + QString::number(data.MaxTicket));
    Client::Ins->Ads->ShowBanner();
}

void GetTicket::OnBuyClick() {
    // The server takes the coins, so a refused purchase costs nothing. Too few coins are told at once.
    const ItemInfo* coins = Client::Ins->Player->Me.Coin;
    // A missing coin entry counts as 0. Coins equal to the cost are enough: at a cost of 100, 99
    // is turned away here and 100 goes to the server.
    if ((coins ? coins->Amount : 0) < Client::Ins->data->RankTicketCost) {
        CommonTip::Show(LocalizedUtil::t(LString::UI_SHOPPROPITEM_ONBUYCLICK));
        return;
    }
    // Tied to the dialog, while the request below is tied to Client, so the booking does not hang
    // on the dialog.
    const Toolkit::Callback<> bought{this, [this] {
                                         // Copied first, so that nothing is read from the dialog
                                         // after Close().
                                         const Toolkit::Callback<> done = _onDone;
                                         Close();
                                         done();
                                     }};
    // The coins are the player's whatever became of the dialog.
    Client::Ins->Network->Req("Season.BuyTicket", std::nullopt,
                              {Client::Ins, [bought](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   const std::optional<int> coins = resp.Ret.OptObject()["coin"].GetInt();
                                   // The answer is a new total, not a difference. One that is
                                   // missing or negative leaves the shown coins as they were, but
                                   // the purchase still counts as done.
                                   if (coins && *coins >= 0 && Client::Ins->Player->Me.Coin)
                                       Client::Ins->Player->Me.Coin->SetAmount(*coins, false);
                                   else
                                       Toolkit::Log::Error(
                                           "The tickets came with a coin total that cannot be read");
                                   CommonTip::Show(LocalizedUtil::t(LString::UI_SHOPCOINITEM_ONBUYCLICK_1));
                                   bought();
                               }});
}

} // namespace UI
