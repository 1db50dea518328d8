/*
 * Fills the tabs of the record book from the server. Switching a tab on sets curIndex and sends a
 * request; the answer is dropped if another tab has been chosen since, and otherwise its rows go
 * to the scroller that fits the orientation. The live desks take their own path through
 * RefreshWatchList, and both paths meet again in ShowRows. The loading item tells the player
 * whether a list is loading, failed or empty.
 */
#include "table/screens/BookBoard.h"
#include "client/menu/MenuEntry.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/fit/AdaptorManager.h"
#include "platform/analytics/StatEvent.h"
#include "shop/model/AdsModule.h"

namespace UI {

using namespace GameClient;
using Tessel::RPC::RPCResp;

static const Toolkit::QmlType<BookBoard> qmlType("BookBoard");
static const MenuEntry menuEntry({.Name = "book",
                                  .Place = MenuPlace::Dock,
                                  .Order = 20,
                                  .Key = "MAIN_BOARD_BOOK",
                                  .Icon = "book",
                                  .Open = [] { BookBoard::Show(); }});

void BookBoard::Show() {
    Group = ModMenu::Ins->Cover({"UI/TopPanel", "UI/BookBoard"});
}

void BookBoard::OnUIShow() {
    SingleUiBehaviour::OnUIShow();
    StatEvent::棋谱墙入口.Trigger();
    // The callbacks are added before the first tab is switched on below, so that this first switch
    // already loads a list.
    for (TabBtn* tab : tabBtns)
        tab->onActiveChange.Add(
            {this, [this](bool isOn, const QString& index) { ToggleClickedCallback(isOn, index); }});
    // The second tab lists the live desks.
    if (tabBtns.size() > 1)
        tabBtns[1]->setVisible(Client::Ins->Config->WatchModeEnable);
    if (!tabBtns.isEmpty())
        tabBtns[0]->SetActive(true);
    Client::Ins->Ads->HideBanner();
}

void BookBoard::OnUIResume(bool fromCover) {
    // Coming back from a replay: the game may have been collected or posted meanwhile.
    if (fromCover && curIndex == MyRecords)
        RefreshList();
    Client::Ins->Ads->HideBanner();
}

void BookBoard::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    Group = nullptr;
}

void BookBoard::ToggleClickedCallback(bool isOn, const QString& index) {
    // When the choice moves from one tab to another, the tab switched off must not touch curIndex
    // or load anything.
    if (!isOn)
        return;
    bool ok = false;
    const int tab = index.toInt(&ok);
    // An index that is no number becomes -1, for which RefreshList sends no request.
    curIndex = ok ? tab : -1;
    RefreshList();
}

SimpleScroller* BookBoard::List() {
    // The orientation is looked up at each call, and the call also shows one scroller and hides
    // the other. The two hold their rows separately, so rows must go to the one returned here.
    const bool landscape =
        Tessel::UI::AdaptorManager::Instance && Tessel::UI::AdaptorManager::Instance->IsLandscape();
    LandscapeScroll->setVisible(landscape);
    PortraitScroll->setVisible(!landscape);
    return landscape ? LandscapeScroll : PortraitScroll;
}

void BookBoard::RefreshList() {
    if (curIndex == LiveDesks) {
        RefreshWatchList();
        return;
    }
    QString action;
    // Stays empty for the player's own and the collected games, which are asked for without
    // parameters.
    JObject param;
    switch (curIndex) {
    case Wall:
        action = "Record.FetchList";
        param = {{"type", 1}, {"sort", 1}};
        break;
    case MyRecords:
        action = "Record.FetchRecordList";
        break;
    case Collected:
        action = "Record.FetchCollectList";
        break;
    default:
        return;
    }
    // With rows on the screen the refresh runs quietly; the loading text appears only over an
    // empty list.
    if (List()->Count() > 0)
        loading->SetText(std::nullopt);
    else
        loading->SetText(LocalizedUtil::t(LString::CHAT_LIST_BOARD_REFRESH_2), LoadingItem::Loading);
    // Copied for the callback, because curIndex may have changed by the time the answer comes.
    const int tab = curIndex;
    Client::Ins->Network->Req(action, param,
                              {this, [this, tab](const RPCResp& resp) {
                                   // An answer for a tab that is no longer chosen changes nothing.
                                   if (tab != curIndex)
                                       return;
                                   if (resp.Success())
                                       ShowRows(resp.Ret, LString::BOOK_BOARD_REFRESH_LIST_1);
                                   else if (List()->Count() == 0)
                                       // Rows already shown stay; an empty list stops saying that it loads.
                                       loading->SetText(LocalizedUtil::t(LString::BOOK_BOARD_REFRESH_LIST),
                                                        LoadingItem::Failed);
                               }});
}

void BookBoard::RefreshWatchList() {
    loading->SetText(std::nullopt);
    Client::Ins->Network->Req("Desk.GetList", std::nullopt,
                              {this, [this](const RPCResp& resp) {
                                   // The player may have moved to another tab while the request
                                   // was out; its list and loading text must stay as they are.
                                   if (curIndex != LiveDesks)
                                       return;
                                   // Here a failure is shown even when the list has rows, unlike
                                   // in RefreshList, as desks listed earlier may have ended.
                                   if (!resp.Success()) {
                                       loading->SetText(LocalizedUtil::t(LString::BOOK_BOARD_REFRESH_LIST),
                                                        LoadingItem::Failed);
                                       return;
                                   }
                                   ShowRows(resp.Ret, LString::ONLINE_SELECT_BOARD_REFRESH_WATCH_LIST);
                               }});
}

void BookBoard::ShowRows(const JToken& reply, const QString& emptyKey) {
    SimpleScroller* list = List();
    // Scrolling is stopped before the rows change, so that a list still in motion does not carry
    // on through the new ones.
    list->StopMovement();
    std::vector<JObject> rows;
    for (const JToken& row : reply.OptArray()) {
        // What is no object cannot be a row.
        if (const std::optional<JObject> object = row.GetObject())
            rows.push_back(*object);
    }
    if (rows.empty()) {
        // The empty set is handed over too; otherwise the rows of the tab shown before would stay
        // under the empty message.
        list->SetDatas(rows);
        loading->SetText(LocalizedUtil::t(emptyKey), LoadingItem::Empty);
        return;
    }
    loading->SetText(std::nullopt);
    list->SetDatas(rows);
}

} // namespace UI
