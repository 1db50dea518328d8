/*
 * Shows the season's ranking with the list code it shares with RankDialog. OnUIShow sets the
 * shared row type and then requests the rows, and RankDialog::ShowList fills the list, the loading
 * item and the player's own row.
 */
#include "season/screens/SeasonRankDialog.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "online/screens/RankDialog.h"
#include "shop/model/AdsModule.h"

namespace UI {

using GameClient::Client;
using Tessel::RPC::RPCResp;

static const Toolkit::QmlType<SeasonRankDialog> qmlType("SeasonRankDialog");

void SeasonRankDialog::Show() {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/SeasonRankDialog"});
}

void SeasonRankDialog::OnUIShow() {
    // The rows show season scores and tiers.
    RankDialog::Type = RankDialog::Season;
    // Follows the row type, which must be set before an answer fills any rows.
    RefreshList();
    Client::Ins->Ads->ShowBanner();
}

void SeasonRankDialog::RefreshList() {
    // Only an empty list shows the loading text, so a refresh leaves the present rows readable.
    if (scroll->Count() == 0)
        loading->SetText(LocalizedUtil::t(LString::RANK_DIALOG_LOADING), LoadingItem::Loading);
    Client::Ins->Network->Req("Season.FetchRankList", {{"count", 50}},
                              {this, [this](const RPCResp& resp) {
                                   RankDialog::ShowList(resp, "Season.FetchRankList", *loading,
                                                        *myRankListItem, *scroll);
                               }});
}

} // namespace UI
