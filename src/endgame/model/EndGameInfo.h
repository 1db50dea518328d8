#pragma once

#include "framework/json/Json.h"
#include "toolkit/Callback.h"

#include <optional>
#include <vector>

namespace GameClient {

/// The answer to a cleared daily try.
struct EndGameSuccessResultInfo {
    /// Throws when a member is missing or of another kind.
    explicit EndGameSuccessResultInfo(const JObject& json);
    QString ToString() const;

    /// Today's place by clearing time.
    int Rank;
    /// Of the players who tried it, in per cent.
    int Pct;
    /// The player had cleared it before today's reward came.
    bool FirstToday;
};

/// The answer to a lost daily try.
struct EndGameFailResultInfo {
    explicit EndGameFailResultInfo(const JObject& json);
    QString ToString() const;

    int Pct;
    /// Friends of the player who cleared it.
    int PassCount;
};

/// Today's daily endgame: its puzzle, the player's tries and everybody's figures.
class EndGameInfo : public Toolkit::Owning {
public:
    using OnDone = Toolkit::Callback<bool>;

    /// Reads the answer to "EndGame.Query"; throws when a member that it must have is missing.
    explicit EndGameInfo(const JObject& json);

    /// Asks for a try. The caller counts it in `DailyTimes` when it is granted.
    void StartEndGame(OnDone onDone);
    /// `time` in ticks of 100 ns. Without an answer `onDone` gets no result.
    void Success(qint64 time, Toolkit::Callback<bool, std::optional<EndGameSuccessResultInfo>> onDone);
    /// `local` is the player's location, which the server already has.
    void Fail(const QString& local, Toolkit::Callback<bool, std::optional<EndGameFailResultInfo>> onDone);
    /// Three more tries; the server takes the coins and the answer tells how many.
    void BuyTimes(OnDone onDone);

    int TriesLeft() const { return DailyTotal - DailyTimes; }

    int Day = 0;
    QString Chessboard;
    int DailyTotal = 0;
    int DailyTimes = 0;
    int JoinCount = 0;
    int PassCount = 0;
    QString Location;
    int LocalPass = 0;
    QString NickName;
    /// Ticks of 100 ns.
    qint64 FastTime = 0;
    /// The solution, red's and black's moves in turn; none when the server gave none.
    std::optional<std::vector<int>> MoveList;
};

} // namespace GameClient
