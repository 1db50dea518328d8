#pragma once

#include "framework/json/Json.h"
#include "framework/ui/list/SimpleCellView.h"
#include "game/model/OnlineGameMode.h"
#include "social/screens/PlayerIconItem.h"
#include "toolkit/widgets/Label.h"

#include <QQmlListProperty>

namespace UI {

/// A live desk in the lobby's list: its two players, how many watch, how far the game has come, and a
/// press that starts watching it. Its row is the server's, with "id" and "mode" present.
class WatchListItem : public CellOf<JObject> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* watchLabel MEMBER watchLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* turnLabel MEMBER turnLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* timeLabel MEMBER timeLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* modeLabel MEMBER modeLabel)
    Q_PROPERTY(QQmlListProperty<UI::PlayerIconItem> playerList READ PlayerList REQUIRED)

public:
    /// The minutes a game has run, counting a minute begun as whole.
    static int MinutesPlayed(qint64 seconds);
    /// The name of a desk's mode, as the lobby calls it.
    static QString ModeTitle(Game::OnlineGameMode mode);

    Q_INVOKABLE void OnClick();

    int id = 0;
    Game::OnlineGameMode modeFilter = Game::OnlineGameMode::Normal5;

private:
    void Fill(const JObject& row) override;
    QQmlListProperty<PlayerIconItem> PlayerList() { return {this, &playerList}; }

    Toolkit::Label* watchLabel = nullptr;
    Toolkit::Label* turnLabel = nullptr;
    Toolkit::Label* timeLabel = nullptr;
    Toolkit::Label* modeLabel = nullptr;
    QList<PlayerIconItem*> playerList;
};

} // namespace UI
