/*
 * Fetches the leaderboard of the chosen tab and shows the answer. Opening the dialog hooks up the
 * tabs and makes sure the first one is on; a tab that turns on stores its kind in the shared Type
 * and sends the request, whose answer ends in ShowList. That method is static and touches only the
 * widgets it is given. Type also decides which figure the rows print, so it has to be set before
 * rows are filled.
 */
#include "online/screens/RankDialog.h"
#include "client/menu/MenuEntry.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "toolkit/Log.h"

namespace UI {

using GameClient::Client;
using Tessel::RPC::RPCResp;

static const Toolkit::QmlType<RankDialog> qmlType("RankDialog");
static const MenuEntry menuEntry({.Name = "rankButton",
                                  .Place = MenuPlace::Dock,
                                  .Order = 10,
                                  .Key = "MAIN_BOARD_RANK",
                                  .Icon = "trophy",
                                  .Open = [] { RankDialog::Show(); }});

void RankDialog::Show() {
    // Group is a QPointer, so it turns null by itself once the overlay's object is deleted.
    Group = ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/RankDialog"});
}

void RankDialog::OnUIShow() {
    UIBehaviour::OnUIShow();
    // The handlers go in before the first tab is switched on below, because SetActive leads to a
    // request only through them. An item that is not a TabBtn is passed over.
    for (QQuickItem* item : tabBtns) {
        if (auto* tab = qobject_cast<TabBtn*>(item))
            tab->onActiveChange.Add(
                {this, [this](bool isOn, const QString& arg) { ToggleClickedCallback(isOn, arg); }});
    }
    if (auto* first = tabBtns.isEmpty() ? nullptr : qobject_cast<TabBtn*>(tabBtns.first())) {
        // A dialog that comes back from the pool may still have its first tab on, which fires nothing.
        if (first->isActived)
            ToggleClickedCallback(true, first->customArg);
        else
            first->SetActive(true);
    }
    ModMenu::Ins->HideBanner();
}

void RankDialog::ToggleClickedCallback(bool isOn, const QString& index) {
    if (!isOn)
        return;
    bool ok = false;
    const int type = index.toInt(&ok, 10);
    // The argument "2" gives Score. Text that is no number gives 0, which is no RankType: the
    // request then carries no "type", and the rows leave their figure blank.
    Type = ok ? type : 0;
    RefreshList();
}

void RankDialog::RefreshList() {
    // The loading text appears only while the list is empty; otherwise the former rows stay in
    // view until the answer arrives.
    if (scroll->Count() == 0)
        loading->SetText(LocalizedUtil::t(LString::RANK_DIALOG_LOADING), LoadingItem::Loading);
    // Kinds 1 to 3 are sent, so tab "3" asks with {"type": 3}; any other value asks with an empty
    // object.
    const JObject param = Type >= ChessPower && Type <= Fans ? JObject{{"type", Type}} : JObject();
    Client::Ins->Network->Req("User.FetchRankList", param, {this, [this](const RPCResp& resp) {
                                                                ShowList(resp, "User.FetchRankList", *loading,
                                                                         *myRankListItem, *scroll);
                                                            }});
}

void RankDialog::ShowList(const RPCResp& resp, const QString& action, LoadingItem& loading,
                          RankListItem& mine, SimpleScroller& list) {
    // After a failed request the rows and the player's own row stay untouched; only the loading
    // item changes.
    if (!resp.Success()) {
        loading.SetText(LocalizedUtil::t(LString::RANK_DIALOG_REFRESH_1), LoadingItem::Failed);
        return;
    }
    const JObject reply = resp.Ret.OptObject();
    const std::optional<JObject> me = reply["me"].GetObject();
    const std::optional<JArray> rows = reply["list"].GetArray();
    // Every row is read before anything is shown, so that a malformed answer leaves the screen as it was.
    std::optional<RankItemData> own;
    std::vector<RankItemData> read;
    try {
        if (!me || !rows)
            throw std::invalid_argument("the answer lacks \"me\" or \"list\"");
        own.emplace(*me);
        for (int i = 0; i < rows->Count(); ++i) {
            const std::optional<JObject> row = (*rows)[i].GetObject();
            if (!row)
                throw std::invalid_argument("a leaderboard row is not an object");
            read.emplace_back(*row);
        }
    } catch (const std::exception& error) {
        Toolkit::Log::Error("{0} cannot be read: {1}", action, QString::fromUtf8(error.what()));
        return;
    }
    list.StopMovement();
    // An empty "list" is a valid answer and shows the text for no rows. With one row or more,
    // nullopt is passed in place of a text.
    loading.SetText(read.empty() ? std::optional(LocalizedUtil::t(LString::RANK_DIALOG_EMPTY)) : std::nullopt,
                    LoadingItem::Empty);
    // own holds a value here, since each path that leaves it empty has returned above.
    mine.SetRow(*own);
    list.SetDatas(read);
}

} // namespace UI
