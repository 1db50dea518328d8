/*
 * Each friendship is kept as two friend rows, one per side, and each request as one row from asker
 * to asked. Ask either stores a request or, when the other side already waits, goes through
 * Accept, which repeats its own checks and lets Befriend swap the request for the two rows.
 * Because both rows are written and deleted together, the queries here look only at the rows of
 * one player. NewSinceSeen and MarkSeen share the friends_seen time on the player's row, which the
 * friendships' times are compared with.
 */
#include "server/model/Friends.h"

#include "server/base/Refusal.h"
#include "server/model/Rules.h"

#include <algorithm>

namespace Server {

bool Friends::With(int other) const {
    return _world.Db.Number("SELECT count(*) FROM friend WHERE player = ? AND friend = ?", {_player, other}) >
           0;
}

// The values run the other way round than in Ask: here the other is the asker.
bool Friends::AskedBy(int other) const {
    return _world.Db.Number("SELECT count(*) FROM friend_request WHERE asker = ? AND asked = ?",
                            {other, _player}) > 0;
}

bool Friends::Ask(int other) {
    Require(other != _player, Messages::NotToYourself);
    Require(!With(other), Messages::AlreadyFriends);
    // If 5 has asked 9 and 9 now calls Ask(5), the row (5, 9) is found, both become friends, and
    // no request from 9 is stored.
    if (AskedBy(other)) {
        Accept(other);
        return true;
    }
    Require(_world.Db.Number("SELECT count(*) FROM friend_request WHERE asker = ? AND asked = ?",
                             {_player, other}) == 0,
            Messages::AlreadyAsked);
    // Both sides are counted, since a friendship adds a row to each. Accept counts again, because
    // either list may fill up while the request waits.
    Require(Count(_player) < Rules::MaxFriends && Count(other) < Rules::MaxFriends, Messages::FriendListFull);
    // One limit holds for what this player has sent, the other for what the other has received.
    Require(_world.Db.Number("SELECT count(*) FROM friend_request WHERE asker = ?", {_player}) <
                    Rules::MaxWaitingRequests &&
                _world.Db.Number("SELECT count(*) FROM friend_request WHERE asked = ?", {other}) <
                    Rules::MaxWaitingRequests,
            Messages::TooManyFriendRequests);
    _world.Db.Run("INSERT INTO friend_request (asker, asked, time) VALUES (?, ?, ?)",
                  {_player, other, _world.Now()});
    return false;
}

void Friends::Accept(int asker) {
    Require(AskedBy(asker), Messages::NoSuchRequest);
    Require(Count(_player) < Rules::MaxFriends && Count(asker) < Rules::MaxFriends, Messages::FriendListFull);
    Befriend(asker);
}

// The number of deleted rows doubles as the check that the request existed.
void Friends::Refuse(int asker) {
    Require(_world.Db.Run("DELETE FROM friend_request WHERE asker = ? AND asked = ?", {asker, _player}) == 1,
            Messages::NoSuchRequest);
}

void Friends::Remove(int other) {
    // Two deleted rows are the two sides of one friendship; none means they were not friends.
    Require(
        _world.Db.Run("DELETE FROM friend WHERE (player = ? AND friend = ?) OR (player = ? AND friend = ?)",
                      {_player, other, other, _player}) == 2,
        Messages::NotFriends);
}

void Friends::Befriend(int other) {
    // Clears requests in both directions, so that none outlives the friendship.
    _world.Db.Run("DELETE FROM friend_request WHERE (asker = ? AND asked = ?) OR (asker = ? AND asked = ?)",
                  {_player, other, other, _player});
    // One time serves both rows. It is in milliseconds, as is friends_seen, while a request's time
    // comes from Now().
    const qint64 now = _world.NowMs();
    _world.Db.Run("INSERT INTO friend (player, friend, since) VALUES (?, ?, ?), (?, ?, ?)",
                  {_player, other, now, other, _player, now});
}

int Friends::Count(int player) const {
    return int(_world.Db.Number("SELECT count(*) FROM friend WHERE player = ?", {player}));
}

std::vector<int> Friends::List() const {
    std::vector<int> friends;
    for (const Row& row :
         _world.Db.All("SELECT friend FROM friend WHERE player = ? ORDER BY since DESC, friend LIMIT ?",
                       {_player, Rules::MaxFriends}))
        friends.push_back(row.Int("friend"));
    // The partition has to be stable to keep the query's order within each group: 7, 3, 9 with 3
    // and 9 online becomes 3, 9, 7.
    std::stable_partition(friends.begin(), friends.end(), _world.IsOnline);
    return friends;
}

std::vector<int> Friends::Askers() const {
    std::vector<int> askers;
    for (const Row& row :
         _world.Db.All("SELECT asker FROM friend_request WHERE asked = ? ORDER BY time DESC, asker LIMIT ?",
                       {_player, Rules::MaxWaitingRequests}))
        askers.push_back(row.Int("asker"));
    return askers;
}

std::vector<int> Friends::Strangers(int count) const {
    std::vector<int> strangers;
    // May give fewer than `count` when the exclusions leave too few players.
    for (const Row& row : _world.Db.All("SELECT id FROM player WHERE id != ? "
                                        "AND id NOT IN (SELECT friend FROM friend WHERE player = ?) "
                                        "AND id NOT IN (SELECT asked FROM friend_request WHERE asker = ?) "
                                        "AND id NOT IN (SELECT asker FROM friend_request WHERE asked = ?) "
                                        "ORDER BY last_login DESC, id DESC LIMIT ?",
                                        {_player, _player, _player, _player, count}))
        strangers.push_back(row.Int("id"));
    return strangers;
}

int Friends::NewSinceSeen() const {
    // With friends_seen at 1000, friendships made at 900 and 1500 count as one.
    return int(_world.Db.Number("SELECT count(*) FROM friend JOIN player ON player.id = friend.player "
                                "WHERE friend.player = ? AND since > friends_seen",
                                {_player}));
}

int Friends::Waiting() const {
    return int(_world.Db.Number("SELECT count(*) FROM friend_request WHERE asked = ?", {_player}));
}

// Only when there is something new, so that looking at the list again writes nothing.
void Friends::MarkSeen() {
    _world.Db.Run("UPDATE player SET friends_seen = ? WHERE id = ? AND EXISTS "
                  "(SELECT * FROM friend WHERE friend.player = player.id AND since > friends_seen)",
                  {_world.NowMs(), _player});
}

} // namespace Server
