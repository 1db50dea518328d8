#pragma once

#include "game/model/DeskPlayerInfo.h"
#include "social/screens/PlayerIconItem.h"
#include "table/screens/TurnTimer.h"
#include "toolkit/Lifetime.h"

namespace Game {
class QiyoPlayer;
}

namespace UI {

/// A player's plate at the table: who it is, their clocks and turn ring, and at a desk their readiness,
/// their connection and their chat.
class PlayerInfoItem : public PlayerIconItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* timerNode MEMBER timerNode REQUIRED)
    Q_PROPERTY(Toolkit::Label* totalTimeRemain MEMBER totalTimeRemain REQUIRED)
    Q_PROPERTY(Toolkit::Label* stepTimeRemain MEMBER stepTimeRemain REQUIRED)
    Q_PROPERTY(QQuickItem* offlineNode MEMBER offlineNode REQUIRED)
    Q_PROPERTY(QQuickItem* readyNode MEMBER readyNode REQUIRED)
    Q_PROPERTY(QQuickItem* readyTimerNode MEMBER readyTimerNode REQUIRED)
    Q_PROPERTY(Toolkit::Label* readyTimerText MEMBER readyTimerText REQUIRED)
    Q_PROPERTY(Toolkit::Label* finalCDText MEMBER finalCDText REQUIRED)
    Q_PROPERTY(UI::TurnTimer* turnTimer MEMBER turnTimer REQUIRED)
    Q_PROPERTY(QQuickItem* turnMark MEMBER turnMark REQUIRED)
    Q_PROPERTY(QQuickItem* chatMsgNode MEMBER chatMsgNode REQUIRED)
    Q_PROPERTY(Toolkit::Label* chatMsgText MEMBER chatMsgText REQUIRED)
    Q_PROPERTY(QQuickItem* disconnect MEMBER disconnect REQUIRED)
    Q_PROPERTY(bool forMe MEMBER ForMe)

public:
    /// A local game's player; none hides the plate.
    void SetPlayer(const std::optional<GameClient::PlayerInfo>& player);
    /// A desk's seat; none shows the empty seat.
    void SetDeskPlayer(const std::optional<Game::DeskPlayerInfo>& deskPlayer);
    void SetReadyTimer(bool start);
    bool Ready() const;
    void SetReady(bool ready);
    /// A preset chat message in a bubble.
    void ShowChatById(int id);
    /// Binds the plate to its side of the game that has just begun.
    void OnStart();
    /// Shows or hides both marks of a lost connection.
    void SetOffline(bool offline);

    /// The controller's player of the plate's side, once a game has begun on it.
    Game::QiyoPlayer* Player() const;

    bool ForMe = false;
    bool Robot = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Update();
    void ClearMarks();
    void HideClock();

    QQuickItem* timerNode = nullptr;
    Toolkit::Label* totalTimeRemain = nullptr;
    Toolkit::Label* stepTimeRemain = nullptr;
    QQuickItem* offlineNode = nullptr;
    QQuickItem* readyNode = nullptr;
    QQuickItem* readyTimerNode = nullptr;
    Toolkit::Label* readyTimerText = nullptr;
    Toolkit::Label* finalCDText = nullptr;
    TurnTimer* turnTimer = nullptr;
    /// Frames the plate of the player to move, in every kind of game.
    QQuickItem* turnMark = nullptr;
    QQuickItem* chatMsgNode = nullptr;
    Toolkit::Label* chatMsgText = nullptr;
    QQuickItem* disconnect = nullptr;
    /// The one ready countdown and the one bubble of the plate.
    Toolkit::Lifetime _countdown;
    Toolkit::Lifetime _bubble;
    /// Held by side rather than by address, since the controller may go first.
    int _side = -1;
};

} // namespace UI
