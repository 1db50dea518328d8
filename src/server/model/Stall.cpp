/*
 * Keeps clubs in the database: who belongs to them, who is inside, what each member may do, and
 * how all this reads as JSON. A Stall holds only its id and references to the world and the
 * outbox, so two objects for one stall see the same state. Changes are written first and pushed
 * afterwards, because the pushes read the rows again. Enter and Leave maintain the `inside` flag,
 * which picks the receivers of pushes, ranks the hot list and, with the time of the last visit,
 * decides when a stall counts as idle.
 */
#include "server/model/Stall.h"

#include "server/base/Refusal.h"
#include "server/model/Player.h"
#include "server/model/Rules.h"
#include "server/model/StallDesk.h"

namespace Server {
namespace {

/// Where a member is, as the protocol numbers it.
enum Place { Free = 0, Watching = 1, Waiting = 2, Playing = 3, Away = 4 };

// Keeps the order of the rows, so the ORDER BY of each query is the order of the list.
std::vector<int> Column(const std::vector<Row>& rows, const char* column) {
    std::vector<int> values;
    for (const Row& row : rows)
        values.push_back(row.Int(column));
    return values;
}

} // namespace

Stall Stall::Existing(World& world, Outbox& out, int id) {
    Require(world.Db.Number("SELECT count(*) FROM stall WHERE id = ?", {id}) > 0, Messages::NoSuchStall);
    return {world, out, id};
}

Stall Stall::Open(World& world, Outbox& out, int owner, const QString& title, const QString& notice) {
    Require(world.Db.Number("SELECT count(*) FROM stall WHERE owner = ?", {owner}) < Rules::MaxStallsOwned,
            Messages::TooManyStalls);
    // The owner becomes a member too, so a new stall counts against both limits, owned and joined.
    Require(world.Db.Number("SELECT count(*) FROM stall_member WHERE player = ?", {owner}) <
                Rules::MaxStallsJoined,
            Messages::TooManyStalls);
    const qint64 now = world.Now();
    const int id =
        world.Db.Insert("INSERT INTO stall (owner, title, notice, created, visited) VALUES (?, ?, ?, ?, ?)",
                        {owner, title, notice, now, now});
    // Ownership is stored twice and both must agree: RequireOwner reads `stall.owner`, while
    // Restrict compares the duty in this row.
    world.Db.Run("INSERT INTO stall_member (stall, player, duty, joined) VALUES (?, ?, ?, ?)",
                 {id, owner, StallOwner, now});
    return {world, out, id};
}

std::vector<int> Stall::OfMember(World& world, int player) {
    return Column(
        world.Db.All("SELECT stall FROM stall_member WHERE player = ? ORDER BY joined, stall", {player}),
        "stall");
}

std::vector<int> Stall::FavoredBy(World& world, int player) {
    return Column(world.Db.All("SELECT stall FROM stall_favorite WHERE player = ? ORDER BY stall", {player}),
                  "stall");
}

std::vector<int> Stall::Hot(World& world) {
    // `inside` is 0 or 1, so its sum counts the members inside. A stall with 3 of 5 inside comes
    // before one with 3 of 4, and equal stalls go by id.
    return Column(world.Db.All("SELECT stall, sum(inside) AS online, count(*) AS members FROM stall_member "
                               "GROUP BY stall ORDER BY online DESC, members DESC, stall LIMIT ?",
                               {Rules::HotStalls}),
                  "stall");
}

void Stall::TakeBackIdle(World& world, Outbox& out) {
    const qint64 now = world.Now();
    for (const Row& row : world.Db.All("SELECT id FROM stall WHERE visited <= ? AND NOT EXISTS "
                                       "(SELECT * FROM stall_member WHERE stall = stall.id AND inside = 1)",
                                       {now - qint64(Rules::StallIdleDays) * Rules::SecondsInDay})) {
        const int id = row.Int("id");
        // Nobody is inside, so nobody waits at its desks, unless they went offline there.
        Stall stall(world, out, id);
        // Delete refuses a stall with a running game, and that refusal would break off the loop
        // before the remaining idle stalls. Such a stall is passed over and looked at again in the
        // next call.
        if (world.Db.Number("SELECT count(*) FROM stall_desk JOIN desk ON desk.id = stall_desk.game "
                            "WHERE stall_desk.stall = ? AND desk.state = ?",
                            {id, Desk::Playing}) > 0)
            continue;
        // The members are noted while the stall still exists, for NewsOfTakeBack to tell each of
        // them later.
        world.Db.Run("INSERT OR IGNORE INTO stall_taken_back (player, stall) SELECT player, stall FROM "
                     "stall_member WHERE stall = ?",
                     {id});
        stall.Delete();
    }
    // A desk that ran out goes once its last game is over.
    world.Db.Run("DELETE FROM stall_desk WHERE expires <= ? AND game IS NULL", {now});
}

std::vector<int> Stall::NewsOfTakeBack(World& world, int player) {
    const std::vector<int> stalls =
        Column(world.Db.All("SELECT stall FROM stall_taken_back WHERE player = ? ORDER BY stall", {player}),
               "stall");
    // Cleared once read, so a second call gives an empty list until another stall is taken back.
    world.Db.Run("DELETE FROM stall_taken_back WHERE player = ?", {player});
    return stalls;
}

void Stall::LeaveAny(World& world, Outbox& out, int player) {
    for (const Row& row :
         world.Db.All("SELECT stall FROM stall_member WHERE player = ? AND inside = 1", {player}))
        Stall(world, out, row.Int("stall")).Leave(player, false);
}

void Stall::EmptyAll(World& world) {
    // This has to come before the flags are cleared, since it finds the stalls by them. Without
    // the fresh visit time, a stall that was in use until the stop could count as idle at once.
    world.Db.Run("UPDATE stall SET visited = ? WHERE id IN (SELECT stall FROM stall_member WHERE inside = 1)",
                 {world.Now()});
    world.Db.Run("UPDATE stall_member SET inside = 0, left_at = ? WHERE inside = 1", {world.Now()});
}

Row Stall::Record() const {
    // The stall must exist: value() throws when the row is gone.
    return _world.Db.First("SELECT * FROM stall WHERE id = ?", {_id}).value();
}

std::optional<Row> Stall::Membership(int player) const {
    return _world.Db.First("SELECT * FROM stall_member WHERE stall = ? AND player = ?", {_id, player});
}

void Stall::RequireMember(int player) const {
    // The row of a blacklisted member stays in the table, so being listed is not enough and the
    // flag is tested as well.
    const std::optional<Row> member = Membership(player);
    Require(member.has_value(), Messages::NotStallMember);
    Require(member->Int("blacklisted") == 0, Messages::StallBlacklisted);
}

void Stall::RequireOwner(int player) const {
    Require(Record().Int("owner") == player, Messages::StallOwnerOnly);
}

bool Stall::IsMuted(int player) const {
    const std::optional<Row> member = Membership(player);
    // One who is no member counts as not muted; membership itself is RequireMember's matter.
    return member && member->Int("muted") != 0;
}

void Stall::Join(int player) {
    // Looked up before the limits, so that joining again succeeds without change even when the
    // stall is full. A blacklisted member is refused here and cannot get a fresh row.
    if (const std::optional<Row> member = Membership(player)) {
        Require(member->Int("blacklisted") == 0, Messages::StallBlacklisted);
        return;
    }
    Require(_world.Db.Number("SELECT count(*) FROM stall_member WHERE stall = ?", {_id}) <
                Rules::MaxStallMembers,
            Messages::StallFull);
    Require(_world.Db.Number("SELECT count(*) FROM stall_member WHERE player = ?", {player}) <
                Rules::MaxStallsJoined,
            Messages::TooManyStalls);
    _world.Db.Run("INSERT INTO stall_member (stall, player, duty, joined) VALUES (?, ?, ?, ?)",
                  {_id, player, StallMember, _world.Now()});
}

void Stall::Enter(int player) {
    RequireMember(player);
    // A player is inside one stall at a time. The others are left in full, with their seats and
    // watches, and their members hear of it before this stall's do.
    for (const Row& row : _world.Db.All(
             "SELECT stall FROM stall_member WHERE player = ? AND inside = 1 AND stall != ?", {player, _id}))
        Stall(_world, _out, row.Int("stall")).Leave(player);
    // Set before the pushes, so that the new count includes the player and the player receives
    // them too.
    _world.Db.Run("UPDATE stall_member SET inside = 1 WHERE stall = ? AND player = ?", {_id, player});
    _world.Db.Run("UPDATE stall SET visited = ? WHERE id = ?", {_world.Now(), _id});
    TellCount("Stall.OnMemberEnter");
    TellMember(player);
}

void Stall::Leave(int player, bool standUp) {
    // Done before the test below, so a waiting seat or a watch in this stall is given up even by a
    // player who is not inside.
    if (standUp)
        StandUpHere(player);
    // The number of changed rows tells whether the player was inside. If not, the visit time stays
    // as it is and nobody is told.
    if (_world.Db.Run("UPDATE stall_member SET inside = 0, left_at = ? WHERE stall = ? AND player = ? AND "
                      "inside = 1",
                      {_world.Now(), _id, player}) == 0)
        return;
    _world.Db.Run("UPDATE stall SET visited = ? WHERE id = ?", {_world.Now(), _id});
    // The flag is already cleared here: the count leaves the player out, and the player gets
    // neither push.
    TellCount("Stall.OnMemberLeave");
    TellMember(player);
}

void Stall::StandUpHere(int player) {
    // A player may sit or watch at a desk outside this stall. OfGame finds the stall desk behind a
    // game, and only one that belongs to this stall is given up; a running game is kept in any
    // case.
    if (std::optional<Desk> desk = Desk::OfPlayer(_world, _out, player);
        desk && desk->CurrentState() != Desk::Playing) {
        if (const auto own = StallDesk::OfGame(_world, _out, desk->Id()); own && own->StallId() == _id)
            desk->Leave(player);
    }
    if (std::optional<Desk> watched = Desk::WatchedBy(_world, _out, player)) {
        if (const auto own = StallDesk::OfGame(_world, _out, watched->Id()); own && own->StallId() == _id)
            watched->StopWatching(player);
    }
}

void Stall::Rename(const QString& title) {
    _world.Db.Run("UPDATE stall SET title = ? WHERE id = ?", {title, _id});
}

void Stall::SetNotice(const QString& notice) {
    _world.Db.Run("UPDATE stall SET notice = ? WHERE id = ?", {notice, _id});
}

void Stall::Delete() {
    Require(_world.Db.Number("SELECT count(*) FROM stall_desk JOIN desk ON desk.id = stall_desk.game "
                             "WHERE stall_desk.stall = ? AND desk.state = ?",
                             {_id, Desk::Playing}) == 0,
            Messages::GameInStall);
    // Those who wait at its desks stand up first; the last to go closes a desk, with its watch.
    for (const Row& row : _world.Db.All("SELECT seat.player FROM seat JOIN stall_desk ON stall_desk.game = "
                                        "seat.desk WHERE stall_desk.stall = ? AND seat.player IS NOT NULL",
                                        {_id})) {
        // The rows were all read before the loop, and an earlier turn may have closed a desk, so
        // each player's desk is looked up anew.
        if (std::optional<Desk> desk = Desk::OfPlayer(_world, _out, row.Int("player")))
            desk->Leave(row.Int("player"));
    }
    _world.Db.Run("DELETE FROM stall WHERE id = ?", {_id});
}

int Stall::Appoint(int owner, int member, bool manager) {
    RequireOwner(owner);
    const std::optional<Row> target = Membership(member);
    Require(target.has_value(), Messages::NotStallMember);
    // Keeps the owner's own duty from being overwritten with a lower one.
    Require(member != owner, Messages::NotToThisMember);
    const int duty = manager ? StallManager : StallMember;
    // The limit matters only when someone newly becomes a manager. Appointing a manager again, or
    // making one a plain member, passes even when all the places are taken.
    if (manager && target->Int("duty") != StallManager)
        Require(_world.Db.Number("SELECT count(*) FROM stall_member WHERE stall = ? AND duty = ?",
                                 {_id, StallManager}) < Rules::MaxStallManagers,
                Messages::TooManyManagers);
    _world.Db.Run("UPDATE stall_member SET duty = ? WHERE stall = ? AND player = ?", {duty, _id, member});
    TellMember(member);
    return duty;
}

int Stall::Restrict(int actor, int member, int restriction, bool on) {
    const std::optional<Row> mine = Membership(actor);
    // The duty numbers serve as ranks: 10 for the owner, 9 for a manager, 1 for a member. A
    // manager who is blacklisted loses this right along with the rest.
    Require(mine && mine->Int("blacklisted") == 0 && mine->Int("duty") >= StallManager,
            Messages::NotToThisMember);
    const std::optional<Row> target = Membership(member);
    Require(target.has_value(), Messages::NotStallMember);
    // Never oneself or the owner, and a manager never another manager: only those below the actor.
    Require(member != actor && target->Int("duty") < mine->Int("duty"), Messages::NotToThisMember);
    // A column name cannot be bound as a parameter, so it is put into the text, chosen from two
    // fixed words. Any restriction other than Blacklisted is taken as muting.
    const char* column = restriction == Blacklisted ? "blacklisted" : "muted";
    _world.Db.Run(
        qUtf8Printable(QString("UPDATE stall_member SET %1 = ? WHERE stall = ? AND player = ?").arg(column)),
        {on ? 1 : 0, _id, member});
    // A blacklisted member is put out at once.
    if (restriction == Blacklisted && on)
        Leave(member);
    TellMember(member);
    // Read again because the answer carries both restrictions, not just the one changed: muted
    // gives 1, blacklisted 2, both 3.
    const Row changed = Membership(member).value();
    return changed.Int("muted") * Muted + changed.Int("blacklisted") * Blacklisted;
}

JObject Stall::RowJson() const {
    const Row stall = Record();
    return {
        {"id", _id},
        {"ownerName", Player(_world, stall.Int("owner")).Record().Text("name")},
        {"title", stall.Text("title")},
        {"online", static_cast<int>(Inside().size())},
        {"owner", stall.Int("owner")},
    };
}

JObject Stall::ToJson() const {
    const Row stall = Record();
    return {
        {"id", _id},
        {"owner", stall.Int("owner")},
        {"title", stall.Text("title")},
        {"ownerName", Player(_world, stall.Int("owner")).Record().Text("name")},
        {"createAt", stall.Long("created")},
        {"offlineTime", stall.Long("visited")},
        {"notice", stall.Text("notice")},
    };
}

JObject Stall::MemberJson(int player) const {
    // The player must be a member, or value() throws; TellMember checks this first.
    const Row member = Membership(player).value();
    const JObject profile = Player(_world, player).ProfileToJson();
    JObject json;
    // Only these fields of the profile are passed on to the other members.
    for (const char* key : {"id", "name", "avatar", "rScore", "nScore", "sScore"})
        json[key] = profile[key];
    json["duty"] = member.Int("duty");
    json["offlineTime"] = member.Long("left_at");
    json["accountState"] = member.Int("muted") * Muted + member.Int("blacklisted") * Blacklisted;
    // The place is settled in steps: the flag gives Free or Away, then a seat in this stall
    // overrides it, and a watch counts only without a seat. A member who went offline while seated
    // therefore shows as Waiting or Playing, not Away.
    Place place = member.Int("inside") != 0 ? Free : Away;
    if (const auto seat = _world.Db.First(
            "SELECT stall_desk.number, desk.state FROM seat JOIN stall_desk ON stall_desk.game = seat.desk "
            "JOIN desk ON desk.id = seat.desk WHERE seat.player = ? AND stall_desk.stall = ?",
            {player, _id})) {
        place = seat->Int("state") == Desk::Playing ? Playing : Waiting;
        json["deskID"] = seat->Int("number");
    } else if (const auto watch = _world.Db.First(
                   "SELECT stall_desk.number FROM watcher JOIN stall_desk ON stall_desk.game = watcher.desk "
                   "WHERE watcher.player = ? AND stall_desk.stall = ?",
                   {player, _id})) {
        place = Watching;
        json["deskID"] = watch->Int("number");
    }
    json["state"] = place;
    return json;
}

JArray Stall::MembersJson() const {
    JArray members;
    // Duty numbers fall from 10 for the owner through 9 to 1, so the owner leads, then the
    // managers, then the members by time of joining.
    for (const Row& row :
         _world.Db.All("SELECT player FROM stall_member WHERE stall = ? ORDER BY duty DESC, joined", {_id}))
        members.Add(MemberJson(row.Int("player")));
    return members;
}

std::vector<int> Stall::DeskNumbers() const {
    return Column(
        _world.Db.All("SELECT number FROM stall_desk WHERE stall = ? AND expires > ? ORDER BY number",
                      {_id, _world.Now()}),
        "number");
}

JArray Stall::DesksJson(int viewer) const {
    JArray desks;
    for (const int number : DeskNumbers())
        desks.Add(StallDesk(_world, _out, _id, number).ToJson(viewer));
    return desks;
}

void Stall::TellDesks(const std::vector<int>& numbers) const {
    for (const int member : Inside()) {
        // Built anew for each receiver, because ToJson shows a desk's password to the owner alone.
        JArray records;
        for (const int number : numbers)
            records.Add(StallDesk(_world, _out, _id, number).ToJson(member));
        _out.Push(member, "Stall.OnStallDesk", {{"desk", records}});
    }
}

void Stall::TellRule(int number) const {
    for (const int member : Inside())
        _out.Push(member, "Stall.OnEditStallDeskRule", StallDesk(_world, _out, _id, number).ToJson(member));
}

void Stall::TellMember(int player) const {
    // Pushes nothing for a player who is no member, for whom MemberJson would throw.
    if (Membership(player))
        ToInside("Stall.OnMemberChange", MemberJson(player));
}

void Stall::TellCount(const QString& action) const {
    ToInside(action, {{"id", _id}, {"online", static_cast<int>(Inside().size())}});
}

std::vector<int> Stall::Inside() const {
    // Blacklisted members get no pushes and are not counted as online, whatever their flag says.
    return Column(_world.Db.All("SELECT player FROM stall_member WHERE stall = ? AND inside = 1 AND "
                                "blacklisted = 0 ORDER BY player",
                                {_id}),
                  "player");
}

void Stall::ToInside(const QString& action, const JObject& params) const {
    // Sends the same content to each, so it suits only news that does not depend on the reader;
    // TellDesks and TellRule build their own.
    for (const int member : Inside())
        _out.Push(member, action, params);
}

} // namespace Server
