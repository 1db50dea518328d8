/*
 * Reads the daily endgame from the server's JSON and reports the player's start, win, loss and
 * purchase of tries back to it. Each request passes a lambda that handles the reply: it checks
 * `Success()` first, applies what the reply brings to this object or to the player's coins, and
 * calls `onDone` last, so the caller sees the new values. A failed reply changes nothing and gives
 * `onDone` false. `Day`, read in the constructor, tells the server which puzzle is meant.
 */
#include "endgame/model/EndGameInfo.h"

#include "client/core/Client.h"
#include "client/core/Defines.h"
#include "client/net/NetworkModule.h"
#include "endgame/model/EndGameLevel.h"
#include "social/model/PlayerModule.h"
#include "toolkit/Format.h"

namespace GameClient {

EndGameSuccessResultInfo::EndGameSuccessResultInfo(const JObject& json)
    : Rank(json["rank"].AsInt()), Pct(json["passRate"].AsInt()), FirstToday(json["firstToday"].AsBool()) {}

// Gives text such as "Rank: 5, Pct: 40, FirstToday: True".
QString EndGameSuccessResultInfo::ToString() const {
    return Toolkit::Format("{0}: {1}, {2}: {3}, {4}: {5}", "Rank", Rank, "Pct", Pct, "FirstToday",
                           FirstToday ? "True" : "False");
}

EndGameFailResultInfo::EndGameFailResultInfo(const JObject& json)
    : Pct(json["passRate"].AsInt()), PassCount(json["friendPass"].AsInt()) {}

QString EndGameFailResultInfo::ToString() const {
    return Toolkit::Format("{0}: {1}, {2}: {3}", "Pct", Pct, "PassCount", PassCount);
}

EndGameInfo::EndGameInfo(const JObject& json)
    : Day(json["day"].AsInt()), DailyTotal(json["dailyTotal"].AsInt()),
      DailyTimes(json["dailyTimes"].AsInt()), JoinCount(json["joinCount"].AsInt()),
      PassCount(json["passCount"].AsInt()), Location(json["local"].OptString()),
      LocalPass(json["localPass"].AsInt()) {
    // The value of `chessboard` is a string that holds JSON itself, so it takes a second parse to
    // reach the position and the moves.
    const JObject board = JToken::Parse(json["chessboard"].AsString()).AsObject();
    Chessboard = board["FEN"].AsString();
    // Uses the same move format as the chapter files. A malformed move throws out of the
    // constructor, while a missing list gives none.
    MoveList = Game::EndGameLevel::DecodeMoveList(board["moveList"].GetArray());
}

void EndGameInfo::StartEndGame(OnDone onDone) {
    Client::Ins->Network->Req("EndGame.StartGame", {{"day", Day}},
                              {this, [this, onDone](const RPCResp& resp) {
                                   if (resp.Success()) {
                                       // Both members are optional: a reply without `fastTime`
                                       // still counts as a success and sets `FastTime` to 0.
                                       const JObject reply = resp.Ret.OptObject();
                                       NickName = reply["nickname"].OptString();
                                       FastTime = reply["fastTime"].OptLong(0);
                                   }
                                   onDone(resp.Success());
                               }});
}

void EndGameInfo::Success(qint64 time,
                          Toolkit::Callback<bool, std::optional<EndGameSuccessResultInfo>> onDone) {
    // `time` goes out unconverted, in ticks: 90 seconds are 900000000.
    Client::Ins->Network->Req("EndGame.Success", {{"day", Day}, {"time", time}},
                              {this, [onDone](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return onDone(false, std::nullopt);
                                   // Parsed before the coins are touched, so a reply that throws
                                   // here leaves them unchanged.
                                   const EndGameSuccessResultInfo result(resp.Ret.AsObject());
                                   // The server has added the reward of the day's first clear to its
                                   // count already.
                                   ItemInfo* coins = Client::Ins->Player->Me.Coin;
                                   if (!result.FirstToday && coins)
                                       coins->ChangeAmount(
                                           Defines::BattleReward.at(Game::GameMode::DailyEndGame)[0], false);
                                   onDone(true, result);
                               }});
}

void EndGameInfo::Fail(const QString&, Toolkit::Callback<bool, std::optional<EndGameFailResultInfo>> onDone) {
    Client::Ins->Network->Req("EndGame.Fail", {{"day", Day}},
                              {this, [onDone](const RPCResp& resp) {
                                   if (!resp.Success())
                                       return onDone(false, std::nullopt);
                                   onDone(true, EndGameFailResultInfo(resp.Ret.AsObject()));
                               }});
}

void EndGameInfo::BuyTimes(OnDone onDone) {
    Client::Ins->Network->Req("EndGame.BuyTicket", std::nullopt,
                              {this, [this, onDone](const RPCResp& resp) {
                                   if (resp.Success()) {
                                       const JObject reply = resp.Ret.AsObject();
                                       // Both members are read before either is applied. A reply
                                       // without `coin` throws while `DailyTotal` still has its
                                       // old value.
                                       const int total = reply["dailyTotal"].AsInt();
                                       const int coin = reply["coin"].AsInt();
                                       // This is the new total, not an addition: with 3 tries
                                       // used, going from 3 to 6 raises `TriesLeft` from 0 to 3.
                                       DailyTotal = total;
                                       if (ItemInfo* coins = Client::Ins->Player->Me.Coin; coins && coin != 0)
                                           coins->ChangeAmount(coin, false);
                                   }
                                   onDone(resp.Success());
                               }});
}

} // namespace GameClient
