/*
 * Switches between four pages under three tabs and a search field, and carries out what the rows
 * ask for. The friend page first asks for the waiting requests and only when there are none loads
 * the friends; the follow and fan pages set FollowBoard::type and refresh the embedded board. Row
 * actions change a player only after the server has agreed, then fill the rows again or reload the
 * page. List answers hang on _lists and badge answers on _redPoint, so each kind can be dropped
 * without the other.
 */
#include "social/screens/FriendBoard.h"

#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/core/TimeUtil.h"
#include "client/menu/MenuEntry.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/fit/AdaptorManager.h"
#include "platform/analytics/StatEvent.h"
#include "shop/model/AdsModule.h"
#include "social/model/FriendModule.h"
#include "social/model/PlayerModule.h"
#include "social/screens/ChatListBoard.h"
#include "social/screens/FriendListItem.h"
#include "toolkit/Prefs.h"
#include "toolkit/Template.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<FriendBoard> qmlType("FriendBoard");
// The entry is built during static initialisation, so Mark is a function: Client::Ins is read only
// when the mark is asked for.
static const MenuEntry menuEntry({.Name = "friends",
                                  .Place = MenuPlace::Dock,
                                  .Order = 30,
                                  .Key = "MAIN_BOARD_FRIEND",
                                  .Icon = "people",
                                  .Open = [] { FriendBoard::Show(); },
                                  .Mark = [] { return &Client::Ins->Friend->NewMsgMark; }});

namespace {

void Tip(const QString& key) {
    CommonTip::Show(LocalizedUtil::t(key));
}

bool Landscape() {
    // Without an AdaptorManager the answer is false, and a search goes to the portrait page.
    return Tessel::UI::AdaptorManager::Instance && Tessel::UI::AdaptorManager::Instance->IsLandscape();
}

} // namespace

void FriendBoard::Show() {
    Group = ModMenu::Ins->Cover({"UI/TopPanel", "UI/FriendBoard"});
}

void FriendBoard::OnUIShow() {
    SingleUiBehaviour::OnUIShow();
    // The handlers go in before a tab is activated below, because SetActive loads the first page
    // through them.
    tabFriend->onActiveChange.Add({this, [this](bool isOn, const QString&) { OnFriendActive(isOn); }});
    tabFollow->onActiveChange.Add({this, [this](bool isOn, const QString&) { OnFollowActive(isOn); }});
    tabFan->onActiveChange.Add({this, [this](bool isOn, const QString&) { OnFollowerActive(isOn); }});
    StatEvent::好友入口.Trigger();
    input->SetText({});
    // A tab that is already active reports no change, so its handler is called by hand; otherwise
    // SetActive leads to it.
    if (tabFriend->isActived)
        OnFriendActive(true);
    else
        tabFriend->SetActive(true);
    Client::Ins->Ads->HideBanner();
}

void FriendBoard::OnEnable() {
    const auto refresh = [this] { RefreshRedPoint(); };
    // A new connection, an accepted friend, a chat and a request each ask for the count again. The
    // registrations are bound to WhileEnabled(), as OnEnable may run more than once for a board.
    NetworkModule::EvtConnect.Register({WhileEnabled(), refresh});
    for (const auto* event :
         {&FriendModule::EventOnAccept, &FriendModule::EventOnRecvChat, &FriendModule::EventOnRequest})
        event->Register({WhileEnabled(), [this](const FriendModule::Push&) { RefreshRedPoint(); }});
}

void FriendBoard::OnUIResume(bool fromCover) {
    // The board may have been covered by ChatListBoard, which moves the stored chat time forward
    // and so makes the count shown here out of date.
    if (fromCover)
        RefreshRedPoint();
    Client::Ins->Ads->HideBanner();
}

void FriendBoard::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    Group = nullptr;
}

void FriendBoard::RefreshRedPoint() {
    // The events can arrive while this is not the current board; then it neither asks nor touches
    // its badge.
    if (Ins != this)
        return;
    // Cleared before asking, so that a failed answer or a count of 0 leaves no old number
    // standing.
    msgRedHot->SetText(-1);
    _redPoint.End();
    // RefreshFriend stores the friend time and ChatListBoard the chat time. Both are sent, but the
    // badge uses only the chat count of the answer.
    const JObject param{
        {"friend", Toolkit::Prefs::GetString(Defines::SettingLastFriendQuery, "0").toLongLong()},
        {"chat", Toolkit::Prefs::GetString(Defines::SettingLastChatQuery, "0").toLongLong()}};
    Client::Ins->Network->Req("Friend.RedPoint", param,
                              {_redPoint, [this](const RPCResp& resp) {
                                   const int chat =
                                       resp.Success() ? resp.Ret.OptObject()["chat"].OptInt() : 0;
                                   if (chat > 0)
                                       msgRedHot->SetText(chat);
                               }});
}

void FriendBoard::ShowPage(QQuickItem* page) {
    // Exactly the given page is left switched on. A search node is turned off here when its page
    // is not the one shown; turning it on is left to the caller, after this call.
    for (QQuickItem* each : {friendPage, followOrFanPage, searchPage, searchPage_tv})
        each->setVisible(each == page);
    if (page != searchPage)
        searchNode->SetActive(false);
    if (page != searchPage_tv)
        searchNode_TV->SetActive(false);
}

void FriendBoard::OnFriendActive(bool isOn) {
    if (!isOn) {
        // Unlike the other two tabs, this one hides its page as it is left: RefreshFriend and
        // ReloadRequests take the page's visibility as the sign that the friends are wanted.
        friendPage->setVisible(false);
        return;
    }
    StatEvent::好友_游戏好友页面.Trigger();
    // The page must be visible before the lists are asked for, since RefreshFriend gives up on a
    // hidden page.
    ShowPage(friendPage);
    RefreshReqOrFriend();
    RefreshRedPoint();
}

void FriendBoard::OnFollowActive(bool isOn) {
    if (!isOn)
        return;
    ShowPage(followOrFanPage);
    // Set before refresh, which reads type to choose the request.
    FollowBoard::type = 1;
    followBoard->refresh();
    StatEvent::关注_我的关注.Trigger();
}

void FriendBoard::OnFollowerActive(bool isOn) {
    if (!isOn)
        return;
    ShowPage(followOrFanPage);
    FollowBoard::type = 2;
    followBoard->refresh();
    StatEvent::关注_我的粉丝.Trigger();
}

void FriendBoard::Clear() {
    // childItems() returns a list of its own, so destroying the rows does not disturb the loop.
    for (QQuickItem* row : reqContent->childItems())
        Toolkit::Destroy(row);
    req->setVisible(false);
    friendScroll->SetDatas(std::vector<PlayerRow>());
}

void FriendBoard::RefreshReqOrFriend() {
    // Covers both steps: RefreshFriend hangs its request on _lists too but does not end it, so a
    // new start here drops a pending request list or friend list.
    _lists.End();
    Client::Ins->Network->Req(
        "Friend.GetReqList", std::nullopt,
        {_lists, [this](const RPCResp& resp) {
             if (!resp.Success())
                 return;
             Clear();
             const std::vector<PlayerRow> requests = ReadPlayerRows(resp.Ret);
             if (requests.empty()) {
                 RefreshFriend();
                 return;
             }
             loadingItem->SetText(std::nullopt);
             // Requests take the place of the friends. The scroller is shown again by
             // RefreshFriend, once no request waits and there are friends to show.
             friendScroll->setVisible(false);
             req->setVisible(true);
             for (const PlayerRow& request : requests) {
                 auto* row =
                     qobject_cast<FriendListItem*>(Toolkit::Template::Instantiate(*reqItem, reqContent));
                 // A template of the wrong type is an error in the board's own layout, so it stops
                 // the fill instead of leaving a row without its player.
                 if (!row)
                     throw std::logic_error("A request's template is no FriendListItem");
                 row->SetRow(request);
             }
         }});
}

void FriendBoard::RefreshFriend() {
    // The answer about requests may come after another page was opened. The friends are then not
    // loaded; entering the friend tab starts again from the requests.
    if (!friendPage->isVisible())
        return;
    friendScroll->setVisible(false);
    loadingItem->SetText(LocalizedUtil::t(LString::CHAT_LIST_BOARD_REFRESH_2), LoadingItem::Loading);
    Client::Ins->Network->Req(
        "Friend.GetFriendList", std::nullopt,
        {_lists, [this](const RPCResp& resp) {
             if (!resp.Success()) {
                 loadingItem->SetText(LocalizedUtil::t(LString::FRIEND_BOARD_REFRESH_FIREND),
                                      LoadingItem::Failed);
                 return;
             }
             // Stored for an empty list as well, since that too is an answer. RefreshRedPoint
             // sends this time as "friend".
             Toolkit::Prefs::SetString(Defines::SettingLastFriendQuery,
                                       QString::number(TimeUtil::Timestamp()));
             const std::vector<PlayerRow> friends = ReadPlayerRows(resp.Ret);
             if (friends.empty()) {
                 loadingItem->SetText(LocalizedUtil::t(LString::FRIEND_BOARD_REFRESH_FIREND_1),
                                      LoadingItem::Empty);
                 return;
             }
             loadingItem->SetText(std::nullopt);
             friendScroll->setVisible(true);
             friendScroll->SetDatas(friends);
         }});
}

void FriendBoard::OnInviteFriendClick() {
    Tip(LString::MAIN_BOARD_ON_SHOP_CLICK);
}

void FriendBoard::OnChatClick() {
    ChatListBoard::Show();
}

void FriendBoard::OnFriendPageEndEdit() {
    input->EndEditing();
    // Blanks alone count as empty, so a field holding three spaces leads back to the friends.
    if (input->Text().trimmed().isEmpty()) {
        ShowPage(friendPage);
        if (tabFriend->isActived)
            OnFriendActive(true);
        else
            tabFriend->SetActive(true);
        return;
    }
    // ShowPage does not touch loadingItem, so a message left by the friend list is cleared here.
    loadingItem->SetText(std::nullopt);
    if (Landscape()) {
        ShowPage(searchPage_tv);
        searchNode_TV->SetActive(true);
        searchNode_TV->OnSearchClick();
    } else {
        ShowPage(searchPage);
        searchNode->SetActive(true);
    }
    RefreshRedPoint();
}

void FriendBoard::ReloadRequests() {
    // Only a page in view is brought up to date. With neither of these two visible nothing is
    // done, as the friend page loads anew when its tab is entered.
    if (searchPage_tv->isVisible()) {
        searchNode_TV->SetActive(true);
    } else if (friendPage->isVisible()) {
        // Emptied before the reload, so that the answered request does not stay while the new list
        // is on its way.
        Clear();
        RefreshReqOrFriend();
    }
}

void FriendBoard::OnAcceptClick(const PlayerRow& row) {
    Client::Ins->Network->Req("Friend.Accept", {{"uid", row->ID}},
                              {this, [this](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   StatEvent::好友_同意好友申请.Trigger();
                                   // Accepting may change the count, and ReloadRequests does not
                                   // always ask for it.
                                   RefreshRedPoint();
                                   ReloadRequests();
                               }});
}

void FriendBoard::OnRefuseClick(const PlayerRow& row) {
    // Whatever the answer, the page shows what the server now holds; only a refusal that took is counted.
    Client::Ins->Network->Req("Friend.Refuse", {{"uid", row->ID}},
                              {this, [this](const RPCResp& resp) {
                                   if (resp.Success())
                                       StatEvent::好友_拒绝好友申请.Trigger();
                                   ReloadRequests();
                               }});
}

void FriendBoard::onRecommendReqClick(const PlayerRow& row) {
    Client::Ins->Network->Req("Friend.Request", {{"uid", row->ID}},
                              {this, [](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   StatEvent::好友_申请加好友.Trigger();
                                   Tip(LString::SEARCH_NODE_PANEL_ON_REQ_CLICK);
                               }});
}

void FriendBoard::ToggleFollow(const PlayerRow& row) {
    // The new state is fixed at the press and written as it is, not toggled on the answer. Two
    // quick presses on a player not followed both ask to follow and both set true; toggling twice
    // would end at false.
    const bool follow = !row->Follow;
    Client::Ins->Network->Req(follow ? "Follow.Follow" : "Follow.UnFollow", {{"uid", row->ID}},
                              {this, [this, row, follow](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   // The row is a handle, so the copy held for the answer still
                                   // reaches the player that the lists show, and RefreshRows can
                                   // then draw the new state.
                                   row->Follow = follow;
                                   Tip(follow ? LString::USER_INFO_DIALOG_ON_FOLLOW_CLICK
                                              : LString::USER_INFO_DIALOG_ON_UN_FOLLOW_CLICK);
                                   (follow ? StatEvent::好友_关注用户 : StatEvent::好友_取关用户).Trigger();
                                   RefreshRows();
                               }});
}

void FriendBoard::SendGift(const PlayerRow& row) {
    // Only the number is kept for the answer, not the board, which may be closed by then.
    const int id = row->ID;
    // The day's record is the module's, and outlives the board.
    Client::Ins->Network->Req("Friend.SendCoin", {{"uid", id}},
                              {Client::Ins->Friend, [id](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   // One entry per player: for ID 42 the key is "SendCoin_42". It
                                   // is set only after success, so a failed gift is not recorded
                                   // as sent.
                                   Client::Ins->Player->today.SetTodayValue("SendCoin_" + QString::number(id),
                                                                            true);
                                   // Looked up when the answer comes: the board may be gone, or
                                   // another may have been opened since.
                                   if (Ins)
                                       Ins->RefreshRows();
                               }});
}

void FriendBoard::RefreshRows() {
    // The pressed row may stand in the friend list or among the landscape search results, so both
    // are filled again.
    friendScroll->Refresh();
    searchNode_TV->RefreshRows();
}

} // namespace UI
