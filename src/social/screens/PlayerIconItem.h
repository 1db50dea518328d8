#pragma once

#include "social/model/FullPlayerInfo.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// A player's avatar and name, with their rank or whether they are online where the template has room.
/// A tap on the avatar opens the player's card, where the template makes it a button.
class PlayerIconItem : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* nickname MEMBER nickname REQUIRED)
    Q_PROPERTY(Toolkit::Image* avatar MEMBER avatar REQUIRED)
    Q_PROPERTY(Toolkit::Label* rankName MEMBER rankName)
    Q_PROPERTY(Toolkit::Label* statusLabel MEMBER statusLabel)
    Q_PROPERTY(bool showMineInfo MEMBER showMineInfo NOTIFY showMineInfoChanged)
    /// Whether taps open the card; a template whose whole cell is a button says no.
    Q_PROPERTY(bool canClick MEMBER canClick NOTIFY canClickChanged)
    /// A tap would open a card now: for the signed-in player, or for a real player shown.
    Q_PROPERTY(bool tappable READ Tappable NOTIFY tappableChanged)

public:
    PlayerIconItem();

    void SetDataBasic(const GameClient::PlayerInfo& player);
    /// Also names the rank: by the ranked score, else the normal one, else the season's.
    void SetData(const GameClient::PlayerInfo& player);
    void SetDataShowStatus(const GameClient::FullPlayerInfo& player);

    void SetShowMineInfo(bool mine) {
        if (std::exchange(showMineInfo, mine) != mine)
            emit showMineInfoChanged();
    }

    /// Tells more than whether the player is online, where the template shows that.
    void SetStatusText(const QString& text) {
        if (statusLabel)
            statusLabel->SetText(text);
    }

    /// Opens the card of the player shown. A robot, an empty seat and a widget that shows nobody have none.
    Q_INVOKABLE void OnClick();
    bool Tappable() const;

    /// Who is shown.
    std::optional<GameClient::PlayerInfo> PlayerInfo;
    /// They have left the desk.
    bool IsLeave = false;

signals:
    void showMineInfoChanged();
    void canClickChanged();
    void tappableChanged();

protected:
    Toolkit::Label* nickname = nullptr;
    Toolkit::Image* avatar = nullptr;
    Toolkit::Label* rankName = nullptr;
    Toolkit::Label* statusLabel = nullptr;
    /// It shows the signed-in player, whose picture is worth keeping once downloaded.
    bool showMineInfo = false;
    bool canClick = true;
};

} // namespace UI
