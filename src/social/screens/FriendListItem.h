#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "social/model/PlayerRow.h"
#include "social/screens/PlayerIconItem.h"
#include "toolkit/widgets/Button.h"

namespace UI {

/// A row of the friend board. A friend's offers to chat, to invite to a battle or to watch the game they
/// play, to follow or unfollow, and the day's coin gift; a request's to accept or refuse; a player found
/// or recommended, to ask to be friends.
class FriendListItem : public CellOf<GameClient::PlayerRow> {
    Q_OBJECT
    Q_PROPERTY(Kind kind MEMBER kind NOTIFY kindChanged)
    /// A row of the landscape search page, whose kind follows what that page shows.
    Q_PROPERTY(bool searchPage MEMBER searchPage)
    Q_PROPERTY(UI::PlayerIconItem* player MEMBER player REQUIRED)
    Q_PROPERTY(QQuickItem* friendNode MEMBER friendNode)
    Q_PROPERTY(QQuickItem* reqNode MEMBER reqNode)
    Q_PROPERTY(QQuickItem* searchNode MEMBER searchNode)
    Q_PROPERTY(QQuickItem* inPlayObj MEMBER inPlayObj)
    Q_PROPERTY(QQuickItem* watchBtn MEMBER watchBtn)
    Q_PROPERTY(QQuickItem* battleBtn MEMBER battleBtn)
    Q_PROPERTY(Toolkit::Label* followLabel MEMBER followLabel)
    Q_PROPERTY(Toolkit::Button* presentBtn MEMBER presentBtn)
    /// The gift of the day has been sent: the template shows the sent look.
    Q_PROPERTY(bool presented READ Presented NOTIFY presentedChanged)

public:
    enum Kind { Friend, Request, Stranger };
    Q_ENUM(Kind)

    bool Presented() const { return presented; }

    Q_INVOKABLE void OnChatClick();
    Q_INVOKABLE void onBattleClick();
    Q_INVOKABLE void OnWatchClick();
    Q_INVOKABLE void OnFollowClick();
    Q_INVOKABLE void OnPresentClick();
    Q_INVOKABLE void OnAcceptClick();
    Q_INVOKABLE void OnRefuseClick();
    Q_INVOKABLE void OnReqClick();

signals:
    void kindChanged();
    void presentedChanged();

private:
    void Fill(const GameClient::PlayerRow& row) override;
    void RefreshPresentBtn();

    Kind kind = Friend;
    bool searchPage = false;
    PlayerIconItem* player = nullptr;
    QQuickItem* friendNode = nullptr;
    QQuickItem* reqNode = nullptr;
    QQuickItem* searchNode = nullptr;
    QQuickItem* inPlayObj = nullptr;
    QQuickItem* watchBtn = nullptr;
    QQuickItem* battleBtn = nullptr;
    Toolkit::Label* followLabel = nullptr;
    Toolkit::Button* presentBtn = nullptr;
    bool presented = false;
};

} // namespace UI
