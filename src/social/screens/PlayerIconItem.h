#pragma once

#include "social/model/FullPlayerInfo.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// A player's avatar and name, with their rank or whether they are online where the template has room.
class PlayerIconItem : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* nickname MEMBER nickname REQUIRED)
    Q_PROPERTY(Toolkit::Image* avatar MEMBER avatar REQUIRED)
    Q_PROPERTY(Toolkit::Label* rankName MEMBER rankName)
    Q_PROPERTY(Toolkit::Label* statusLabel MEMBER statusLabel)
    Q_PROPERTY(bool showMineInfo MEMBER showMineInfo NOTIFY showMineInfoChanged)

public:
    void SetDataBasic(const GameClient::PlayerInfo& player);
    /// Also names the rank: by the ranked score, else the normal one, else the season's.
    void SetData(const GameClient::PlayerInfo& player);
    void SetDataShowStatus(const GameClient::FullPlayerInfo& player);

    void SetShowMineInfo(bool mine) {
        if (std::exchange(showMineInfo, mine) != mine)
            emit showMineInfoChanged();
    }

    /// Who is shown.
    std::optional<GameClient::PlayerInfo> PlayerInfo;
    /// They have left the desk.
    bool IsLeave = false;

signals:
    void showMineInfoChanged();

protected:
    Toolkit::Label* nickname = nullptr;
    Toolkit::Image* avatar = nullptr;
    Toolkit::Label* rankName = nullptr;
    Toolkit::Label* statusLabel = nullptr;
    /// It shows the signed-in player, whose picture is worth keeping once downloaded.
    bool showMineInfo = false;
};

} // namespace UI
