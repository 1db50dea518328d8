#pragma once

#include "framework/json/Json.h"
#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "framework/ui/widgets/TabBtn.h"
#include "game/model/OnlineGameMode.h"
#include "online/model/OnlineGameModeFilter.h"
#include "toolkit/widgets/Label.h"

#include <QPointer>
#include <QQmlListProperty>

namespace UI {

/// The online lobby: the four modes that the server matches, with how many play each; the games on
/// this device; and the live desks that may be watched, by mode.
class OnlineSelectBoard : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(UI::TabBtn* matchBtn MEMBER matchBtn REQUIRED)
    Q_PROPERTY(UI::TabBtn* localBtn MEMBER localBtn REQUIRED)
    Q_PROPERTY(UI::TabBtn* watchBtn MEMBER watchBtn REQUIRED)
    Q_PROPERTY(QQuickItem* searchNode MEMBER searchNode REQUIRED)
    Q_PROPERTY(SimpleScroller* scroll MEMBER scroll REQUIRED)
    Q_PROPERTY(UI::LoadingItem* loading MEMBER loading REQUIRED)
    Q_PROPERTY(QQmlListProperty<Toolkit::Label> playerCountLabel READ PlayerCountLabels REQUIRED)
    Q_PROPERTY(QQmlListProperty<Toolkit::Label> playerCountLabel_tv READ PlayerCountLabelsTv)
    Q_PROPERTY(bool isBVQMGame MEMBER isBVQMGame)
    Q_PROPERTY(Toolkit::Label* enterCostBamboo MEMBER enterCostBamboo)
    Q_PROPERTY(Toolkit::Label* rankCostText MEMBER rankCostText)
    Q_PROPERTY(Toolkit::Label* rankCostText_tv MEMBER rankCostText_tv)
    Q_PROPERTY(Toolkit::Label* filterText MEMBER filterText)
    Q_PROPERTY(QQuickItem* onlineContent MEMBER onlineContent REQUIRED)
    Q_PROPERTY(QQuickItem* localContent MEMBER localContent REQUIRED)

public:
    /// Null while the lobby is not on the stack.
    static inline QPointer<Lumo::UIGroup> Group;

    static void Show();
    /// Closes whatever stands above the lobby, or above the main menu when no lobby is open: where a player
    /// goes whose desk is gone.
    static void BackToLobby();
    /// The one way into a desk of the server: asks for a seat and opens the table at the desk it gives.
    /// A refusal opens and closes nothing.
    static void JoinInDesk(Game::OnlineGameMode mode, int reward);

    void OnUIShow() override;
    void OnUIClose() override;
    void OnUIResume(bool fromCover) override;

    /// The mode's number, as the mode buttons pass it.
    void JoinGame(const QString& arg);
    Q_INVOKABLE void onMatchItemClick(const QString& arg) { JoinGame(arg); }
    /// "1" shows the modes, "2" the games on this device.
    void OnTabBtnClick(bool isOn, const QString& arg);
    void OnWatchActive(bool isOn);
    Q_INVOKABLE void OnRefreshClick();
    Q_INVOKABLE void OnSearchNodeClick();
    /// The filter's number, as the filter's choices pass it.
    Q_INVOKABLE void OnSearchItemClick(const QString& arg);
    Q_INVOKABLE void OnLocalGameClick();
    Q_INVOKABLE void OnTwoPlayersClick();
    Q_INVOKABLE void OnRankClick();
    /// The friends, to invite one to a game.
    Q_INVOKABLE void OnBattleClick();

    OnlineGameModeFilter searchModeFilter = OnlineGameModeFilter::All;

private:
    void Awake() override;
    void ShowMatch();
    void ShowLocal();
    void ShowWatch();
    void RequestPlayerCount();
    void RefreshWatchList();
    void ShowFilter();

    QQmlListProperty<Toolkit::Label> PlayerCountLabels() { return {this, &playerCountLabel}; }
    QQmlListProperty<Toolkit::Label> PlayerCountLabelsTv() { return {this, &playerCountLabel_tv}; }

    TabBtn* matchBtn = nullptr;
    TabBtn* localBtn = nullptr;
    TabBtn* watchBtn = nullptr;
    QQuickItem* searchNode = nullptr;
    SimpleScroller* scroll = nullptr;
    LoadingItem* loading = nullptr;
    QList<Toolkit::Label*> playerCountLabel;
    QList<Toolkit::Label*> playerCountLabel_tv;
    bool isBVQMGame = false;
    Toolkit::Label* enterCostBamboo = nullptr;
    Toolkit::Label* rankCostText = nullptr;
    Toolkit::Label* rankCostText_tv = nullptr;
    /// Names the filter in force.
    Toolkit::Label* filterText = nullptr;
    QQuickItem* onlineContent = nullptr;
    QQuickItem* localContent = nullptr;
    /// The running time of the last list that came, or none.
    std::optional<double> _lastRefreshTime;
    /// A list that comes after another was asked for is the old filter's, and is dropped.
    Toolkit::Lifetime _listReply;
};

} // namespace UI
