/*
 * Declares a card that serves both one's own record and another's. GetUserInfo and Show are static
 * and need no open card; the record they fetch enters through OnUIShowArgs, which also runs on an
 * open card after its games have been reset. The parts are set from QML through their properties,
 * and the fill methods show or hide them by whether IsMine holds. The click handlers are invoked
 * from QML, and many act on the stored record, so they need a card that has been filled.
 */
#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "social/model/FullPlayerInfo.h"
#include "toolkit/Callback.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// A player's card, as the server knows them: their games, rates, place, fans and scores. On one's own
/// card the ways to change oneself and the game; on another's the ways to befriend, follow, talk to,
/// challenge, look into and report them. One card serves both kinds, each time with all of its kind.
class UserInfoDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* changeNick MEMBER changeNick REQUIRED)
    Q_PROPERTY(QQuickItem* changeAvatar MEMBER changeAvatar REQUIRED)
    Q_PROPERTY(QQuickItem* meBtn MEMBER meBtn REQUIRED)
    Q_PROPERTY(QQuickItem* otherBtn MEMBER otherBtn REQUIRED)
    Q_PROPERTY(QQuickItem* addFriendBtn MEMBER addFriendBtn REQUIRED)
    Q_PROPERTY(QQuickItem* removeFriendBtn MEMBER removeFriendBtn REQUIRED)
    Q_PROPERTY(QQuickItem* followBtn MEMBER followBtn REQUIRED)
    Q_PROPERTY(QQuickItem* unFollowBtn MEMBER unFollowBtn REQUIRED)
    Q_PROPERTY(QQuickItem* informBtn MEMBER informBtn REQUIRED)
    Q_PROPERTY(QQuickItem* location MEMBER location REQUIRED)
    Q_PROPERTY(QQuickItem* ownID MEMBER ownID REQUIRED)
    Q_PROPERTY(QQuickItem* otherID MEMBER otherID REQUIRED)
    Q_PROPERTY(QQuickItem* status MEMBER status REQUIRED)
    Q_PROPERTY(Toolkit::Image* avatar MEMBER avatar REQUIRED)
    Q_PROPERTY(Toolkit::Label* statusLabel MEMBER statusLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* nameLabel MEMBER nameLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* idLabel MEMBER idLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* gameStatusLabel MEMBER gameStatusLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* escapeRateLabel MEMBER escapeRateLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* winRateLabel MEMBER winRateLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* rankLabel MEMBER rankLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* fansLabel MEMBER fansLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* endGameLabel MEMBER endGameLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* locationLabel MEMBER locationLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* otherIDLabel MEMBER otherIDLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* rScoreLabel MEMBER rScoreLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* nScoreLabel MEMBER nScoreLabel REQUIRED)
    Q_PROPERTY(QQuickItem* redPoint MEMBER redPoint)
    Q_PROPERTY(QQuickItem* goVip MEMBER goVip REQUIRED)
    Q_PROPERTY(Toolkit::Label* labVipDay MEMBER labVipDay REQUIRED)
    /// The VIP block shows in gold, else in grey.
    Q_PROPERTY(bool vip READ Vip NOTIFY vipChanged)

public:
    using OnRecord = Toolkit::Callback<const GameClient::FullPlayerInfo&>;

    /// Asks the server for the player's record; `onDone` hears only of one that came.
    static void GetUserInfo(int id, OnRecord onDone);
    /// Opens the card once the record has come. No card opens when it does not.
    static void Show(const GameClient::PlayerInfo& player);

    void OnUIShowArgs(const GameClient::FullPlayerInfo& record);
    // On one's own card this takes name and avatar from PlayerModule; on either kind it renews the
    // location text.
    void OnUIResume(bool fromCover) override;
    void OnUIClose() override;

    // Compares the id in player with that of PlayerModule's Me, so the answer means something only
    // after OnUIShowArgs.
    bool IsMine() const;
    bool Vip() const { return _vip; }
    // A reference to the member, so its contents change when the card gets another record or a
    // button flips a flag.
    const GameClient::FullPlayerInfo& Player() const { return player; }

    // One's own card.
    Q_INVOKABLE void OnChangeNickClick();
    Q_INVOKABLE void OnAvatarClick();
    Q_INVOKABLE void OnResetGameRecordClick();
    Q_INVOKABLE void OnLocationClick();
    Q_INVOKABLE void OnReportClick();
    Q_INVOKABLE void OnUserCenterClick();
    Q_INVOKABLE void OnRedeemCodeClick();
    Q_INVOKABLE void OnSettingClick();
    Q_INVOKABLE void OnLogoutClick();
    Q_INVOKABLE void OnRankRuleClick();
    Q_INVOKABLE void OnScoreRuleClick();

    // Another's.
    Q_INVOKABLE void OnAddFriendClick();
    Q_INVOKABLE void OnRemoveFriendClick();
    Q_INVOKABLE void OnFollowClick();
    Q_INVOKABLE void OnUnFollowClick();
    Q_INVOKABLE void OnChatClick();
    Q_INVOKABLE void OnBattleClick();
    Q_INVOKABLE void OnHistoryClick();
    Q_INVOKABLE void OnInformClick();

signals:
    void vipChanged();

private:
    void FillMine();
    void FillOther();
    void FillFigures();
    // Needs only the two flags in player, so it can run after a reply without a refill.
    void ShowFriendship();
    // Reached when OnChangeNickClick finds no rename card; it asks first, then buys, then opens
    // the rename dialog.
    void OfferRenameCard();

    // Shown on one's own card only while the avatar is not a string; changeAvatar keeps to the
    // same rule.
    QQuickItem* changeNick = nullptr;
    QQuickItem* changeAvatar = nullptr;
    QQuickItem* meBtn = nullptr;
    QQuickItem* otherBtn = nullptr;
    QQuickItem* addFriendBtn = nullptr;
    QQuickItem* removeFriendBtn = nullptr;
    QQuickItem* followBtn = nullptr;
    QQuickItem* unFollowBtn = nullptr;
    QQuickItem* informBtn = nullptr;
    QQuickItem* location = nullptr;
    QQuickItem* ownID = nullptr;
    QQuickItem* otherID = nullptr;
    QQuickItem* status = nullptr;
    Toolkit::Image* avatar = nullptr;
    Toolkit::Label* statusLabel = nullptr;
    Toolkit::Label* nameLabel = nullptr;
    Toolkit::Label* idLabel = nullptr;
    Toolkit::Label* gameStatusLabel = nullptr;
    Toolkit::Label* escapeRateLabel = nullptr;
    Toolkit::Label* winRateLabel = nullptr;
    Toolkit::Label* rankLabel = nullptr;
    Toolkit::Label* fansLabel = nullptr;
    Toolkit::Label* endGameLabel = nullptr;
    Toolkit::Label* locationLabel = nullptr;
    Toolkit::Label* otherIDLabel = nullptr;
    // Shows a dash when the record has no such score; so does nScoreLabel.
    Toolkit::Label* rScoreLabel = nullptr;
    Toolkit::Label* nScoreLabel = nullptr;
    // Null in a layout that leaves it out, since its property, alone among those of the parts, is
    // not REQUIRED.
    QQuickItem* redPoint = nullptr;
    QQuickItem* goVip = nullptr;
    Toolkit::Label* labVipDay = nullptr;

    // The card's own copy of the record. Name and avatar may be renewed from Me, and Friend and
    // Follow change after successful replies.
    GameClient::FullPlayerInfo player;
    // Set in FillMine only, so on another's card it still holds what was last found for oneself;
    // goVip is hidden there.
    bool _vip = false;
};

} // namespace UI
