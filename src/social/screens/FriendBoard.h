#pragma once

#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "framework/ui/widgets/RedPoint.h"
#include "framework/ui/widgets/TabBtn.h"
#include "social/model/PlayerRow.h"
#include "social/screens/FollowBoard.h"
#include "social/screens/SearchNode.h"
#include "social/screens/SearchNode_TV.h"
#include "toolkit/widgets/InputField.h"

#include <QPointer>
#include <QQmlComponent>

namespace UI {

/// The friends: the requests while any wait, else the friends; the follows and the fans; and a search by
/// name. A badge on the message button counts the messages not yet seen.
class FriendBoard : public Lumo::SingleUiBehaviour<FriendBoard> {
    Q_OBJECT
    Q_PROPERTY(UI::TabBtn* tabFriend MEMBER tabFriend REQUIRED)
    Q_PROPERTY(UI::TabBtn* tabFollow MEMBER tabFollow REQUIRED)
    Q_PROPERTY(UI::TabBtn* tabFan MEMBER tabFan REQUIRED)
    Q_PROPERTY(UI::LoadingItem* loadingItem MEMBER loadingItem REQUIRED)
    Q_PROPERTY(SimpleScroller* friendScroll MEMBER friendScroll REQUIRED)
    Q_PROPERTY(UI::FollowBoard* followBoard MEMBER followBoard REQUIRED)
    Q_PROPERTY(QQuickItem* friendPage MEMBER friendPage REQUIRED)
    Q_PROPERTY(QQuickItem* followOrFanPage MEMBER followOrFanPage REQUIRED)
    Q_PROPERTY(QQuickItem* searchPage MEMBER searchPage REQUIRED)
    Q_PROPERTY(QQuickItem* searchPage_tv MEMBER searchPage_tv REQUIRED)
    Q_PROPERTY(Toolkit::InputField* input MEMBER input REQUIRED)
    Q_PROPERTY(UI::RedPoint* msgRedHot MEMBER msgRedHot REQUIRED)
    Q_PROPERTY(UI::SearchNode* searchNode MEMBER searchNode REQUIRED)
    Q_PROPERTY(UI::SearchNode_TV* searchNode_TV MEMBER searchNode_TV REQUIRED)
    // The requests: their heading, the column of their rows, and a row's template.
    Q_PROPERTY(QQuickItem* req MEMBER req REQUIRED)
    Q_PROPERTY(QQuickItem* reqContent MEMBER reqContent REQUIRED)
    Q_PROPERTY(QQmlComponent* reqItem MEMBER reqItem REQUIRED)

public:
    /// Null while the board is closed.
    static inline QPointer<Lumo::UIGroup> Group;

    static void Show();

    void OnUIShow() override;
    void OnUIResume(bool fromCover) override;
    void OnUIClose() override;

    /// Asks how many messages are new, for the message button's badge.
    void RefreshRedPoint();
    void OnFriendActive(bool isOn);
    void OnFollowActive(bool isOn);
    void OnFollowerActive(bool isOn);
    /// Shows the requests that wait, or the friends when none does.
    void RefreshReqOrFriend();
    void RefreshFriend();
    void Clear();

    Q_INVOKABLE void OnInviteFriendClick();
    Q_INVOKABLE void OnChatClick();
    /// The search field's text: empty, back to the friends; else the search page of the orientation.
    Q_INVOKABLE void OnFriendPageEndEdit();

    // What the rows do.
    void OnAcceptClick(const GameClient::PlayerRow& row);
    void OnRefuseClick(const GameClient::PlayerRow& row);
    void onRecommendReqClick(const GameClient::PlayerRow& row);
    void ToggleFollow(const GameClient::PlayerRow& row);
    void SendGift(const GameClient::PlayerRow& row);

private:
    void OnEnable() override;
    void ShowPage(QQuickItem* page);
    /// After an answer to a request: the page that showed it, loaded again.
    void ReloadRequests();
    /// Fills the rows again where they stand, after a press has changed one.
    void RefreshRows();

    TabBtn* tabFriend = nullptr;
    TabBtn* tabFollow = nullptr;
    TabBtn* tabFan = nullptr;
    LoadingItem* loadingItem = nullptr;
    SimpleScroller* friendScroll = nullptr;
    FollowBoard* followBoard = nullptr;
    QQuickItem* friendPage = nullptr;
    QQuickItem* followOrFanPage = nullptr;
    QQuickItem* searchPage = nullptr;
    QQuickItem* searchPage_tv = nullptr;
    Toolkit::InputField* input = nullptr;
    RedPoint* msgRedHot = nullptr;
    SearchNode* searchNode = nullptr;
    SearchNode_TV* searchNode_TV = nullptr;
    QQuickItem* req = nullptr;
    QQuickItem* reqContent = nullptr;
    QQmlComponent* reqItem = nullptr;
    /// The lists asked for before the latest are dropped.
    Toolkit::Lifetime _lists{this};
    Toolkit::Lifetime _redPoint{this};
};

} // namespace UI
