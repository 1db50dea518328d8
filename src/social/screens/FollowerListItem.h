#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "social/model/PlayerRow.h"
#include "social/screens/PlayerIconItem.h"

namespace UI {

/// A row of the follow board: a player one follows, with their games; or a fan, with how long ago they
/// began and a way to follow them back.
class FollowerListItem : public CellOf<GameClient::PlayerRow> {
    Q_OBJECT
    Q_PROPERTY(UI::PlayerIconItem* player MEMBER player REQUIRED)
    Q_PROPERTY(QQuickItem* historyBtn MEMBER historyBtn REQUIRED)
    Q_PROPERTY(Toolkit::Label* followTimeLabel MEMBER followTimeLabel REQUIRED)
    Q_PROPERTY(QQuickItem* followBtn MEMBER followBtn)

public:
    Q_INVOKABLE void OnHistoryClick();
    Q_INVOKABLE void OnFollowClick();

private:
    void Fill(const GameClient::PlayerRow& row) override;

    PlayerIconItem* player = nullptr;
    QQuickItem* historyBtn = nullptr;
    Toolkit::Label* followTimeLabel = nullptr;
    QQuickItem* followBtn = nullptr;
};

} // namespace UI
