/*
 * Builds the rows of both rankings from the server's JSON. In each row type Mine takes the player
 * from the signed-in account, and Other reads the player from the row itself. Like is the one
 * method here that talks to the server.
 */
#include "endgame/model/EndGameRank.h"

#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "social/model/PlayerModule.h"
#include "toolkit/Format.h"

namespace GameClient {

namespace {

const PlayerInfo& Me() {
    return Client::Ins->Player->Me;
}

} // namespace

TotalRankPlayerInfo TotalRankPlayerInfo::Mine(const JObject& json) {
    return {.Player = Me(),
            .Rank = json["index"].AsInt(),
            .MaxEndGameWin = json["maxEndGameWin"].AsInt(),
            .Liked = false,
            .Likes = json["endGameLike"].OptInt(0)};
}

// Starts from Mine because the figures have the same keys, then replaces the two members that
// differ, the player and the like.
TotalRankPlayerInfo TotalRankPlayerInfo::Other(const JObject& json) {
    TotalRankPlayerInfo row = Mine(json);
    row.Player = PlayerInfo(json);
    row.Liked = json["liked"].OptBool(false);
    return row;
}

// The reply writes through `this`, so the row must stay at its address until then; a vector that
// grows or is cleared would move or destroy it. A failure leaves Likes unchanged.
void TotalRankPlayerInfo::Like(Toolkit::Owner owner, Toolkit::Callback<bool> onDone) {
    Client::Ins->Network->Req("EndGame.Like", {{"id", Player.ID}},
                              {owner, [this, onDone](const RPCResp& resp) {
                                   if (resp.Success())
                                       Likes = resp.Ret.AsInt();
                                   onDone(resp.Success());
                               }});
}

// Rank and time are optional here, with 0 as the default, whereas Other demands them.
TimeRankPlayerInfo TimeRankPlayerInfo::Mine(const JObject& json) {
    return {.Player = Me(),
            .Rank = json["index"].OptInt(0),
            .SpendTime = json["time"].OptLong(0),
            .Finish = json["finish"].OptBool(false)};
}

TimeRankPlayerInfo TimeRankPlayerInfo::Other(const JObject& json) {
    return {.Player = PlayerInfo(json),
            .Rank = json["index"].AsInt(),
            .SpendTime = json["time"].AsLong(),
            .Finish = json["finish"].OptBool(false)};
}

QString TimeRankPlayerInfo::ToString() const {
    return Toolkit::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "PlayerInfo", Player.Name, "Rank", Rank,
                           "SpendTime", SpendTime, "Finish", Finish ? "True" : "False");
}

TimeRankInfo::TimeRankInfo(const JObject& json)
    : Date(json["day"].AsLong()), myTimeRankInfo(TimeRankPlayerInfo::Mine(json["my"].AsObject())) {
    // "day" and "my" are demanded above, while the list is read as optional.
    for (const JToken row : json["list"].OptArray())
        TimeRankPlayerInfoList.push_back(TimeRankPlayerInfo::Other(row.AsObject()));
}

} // namespace GameClient
