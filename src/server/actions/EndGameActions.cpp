/*
 * Runs the daily endgame puzzle: starting and reporting tries, buying more of them, and the
 * rankings and likes around it. A try is a row of daily_try that StartGame inserts and that
 * Success, Fail or a later StartGame closes; DailyTries reads and closes these rows for one player
 * and day. The rankings are computed from the same rows at each request, so no separate score has
 * to be kept in step. Times are stored in ticks, and a lower player id decides between equal
 * results.
 */
#include "server/actions/Actions.h"
#include "server/base/Files.h"
#include "server/model/Rules.h"

#include <QStringList>

#include <cmath>

namespace Server {
namespace {

// These numbers are stored in daily_try.result, so changing one changes the meaning of rows
// already written. StartGame inserts no result and Running looks for Playing, so the column's
// default has to be 0.
enum TryResult { Playing = 0, Cleared = 1, Failed = 2, Abandoned = 3 };

// A tick is 100 nanoseconds, so one second is 10,000,000 ticks. Server times are in milliseconds
// and are multiplied by this before they are compared with a client's time.
constexpr qint64 TicksInMs = 10'000;

/// The puzzles in the order in which the days take them, each as the text of its element of the file.
const QStringList& Puzzles() {
    // The file is read and parsed at the first call, and the texts are kept for the life of the
    // process. Query takes the day modulo their number, so the file must hold at least one puzzle.
    static const QStringList puzzles = [] {
        QStringList texts;
        for (const JToken puzzle : JToken::Parse(ReadFile(":/server/Daily.json")).AsArray())
            texts.append(puzzle.ToJsonString());
        return texts;
    }();
    return puzzles;
}

/// One player's daily endgame on one day.
class DailyTries {
public:
    // Keeps a reference to the database, so it must not outlive the call's State. The day is the
    // caller's choice: Success and Fail pass the one the client names, the others use Today.
    DailyTries(Call& call, int day) : _db(call.State.Db), _me(call.Me().Id()), _day(day) {}

    static DailyTries Today(Call& call) { return {call, call.State.Today()}; }

    // Counts every started try whatever became of it, so an abandoned one is used up too.
    int Used() const {
        return int(_db.Number("SELECT count(*) FROM daily_try WHERE player = ? AND day = ?", {_me, _day}));
    }
    // Bought tries are stored under their day and do not carry over to the next one.
    int Total() const {
        return Rules::DailyFreeTries +
               int(_db.Number("SELECT tries FROM daily_ticket WHERE player = ? AND day = ?", {_me, _day}));
    }
    bool HasCleared() const {
        return _db.Number("SELECT count(*) FROM daily_try WHERE player = ? AND day = ? AND result = ?",
                          {_me, _day, Cleared}) > 0;
    }
    // Whoever started a try counts once, even without ever reporting a result.
    int Joined() const {
        return int(_db.Number("SELECT count(DISTINCT player) FROM daily_try WHERE day = ?", {_day}));
    }
    // Counts players, not clears. PassRate divides this by Joined: 2 of 3 gives 66.67, rounded to
    // 67. Its divisor is at least 1, so a day that nobody played gives 0 instead of a division by
    // zero.
    int Passed() const {
        return int(_db.Number("SELECT count(DISTINCT player) FROM daily_try WHERE day = ? AND result = ?",
                              {_day, Cleared}));
    }
    int FriendsPassed() const {
        return int(_db.Number("SELECT count(DISTINCT player) FROM daily_try WHERE day = ? AND result = ? AND "
                              "player IN (SELECT friend FROM friend WHERE player = ?)",
                              {_day, Cleared, _me}));
    }
    /// Of the players who cleared, in per cent.
    int PassRate() const { return int(std::lround(Passed() * 100.0 / std::max(Joined(), 1))); }

    /// The try that was started last, while it is still being played.
    std::optional<Row> Running() const {
        // The newest row is taken first and its result is tested afterwards. Filtering on Playing
        // in the query would bring back an older unreported try after a newer one had ended.
        std::optional<Row> last = _db.First(
            "SELECT id, started, result FROM daily_try WHERE player = ? AND day = ? ORDER BY id DESC LIMIT 1",
            {_me, _day});
        return last && last->Int("result") == Playing ? last : std::nullopt;
    }

    /// A report ends the try that was started last; there has to be one.
    Row End(TryResult result, qint64 time = 0) {
        // Once a result is written, Running no longer finds the try, so a second report of it is
        // refused. The returned row was read before the update and still shows the old result.
        const std::optional<Row> running = Running();
        Require(running.has_value(), Messages::NoTryStarted);
        _db.Run("UPDATE daily_try SET result = ?, time = ? WHERE id = ?", {result, time, running->Int("id")});
        return *running;
    }

    int Day() const { return _day; }

private:
    Database& _db;
    int _me;
    int _day;
};

/// Each player's quickest clear of a day, quickest first.
std::vector<Row> Fastest(Database& db, int day, int limit) {
    // The order by time and then by player id must stay the same as in PlaceOf, or a player's own
    // place would differ from the one in the list.
    return db.All("SELECT player, min(time) AS best FROM daily_try WHERE day = ? AND result = ? "
                  "GROUP BY player ORDER BY best, player LIMIT ?",
                  {day, Cleared, limit});
}

/// The place of a player among those who cleared that day, or 0.
int PlaceOf(Database& db, int day, int player) {
    // Without HAVING, min() over no rows would still give one row holding NULL. With it, a player
    // who has not cleared the puzzle gets no row and so place 0.
    const std::optional<Row> mine = db.First("SELECT min(time) AS best FROM daily_try WHERE day = ? AND "
                                             "result = ? AND player = ? HAVING count(*) > 0",
                                             {day, Cleared, player});
    if (!mine)
        return 0;
    // Counts the players ahead and adds one. With bests of 50 for player 7 and 60 for players 3
    // and 9, player 9 has two ahead and is third, while player 3 is second.
    return 1 + int(db.Number("SELECT count(*) FROM (SELECT player, min(time) AS best FROM daily_try "
                             "WHERE day = ? AND result = ? GROUP BY player) "
                             "WHERE best < ? OR (best = ? AND player < ?)",
                             {day, Cleared, mine->Long("best"), mine->Long("best"), player}));
}

JToken Query(Call& call) {
    // The puzzle follows from the day number alone: with 30 puzzles, day 65 takes the one at index
    // 65 % 30 = 5, and after the last the series starts again.
    const DailyTries today = DailyTries::Today(call);
    const QString location = call.Me().Record().Text("location");
    // A player without a location is counted among all regions, which the client then names.
    const qint64 localPass =
        location.isEmpty()
            ? today.Passed()
            : call.State.Db.Number("SELECT count(DISTINCT t.player) FROM daily_try t JOIN player p "
                                   "ON p.id = t.player WHERE t.day = ? AND t.result = ? AND p.location = ?",
                                   {today.Day(), Cleared, location});
    return JObject{
        {"day", today.Day()},          {"chessboard", Puzzles().at(today.Day() % Puzzles().size())},
        {"dailyTotal", today.Total()}, {"dailyTimes", today.Used()},
        {"joinCount", today.Joined()}, {"passCount", today.Passed()},
        {"local", location},           {"localPass", localPass},
    };
}

// A try that is started ends any other of the day that was never reported: only the last one counts.
JToken StartGame(Call& call) {
    DailyTries today = DailyTries::Today(call);
    // The client sends back the day it was shown, so a start from a dialog opened before midnight
    // is refused.
    Require(call.Args.Int("day") == today.Day(), Messages::NotTodaysPuzzle);
    // A VIP may start more tries than the total; for others free and bought tries set the limit.
    Require(today.Used() < today.Total() || call.Me().VipSecondsLeft() > 0, Messages::NoTriesLeft);
    const int me = call.Me().Id();
    // This has to run before the insert, or it would abandon the new try as well. It does not look
    // at the day, so an unreported try from yesterday ends here too and can no longer be reported.
    call.State.Db.Run("UPDATE daily_try SET result = ? WHERE player = ? AND result = ?",
                      {Abandoned, me, Playing});
    call.State.Db.Insert("INSERT INTO daily_try (player, day, started) VALUES (?, ?, ?)",
                         {me, today.Day(), call.State.NowMs()});

    JObject reply{{"fastTime", 0}};
    // While nobody has cleared today's puzzle, the reply has a fastTime of 0 and no nickname.
    if (const std::vector<Row> fastest = Fastest(call.State.Db, today.Day(), 1); !fastest.empty()) {
        reply["nickname"] = Player(call.State, fastest[0].Int("player")).Record().Text("name");
        reply["fastTime"] = fastest[0].Long("best");
    }
    return reply;
}

// A try may be reported after midnight, for the day on which it was started.
JToken Success(Call& call) {
    DailyTries tries(call, call.Args.Int("day"));
    const qint64 claimed = call.Args.Long("time", 0, std::numeric_limits<qint64>::max() / 2);
    const std::optional<Row> running = tries.Running();
    Require(running.has_value(), Messages::NoTryStarted);
    // The client measures from the start's answer to the mate, so its time is a little below ours.
    const qint64 measured = (call.State.NowMs() - running->Long("started")) * TicksInMs;
    // The claim is held between the server's measure less the grace and the measure itself. With
    // 60 s measured and a grace of 10 s, a claim of 40 s becomes 50 s and one of 70 s becomes 60
    // s. For very short tries the lower bound stops at 0.
    const qint64 time = std::clamp(
        claimed, std::max<qint64>(measured - Rules::DailyTimeGraceSeconds * 1000 * TicksInMs, 0), measured);
    // Must be read before End, which marks this try as cleared and would make the answer true
    // every time. It limits the coins to the first clear of each day's puzzle.
    const bool clearedBefore = tries.HasCleared();
    tries.End(Cleared, time);
    if (!clearedBefore)
        call.Me().Items().Give(Coin, Rules::DailyClearReward);
    // The rank goes by the player's best time of that day, so a slower second clear does not lower
    // it.
    return JObject{{"rank", PlaceOf(call.State.Db, tries.Day(), call.Me().Id())},
                   {"passRate", tries.PassRate()},
                   {"firstToday", clearedBefore}};
}

JToken Fail(Call& call) {
    DailyTries tries(call, call.Args.Int("day"));
    // The time stays 0, which does no harm to the rankings as they read cleared tries only.
    tries.End(Failed);
    return JObject{{"passRate", tries.PassRate()}, {"friendPass", tries.FriendsPassed()}};
}

JToken BuyTicket(Call& call) {
    const DailyTries today = DailyTries::Today(call);
    call.Me().Items().Take(Coin, Rules::DailyTicketPrice);
    // One row per player and day gathers the purchases: a second ticket adds its tries to the
    // first.
    call.State.Db.Run("INSERT INTO daily_ticket (player, day, tries) VALUES (?, ?, ?) "
                      "ON CONFLICT (player, day) DO UPDATE SET tries = tries + excluded.tries",
                      {call.Me().Id(), today.Day(), Rules::DailyTicketTries});
    // The total is read after the write and includes the new tries. The coin value is the change,
    // not the balance.
    return JObject{{"dailyTotal", today.Total()}, {"coin", -Rules::DailyTicketPrice}};
}

JObject DayRow(Database& db, int day, int player) {
    // PlaceOf counts all who cleared, so the own row may show a place beyond the end of the day's
    // list.
    const int place = PlaceOf(db, day, player);
    const qint64 best =
        place > 0 ? db.Number("SELECT min(time) FROM daily_try WHERE day = ? AND result = ? AND player = ?",
                              {day, Cleared, player})
                  : 0;
    return {{"index", place}, {"time", best}, {"finish", place > 0}};
}

// Today, and the days before it on which someone cleared the puzzle.
JToken GetDayRank(Call& call) {
    const int today = call.State.Today();
    const int me = call.Me().Id();
    JArray days;
    // The window includes today: with DailyRankDays of 7 it runs from today back to today - 6.
    for (int day = today; day > today - Rules::DailyRankDays; --day) {
        const std::vector<Row> fastest = Fastest(call.State.Db, day, Rules::DailyRankLength);
        if (day != today && fastest.empty())
            continue;
        JArray list;
        int place = 0;
        for (const Row& row : fastest) {
            JObject entry = Player(call.State, row.Int("player")).ProfileToJson();
            entry["index"] = ++place;
            entry["time"] = row.Long("best");
            entry["finish"] = true;
            list.Add(entry);
        }
        days.Add(
            JObject{{"day", World::StartOfDay(day)}, {"my", DayRow(call.State.Db, day, me)}, {"list", list}});
    }
    return days;
}

/// The longest run of days in a row on which each player cleared the puzzle.
std::map<int, int> LongestRuns(Database& db) {
    // Walks the clears by player and day in one pass. Days 3, 4, 5, 8 and 9 of one player give
    // runs of 1, 2, 3, 1 and 2, so 3 is kept. DISTINCT matters: a day cleared twice would appear
    // twice, and its second row would break the run.
    std::map<int, int> runs;
    int player = 0;
    int lastDay = 0;
    int run = 0;
    for (const Row& row : db.All(
             "SELECT DISTINCT player, day FROM daily_try WHERE result = ? ORDER BY player, day", {Cleared})) {
        const bool goesOn = row.Int("player") == player && row.Int("day") == lastDay + 1;
        run = goesOn ? run + 1 : 1;
        player = row.Int("player");
        lastDay = row.Int("day");
        runs[player] = std::max(runs[player], run);
    }
    return runs;
}

int LikesOf(Database& db, int player) {
    return int(db.Number("SELECT count(*) FROM endgame_like WHERE liked = ?", {player}));
}

// Ranked are the players with a run, longest first; among equal runs the more liked first.
JToken GetTotalRank(Call& call) {
    Database& db = call.State.Db;
    const int me = call.Me().Id();
    struct Entry {
        int Player;
        int Run;
        int Likes;
    };
    std::vector<Entry> ranked;
    for (const auto& [player, run] : LongestRuns(db))
        ranked.push_back({player, run, LikesOf(db, player)});
    // Run and Likes are compared with a and b swapped, which sorts them downwards, while the
    // player id sorts upwards. So run 5 with 2 likes comes before run 5 with 1 like.
    std::sort(ranked.begin(), ranked.end(), [](const Entry& a, const Entry& b) {
        return std::tie(b.Run, b.Likes, a.Player) < std::tie(a.Run, a.Likes, b.Player);
    });
    if (ranked.size() > size_t(Rules::ListLength))
        ranked.resize(Rules::ListLength);

    JArray list;
    // Stays 0 for a player without a run and for one whose place was cut off with the end of the
    // list.
    int myPlace = 0;
    int place = 0;
    for (const Entry& entry : ranked) {
        JObject row = Player(call.State, entry.Player).ProfileToJson();
        row["index"] = ++place;
        row["endGameLike"] = entry.Likes;
        row["maxEndGameWin"] = entry.Run;
        row["liked"] = db.Number("SELECT count(*) FROM endgame_like WHERE player = ? AND liked = ?",
                                 {me, entry.Player}) > 0;
        if (entry.Player == me)
            myPlace = place;
        list.Add(row);
    }
    // The own run comes from all players' runs and not from the shortened list, so it is right for
    // an unlisted player too.
    const std::map<int, int> runs = LongestRuns(db);
    const JObject mine{{"index", myPlace},
                       {"endGameLike", LikesOf(db, me)},
                       {"maxEndGameWin", runs.contains(me) ? runs.at(me) : 0}};
    return JObject{{"me", mine}, {"list", list}};
}

// The same action gives a like and takes it back.
JToken Like(Call& call) {
    const int liked = call.Args.Int("id");
    const int me = call.Me().Id();
    Require(liked != me, Messages::LikeSelf);
    Require(Player::Find(call.State, liked).has_value(), Messages::NoSuchPlayer);
    // Run returns the number of rows it changed: 0 means that there was no like to take back, so
    // one is given.
    if (call.State.Db.Run("DELETE FROM endgame_like WHERE player = ? AND liked = ?", {me, liked}) == 0)
        call.State.Db.Run("INSERT INTO endgame_like (player, liked) VALUES (?, ?)", {me, liked});
    return LikesOf(call.State.Db, liked);
}

} // namespace

std::vector<Action> EndGameActions() {
    return {
        {"EndGame.Query", Query},
        {"EndGame.StartGame", StartGame},
        {"EndGame.Success", Success},
        {"EndGame.Fail", Fail},
        {"EndGame.BuyTicket", BuyTicket},
        {"EndGame.GetDayRank", GetDayRank},
        {"EndGame.GetTotalRank", GetTotalRank},
        {"EndGame.Like", Like},
    };
}

} // namespace Server
