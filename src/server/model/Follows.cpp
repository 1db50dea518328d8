/*
 * Keeps who follows whom as rows of the follow table, stamped in milliseconds. The same rows are
 * read both ways: with the player as follower for Following, and as followed for Fans and NewFans.
 * MarkFansSeen moves the mark from which NewFans counts.
 */
#include "server/model/Follows.h"

#include "server/base/Refusal.h"
#include "server/model/Rules.h"

namespace Server {

// The duplicate check comes before the limit, so a player whose list is full still hears that they
// already follow this one.
void Follows::Follow(int other) {
    Require(other != _player, Messages::NotToYourself);
    Require(_world.Db.Number("SELECT count(*) FROM follow WHERE follower = ? AND followed = ?",
                             {_player, other}) == 0,
            Messages::AlreadyFollowing);
    Require(_world.Db.Number("SELECT count(*) FROM follow WHERE follower = ?", {_player}) < Rules::MaxFollows,
            Messages::FollowListFull);
    _world.Db.Run("INSERT INTO follow (follower, followed, time) VALUES (?, ?, ?)",
                  {_player, other, _world.NowMs()});
}

void Follows::Unfollow(int other) {
    Require(_world.Db.Run("DELETE FROM follow WHERE follower = ? AND followed = ?", {_player, other}) == 1,
            Messages::NotFollowing);
}

std::vector<int> Follows::Following() const {
    std::vector<int> followed;
    for (const Row& row :
         _world.Db.All("SELECT followed FROM follow WHERE follower = ? ORDER BY time DESC, followed LIMIT ?",
                       {_player, Rules::MaxFollows}))
        followed.push_back(row.Int("followed"));
    return followed;
}

// Times are stored in milliseconds but given in whole seconds: 12500 becomes 12.
std::vector<Follows::Fan> Follows::Fans() const {
    std::vector<Fan> fans;
    for (const Row& row :
         _world.Db.All("SELECT follower, time FROM follow WHERE followed = ? ORDER BY time DESC, follower "
                       "LIMIT ?",
                       {_player, Rules::FansListLength}))
        fans.push_back({row.Int("follower"), row.Long("time") / 1000});
    return fans;
}

// The join brings in the player's own fans_seen, in milliseconds like time. A follow stamped
// exactly at the mark counts as seen.
int Follows::NewFans() const {
    return int(_world.Db.Number("SELECT count(*) FROM follow JOIN player ON player.id = followed "
                                "WHERE followed = ? AND time > fans_seen",
                                {_player}));
}

void Follows::MarkFansSeen() {
    _world.Db.Run("UPDATE player SET fans_seen = ? WHERE id = ?", {_world.NowMs(), _player});
}

} // namespace Server
