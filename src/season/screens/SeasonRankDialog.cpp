#include "season/screens/SeasonRankDialog.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "online/screens/RankDialog.h"
#include "shop/model/AdsModule.h"
#include "toolkit/Log.h"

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
    RefreshList();
    Client::Ins->Ads->ShowBanner();
}

void SeasonRankDialog::RefreshList() {
    if (scroll->Count() == 0)
        loading->SetText(LocalizedUtil::t(LString::RANK_DIALOG_LOADING), LoadingItem::Loading);
    Client::Ins->Network->Req(
        "Season.FetchRankList", {{"count", 50}},
        {this, [this](const RPCResp& resp) {
             if (!resp.Success()) {
                 loading->SetText(LocalizedUtil::t(LString::RANK_DIALOG_REFRESH_1), LoadingItem::Failed);
                 return;
             }
             const JObject reply = resp.Ret.OptObject();
             const std::optional<JObject> me = reply["me"].GetObject();
             const std::optional<JArray> list = reply["list"].GetArray();
             // All is read first, so that a malformed answer leaves the list as it was.
             std::optional<RankItemData> mine;
             std::vector<RankItemData> rows;
             try {
                 if (!me || !list)
                     throw std::invalid_argument("the answer lacks \"me\" or \"list\"");
                 mine.emplace(*me);
                 for (const JToken row : *list)
                     rows.emplace_back(row.AsObject());
             } catch (const std::exception& error) {
                 Toolkit::Log::Error("Season.FetchRankList cannot be read: {0}",
                                     QString::fromUtf8(error.what()));
                 return;
             }
             scroll->StopMovement();
             loading->SetText(rows.empty() ? std::optional(LocalizedUtil::t(LString::RANK_DIALOG_EMPTY))
                                           : std::nullopt,
                              LoadingItem::Empty);
             myRankListItem->SetRow(*mine);
             scroll->SetDatas(rows);
         }});
}

} // namespace UI
