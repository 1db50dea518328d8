/*
 * Runs a desk from the first player sitting down, through its games, to its closing, reading its
 * state back from the `desk`, `seat` and `watcher` tables at each step. Sitting down and getting
 * ready lead to `Settle`, which calls `Start` once both seats are ready. `Move`, `Answer`,
 * `GiveUp`, `Leave` and `Tick` can each end the game through `Finish`, which books the result and
 * leaves the desk open for another round. Players, spectators and the stall hear of changes
 * through the outbox. When the last person leaves, the desk's rows are deleted, and `Record` must
 * not be called for it after that.
 */
#include "server/model/Desk.h"

#include "server/base/Refusal.h"
#include "server/model/Nicknames.h"
#include "server/model/Player.h"
#include "server/model/Rules.h"
#include "server/model/Season.h"
#include "server/model/StallDesk.h"

#include <QRandomGenerator>

#include <cmath>

namespace Server {
namespace {

// A seat is a robot's when it has a robot name. Its `player` column is left unset, and `Offer` and
// `Answer` count on that reading as 0.
Seat SeatFrom(const Row& row) {
    return {row.Int("side"),        row.Int("player"),    row.Text("robot_name").size() > 0,
            row.Int("ready") != 0,  row.Int("time_used"), row.Text("robot_name"),
            row.Int("robot_avatar")};
}

// No moves give an empty text, and n moves give n - 1 commas. `WithRobotToMove` counts those
// commas in SQL, so a change of format must be made there too.
QString MovesToText(const QList<int>& moves) {
    QStringList codes;
    for (const int move : moves)
        codes << QString::number(move);
    return codes.join(',');
}

QList<int> MovesFromText(const QString& text) {
    QList<int> moves;
    // Skipping empty parts makes the empty text an empty list; otherwise a new game would begin
    // with a move of code 0.
    for (const QString& code : text.split(',', Qt::SkipEmptyParts))
        moves << code.toInt();
    return moves;
}

/// The column of the score that a mode plays for; none for a game that plays for no score.
const char* ScoreColumn(int mode) {
    // A null column makes `Finish` count the win, draw or loss without moving any score.
    switch (mode) {
    case RankMode:
        return "rank_score";
    case Normal5:
    case Normal10:
    case Normal20:
        return "normal_score";
    case SeasonMode:
        return "season_score";
    default:
        return nullptr;
    }
}

/// What each player pays when a game of the desk starts: a coin field's entry, or a rank game's. Friend
/// and season desks cost nothing.
int EntryCost(const World& world, const Row& desk) {
    switch (desk.Int("mode")) {
    case RankMode:
        return world.Items.RankEntryCost();
    case Normal5:
    case Normal10:
    case Normal20: {
        // A stake that matches no field of the lobby costs nothing.
        const std::optional<CoinField> field = world.Items.FieldOfStake(desk.Int("stake"));
        return field ? field->EntryCost : 0;
    }
    default:
        return 0;
    }
}

/// Why the player may not sit ready for a game of the desk; nothing when they may. It takes the entry, at a
/// season desk a ticket, and at a stall's desk coins that cover the stake, a place off the stall's
/// blacklist and a desk that has not run out.
const Message* Obstacle(World& world, const Row& desk, int player) {
    const int coins = Player(world, player).Items().Amount(Coin);
    switch (desk.Int("mode")) {
    case SeasonMode:
        // One ticket must be left, because `Start` spends it.
        return Season::MatchesOpen(world) && Season(world, player).Tickets() > 0 ? nullptr
                                                                                 : &Messages::NoTicket;
    case StallMode: {
        // Finds the player's membership of the stall that owns this desk. Somebody who is no
        // member has no row and is turned away like a blacklisted one.
        const std::optional<Row> place = world.Db.First(
            "SELECT blacklisted, expires FROM stall_member JOIN stall_desk ON stall_desk.stall = "
            "stall_member.stall WHERE stall_desk.game = ? AND player = ?",
            {desk.Int("id"), player});
        if (!place || place->Int("blacklisted") != 0)
            return &Messages::StallBlacklisted;
        if (place->Long("expires") <= world.Now())
            return &Messages::NoSuchDesk;
        // The stake only has to be covered here. It stays in the bag during the game, and
        // `PayStake` moves it at the end.
        return coins >= desk.Int("stake") ? nullptr : &Messages::StakeNotCovered;
    }
    default:
        return coins >= EntryCost(world, desk) ? nullptr : &Messages::NotEnoughCoins;
    }
}

bool CanPlay(World& world, const Row& desk, int player) {
    return Obstacle(world, desk, player) == nullptr;
}

/// What a player's score moves by: more for beating a stronger player, less for a weaker one.
int ScoreChange(int own, int other, double points) {
    // The Elo formula. Equal scores expect 0.5, so a win moves the score by half of `ScoreStep`. A
    // player 400 points weaker expects 1 / (1 + 10), about 0.09, so a win brings about 0.91 of the
    // step and a loss costs about 0.09 of it.
    const double expected = 1 / (1 + std::pow(10, (other - own) / 400.0));
    return static_cast<int>(std::lround(Rules::ScoreStep * (points - expected)));
}

} // namespace

std::optional<Desk> Desk::Find(World& world, Outbox& out, int id) {
    // Checked before a `Desk` is made, because most of its methods need the row to exist.
    if (world.Db.Number("SELECT count(*) FROM desk WHERE id = ?", {id}) == 0)
        return std::nullopt;
    return Desk(world, out, id);
}

std::optional<Desk> Desk::OfPlayer(World& world, Outbox& out, int player) {
    const auto row = world.Db.First("SELECT desk FROM seat WHERE player = ?", {player});
    return row ? std::optional(Desk(world, out, row->Int("desk"))) : std::nullopt;
}

std::optional<Desk> Desk::WatchedBy(World& world, Outbox& out, int player) {
    const auto row = world.Db.First("SELECT desk FROM watcher WHERE player = ?", {player});
    return row ? std::optional(Desk(world, out, row->Int("desk"))) : std::nullopt;
}

std::vector<int> Desk::WithRobotToMove(World& world) {
    // The side to move is the parity of the number of moves, which are stored as codes between commas.
    std::vector<int> ids;
    // The empty text needs its own case, since the comma count would make it one move. "12,34,56"
    // has two commas, so three moves, and 3 % 2 puts side 1 on the move. This has to agree with
    // `Referee::SideToMove`, which `Move` and `Tick` use.
    for (const Row& row : world.Db.All(
             "SELECT desk.id FROM desk JOIN seat ON seat.desk = desk.id WHERE state = ? AND robot_name != '' "
             "AND seat.side = (CASE moves WHEN '' THEN 0 "
             "ELSE length(moves) - length(replace(moves, ',', '')) + 1 END) % 2",
             {Playing}))
        ids.push_back(row.Int("id"));
    return ids;
}

// Gives a desk of the same mode and stake where one online player waits, the lowest id first, or
// else a new one. `except` keeps a given desk out of the search. Nobody is seated here: that is
// left to the caller, and a new desk has no seats until then.
Desk Desk::Match(World& world, Outbox& out, int mode, int stake, int except) {
    // A seat whose player has gone waits for them alone: a newcomer would wait there for nobody.
    for (const Row& row :
         world.Db.All("SELECT desk.id, seat.player FROM desk JOIN seat ON seat.desk = desk.id "
                      "WHERE mode = ? AND stake = ? AND desk.id != ? AND state != ? "
                      "AND (SELECT count(*) FROM seat WHERE desk = desk.id) = 1 ORDER BY desk.id",
                      {mode, stake, except, Playing})) {
        if (world.IsOnline(row.Int("player")))
            return Desk(world, out, row.Int("id"));
    }
    const int id =
        world.Db.Insert("INSERT INTO desk (mode, stake, since) VALUES (?, ?, ?)", {mode, stake, world.Now()});
    return Desk(world, out, id);
}

Row Desk::Record() const {
    // Throws when the desk has been closed, so nothing may read the record after `Close`.
    return _world.Db.First("SELECT * FROM desk WHERE id = ?", {_id}).value();
}

QList<int> Desk::Moves() const {
    return MovesFromText(Record().Text("moves"));
}

std::vector<Seat> Desk::Seats() const {
    std::vector<Seat> seats;
    // The order matters: with both seats taken, a seat's index equals its side, and `Move`, `Tick`
    // and `PayStake` index by side. With one seat taken, index 0 may hold side 1.
    for (const Row& row : _world.Db.All("SELECT * FROM seat WHERE desk = ? ORDER BY side", {_id}))
        seats.push_back(SeatFrom(row));
    return seats;
}

std::optional<Seat> Desk::SeatOf(int player) const {
    const auto row = _world.Db.First("SELECT * FROM seat WHERE desk = ? AND player = ?", {_id, player});
    return row ? std::optional(SeatFrom(*row)) : std::nullopt;
}

std::optional<Seat> Desk::SeatAt(int side) const {
    const auto row = _world.Db.First("SELECT * FROM seat WHERE desk = ? AND side = ?", {_id, side});
    return row ? std::optional(SeatFrom(*row)) : std::nullopt;
}

Seat Desk::Occupied(int side) const {
    const std::optional<Seat> seat = SeatAt(side);
    Require(seat.has_value(), Messages::NoGame);
    return *seat;
}

void Desk::SitDown(int player) {
    // Takes side 0 when it is free, also when its first player has left and side 1 is still there.
    // A seat must be free, which is not checked here.
    const int side = SeatAt(0) ? 1 : 0;
    _world.Db.Run("INSERT INTO seat (desk, side, player) VALUES (?, ?, ?)", {_id, side, player});
    TellJoin(side, player);
    Settle();
    TellStall({player});
}

void Desk::SitDownRobot() {
    const int side = SeatAt(0) ? 1 : 0;
    // `bounded` gives 0 up to one less than its argument, so the avatars run from 1 to
    // `AvatarCount`.
    const int avatar = 1 + QRandomGenerator::global()->bounded(Rules::AvatarCount);
    // The robot is named in the language of the player it sits down with.
    const std::optional<Seat> other = SeatAt(1 - side);
    const Language language = LanguageNamed(
        other && other->Player ? Player(_world, other->Player).Record().Text("language") : QString());
    // A robot sits down ready, so the `Settle` below starts the game at once if the other player
    // is ready too.
    _world.Db.Run("INSERT INTO seat (desk, side, robot_name, robot_avatar, ready) VALUES (?, ?, ?, ?, 1)",
                  {_id, side, RandomNickname(language), avatar});
    TellJoin(side, 0);
    Settle();
}

void Desk::TellJoin(int side, int except) {
    // Players hear of the seat under "player", spectators get the seat itself.
    const JObject seat = SeatToJson(*SeatAt(side));
    ToPlayers("Desk.OnPlayerJoin", {{"player", seat}}, except);
    ToWatchers("Desk.OnPlayerJoin", seat);
}

void Desk::Leave(int player, bool late) {
    const std::optional<Seat> seat = SeatOf(player);
    Require(seat.has_value(), Messages::NotAtDesk);
    // Leaving a running game loses it. This must come before the seat is deleted, as `Finish`
    // needs both seats to book the scores.
    if (CurrentState() == Playing)
        Finish(Result::Leave, 1 - seat->Side);
    // Found first: closing the desk parts it from its stall.
    std::optional<StallDesk> stallDesk = StallDesk::OfGame(_world, _out, _id);
    _world.Db.Run("DELETE FROM seat WHERE desk = ? AND side = ?", {_id, seat->Side});
    ToPlayers("Desk.OnPlayerLeave", late ? JObject{{"late", true}} : JObject{});
    ToWatchers("Desk.OnPlayerLeave", {{"side", seat->Side}});
    std::vector<int> watchers;
    // Counts people alone, so a desk left with just a robot is closed as well.
    if (_world.Db.Number("SELECT count(*) FROM seat WHERE desk = ? AND player IS NOT NULL", {_id}) == 0) {
        // Collected before `Close` deletes them, so that the stall can still be told about the
        // spectators of a closed desk.
        watchers = Watchers();
        Close();
    } else {
        // Restarts the waiting time for whoever stays, so a robot or a new opponent is waited for
        // from now on.
        Settle();
    }
    if (stallDesk) {
        // The leaver no longer has a seat, so they are added by hand.
        watchers.push_back(player);
        stallDesk->Changed(watchers);
    }
}

void Desk::SetReady(int player, bool ready) {
    const std::optional<Seat> seat = SeatOf(player);
    Require(seat.has_value(), Messages::NotAtDesk);
    Require(CurrentState() != Playing, Messages::GameRunning);
    const Row desk = Record();
    // Comes before `Obstacle`, which would blame a missing ticket when the matches are in fact
    // closed.
    Require(!ready || desk.Int("mode") != SeasonMode || Season::MatchesOpen(_world), Messages::SeasonsOver);
    // Checked when getting ready and not when taking it back, so a player short of coins can still
    // do the latter.
    if (const Message* obstacle = ready ? Obstacle(_world, desk, player) : nullptr)
        throw Refusal(*obstacle);
    _world.Db.Run("UPDATE seat SET ready = ? WHERE desk = ? AND side = ?", {ready, _id, seat->Side});
    ToPlayers("Desk.OnPlayerChangeReady", {{"ready", ready}}, player);
    ToWatchers("Desk.OnPlayerChangeReady", {{"side", seat->Side}, {"ready", ready}});
    // Starts the game if this was the second player to get ready. Either way it restarts the
    // waiting time.
    Settle();
}

void Desk::Chat(int player, int preset) {
    Require(SeatOf(player).has_value(), Messages::NotAtDesk);
    ToPlayers("Desk.OnChatMsgPreset", {{"id", preset}, {"uid", player}});
    ToWatchers("Desk.OnWatchMsg", {{"id", preset}, {"uid", player}});
}

void Desk::TellConnection(int player, bool online) {
    const std::optional<Seat> seat = SeatOf(player);
    if (!seat)
        return;
    // The time that a waiting seat is kept for its player counts from here.
    if (!online)
        _world.Db.Run("UPDATE desk SET since = ? WHERE id = ?", {_world.Now(), _id});
    const QString action = online ? "Desk.OnPlayerConnect" : "Desk.OnPlayerDisconnect";
    ToPlayers(action, {}, player);
    ToWatchers(action, {{"side", seat->Side}});
}

void Desk::Watch(int player) {
    Require(!SeatOf(player), Messages::AtDesk);
    _world.Db.Run("REPLACE INTO watcher (player, desk) VALUES (?, ?)", {player, _id});
    PushWatcherCount();
    TellStall({player});
}

void Desk::StopWatching(int player) {
    // Goes by the player alone, so it ends their watching at whichever desk that was, while the
    // count sent next is this desk's.
    _world.Db.Run("DELETE FROM watcher WHERE player = ?", {player});
    PushWatcherCount();
    TellStall({player});
}

void Desk::WatchChat(int player, const QString& text) {
    JObject user = Player(_world, player).ProfileToJson();
    ToWatchers("Desk.OnWatchChatMsg", {{"user", user}, {"msg", text}});
}

int Desk::Move(int side, int move) {
    const Row desk = Record();
    Require(desk.Int("state") == Playing, Messages::NoGame);
    QList<int> moves = MovesFromText(desk.Text("moves"));
    // The turn follows from the number of moves, so an undo changes it without any further
    // bookkeeping.
    Require(Referee::SideToMove(moves) == side, Messages::NotYourTurn);
    const Verdict verdict = Referee::Judge(moves, move);
    Require(verdict.Is != Verdict::Illegal, Messages::IllegalMove);
    Require(verdict.Is != Verdict::PerpetualCheck, Messages::PerpetualCheck);

    const TimeControl clock = Clock(desk);
    const std::vector<Seat> seats = Seats();
    // Both seats must be there before `seats` is indexed by side.
    Require(seats.size() == 2, Messages::NoGame);
    const Seat& mover = seats[side];
    // The floor of 0 covers a system clock that was set back during the step.
    const qint64 elapsed = std::max<qint64>(0, _world.NowMs() - desk.Long("step_start"));
    // The desks' ticks end the game on time; a move that comes later than that is only refused.
    Require(mover.Robot || elapsed < (clock.StepLimit(mover.TimeUsed) + Rules::GraceSeconds) * 1000LL,
            Messages::OutOfTime);
    // Rounds up to whole seconds: 1 ms books 1 second, 1000 ms books 1 and 1001 ms books 2.
    const int used = clock.Book(mover.TimeUsed, static_cast<int>((elapsed + 999) / 1000));
    moves << move;
    _world.Db.Run("UPDATE seat SET time_used = ? WHERE desk = ? AND side = ?", {used, _id, side});
    // Starts the next player's step and drops a pending offer, which was made for the position
    // before this move.
    _world.Db.Run("UPDATE desk SET moves = ?, step_start = ?, offer = 0 WHERE id = ?",
                  {MovesToText(moves), _world.NowMs(), _id});

    const JObject pushed{{"mv", move}, {"timeUsed", used}};
    const Seat& other = seats[1 - side];
    if (!other.Robot)
        _out.Push(other.Player, "Game.OnAddMove", pushed);
    ToWatchers("Game.OnAddMove", pushed);
    // Comes after the move is stored and pushed: `Finish` copies the moves from the desk's row
    // into the game record, and clients get the last move before the result. Mate is won by the
    // mover; an end of another kind is booked as a draw.
    if (verdict.Ends != Result::None)
        Finish(verdict.Ends, verdict.Ends == Result::Mate ? side : -1);
    return used;
}

void Desk::GiveUp(int player) {
    const std::optional<Seat> seat = SeatOf(player);
    Require(seat.has_value(), Messages::NotAtDesk);
    Require(CurrentState() == Playing, Messages::NoGame);
    Finish(Result::GiveUp, 1 - seat->Side);
}

void Desk::Offer(int player, int kind) {
    const std::optional<Seat> seat = SeatOf(player);
    Require(seat.has_value(), Messages::NotAtDesk);
    Require(CurrentState() == Playing, Messages::NoGame);
    // One offer at a time for the whole desk, whichever side made it.
    Require(Record().Int("offer") == 0, Messages::OfferPending);
    const QList<int> moves = Moves();
    // An undo takes back the asker's own last move, so there must be one.
    if (kind == UndoOffer)
        Require(moves.size() > seat->Side, Messages::NothingToUndo);
    const Seat other = Occupied(1 - seat->Side);
    // Stored before the robot's answer below, because `Answer` checks for a pending offer of this
    // kind.
    _world.Db.Run("UPDATE desk SET offer = ?, offer_side = ? WHERE id = ?", {kind, seat->Side, _id});
    if (other.Robot) {
        // A robot takes a move back gladly and plays every game to its end.
        Answer(0, kind, kind == UndoOffer);
        return;
    }
    _out.Push(other.Player, kind == UndoOffer ? "Game.OnRequestUndo" : "Game.OnRequestDraw");
}

void Desk::Answer(int player, int kind, bool agree) {
    const Row desk = Record();
    // The answer must be of the kind that was asked, so agreeing to a draw cannot accept an undo.
    Require(CurrentState() == Playing && desk.Int("offer") == kind, Messages::NoOffer);
    const int asker = desk.Int("offer_side");
    const Seat answerer = Occupied(1 - asker);
    // The offer belongs to the other side, so the asker cannot answer it. For a robot both values
    // are 0.
    Require(answerer.Player == player, Messages::NoOffer);
    // Cleared whatever the answer is, so an offer is answered once and a new one can be made after
    // a refusal.
    _world.Db.Run("UPDATE desk SET offer = 0 WHERE id = ?", {_id});
    const int askerPlayer = Occupied(asker).Player;
    if (!agree) {
        _out.Push(askerPlayer, kind == UndoOffer ? "Game.OnRejectUndo" : "Game.OnRejectDraw");
        return;
    }
    if (kind == DrawOffer) {
        Finish(Result::Draw, -1);
        return;
    }
    QList<int> moves = Moves();
    // Removes moves until the asker is to move again. If side 0 asks after 5 moves, side 1 is to
    // move and one move goes; after 6 moves side 1 has already replied and two go. Both cases
    // leave 4 moves, with side 0 to move.
    const int count = Referee::SideToMove(moves) == asker ? 2 : 1;
    moves.resize(std::max(0, static_cast<int>(moves.size()) - count));
    SetMoves(moves);
    // The step starts afresh, but the time already booked for the removed moves stays used.
    _world.Db.Run("UPDATE desk SET step_start = ? WHERE id = ?", {_world.NowMs(), _id});
    ToAll("Game.OnUndo", {{"side", asker}});
}

// Books the end of a game: scores, tallies, the game record, the desk's state and, at a stall, the
// stake. `winner` is a side, or -1 for a draw. Both seats must still be taken for the scores to
// move.
void Desk::Finish(Result result, int winner) {
    const Row desk = Record();
    const int mode = desk.Int("mode");
    const int record = desk.Int("record");
    const std::vector<Seat> seats = Seats();
    const bool robotGame =
        std::any_of(seats.begin(), seats.end(), [](const Seat& seat) { return seat.Robot; });
    std::array<int, 2> changes{0, 0};
    // A season match against a robot counts like any other, as if the robot were as strong as the player.
    const char* column = robotGame && mode != SeasonMode ? nullptr : ScoreColumn(mode);
    // Counts the game for each person at a season desk, whatever its result and also against a
    // robot.
    if (mode == SeasonMode) {
        for (const Seat& seat : seats) {
            if (!seat.Robot)
                Season(_world, seat.Player).CountGame();
        }
    }
    if (column && seats.size() == 2) {
        std::array<int, 2> scores{};
        for (const Seat& seat : seats) {
            if (!seat.Robot)
                scores[seat.Side] = Player(_world, seat.Player).Record().Int(column);
        }
        // Giving the robot its opponent's score makes the expected result 0.5. This needs the
        // person's score first, hence the separate loop.
        for (const Seat& seat : seats) {
            if (seat.Robot)
                scores[seat.Side] = scores[1 - seat.Side];
        }
        for (int side : {0, 1}) {
            const double points = winner == side ? 1 : winner == -1 ? 0.5 : 0;
            // Keeps a score from falling below 0: with 5 points left, a change of -8 becomes -5.
            // The record and the clients get the limited change too.
            changes[side] = std::max(-scores[side], ScoreChange(scores[side], scores[1 - side], points));
        }
    }
    for (const Seat& seat : seats) {
        if (seat.Robot)
            continue;
        const char* tally = winner == -1 ? "draws" : winner == seat.Side ? "wins" : "losses";
        // An escape is counted for the one who left, not for the winner.
        const bool escaped = result == Result::Leave && winner != seat.Side;
        // Column names can't be bound as values, so they are put into the text; they come from the
        // fixed names in this file. A rank win worth 12 gives "wins = wins + 1, escapes = escapes
        // + ? , rank_score = rank_score + 12". A loss reads "+ -12", which is valid SQL.
        _world.Db.Run(
            qUtf8Printable(QString("UPDATE player SET %1 = %1 + 1, escapes = escapes + ? %2 WHERE id = ?")
                               .arg(tally, column
                                               ? QString(", %1 = %1 + %2").arg(column).arg(changes[seat.Side])
                                               : QString())),
            {escaped ? 1 : 0, seat.Player});
    }
    // Side 0 is red and side 1 black, as `Start` wrote them into the record.
    _world.Db.Run(
        "UPDATE game_record SET moves = ?, result = ?, winner = ?, red_change = ?, black_change = ?, "
        "finished = ? WHERE id = ?",
        {desk.Text("moves"), int(result), winner, changes[0], changes[1], _world.Now(), record});
    // Setting `step_start` to 0 stops the step clock, and the new `since` starts the wait for the
    // next round.
    _world.Db.Run("UPDATE desk SET state = ?, step_start = 0, offer = 0, since = ? WHERE id = ?",
                  {End, _world.Now(), _id});
    // Robots are ready for the next game at once, while people have to say so again.
    _world.Db.Run("UPDATE seat SET ready = robot_name != '' WHERE desk = ?", {_id});

    JObject finish{{"result", int(result)}, {"scoreChange", JArray{changes[0], changes[1]}}};
    // A draw leaves the key out, whereas `ToJson` gives -1 for it.
    if (winner >= 0)
        finish["winner"] = winner;
    if (mode != StallMode) {
        ToAll("Game.OnFinish", finish);
        return;
    }
    PayStake(desk, winner);
    // Each player hears the coins that the stake left them with.
    ToWatchers("Game.OnFinish", finish);
    for (const Seat& seat : seats) {
        JObject own = finish.Copy();
        // Read after `PayStake`, so it is the amount after the payment.
        own["coin"] = Player(_world, seat.Player).Items().Amount(Coin);
        _out.Push(seat.Player, "Game.OnFinish", own);
    }
    TellStall(SeatedPlayers());
}

// At a stall's desk nobody pays an entry: the loser pays the stake to the winner, as far as the coins of
// the one and the bag of the other allow, and a draw moves nothing. It is booked as paid, so that no claim
// pays it again.
void Desk::PayStake(const Row& desk, int winner) {
    const std::vector<Seat> seats = Seats();
    // `winner` is used as an index below, so a draw must return here.
    if (winner < 0 || seats.size() != 2)
        return;
    Bag won = Player(_world, seats[winner].Player).Items();
    Bag lost = Player(_world, seats[1 - winner].Player).Items();
    // The smallest of three limits. With a stake of 500 and a loser who holds 300, 300 is paid; if
    // the winner's bag has room for just 100 more, 100 is paid. The loser is charged no more than
    // the winner receives.
    const int paid = std::min({desk.Int("stake"), lost.Amount(Coin), Rules::MaxAmount - won.Amount(Coin)});
    lost.Take(Coin, paid);
    won.Give(Coin, paid);
    for (const Seat& seat : seats)
        _world.Db.Run("INSERT OR IGNORE INTO payout (record, player, kind) VALUES (?, ?, 'coins')",
                      {desk.Int("record"), seat.Player});
}

// Runs for every desk several times a second, so it reads the desk and its seats once and acts rarely.
void Desk::Tick() {
    const Row desk = Record();
    // Counts from the last change at the desk: `Settle`, `Finish` and a lost connection each set
    // `since` anew.
    const qint64 waited = _world.Now() - desk.Long("since");
    const std::vector<Seat> seats = Seats();
    if (desk.Int("state") == Playing) {
        if (seats.size() != 2)
            return;
        const QList<int> moves = MovesFromText(desk.Text("moves"));
        const int side = Referee::SideToMove(moves);
        const Seat& mover = seats[side];
        const qint64 elapsed = _world.NowMs() - desk.Long("step_start");
        // A robot has no clock: the game socket's robots think for it.
        if (!mover.Robot && elapsed >= (Clock(desk).StepLimit(mover.TimeUsed) + Rules::GraceSeconds) * 1000LL)
            Finish(Result::Timeout, 1 - side);
        // Nothing below applies during a game, so a player who loses the connection keeps the seat
        // until their clock runs out.
        return;
    }
    for (const Seat& seat : seats) {
        if (!seat.Robot && !_world.IsOnline(seat.Player) && waited >= Rules::ReconnectSeconds) {
            Leave(seat.Player);
            // `Leave` has changed the seats and may have closed the desk, so the values read above
            // are out of date. Anything else waits for the next tick.
            return;
        }
    }
    // A friend desk waits for the friend alone, and a stall's desk for another member.
    if (seats.size() == 1 && desk.Int("mode") != FriendMode && desk.Int("mode") != StallMode &&
        waited >= Rules::RobotWaitSeconds && _world.IsOnline(seats[0].Player)) {
        SitDownRobot();
        return;
    }
    // Applies when one player is ready and the other is not. Two who are both unready may sit as
    // long as they like.
    if (seats.size() == 2 && seats[0].Ready != seats[1].Ready &&
        waited >= Rules::ReadySeconds + Rules::GraceSeconds) {
        const Seat& late = seats[0].Ready ? seats[1] : seats[0];
        // A stall desk's master chooses stake and clock before readying, and keeps the desk meanwhile.
        if (const auto stallDesk =
                desk.Int("mode") == StallMode ? StallDesk::OfGame(_world, _out, _id) : std::nullopt;
            stallDesk && stallDesk->Record().Int("master") == late.Player)
            return;
        // Sent before `Leave`, which tells the player who stays that the other was late.
        _out.Push(late.Player, "Desk.OnKickout");
        Leave(late.Player, true);
    }
}

std::optional<int> Desk::RobotToMove() const {
    if (CurrentState() != Playing)
        return std::nullopt;
    // Gives the side to move when a robot sits there, and nothing in a person's turn or outside a
    // game.
    const int side = Referee::SideToMove(Moves());
    const std::optional<Seat> seat = SeatAt(side);
    return seat && seat->Robot ? std::optional(side) : std::nullopt;
}

JObject Desk::ToJson(int viewer) const {
    const Row desk = Record();
    const std::optional<Seat> own = SeatOf(viewer);
    // A spectator has no seat here and sees the desk from side 0.
    const int mySide = own ? own->Side : 0;
    JObject json{
        {"id", _id},
        {"state", desk.Int("state")},
        {"mode", desk.Int("mode")},
        {"watcher", static_cast<int>(Watchers().size())},
        {"moveList", JArray()},
        {"recordID", desk.Int("record")},
    };
    JArray moves;
    for (const int move : Moves())
        moves.Add(move);
    json["moveList"] = moves;
    // An empty seat leaves its key out rather than giving null.
    if (const auto seat = SeatAt(mySide))
        json["myPlayer"] = SeatToJson(*seat);
    if (const auto seat = SeatAt(1 - mySide))
        json["oppPlayer"] = SeatToJson(*seat);
    if (desk.Int("mode") == StallMode) {
        if (const std::optional<StallDesk> stallDesk = StallDesk::OfGame(_world, _out, _id)) {
            json["stallID"] = stallDesk->StallId();
            json["stallDeskID"] = stallDesk->Number();
        }
    }
    // The result is kept in the game record, not at the desk, and is given until the next game
    // starts.
    if (desk.Int("state") == End) {
        const Row record =
            _world.Db.First("SELECT result, winner FROM game_record WHERE id = ?", {desk.Int("record")})
                .value();
        json["result"] = record.Int("result");
        json["winner"] = record.Int("winner");
    }
    return json;
}

JObject Desk::ToListJson() const {
    const Row desk = Record();
    JArray players;
    for (const Seat& seat : Seats())
        players.Add(SeatToJson(seat));
    return {
        {"id", _id},
        {"mode", desk.Int("mode")},
        {"watcher", static_cast<int>(Watchers().size())},
        {"steps", static_cast<int>(Moves().size())},
        {"playTime", _world.Now() - desk.Long("started")},
        {"players", players},
    };
}

JObject Desk::SeatToJson(const Seat& seat) const {
    const Row desk = Record();
    JObject json;
    if (seat.Robot) {
        // A robot has no profile, so it gets fixed figures under the same keys that a person's
        // profile fills below.
        json = {{"id", 0},     {"name", seat.RobotName}, {"avatar", seat.RobotAvatar},
                {"rScore", 0}, {"nScore", 1000},         {"sScore", 0}};
    } else {
        const JObject profile = Player(_world, seat.Player).ProfileToJson();
        for (const char* key : {"id", "name", "avatar", "rScore", "nScore", "sScore"})
            json[key] = profile[key];
    }
    const bool moving = desk.Int("state") == Playing && Referee::SideToMove(Moves()) == seat.Side;
    const char* column = ScoreColumn(desk.Int("mode"));
    json["side"] = seat.Side;
    json["ready"] = seat.Ready;
    json["online"] = seat.Robot || _world.IsOnline(seat.Player);
    json["robot"] = seat.Robot;
    // Comparing with a `QString` compares the text and not the pointers. Without a score column
    // this falls through to "nScore", but the score is then given as 0.
    const QString scoreKey = column == QString("rank_score")     ? "rScore"
                             : column == QString("season_score") ? "sScore"
                                                                 : "nScore";
    json["score"] = column ? json[scoreKey] : JToken(0);
    // The desk's stake, not the coins that the player holds.
    json["coin"] = desk.Int("stake");
    json["timeUsed"] = seat.TimeUsed;
    // In milliseconds, and 0 for the side that is not to move, whereas `timeUsed` grows by the
    // whole seconds that `Move` books.
    json["stepUsed"] = moving ? StepElapsedMs() : 0;
    return json;
}

// Called after each change of seats or readiness. Restarts the waiting time and starts the game
// when two ready players who can pay are there.
void Desk::Settle() {
    _world.Db.Run("UPDATE desk SET since = ? WHERE id = ?", {_world.Now(), _id});
    const std::vector<Seat> seats = Seats();
    if (seats.size() != 2 || !seats[0].Ready || !seats[1].Ready || CurrentState() == Playing)
        return;
    // Coins or tickets may have gone since the player declared ready; one who can no longer pay loses the
    // seat.
    const Row desk = Record();
    for (const Seat& seat : seats) {
        if (!seat.Robot && !CanPlay(_world, desk, seat.Player)) {
            _out.Push(seat.Player, "Desk.OnKickout");
            // `Leave` calls `Settle` again for whoever stays, so this call must end without
            // starting a game.
            Leave(seat.Player);
            return;
        }
    }
    Start();
}

// Expects both seats taken, as `Settle` has checked: seat 0 plays red and seat 1 black.
void Desk::Start() {
    const Row desk = Record();
    const std::vector<Seat> seats = Seats();
    QString robotName;
    int robotAvatar = 0;
    for (const Seat& seat : seats) {
        if (seat.Robot) {
            robotName = seat.RobotName;
            robotAvatar = seat.RobotAvatar;
        }
    }
    // A robot is stored as NULL in place of a player; its name and avatar go into columns of their
    // own.
    const auto playerOf = [](const Seat& seat) { return seat.Robot ? QVariant() : QVariant(seat.Player); };
    const int record = _world.Db.Insert(
        "INSERT INTO game_record (mode, stake, red, black, robot_name, robot_avatar, started) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {desk.Int("mode"), desk.Int("stake"), playerOf(seats[0]), playerOf(seats[1]), robotName, robotAvatar,
         _world.Now()});
    // Clears what the last game left behind. `step_start` is in milliseconds for the move clock,
    // while `started` uses the coarser clock of the other times.
    _world.Db.Run("UPDATE desk SET state = ?, record = ?, moves = '', step_start = ?, offer = 0, started = ? "
                  "WHERE id = ?",
                  {Playing, record, _world.NowMs(), _world.Now(), _id});
    _world.Db.Run("UPDATE seat SET time_used = 0 WHERE desk = ?", {_id});
    // The server takes the entry itself; the client's report of the same payment then finds it made.
    const int entry = EntryCost(_world, desk);
    for (const Seat& seat : seats) {
        if (seat.Robot)
            continue;
        // `Settle` has just checked that the coins cover this. The entry is 0 at friend, season
        // and stall desks.
        Player(_world, seat.Player).Items().Take(Coin, entry);
        if (desk.Int("mode") == SeasonMode)
            Season(_world, seat.Player).SpendTicket();
        _out.Push(seat.Player, "Desk.OnStart", {{"side", seat.Side}, {"recordID", record}});
    }
    ToWatchers("Desk.OnStart", {{"recordID", record}});
    TellStall(SeatedPlayers());
}

// Removes the rows that point to the desk before the desk itself. It tells nobody, so `Leave`
// sends its messages first.
void Desk::Close() {
    _world.Db.Run("DELETE FROM watcher WHERE desk = ?", {_id});
    _world.Db.Run("DELETE FROM seat WHERE desk = ?", {_id});
    _world.Db.Run("DELETE FROM desk WHERE id = ?", {_id});
}

void Desk::SetMoves(const QList<int>& moves) {
    _world.Db.Run("UPDATE desk SET moves = ? WHERE id = ?", {MovesToText(moves), _id});
}

void Desk::ToPlayers(const QString& action, const JObject& params, int except) {
    for (const Seat& seat : Seats()) {
        // Robots are skipped because there is no client to push to.
        if (!seat.Robot && seat.Player != except)
            _out.Push(seat.Player, action, params);
    }
}

void Desk::ToWatchers(const QString& action, const JObject& params) {
    for (const int watcher : Watchers())
        _out.Push(watcher, action, params);
}

void Desk::ToAll(const QString& action, const JObject& params, int except) {
    ToPlayers(action, params, except);
    ToWatchers(action, params);
}

void Desk::PushWatcherCount() {
    ToAll("Desk.OnWatcherChange", {{"count", static_cast<int>(Watchers().size())}});
}

std::vector<int> Desk::Watchers() const {
    std::vector<int> watchers;
    for (const Row& row : _world.Db.All("SELECT player FROM watcher WHERE desk = ? ORDER BY player", {_id}))
        watchers.push_back(row.Int("player"));
    return watchers;
}

TimeControl Desk::Clock(const Row& desk) const {
    if (desk.Int("mode") == StallMode) {
        // A stall's desk has a clock of its own. If no stall desk is found, the mode's usual clock
        // applies.
        if (const std::optional<StallDesk> stallDesk = StallDesk::OfGame(_world, _out, _id))
            return stallDesk->Clock();
    }
    return TimeControl::Of(desk.Int("mode"));
}

void Desk::TellStall(const std::vector<int>& players) {
    // Other modes have no stall, so they are spared the search.
    if (Mode() != StallMode)
        return;
    if (std::optional<StallDesk> stallDesk = StallDesk::OfGame(_world, _out, _id))
        stallDesk->Changed(players);
}

std::vector<int> Desk::SeatedPlayers() const {
    std::vector<int> players;
    for (const Seat& seat : Seats()) {
        if (!seat.Robot)
            players.push_back(seat.Player);
    }
    return players;
}

qint64 Desk::StepElapsedMs() const {
    const qint64 start = Record().Long("step_start");
    // `step_start` is 0 when no step is running, which must not be taken for a start long ago.
    return start > 0 ? std::max<qint64>(0, _world.NowMs() - start) : 0;
}

} // namespace Server
