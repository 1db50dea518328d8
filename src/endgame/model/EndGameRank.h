#pragma once

#include "social/model/PlayerInfo.h"
#include "toolkit/Callback.h"

#include <vector>

namespace GameClient {

/// A row of the total ranking of the daily endgame.
struct TotalRankPlayerInfo {
    /// The signed-in player's own row, from "me".
    static TotalRankPlayerInfo Mine(const JObject& json);
    /// Another player's row, from an element of "list". Both throw when a member is missing.
    static TotalRankPlayerInfo Other(const JObject& json);

    /// "EndGame.Like": gives the like, or takes it back. `Likes` becomes the server's count.
    void Like(Toolkit::Owner owner, Toolkit::Callback<bool> onDone);

    PlayerInfo Player;
    /// 1 is the first; 0 or less is outside the ranking.
    int Rank = 0;
    /// Days in a row cleared at best; below 0 is nothing to show.
    int MaxEndGameWin = 0;
    bool Liked = false;
    int Likes = 0;
};

/// A row of a day of the clearing-time ranking.
struct TimeRankPlayerInfo {
    static TimeRankPlayerInfo Mine(const JObject& json);
    static TimeRankPlayerInfo Other(const JObject& json);
    QString ToString() const;

    PlayerInfo Player;
    /// 0 or less for a player who did not clear it.
    int Rank = 0;
    /// Ticks of 100 ns.
    qint64 SpendTime = 0;
    bool Finish = false;
};

/// A day of the clearing-time ranking.
struct TimeRankInfo {
    explicit TimeRankInfo(const JObject& json);

    /// The day, as a Unix second.
    qint64 Date;
    std::vector<TimeRankPlayerInfo> TimeRankPlayerInfoList;
    TimeRankPlayerInfo myTimeRankInfo;
};

} // namespace GameClient
