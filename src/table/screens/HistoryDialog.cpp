/*
 * Fetches another player's games and lists them in a dialog. Show stores the answer in the static
 * data before it opens the dialog, and OnUIShowArgs then builds the rows from there, filling in
 * the viewed player where a seat is null.
 */
#include "table/screens/HistoryDialog.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "shop/model/AdsModule.h"

namespace UI {

using namespace GameClient;
using Tessel::RPC::RPCResp;

static const Toolkit::QmlType<HistoryDialog> qmlType("HistoryDialog");

// The request belongs to the process, since no dialog exists yet; a refused request opens nothing.
void HistoryDialog::Show(const FullPlayerInfo& player) {
    Client::Ins->Network->Req(
        "Follow.FetchRecord", JObject{{"uid", player.ID}},
        {Toolkit::Process(), [player](const RPCResp& resp) {
             if (!resp.Success() || !ModMenu::Ins)
                 return;
             data = resp.Ret.OptArray();
             ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/HistoryDialog"}, Lumo::Args<HistoryDialog>(player));
         }});
}

void HistoryDialog::OnUIShowArgs(const FullPlayerInfo& player) {
    titleText->SetText(LocalizedUtil::t(LString::HISTORY_DIALOG_TITLE, player.Name));
    // The games are the viewed player's: where a row leaves a player out, it is them.
    const JObject viewed = player.ToJson();
    std::vector<JObject> rows;
    for (const JToken& entry : data) {
        const std::optional<JObject> row = entry.GetObject();
        // An entry that is no object is skipped, so the list can be shorter than data.
        if (!row)
            continue;
        // The row is copied first, so that filling the seats leaves the stored data as it came.
        JObject shown = row->Copy();
        JArray players;
        for (const JToken& seat : (*row)["players"].OptArray())
            players.Add(seat.IsNull() ? JToken(viewed) : seat);
        // A row without players stays without them instead of gaining an empty list.
        if (row->ContainsKey("players"))
            shown["players"] = players;
        rows.push_back(shown);
    }
    scroll->StopMovement();
    scroll->SetDatas(rows);
    if (rows.empty()) {
        loading->SetText(LocalizedUtil::t(LString::BOOK_BOARD_REFRESH_LIST_1), LoadingItem::Empty);
        return;
    }
    loading->SetText(std::nullopt);
    Client::Ins->Ads->ShowBanner();
}

} // namespace UI
