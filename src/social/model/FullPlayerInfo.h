#pragma once

#include "social/model/PlayerInfo.h"

namespace GameClient {

/// A player with the results of their games, and how they stand to the signed-in player.
class FullPlayerInfo : public PlayerInfo {
public:
    FullPlayerInfo() = default;
    explicit FullPlayerInfo(const JObject& json)
        : PlayerInfo(json), Win(json["win"].OptInt()), Lose(json["lose"].OptInt()),
          Draw(json["draw"].OptInt()), Escape(json["escape"].OptInt()), RankIndex(json["rankIndex"].OptInt()),
          EndGame(json["endGame"].OptInt()), Fans(json["fans"].OptInt()),
          ReceivedCoin(json["Received"].OptInt()), Status(json["status"].OptBool()),
          DeskID(json["desk"].OptInt(-1)), Friend(json["friend"].OptBool()), Follow(json["follow"].OptBool()),
          FollowTime(json["followTime"].OptLong()) {}

    qint64 TotalGame() const { return qint64{Win} + Lose + Draw; }
    // In whole percent, rounded down.
    int WinRate() const { return Percent(Win); }
    int EscapeRate() const { return Percent(Escape); }

    int Win = 0;
    int Lose = 0;
    int Draw = 0;
    /// Games left before their end.
    int Escape = 0;
    /// The place on the leaderboard; 0 or less for none.
    int RankIndex = 0;
    /// Puzzles solved.
    int EndGame = 0;
    int Fans = 0;
    int ReceivedCoin = 0;
    /// Online.
    bool Status = false;
    /// -1 when at no desk.
    int DeskID = -1;
    bool Friend = false;
    bool Follow = false;
    /// For a fan: the Unix second, by the server's clock, at which they began to follow.
    qint64 FollowTime = 0;

private:
    int Percent(qint64 games) const {
        return TotalGame() == 0 ? 0 : static_cast<int>(games * 100 / TotalGame());
    }
};

} // namespace GameClient
