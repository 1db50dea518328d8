/*
 * Runs the season lobby, from the card that opens it to the start of a match. Show asks the server
 * first, and a successful answer goes through TakeLobby before the dialog is overlaid. TakeLobby
 * books what a settlement paid and parks its news in the static _settlement, which the next
 * OnUIShowArgs takes out and shows. RankMatchOverDialog feeds the same slot after a match. The
 * first three places are fetched by a request of their own, so they fill in after the rest.
 */
#include "season/screens/RankMatchDialog.h"

#include "client/core/Client.h"
#include "client/core/DataModule.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "online/model/RankService.h"
#include "online/screens/OnlineSelectBoard.h"
#include "season/screens/BattleEntry.h"
#include "season/screens/GetTicket.h"
#include "season/screens/SeasonManual.h"
#include "season/screens/SeasonRankDialog.h"
#include "season/screens/SeasonRecord.h"
#include "season/screens/SeasonSettlementDialog.h"
#include "shop/model/AdsModule.h"
#include "social/model/ItemModule.h"
#include "social/model/PlayerModule.h"
#include "toolkit/Log.h"

namespace UI {

using namespace GameClient;
using Tessel::RPC::RPCResp;

static const Toolkit::QmlType<RankMatchDialog> qmlType("RankMatchDialog");
namespace {

/// The season match's card: the lobby while season matches are played, else a word that they are over.
void OnOnlineGameClick() {
    // Tested at each click, so a season that ends while the card is on screen is noticed.
    if (Services::Rank->SeasonOut())
        CommonTip::Show(LocalizedUtil::t(LString::UI_BATTLESELECTBOARD_ONONLINEGAMECLICK));
    else
        RankMatchDialog::Show();
}

} // namespace

static const BattleEntry seasonMatch({.Name = "seasonMatch",
                                      .Order = 10,
                                      .Key = "BATTLE_SELECT_SEASON_MATCH",
                                      .NoteKey = "BATTLE_SELECT_SEASON_MATCH_NOTE",
                                      .Icon = "Piece301/rn",
                                      .Open = OnOnlineGameClick});

namespace {

/// The settlement is paid by the server; the client takes the totals it names as its own.
std::vector<int> TakeSettlement(const SeasonLobby& lobby) {
    std::vector<int> skins;
    // Each line holds the amount the player now has, so it is set and not added, and taking the
    // same line twice changes nothing. A line that cannot be read is logged and skipped, and the
    // others still count.
    for (const JToken total : lobby.rewards) {
        const std::optional<JObject> line = total.GetObject();
        if (!line || !Client::Ins->Item->IsTotal(*line)) {
            Toolkit::Log::Error("A total of the season settlement cannot be read: {0}", total.ToString());
            continue;
        }
        Client::Ins->Item->SetAmount(*line);
        // Coins are booked like the rest but left out of the returned ids, which are the items the
        // settlement dialog shows.
        if (const int id = (*line)["id"].OptInt(); id != int(ItemType::Coin))
            skins.push_back(id);
    }
    return skins;
}

} // namespace

void RankMatchDialog::Show() {
    // Tied to Client because no dialog exists yet. When the request fails, nothing opens.
    Client::Ins->Network->Req(
        "Season.Clear", std::nullopt,
        {Client::Ins, [](const RPCResp& resp) {
             if (!resp.Success())
                 return;
             const SeasonLobby lobby(resp.Ret.OptObject());
             // Must come before the overlay: OnUIShowArgs looks for the settlement that this call
             // stores.
             TakeLobby(lobby);
             ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/RankMatchDialog"}, Lumo::Args<RankMatchDialog>(lobby));
         }});
}

void RankMatchDialog::TakeLobby(const SeasonLobby& lobby) {
    // Runs whatever lobby.last says, so amounts are booked even when there is no settlement to
    // show.
    std::vector<int> skins = TakeSettlement(lobby);
    // A negative last means that no season was settled, and a settlement still waiting stays in
    // place. Otherwise the settled season is the one before the current: curId 8 gives season 7. A
    // newer settlement replaces one not shown yet.
    if (lobby.last >= 0)
        _settlement = Settlement{lobby.last, lobby.curId - 1, std::move(skins)};
}

void RankMatchDialog::OnUIShowArgs(const SeasonLobby& lobby) {
    SetTicket(lobby.ticket);
    // Kept beyond this dialog: RankMatchOverDialog falls back on it when the table has no score
    // for the player.
    Client::Ins->Player->Me.SScore = lobby.cur;
    rankIcon->SetRankIcon(lobby.cur);
    seasonScoreLabel->SetText(QString::number(lobby.cur));
    remainDaysLabel->SetText(LocalizedUtil::t(LString::SeasonCountDown, lobby.remain));
    RefreshFirst3List();
    Client::Ins->Ads->ShowBanner();
    // The exchange empties the slot before the dialog is shown, which is what keeps a settlement
    // from being told twice.
    if (const std::optional<Settlement> settled = std::exchange(_settlement, std::nullopt))
        SeasonSettlementDialog::Show(settled->last, lobby.cur, settled->season, settled->skins);
}

void RankMatchDialog::SetTicket(int ticket) {
    _ticket = ticket;
    ticketLabel->SetText(QString("%1/%2").arg(ticket).arg(Client::Ins->data->MaxTicket));
}

void RankMatchDialog::RefreshFirst3List() {
    // All places are emptied before the request, so a failed answer leaves empty places and no
    // stale names.
    for (int i = 0; i < emptyObjs.size(); ++i)
        emptyObjs[i]->setVisible(true);
    for (PlayerIconItem* player : rankPlayers)
        player->setVisible(false);
    for (Toolkit::Label* score : rankScores)
        score->SetText({});
    Client::Ins->Network->Req("Season.FetchRankList", {{"count", 3}},
                              {this, [this](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   const JArray list = resp.Ret.OptObject()["list"].OptArray();
                                   // The shortest of the four lists sets the limit. With two rows
                                   // in the answer and three places on screen, the third keeps its
                                   // empty mark.
                                   const int places =
                                       std::min<int>({int(list.Count()), int(rankPlayers.size()),
                                                      int(rankScores.size()), int(emptyObjs.size())});
                                   for (int i = 0; i < places; ++i) {
                                       const std::optional<JObject> row = list[i].GetObject();
                                       // The index is the place, so an unreadable row leaves its
                                       // own place empty and does not move the later ones up.
                                       if (!row)
                                           continue;
                                       emptyObjs[i]->setVisible(false);
                                       rankPlayers[i]->setVisible(true);
                                       rankPlayers[i]->SetDataBasic(PlayerInfo(*row));
                                       const std::optional<int> score = (*row)["sScore"].GetInt();
                                       // A missing score is left blank, since 0 would pass for a
                                       // real one.
                                       rankScores[i]->SetText(score ? QString::number(*score) : QString());
                                   }
                               }});
}

void RankMatchDialog::OnStartGameClick() {
    // With no tickets the press leads to the purchase instead. Afterwards the count is set to the
    // full MaxTicket without asking for the lobby again, and the player presses start once more.
    if (_ticket <= 0) {
        GetTicket::Show({this, [this] { SetTicket(Client::Ins->data->MaxTicket); }});
        return;
    }
    Close();
    OnlineSelectBoard::JoinInDesk(Game::OnlineGameMode::SeasonMatch, 0);
}

void RankMatchDialog::OnRankClick() {
    SeasonRankDialog::Show();
}

void RankMatchDialog::OnRecordClick() {
    SeasonRecord::Show();
}

void RankMatchDialog::OnRankIconClick() {
    SeasonManual::Show();
}

} // namespace UI
