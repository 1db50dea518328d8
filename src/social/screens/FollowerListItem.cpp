/*
 * Fills a row for either list, told apart by the shared FollowBoard::type at the moment of
 * filling. A followed player gets the history button; a fan gets the time since they began and,
 * until followed back, the follow button.
 */
#include "social/screens/FollowerListItem.h"

#include "client/core/TimeUtil.h"
#include "social/screens/FollowBoard.h"
#include "table/screens/HistoryDialog.h"

namespace UI {

static const Toolkit::QmlType<FollowerListItem> qmlType("FollowerListItemBase");

void FollowerListItem::Fill(const GameClient::PlayerRow& row) {
    player->SetDataShowStatus(*row);
    const bool fans = FollowBoard::type == 2;
    historyBtn->setVisible(!fans);
    followTimeLabel->setVisible(fans);
    followTimeLabel->SetText(fans ? TimeUtil::TimeSpan(row->FollowTime) : QString());
    Toolkit::SetActive(followBtn, fans && !row->Follow);
}

void FollowerListItem::OnHistoryClick() {
    HistoryDialog::Show(*Data());
}

void FollowerListItem::OnFollowClick() {
    // Looked up among the row's parents, since the board may stand alone or sit inside
    // FriendBoard.
    if (FollowBoard* board = Toolkit::GetComponentInParent<FollowBoard>(this))
        board->FollowBack(Data());
}

} // namespace UI
