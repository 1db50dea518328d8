/*
 * Serves game records, the payments that follow a game, and the rank lists. Rows of game_record go
 * through RecordRows and RecordRow into one JSON shape, for which Players fills in both sides. The
 * two payments find the sender's last finished game with LastGame, compare the client's claim with
 * the amount worked out here, and book it with PayOnce before anything is given. Sides are
 * numbered 0 for red and 1 for black throughout.
 */
#include "server/actions/Actions.h"
#include "server/model/Desk.h"
#include "server/model/PlayerRows.h"
#include "server/model/Rules.h"
#include "server/model/Tally.h"

namespace Server {
namespace {

// Indexed by the number stored in game_record.result, so the order must not change: 1 reads as
// "Mate", 5 as "Leave".
const char* const ResultNames[] = {"None", "Mate", "Draw", "Timeout", "GiveUp", "Leave"};

// The moves are stored as numbers joined by commas: "12,345" gives [12, 345]. A text without moves
// gives an empty array, because SkipEmptyParts drops the empty piece that toInt would turn into a
// move 0.
JArray MovesToJson(const QString& text) {
    JArray moves;
    for (const QString& code : text.split(',', Qt::SkipEmptyParts))
        moves.Add(code.toInt());
    return moves;
}

// `column` is "red" or "black". A 0 in it stands for a robot, whose name and avatar are kept in
// the record itself and whose scores are fixed. For a person the profile is read at the time of
// the request, not from the record.
JToken PlayerOfRecord(Call& call, const Row& record, const char* column) {
    const int player = record.Int(column);
    if (player == 0)
        return JObject{{"id", 0},
                       {"name", record.Text("robot_name")},
                       {"avatar", record.Int("robot_avatar")},
                       {"rScore", 0},
                       {"nScore", 1000},
                       {"sScore", 0}};
    JObject profile = Player(call.State, player).ProfileToJson();
    return JObject{{"id", player},
                   {"name", profile["name"]},
                   {"avatar", profile["avatar"]},
                   {"rScore", profile["rScore"]},
                   {"nScore", profile["nScore"]},
                   {"sScore", profile["sScore"]}};
}

// Red comes first, so a position in this array is also the side number that "winner" uses.
JArray Players(Call& call, const Row& record) {
    return {PlayerOfRecord(call, record, "red"), PlayerOfRecord(call, record, "black")};
}

JObject RecordRow(Call& call, const Row& record) {
    JObject row{
        {"id", record.Int("id")},
        {"result", record.Int("result")},
        {"winner", record.Int("winner")},
        {"viewCount", record.Int("view_count")},
        {"finishTime", record.Long("finished")},
        {"players", Players(call, record)},
        {"fen", ""},
        {"moveList", MovesToJson(record.Text("moves"))},
    };
    if (record.Long("posted") > 0)
        row["postTime"] = record.Long("posted");
    return row;
}

JArray RecordRows(Call& call, const std::vector<Row>& records) {
    JArray rows;
    for (const Row& record : records)
        rows.Add(RecordRow(call, record));
    return rows;
}

// A game without a result yet may have a row too; here it counts as no such record.
Row FinishedRecord(Call& call) {
    const auto record =
        call.State.Db.First("SELECT * FROM game_record WHERE id = ? AND result > 0", {call.Args.Int("id")});
    Require(record.has_value(), Messages::NoSuchRecord);
    return *record;
}

/// The last game that the player finished, and the side they played in it.
std::optional<std::pair<Row, int>> LastGame(Call& call) {
    const int me = call.Sender.PlayerId;
    // The id settles which game is the last when two finished at the same time, so repeated
    // requests agree on it.
    const auto record = call.State.Db.First("SELECT * FROM game_record WHERE (red = ? OR black = ?) AND "
                                            "result > 0 ORDER BY finished DESC, id DESC LIMIT 1",
                                            {me, me});
    if (!record)
        return std::nullopt;
    // The query matched one of the two columns, so a player who is not red is black.
    return std::pair(*record, record->Int("red") == me ? 0 : 1);
}

/// Marks what a game pays as paid, and refuses it the second time.
void PayOnce(Call& call, int record, const char* kind) {
    // The insert is itself the test: OR IGNORE skips a row that is already there, so the count is
    // 1 the first time and 0 after that. This needs a unique key over the three columns. Both
    // players can be paid for one game, and one player can get both "coins" and "score" for it.
    const int fresh =
        call.State.Db.Run("INSERT OR IGNORE INTO payout (record, player, kind) VALUES (?, ?, ?)",
                          {record, call.Sender.PlayerId, kind});
    Require(fresh == 1, Messages::NothingEarned);
}

// A game has a posted time once Share has set it, so these are the shared games, the latest shared
// first.
JToken FetchList(Call& call) {
    return RecordRows(call, call.State.Db.All("SELECT * FROM game_record WHERE posted IS NOT NULL "
                                              "ORDER BY posted DESC LIMIT ?",
                                              {Rules::ListLength}));
}

JToken FetchRecordList(Call& call) {
    const int me = call.Sender.PlayerId;
    return RecordRows(
        call, call.State.Db.All("SELECT * FROM game_record WHERE (red = ? OR black = ?) AND result > 0 "
                                "ORDER BY finished DESC LIMIT ?",
                                {me, me, Rules::ListLength}));
}

// Any player's latest games, for their profile: the same rows as the player's own list.
JToken FetchPlayerRecords(Call& call) {
    const int player = call.Args.Int("uid", 1);
    return RecordRows(
        call, call.State.Db.All("SELECT * FROM game_record WHERE (red = ? OR black = ?) AND result > 0 "
                                "ORDER BY finished DESC LIMIT ?",
                                {player, player, Rules::ListLength}));
}

// The order is that of collecting, not of the games' ends.
JToken FetchCollectList(Call& call) {
    return RecordRows(call, call.State.Db.All("SELECT game_record.* FROM collected_record "
                                              "JOIN game_record ON game_record.id = record WHERE player = ? "
                                              "ORDER BY time DESC LIMIT ?",
                                              {call.Sender.PlayerId, Rules::ListLength}));
}

JToken ViewRecord(Call& call) {
    const Row record = FinishedRecord(call);
    // Each view counts, also a repeated one or one by a player of the game, as nothing here notes
    // who looked.
    call.State.Db.Run("UPDATE game_record SET view_count = view_count + 1 WHERE id = ?", {record.Int("id")});
    JObject detail{
        {"fen", ""},
        {"moveList", MovesToJson(record.Text("moves"))},
        {"collect",
         call.State.Db.Number("SELECT count(*) FROM collected_record WHERE player = ? AND record = ?",
                              {call.Sender.PlayerId, record.Int("id")}) > 0},
    };
    // The rows of the lists already carry the result and the players, so they are added only on
    // request.
    if (call.Args.Unchecked("full").OptBool()) {
        detail["result"] = ResultNames[record.Int("result")];
        detail["winner"] = record.Int("winner");
        detail["players"] = Players(call, record);
    }
    return detail;
}

// A game is collected while it is being played too: spectators collect the desk's record.
JToken Collect(Call& call) {
    const int id = call.Args.Int("id");
    Require(call.State.Db.Number("SELECT count(*) FROM game_record WHERE id = ?", {id}) > 0,
            Messages::NoSuchRecord);
    // Collecting a game again is no error; OR IGNORE leaves the row that is there, with its time.
    call.State.Db.Run("INSERT OR IGNORE INTO collected_record (player, record, time) VALUES (?, ?, ?)",
                      {call.Sender.PlayerId, id, call.State.Now()});
    return {};
}

// An id that is not in the collection deletes nothing and gets the same empty reply.
JToken CancelCollect(Call& call) {
    call.State.Db.Run("DELETE FROM collected_record WHERE player = ? AND record = ?",
                      {call.Sender.PlayerId, call.Args.Int("id")});
    return {};
}

// Only a player of the game puts it on the wall.
JToken Share(Call& call) {
    const Row record = FinishedRecord(call);
    const int me = call.Sender.PlayerId;
    Require(record.Int("red") == me || record.Int("black") == me, Messages::NoSuchRecord);
    // The coalesce keeps the first posting time, so sharing a game again does not bring it back to
    // the top of FetchList.
    call.State.Db.Run("UPDATE game_record SET posted = coalesce(posted, ?) WHERE id = ?",
                      {call.State.Now(), record.Int("id")});
    return {};
}

// The stake goes to the winner, with a bonus for a VIP; a draw gives each player half of it, their own entry.
JToken GetRewardCoinNew(Call& call) {
    // The claim never sets the amount. It only has to equal the sum worked out below, or nothing
    // is paid.
    const int claimed = call.Args.Int("coin", 1);
    const auto game = LastGame(call);
    Require(game.has_value(), Messages::NothingEarned);
    const auto& [record, side] = *game;
    // A stall game's stake moved as its result was booked.
    const int mode = record.Int("mode");
    const int stake = mode == RankMode || mode == StallMode ? 0 : record.Int("stake");
    const int winner = record.Int("winner");
    // The winner is a side number, or -1 for a draw. A stake of 300 earns the winner 300, each
    // side of a draw 150 and the loser 0; the half of an odd stake is rounded down, so 5 gives 2.
    const int earned = winner == side ? stake : winner == -1 ? stake / 2 : 0;
    Require(earned > 0 && claimed == earned, Messages::NothingEarned);
    PayOnce(call, record.Int("id"), "coins");
    // The bonus is added after the comparison, so a VIP's client must claim the bare stake; a
    // claim that includes the bonus is refused.
    const int bonus = winner == side && call.Me().VipSecondsLeft() > 0 ? Rules::VipWinCoins : 0;
    return call.Me().Items().Give(Coin, earned + bonus);
}

// Gives back the score that the player's last game cost, for a loss of some weight, a few times a day.
JToken AddScoreByAd(Call& call) {
    // The claim is the change itself, not its size: a loss of 12 points is claimed as -12, which
    // is why 0 is the upper bound.
    const int claimed = call.Args.Int("score", std::numeric_limits<int>::min(), 0);
    const auto game = LastGame(call);
    Require(game.has_value(), Messages::NothingEarned);
    const auto& [record, side] = *game;
    // Only the game changes a season score.
    Require(record.Int("mode") != SeasonMode, Messages::NothingEarned);
    const int lost = record.Int(side == 0 ? "red_change" : "black_change");
    // Both sides of the comparison are negative. Were the least loss 10, a change of -12 would
    // pass and -9 would not. A game that gained points fails here too.
    Require(lost <= -Rules::MinRecoverableLoss && claimed == lost, Messages::NothingEarned);
    PayOnce(call, record.Int("id"), "score");
    Tally recoveries(call.State, call.Sender.PlayerId, "score recovery");
    recoveries.AddWithin(Rules::ScoreRecoveriesInDay);
    // A column name cannot be bound as a parameter, so it is put into the SQL text; it is one of
    // these two literals and never comes from the request.
    const char* column = record.Int("mode") == RankMode ? "rank_score" : "normal_score";
    call.State.Db.Run(qUtf8Printable(QString("UPDATE player SET %1 = %1 + ? WHERE id = ?").arg(column)),
                      {-lost, call.Sender.PlayerId});
    return JObject{{"score", call.Me().Record().Int(column)}, {"times", recoveries.Today()}};
}

// 1 orders by the rank score, 2 by the normal score, 3 by the number of fans, of players who have some.
JToken FetchRankList(Call& call) {
    // A request without a type gets the rank score list; a type that is given must be from 1 to 3.
    const int type = call.Args.Unchecked("type").IsNone() ? 1 : call.Args.Int("type", 1, 3);
    const std::vector<Row> ranked =
        type == 3   ? call.State.Db.All("SELECT followed AS id FROM follow GROUP BY followed "
                                          "ORDER BY count(*) DESC, followed LIMIT ?",
                                        {Rules::ListLength})
        : type == 2 ? call.State.Db.All("SELECT id FROM player ORDER BY normal_score DESC, id LIMIT ?",
                                        {Rules::ListLength})
                    : call.State.Db.All("SELECT id FROM player ORDER BY rank_score DESC, id LIMIT ?",
                                        {Rules::ListLength});
    const PlayerRows rows(call.State, call.Sender.PlayerId);
    // The places given below are positions in this list, so they hold only if Of keeps the order
    // of the ids.
    JArray list = rows.Of(Ids(ranked));
    JObject mine = rows.One(call.Sender.PlayerId).value();
    // Places count from 1, so 0 tells the client that the player is not within the list.
    mine["index"] = 0;
    for (int place = 1; place <= list.Count(); ++place) {
        list[place - 1]["index"] = place;
        if (list[place - 1]["id"].OptInt() == call.Sender.PlayerId)
            mine["index"] = place;
    }
    return JObject{{"me", mine}, {"list", list}};
}

} // namespace

std::vector<Action> RecordActions() {
    return {
        {"Record.FetchList", FetchList},
        {"Record.FetchRecordList", FetchRecordList},
        {"Record.FetchCollectList", FetchCollectList},
        {"Follow.FetchRecord", FetchPlayerRecords},
        {"Record.ViewRecord", ViewRecord},
        {"Record.Collect", Collect},
        {"Record.CancelCollect", CancelCollect},
        {"Record.Share", Share},
        {"User.GetRewardCoinNew", GetRewardCoinNew},
        {"Desk.AddScoreByAd", AddScoreByAd},
        {"User.FetchRankList", FetchRankList},
    };
}

} // namespace Server
