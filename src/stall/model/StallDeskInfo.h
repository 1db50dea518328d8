#pragma once

#include "game/model/DeskInfo.h"
#include "game/model/TimeOption.h"
#include "toolkit/Callback.h"

#include <optional>

namespace GameClient {

/// One desk of the entered stall: who gave it, its description and lock, its stake and time rule, the
/// master who sets them, and its live game when one is set up.
class StallDeskInfo {
public:
    /// Throws the JSON type error without "id", "ownerID", "desc", "passwd", "targetDay", "createAt",
    /// "coin" or a complete "mode".
    explicit StallDeskInfo(const JObject& json);

    /// Takes what a desk record carries. A whole record without "desk" leaves no live game and one without
    /// "master" no master; a part of one keeps the game and the master that it does not name.
    void SetDeskData(const JObject& json);

    /// The description; without one "无" when `isNull`, else who gave the desk.
    QString GetDeskName(bool isNull) const;

    // The desk's requests, each for the entered stall. `onDone` hears whether the server agreed.
    void JoinDesk(const std::optional<QString>& passwd, Toolkit::Callback<bool> onDone = {});
    void ChangeDesc(const QString& desc, Toolkit::Callback<bool> onDone = {});
    void ChangePasswd(const QString& passwd, Toolkit::Callback<bool> onDone = {});
    void SelectDeskCoin(int coin, Toolkit::Callback<bool> onDone = {});
    void EditStallDeskRule(int totalTime, int stepTime, int countDown, Toolkit::Callback<bool> onDone = {});
    void StartStallDesk(Toolkit::Callback<bool> onDone = {});
    void enterStallDeskWatch(Toolkit::Callback<bool> onDone = {});
    void leaveStallDeskWatch(Toolkit::Callback<bool> onDone = {});

    int id = 0;
    int ownerID = 0;
    QString ownerName;
    QString desc;
    /// The owner sees the password; everybody else a mark that only says the desk is locked.
    QString passwd;
    qint64 targetDay = 0;
    qint64 createAt = 0;
    /// The live game, none while no game is set up.
    std::optional<Game::DeskInfo> DeskInfo;
    Game::TimeOption TimeOption;
    /// The stake in coins, 0 for none.
    int coin = 0;
    /// Who chooses the stake and the rule, -1 for nobody.
    int master = -1;

private:
    JObject Params() const;
};

} // namespace GameClient
