/*
 * Shows one of two lists in one scroller, picked by the shared type: a tab sets type and calls
 * refresh, and FriendBoard does the same from outside for the board it embeds. Loading the fans
 * stores the newest follow time seen; loading the follows then asks the server for the number of
 * fans since that time and puts it on the badge. Both requests hang on _listReply, so a new
 * refresh drops a pending list and a pending count alike.
 */
#include "social/screens/FollowBoard.h"

#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/menu/MenuEntry.h"
#include "client/net/NetworkModule.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "platform/analytics/StatEvent.h"
#include "shop/model/AdsModule.h"
#include "social/model/PlayerModule.h"

namespace UI {

using namespace GameClient;
using Tessel::Security::PrefstoreAES;

static const Toolkit::QmlType<FollowBoard> qmlType("FollowBoard");
static const MenuEntry menuEntry({.Name = "follows",
                                  .Place = MenuPlace::Dock,
                                  .Order = 40,
                                  .Key = "MAIN_BOARD_FOLLOW",
                                  .Icon = "heart",
                                  .Open = [] { FollowBoard::Show(); }});

namespace {

// The player's ID is part of the key, so that accounts on one device keep separate times: ID 12
// gives "12_lastQueryFollowTime".
QString LastFanTimeKey() {
    return QString::number(Client::Ins->Player->Me.ID) + "_lastQueryFollowTime";
}

} // namespace

void FollowBoard::Show() {
    ModMenu::Ins->Cover({"UI/TopPanel", "UI/FollowBoard"});
}

qint64 FollowBoard::LastFanTime() {
    return PrefstoreAES::GetLong(LastFanTimeKey(), 0);
}

void FollowBoard::OnUIShow() {
    loading->SetText(LocalizedUtil::t(LString::CHAT_LIST_BOARD_REFRESH_2), LoadingItem::Loading);
    // The tabs are optional. Without tabFollow nothing is loaded here, and the owner has to set
    // type and call refresh itself, as FriendBoard does.
    if (tabFollow) {
        tabFollow->onActiveChange.Add({this, [this](bool isOn, const QString&) { OnFollowActive(isOn); }});
        if (tabFollower)
            tabFollower->onActiveChange.Add(
                {this, [this](bool isOn, const QString&) { OnFollowerActive(isOn); }});
        // The handlers are in place by now, so SetActive loads the list through them. A tab that
        // is already active has no change to report, and its handler is called directly.
        if (tabFollow->isActived)
            OnFollowActive(true);
        else
            tabFollow->SetActive(true);
    }
    StatEvent::关注入口.Trigger();
    Client::Ins->Ads->HideBanner();
}

void FollowBoard::OnUIResume(bool) {
    if (!Client::Ins->Config->TVMode)
        refresh();
    Client::Ins->Ads->HideBanner();
}

void FollowBoard::OnFollowActive(bool isOn) {
    // The handler also hears of the tab being left, which must not change type or load anything.
    if (!isOn)
        return;
    type = 1;
    refresh();
    StatEvent::关注_我的关注.Trigger();
}

void FollowBoard::OnFollowerActive(bool isOn) {
    if (!isOn)
        return;
    type = 2;
    refresh();
    StatEvent::关注_我的粉丝.Trigger();
}

void FollowBoard::refresh() {
    redPoint->SetText(-1);
    _listReply.End();
    // type is shared and may change before the answer comes, so the answer is treated as the list
    // that was asked for.
    const int listed = type;
    const auto onList = [this, listed](const RPCResp& resp) {
        if (!resp.Success()) {
            loading->SetText(LocalizedUtil::t(LString::BOOK_BOARD_REFRESH_LIST), LoadingItem::Failed);
            return;
        }
        const std::vector<PlayerRow> rows = ReadPlayerRows(resp.Ret);
        if (listed == 2) {
            // By the server's clock, which the device's may differ from.
            qint64 newest = LastFanTime();
            // Starting from the stored time, the result cannot go back: 500 stored and rows of 450
            // and 620 give 620, while an empty list leaves 500.
            for (const PlayerRow& row : rows)
                newest = std::max(newest, row->FollowTime);
            PrefstoreAES::SetLong(LastFanTimeKey(), newest);
        }
        // A scroll still running from the old list would otherwise carry on over the new one.
        scroll->StopMovement();
        if (rows.empty()) {
            scroll->ClearActive();
            loading->SetText(LocalizedUtil::t(listed == 1 ? LString::FOLLOW_BOARD_REFRESH
                                                          : LString::FOLLOW_BOARD_REFRESH_1),
                             LoadingItem::Empty);
        } else {
            loading->SetText(std::nullopt);
            scroll->SetDatas(rows);
        }
        // Counted beside the follows alone: the fan list has just moved the stored time on, so its
        // fans are already seen.
        if (listed == 1)
            CountNewFans();
    };
    Client::Ins->Network->Req(listed == 1 ? "Follow.GetList" : "Follow.GetFollowList", std::nullopt,
                              {_listReply, onList});
}

void FollowBoard::CountNewFans() {
    Client::Ins->Network->Req("Follow.GetNewFollowCount", {{"time", LastFanTime()}},
                              {_listReply, [this](const RPCResp& resp) {
                                   // A failure or an answer that is no number counts as 0, and the
                                   // badge stays cleared as refresh left it.
                                   const int count = resp.Success() ? resp.Ret.GetInt().value_or(0) : 0;
                                   if (count > 0)
                                       redPoint->SetText(count);
                               }});
}

void FollowBoard::FollowBack(const PlayerRow& row) {
    Client::Ins->Network->Req("Follow.Follow", {{"uid", row->ID}},
                              {this, [this, row](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return;
                                   CommonTip::Show(
                                       LocalizedUtil::t(LString::USER_INFO_DIALOG_ON_FOLLOW_CLICK));
                                   // The row is a handle, so the flag is set on the player it
                                   // points to, and the refill after it can hide the follow
                                   // button.
                                   row->Follow = true;
                                   scroll->Refresh();
                               }});
}

} // namespace UI
