#pragma once

#include "framework/json/Json.h"
#include "framework/ui/list/SimpleCellView.h"
#include "social/model/PlayerInfo.h"
#include "social/screens/PlayerIconItem.h"
#include "toolkit/widgets/Label.h"

#include <QColor>
#include <QQmlListProperty>

namespace UI {

/// A cell of the record book and of the history dialog: a stored game, with who played it, how it
/// ended, how often it was watched and when it was played or posted; or a desk whose game is being
/// played now, with its watchers, moves and minutes.
class PostInfoItem : public CellOf<JObject> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* viewText MEMBER viewText REQUIRED)
    Q_PROPERTY(Toolkit::Label* resultText MEMBER resultText REQUIRED)
    Q_PROPERTY(Toolkit::Label* turnText MEMBER turnText)
    Q_PROPERTY(Toolkit::Label* timeText MEMBER timeText REQUIRED)
    Q_PROPERTY(QQmlListProperty<UI::PlayerIconItem> playerList READ PlayerList REQUIRED)
    Q_PROPERTY(QColor resultColor READ ResultColor NOTIFY shown)

public:
    enum Mode { RecordRow = 1, DeskRow = 2 };

    /// The red of a record that red won; a record that black won is written in black.
    static constexpr QColor RedWinColor{187, 48, 44};
    static constexpr QColor DrawColor{43, 113, 97};

    /// How a game ended, in words, and in the colour of its winner.
    static QString ResultTextOf(int result, int winner);
    static QColor ResultColorOf(int result, int winner);
    /// The minutes that a desk has been playing, counted up.
    static int MinutesPlayed(int seconds);

    /// Opens the replay of a record row. Nothing while a table or a watch board is open.
    Q_INVOKABLE void OnClick();

    /// Whom a null entry of a row's "players" stands for: the signed-in player, unless the history
    /// dialog has put its own player in.
    static GameClient::PlayerInfo PlayerOfEntry(const JToken& entry);

    int id = 0;
    Mode mode = RecordRow;
    int modeFilter = 0;
    QString fen;
    std::optional<std::vector<int>> moveList;

signals:
    void shown();

private:
    void Fill(const JObject& data) override;
    void FillRecord(const JObject& data);
    void FillDesk(const JObject& data);
    void FillPlayers(const JToken& players);
    static void ReportView();
    QQmlListProperty<PlayerIconItem> PlayerList() { return {this, &playerList}; }
    QColor ResultColor() const { return _resultColor; }

    Toolkit::Label* viewText = nullptr;
    Toolkit::Label* resultText = nullptr;
    Toolkit::Label* turnText = nullptr;
    Toolkit::Label* timeText = nullptr;
    QList<PlayerIconItem*> playerList;
    QColor _resultColor;
};

} // namespace UI
