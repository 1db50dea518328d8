/*
 * Finds, creates and changes players, with a Player acting as a handle that holds the id and goes
 * to the database for the rest. The finders differ only in their query and share FindBy; both ways
 * of creating a player end in Create. RenewToken stores the digest that WithToken later checks,
 * along with the device and time that LastOnDevice searches by.
 */
#include "server/model/Player.h"

#include "server/base/Refusal.h"
#include "server/base/Secrets.h"
#include "server/model/Nicknames.h"
#include "server/model/Rules.h"
#include "server/model/Season.h"

#include <QRandomGenerator>

namespace Server {

std::optional<Player> Player::Find(World& world, int id) {
    return FindBy(world, "SELECT id FROM player WHERE id = ?", {id});
}

// Goes by the device the player was created for, while LastOnDevice goes by the latest login,
// whichever device that was on.
std::optional<Player> Player::OfDevice(World& world, const QString& device) {
    return FindBy(world, "SELECT id FROM player WHERE visitor_device = ?", {device});
}

std::optional<Player> Player::OfAccount(World& world, int account) {
    return FindBy(world, "SELECT id FROM player WHERE account = ?", {account});
}

std::optional<Player> Player::LastOnDevice(World& world, const QString& device) {
    return FindBy(world,
                  "SELECT id FROM player WHERE last_device = ? ORDER BY last_login DESC, id DESC LIMIT 1",
                  {device});
}

// Either link is enough: the device of the last login or the one the player was created for.
std::optional<Player> Player::OnDevice(World& world, int id, const QString& device) {
    return FindBy(world, "SELECT id FROM player WHERE id = ? AND (last_device = ? OR visitor_device = ?)",
                  {id, device, device});
}

// Id and token must match in the same row, so a token does not work for another player's id.
Player Player::WithToken(World& world, int id, const QString& token) {
    const auto player =
        FindBy(world, "SELECT id FROM player WHERE id = ? AND token = ?", {id, Secrets::Digest(token)});
    Require(player.has_value(), Messages::LoginExpired);
    return *player;
}

// The query has to select a column named id, the only one read here.
std::optional<Player> Player::FindBy(World& world, const char* sql, Database::Values values) {
    const std::optional<Row> row = world.Db.First(sql, values);
    return row ? std::optional(Player(world, row->Int("id"))) : std::nullopt;
}

Player Player::CreateForDevice(World& world, const QString& device, Language language) {
    // The empty value leaves the player without an account; CreateForAccount leaves out the device
    // in the same way.
    return Create(world, device, {}, language);
}

Player Player::CreateForAccount(World& world, int account, Language language) {
    return Create(world, {}, account, language);
}

Player Player::Create(World& world, const QVariant& device, const QVariant& account, Language language) {
    // In an empty table max(id) is NULL, and so is NULL + 1, so the first player gets
    // FirstPlayerId. After that, a highest id of 1041 gives 1042.
    const int id = world.Db.Number("SELECT coalesce(max(id) + 1, ?) FROM player", {Rules::FirstPlayerId});
    // bounded() starts at 0 and stops below its argument, so avatars run from 1 to AvatarCount.
    const int avatar = 1 + QRandomGenerator::global()->bounded(Rules::AvatarCount);
    world.Db.Run("INSERT INTO player (id, visitor_device, account, name, avatar) VALUES (?, ?, ?, ?, ?)",
                 {id, device, account, RandomNickname(language), avatar});
    const Player player(world, id);
    player.Items().FillForNewPlayer();
    return player;
}

Row Player::Record() const {
    // Reads the row afresh at each call, and value() throws if the player does not exist.
    return _world.Db.First("SELECT * FROM player WHERE id = ?", {_id}).value();
}

// Overwrites the digest of the token before, which WithToken then refuses. The plain token is
// returned and not stored.
QString Player::RenewToken(const QString& device) {
    const QString token = Secrets::NewToken();
    _world.Db.Run("UPDATE player SET token = ?, last_device = ?, last_login = ? WHERE id = ?",
                  {Secrets::Digest(token), device, _world.Now(), _id});
    return token;
}

void Player::SetLanguage(const QString& name) {
    _world.Db.Run("UPDATE player SET language = ? WHERE id = ?", {name, _id});
}

void Player::SetName(const QString& name) {
    _world.Db.Run("UPDATE player SET name = ? WHERE id = ?", {name, _id});
}

void Player::SetAvatar(int avatar) {
    _world.Db.Run("UPDATE player SET avatar = ? WHERE id = ?", {avatar, _id});
}

void Player::SetLocation(const QString& location) {
    _world.Db.Run("UPDATE player SET location = ? WHERE id = ?", {location, _id});
}

// Resets the four counters only; the scores stay as they are.
void Player::ClearGameRecord() {
    _world.Db.Run("UPDATE player SET wins = 0, losses = 0, draws = 0, escapes = 0 WHERE id = ?", {_id});
}

void Player::SetRewardCoins(int coins) {
    _world.Db.Run("UPDATE player SET reward_coins = ? WHERE id = ?", {coins, _id});
}

// An end that has passed gives 0, not a negative number.
qint64 Player::VipSecondsLeft() const {
    return _world.Db.Number("SELECT max(vip_until - ?, 0) FROM player WHERE id = ?", {_world.Now(), _id});
}

void Player::ExtendVip(int days) {
    // Adds to whichever is later, the current end or now: 7 days on top of 3 remaining make 10,
    // while a lapsed VIP gets 7 from now.
    _world.Db.Run("UPDATE player SET vip_until = max(vip_until, ?) + ? WHERE id = ?",
                  {_world.Now(), days * Rules::SecondsInDay, _id});
}

qint64 Player::AdFreeSecondsLeft() const {
    return _world.Db.Number("SELECT max(ad_free_until - ?, 0) FROM player WHERE id = ?", {_world.Now(), _id});
}

void Player::ExtendAdFree(int days) {
    _world.Db.Run("UPDATE player SET ad_free_until = max(ad_free_until, ?) + ? WHERE id = ?",
                  {_world.Now(), days * Rules::SecondsInDay, _id});
}

void Player::ReachLevel(int chapter, int nextLevel) {
    // Progress never goes back: with 8 stored, replaying a level that leads to 5 keeps 8.
    _world.Db.Run("INSERT INTO puzzle_progress (player, chapter, next_level) VALUES (?, ?, ?) "
                  "ON CONFLICT DO UPDATE SET next_level = max(next_level, excluded.next_level)",
                  {_id, chapter, nextLevel});
}

JObject Player::PuzzlesToJson() const {
    JObject progress;
    for (const Row& row :
         _world.Db.All("SELECT chapter, next_level FROM puzzle_progress WHERE player = ?", {_id}))
        progress.Add(row.Text("chapter"), row.Int("next_level"));
    return progress;
}

JObject Player::ProfileToJson() const {
    const Row record = Record();
    // The next level is one past the last one solved, so chapters at 4 and 1 count as 3 + 0
    // solved.
    const qint64 solved =
        _world.Db.Number("SELECT sum(max(next_level - 1, 0)) FROM puzzle_progress WHERE player = ?", {_id});
    return {
        {"id", _id},
        {"name", record.Text("name")},
        {"avatar", record.Int("avatar")},
        {"rScore", record.Int("rank_score")},
        {"nScore", record.Int("normal_score")},
        {"sScore", Season::ScoreOf(_world, _id)},
        {"win", record.Int("wins")},
        {"lose", record.Int("losses")},
        {"draw", record.Int("draws")},
        {"escape", record.Int("escapes")},
        {"endGame", solved},
    };
}

} // namespace Server
