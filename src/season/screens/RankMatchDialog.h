#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "online/screens/RankIcon.h"
#include "season/model/SeasonLobby.h"
#include "social/screens/PlayerIconItem.h"
#include "toolkit/widgets/Label.h"

#include <QQmlListProperty>

namespace UI {

/// The season lobby: the player's score and tier, the days left, the tickets and the first three, with
/// the ways to play a season match, to the ranking, the guide and the player's own seasons.
class RankMatchDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(UI::RankIcon* rankIcon MEMBER rankIcon REQUIRED)
    Q_PROPERTY(Toolkit::Label* seasonScoreLabel MEMBER seasonScoreLabel REQUIRED)
    /// Places 1 to 3: the player, and the score beside it.
    Q_PROPERTY(QQmlListProperty<UI::PlayerIconItem> rankPlayers READ RankPlayers)
    Q_PROPERTY(QQmlListProperty<Toolkit::Label> rankScores READ RankScores)
    /// What stands in each place while nobody holds it.
    Q_PROPERTY(QQmlListProperty<QQuickItem> emptyObjs READ EmptyObjs)
    Q_PROPERTY(Toolkit::Label* ticketLabel MEMBER ticketLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* remainDaysLabel MEMBER remainDaysLabel REQUIRED)

public:
    /// Asks the server for the lobby, and opens it when it answers. What a settlement paid is taken in
    /// even when no lobby opens.
    static void Show();
    /// Takes in what a lobby's answer tells, wherever it was asked: a settlement that the server has paid
    /// is shown by the next lobby that opens, once.
    static void TakeLobby(const GameClient::SeasonLobby& lobby);
    /// For a new start of the game.
    static void ForgetSettlement() { _settlement.reset(); }

    void OnUIShowArgs(const GameClient::SeasonLobby& lobby);
    void SetTicket(int ticket);
    void RefreshFirst3List();

    Q_INVOKABLE void OnStartGameClick();
    Q_INVOKABLE void OnRankClick();
    Q_INVOKABLE void OnRecordClick();
    Q_INVOKABLE void OnRankIconClick();

private:
    QQmlListProperty<PlayerIconItem> RankPlayers() { return {this, &rankPlayers}; }
    QQmlListProperty<Toolkit::Label> RankScores() { return {this, &rankScores}; }
    QQmlListProperty<QQuickItem> EmptyObjs() { return {this, &emptyObjs}; }

    RankIcon* rankIcon = nullptr;
    Toolkit::Label* seasonScoreLabel = nullptr;
    QList<PlayerIconItem*> rankPlayers;
    QList<Toolkit::Label*> rankScores;
    QList<QQuickItem*> emptyObjs;
    Toolkit::Label* ticketLabel = nullptr;
    Toolkit::Label* remainDaysLabel = nullptr;
    int _ticket = 0;

    struct Settlement {
        int last;
        int season;
        std::vector<int> skins;
    };
    /// Paid by the server and not shown yet.
    static inline std::optional<Settlement> _settlement;
};

} // namespace UI
