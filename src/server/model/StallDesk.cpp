/*
 * Manages the desks a stall has bought: their terms, password and master, and the game played at
 * each. The `stall_desk` row lasts until the desk runs out, while its `game` column points to a
 * Desk only when one has been set up there. The first player to sit down creates that Desk with
 * the stored stake. Changed then keeps the master in line with the seats and tells the members
 * inside. The master's changes pass one common check, are written, withdraw the other player's
 * readiness and are announced last.
 */
#include "server/model/StallDesk.h"

#include "server/base/Refusal.h"
#include "server/model/Player.h"
#include "server/model/Rules.h"
#include "server/model/Stall.h"

#include <algorithm>

namespace Server {
namespace {

/// The clock of a new desk: a rank game's.
constexpr TimeControl NewDeskClock{1200, 90, 30, 0};

// The array's length is deduced, so one function serves lists of different sizes.
template <size_t N>
bool Allowed(const int (&values)[N], int value) {
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

} // namespace

StallDesk StallDesk::Existing(World& world, Outbox& out, int stall, int number) {
    Require(world.Db.Number("SELECT count(*) FROM stall_desk WHERE stall = ? AND number = ? AND expires > ?",
                            {stall, number, world.Now()}) > 0,
            Messages::NoSuchDesk);
    return {world, out, stall, number};
}

std::optional<StallDesk> StallDesk::Find(World& world, Outbox& out, int stall, int number) {
    // Expiry is not looked at, unlike in Existing: a desk that ran out is still found while its
    // row remains.
    if (world.Db.Number("SELECT count(*) FROM stall_desk WHERE stall = ? AND number = ?", {stall, number}) ==
        0)
        return std::nullopt;
    return StallDesk(world, out, stall, number);
}

std::optional<StallDesk> StallDesk::OfGame(World& world, Outbox& out, int desk) {
    const std::optional<Row> row =
        world.Db.First("SELECT stall, number FROM stall_desk WHERE game = ?", {desk});
    // Gives nothing for a desk that belongs to no stall, which is how Stall::StandUpHere tells
    // them apart.
    return row ? std::optional(StallDesk(world, out, row->Int("stall"), row->Int("number"))) : std::nullopt;
}

std::vector<int> StallDesk::Buy(World& world, int stall, int buyer, int count, int days) {
    // Desks that ran out no longer count, even if their rows are still there.
    Require(world.Db.Number("SELECT count(*) FROM stall_desk WHERE stall = ? AND expires > ?",
                            {stall, world.Now()}) +
                    count <=
                Rules::MaxStallDesks,
            Messages::TooManyStallDesks);
    // Numbers go on from the stall's counter instead of filling gaps. With the counter at 4,
    // buying 3 gives desks 4, 5 and 6 and leaves the counter at 7.
    const int first = world.Db.Number("SELECT next_desk FROM stall WHERE id = ?", {stall});
    const qint64 now = world.Now();
    std::vector<int> numbers;
    for (int number = first; number < first + count; ++number) {
        world.Db.Run("INSERT INTO stall_desk (stall, number, donor, created, expires, total_time, step_time, "
                     "count_down) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {stall, number, buyer, now, now + qint64(days) * Rules::SecondsInDay,
                      NewDeskClock.TotalTime, NewDeskClock.StepTime, NewDeskClock.CountDown});
        numbers.push_back(number);
    }
    world.Db.Run("UPDATE stall SET next_desk = ? WHERE id = ?", {first + count, stall});
    return numbers;
}

Row StallDesk::Record() const {
    return _world.Db.First("SELECT * FROM stall_desk WHERE stall = ? AND number = ?", {_stall, _number})
        .value();
}

TimeControl StallDesk::Clock() const {
    const Row desk = Record();
    // The fourth value, added time per step, is fixed at 0 and not read from the row.
    return {desk.Int("total_time"), desk.Int("step_time"), desk.Int("count_down"), 0};
}

std::optional<Desk> StallDesk::Game() const {
    const Row desk = Record();
    // NULL reads as 0, which no desk has.
    if (desk.Int("game") == 0)
        return std::nullopt;
    return Desk(_world, _out, desk.Int("game"));
}

JObject StallDesk::ToJson(int viewer) const {
    const Row desk = Record();
    const TimeControl clock = Clock();
    const QString password = desk.Text("password");
    // The owner reads the real password, others a placeholder. A desk without a password shows an
    // empty one to everyone, so an open desk can be told from a locked one.
    const bool owner = Stall(_world, _out, _stall).Record().Int("owner") == viewer;
    JObject json{
        {"id", _number},
        {"ownerID", desk.Int("donor")},
        {"ownerName", Player(_world, desk.Int("donor")).Record().Text("name")},
        {"desc", desk.Text("description")},
        {"passwd", owner || password.isEmpty() ? password : QString(HiddenPassword)},
        {"targetDay", desk.Long("expires")},
        {"createAt", desk.Long("created")},
        {"mode", JObject{{"totalTime", clock.TotalTime},
                         {"stepTime", clock.StepTime},
                         {"countDown", clock.CountDown},
                         {"stepAdd", clock.StepAdd}}},
        {"coin", desk.Int("stake")},
        {"master", desk.Int("master")},
    };
    // The key is left out when no game is set up at the desk.
    if (const std::optional<Desk> game = Game())
        json["desk"] = game->ToJson(viewer);
    return json;
}

void StallDesk::SitDown(int player, const QString& typed) {
    const Row desk = Record();
    std::optional<Desk> game = Game();
    // Sitting down again changes nothing and asks for no password, even if one was set in the
    // meantime.
    if (game && game->SeatOf(player))
        return;
    if (const QString password = desk.Text("password"); !password.isEmpty()) {
        // The key names the player but no desk, so wrong tries at different desks add up.
        const QString guesser = QString("stall passwords of %1").arg(player);
        // Fewer wrong tries than the limit so far, counting nothing; a wrong one counts, whatever the
        // rollback of this request undoes.
        _world.Senders.Take(0, {{guesser, Rules::WrongDeskPasswordsInHour - 1}}, _world.Now());
        if (typed != password) {
            _world.Senders.Take(1, {{guesser, Rules::WrongDeskPasswordsInHour}}, _world.Now());
            throw Refusal(Messages::WrongDeskPassword);
        }
    }
    Require(!game || game->Seats().size() < 2, Messages::DeskFull);
    // Only checks that the coins are there; nothing is taken at this point.
    Require(Player(_world, player).Items().Amount(Coin) >= desk.Int("stake"), Messages::StakeNotCovered);
    if (!game) {
        const int id = _world.Db.Insert("INSERT INTO desk (mode, stake, since) VALUES (?, ?, ?)",
                                        {StallMode, desk.Int("stake"), _world.Now()});
        // The link is written before the player sits down, so that OfGame can already lead from
        // the new game to this desk.
        _world.Db.Run("UPDATE stall_desk SET game = ? WHERE stall = ? AND number = ?", {id, _stall, _number});
        game.emplace(_world, _out, id);
    }
    game->SitDown(player);
}

void StallDesk::RequireMasterBeforeGame(int player) const {
    const std::optional<Desk> game = Game();
    // Without a game nobody is master, whatever the row says. This test also has to come first
    // because the next line uses the game.
    Require(game && Record().Int("master") == player, Messages::NotDeskMaster);
    Require(game->CurrentState() != Desk::Playing, Messages::GameRunning);
}

void StallDesk::SetStake(int player, int stake) {
    RequireMasterBeforeGame(player);
    Require(Allowed(Rules::StallStakes, stake));
    // Each seated player must be able to cover the new stake, not only the master who sets it.
    for (const Seat& seat : Game()->Seats())
        Require(Player(_world, seat.Player).Items().Amount(Coin) >= stake, Messages::StakeNotCovered);
    // The stake is kept twice: this row provides it for the next game set up here, the `desk` row
    // holds it for the present one.
    _world.Db.Run("UPDATE stall_desk SET stake = ? WHERE stall = ? AND number = ?", {stake, _stall, _number});
    _world.Db.Run("UPDATE desk SET stake = ? WHERE id = ?", {stake, Game()->Id()});
    ClearOthersReady(player);
    Stall(_world, _out, _stall).TellRule(_number);
}

void StallDesk::SetClock(int player, int total, int step, int countDown) {
    RequireMasterBeforeGame(player);
    // All three values are checked before anything is written, so one that is not on its list
    // leaves the clock as it was.
    Require(Allowed(Rules::StallTotalTimes, total) && Allowed(Rules::StallStepTimes, step) &&
            Allowed(Rules::StallCountDowns, countDown));
    // Unlike the stake, the clock is written to this row alone, where Clock() reads it.
    _world.Db.Run(
        "UPDATE stall_desk SET total_time = ?, step_time = ?, count_down = ? WHERE stall = ? AND number = ?",
        {total, step, countDown, _stall, _number});
    ClearOthersReady(player);
    Stall(_world, _out, _stall).TellRule(_number);
}

// The other player readied for the terms that held then.
void StallDesk::ClearOthersReady(int master) {
    // Relies on a game being there; both callers have passed RequireMasterBeforeGame.
    Desk game = *Game();
    for (const Seat& seat : game.Seats()) {
        if (seat.Player != master && seat.Ready)
            game.SetReady(seat.Player, false);
    }
}

void StallDesk::Describe(const QString& text) {
    _world.Db.Run("UPDATE stall_desk SET description = ? WHERE stall = ? AND number = ?",
                  {text, _stall, _number});
    Stall(_world, _out, _stall).TellDesks({_number});
}

// An empty password opens the desk again, since SitDown then asks for none.
void StallDesk::Lock(const QString& password) {
    _world.Db.Run("UPDATE stall_desk SET password = ? WHERE stall = ? AND number = ?",
                  {password, _stall, _number});
    Stall(_world, _out, _stall).TellDesks({_number});
}

void StallDesk::Changed(const std::vector<int>& players) {
    const std::optional<Desk> game = Game();
    // No game counts as nobody seated, which clears the master below.
    const std::vector<Seat> seats = game ? game->Seats() : std::vector<Seat>{};
    const int master = Record().Int("master");
    // The master keeps the desk while seated; else whoever sits there now, or nobody.
    if (std::none_of(seats.begin(), seats.end(), [&](const Seat& seat) { return seat.Player == master; }))
        _world.Db.Run("UPDATE stall_desk SET master = ? WHERE stall = ? AND number = ?",
                      {seats.empty() ? -1 : seats.front().Player, _stall, _number});
    const Stall stall(_world, _out, _stall);
    // Sent after the master is written, so the members read the new one.
    stall.TellDesks({_number});
    for (const int player : players)
        stall.TellMember(player);
}

} // namespace Server
