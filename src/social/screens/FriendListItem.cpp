/*
 * Fills one row of the friend board and passes its clicks on. Fill shows the player, chooses which
 * of the three button groups is visible and then sets the buttons that depend on the player's
 * state. Changes to friendships, follows and gifts are left to FriendBoard, and those clicks do
 * nothing while no board exists; chat, battle and watch go straight to their own screen or module.
 */
#include "social/screens/FriendListItem.h"

#include "client/core/Client.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/widgets/VelaGrey.h"
#include "social/model/FriendModule.h"
#include "social/model/PlayerModule.h"
#include "social/screens/FriendBoard.h"
#include "social/screens/FriendChatBoard.h"
#include "social/screens/SearchNode_TV.h"
#include "table/screens/WatchBoard.h"

namespace UI {

using namespace GameClient;
using Toolkit::SetActive;

static const Toolkit::QmlType<FriendListItem> qmlType("FriendListItemBase");

namespace {

/// The day's record of a gift to that friend, which the login brings and a gift sets.
QString GiftKey(int id) {
    // Friend 42 has the key "SendCoin_42".
    return "SendCoin_" + QString::number(id);
}

} // namespace

void FriendListItem::Fill(const PlayerRow& row) {
    // The online status is written first because a player at a desk has it replaced further down
    // by the playing text.
    player->SetDataShowStatus(*row);
    player->SetData(*row);
    // On the search page the row's kind is recomputed at each fill: players to ask while
    // searching, requests otherwise. Elsewhere it stays as the template set it. The signal goes
    // out only on a real change.
    if (searchPage) {
        const Kind shown = SearchNode_TV::isSearchMode ? Stranger : Request;
        if (std::exchange(kind, shown) != shown)
            emit kindChanged();
    }
    SetActive(friendNode, kind == Friend);
    SetActive(reqNode, kind == Request);
    SetActive(searchNode, kind == Stranger);

    // A desk number above 0 means a game is on, which can be watched; anyone else can be invited.
    // So exactly one of the two buttons is meant to show.
    const bool playing = row->DeskID > 0;
    SetActive(inPlayObj, playing);
    SetActive(watchBtn, playing);
    SetActive(battleBtn, !playing);
    if (playing)
        player->SetStatusText(LocalizedUtil::t(LString::FRIEND_ROW_PLAYING));
    // Fixed words, as the buttons of the other games have them.
    if (followLabel)
        followLabel->SetText(row->Follow ? "取关" : "关注");
    RefreshPresentBtn();
}

void FriendListItem::RefreshPresentBtn() {
    const std::optional<JToken> sent = Client::Ins->Player->today.GetTodayValue(GiftKey(Data()->ID));
    // No record for today counts as not sent, so the button is live again on a new day.
    const bool done = sent && sent->OptBool();
    if (std::exchange(presented, done) != done)
        emit presentedChanged();
    if (presentBtn)
        VelaGrey::SetBtnDisableGrey(presentBtn, !done);
}

void FriendListItem::OnChatClick() {
    FriendChatBoard::Show(*Data());
}

void FriendListItem::onBattleClick() {
    Client::Ins->Friend->InviteBattle(Data()->ID, true);
}

void FriendListItem::OnWatchClick() {
    WatchBoard::EnterWatch(Data()->DeskID);
}

void FriendListItem::OnFollowClick() {
    if (FriendBoard::Ins)
        FriendBoard::Ins->ToggleFollow(Data());
}

void FriendListItem::OnPresentClick() {
    // Relies on the state of the last refresh, and stops a second gift even where the template has
    // no button to grey out.
    if (FriendBoard::Ins && !presented)
        FriendBoard::Ins->SendGift(Data());
}

void FriendListItem::OnAcceptClick() {
    if (FriendBoard::Ins)
        FriendBoard::Ins->OnAcceptClick(Data());
}

void FriendListItem::OnRefuseClick() {
    if (FriendBoard::Ins)
        FriendBoard::Ins->OnRefuseClick(Data());
}

void FriendListItem::OnReqClick() {
    if (FriendBoard::Ins)
        FriendBoard::Ins->onRecommendReqClick(Data());
}

} // namespace UI
