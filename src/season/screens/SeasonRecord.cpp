/*
 * Fetches the player's season log and lays it out as a scrolling list. Show sends the request, and
 * a successful reply opens the overlay with the returned array. OnUIShowArgs turns that array into
 * rows and scrolls to the last; a failed reply opens nothing.
 */
#include "season/screens/SeasonRecord.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/net/NetworkModule.h"
#include "online/model/RankService.h"
#include "season/screens/SeasonRecordItem.h"
#include "shop/model/AdsModule.h"

namespace UI {

using GameClient::Client;
using Tessel::RPC::RPCResp;

static const Toolkit::QmlType<SeasonRecord> qmlType("SeasonRecord");

void SeasonRecord::Show() {
    Client::Ins->Network->Req("Season.SeasonLog", std::nullopt,
                              {Client::Ins, [](const RPCResp& resp) {
                                   if (resp.Success())
                                       ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/SeasonRecord"},
                                                             Lumo::Args<SeasonRecord>(resp.Ret.OptArray()));
                               }});
}

void SeasonRecord::OnUIShowArgs(const JArray& seasons) {
    std::vector<SeasonRecordData> rows;
    for (const JToken season : seasons) {
        const JObject row = season.OptObject();
        // A negative score is shown as 0, so -5 becomes 0.
        rows.push_back({row["id"].OptInt(), std::max(row["score"].OptInt(), 0)});
    }
    // An empty log still gives one row, the current season at 0, which also keeps the index for
    // ScrollTo below from being -1.
    if (rows.empty())
        rows.push_back({Services::Rank->CurSeason, 0});
    // A few seasons stand still; more go round.
    seasonScroller->SetLoopItems(rows.size() > 2);
    seasonScroller->SetDatas(rows);
    seasonScroller->ScrollTo(int(rows.size()) - 1);
    Client::Ins->Ads->ShowBanner();
}

} // namespace UI
