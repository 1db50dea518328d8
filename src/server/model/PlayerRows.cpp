/*
 * Builds the client's JSON for lists of players and for a single card. The ids go to the database
 * as one JSON array, the leaderboard is read separately into a map of places, and both meet the
 * online state from the world as each row is written. What depends on who is looking comes from
 * the viewer given at construction.
 */
#include "server/model/PlayerRows.h"

#include "server/model/Desk.h"
#include "server/model/Rules.h"

#include <QHash>

namespace Server {

using namespace Qt::StringLiterals;

std::vector<int> Ids(const std::vector<Row>& rows, const char* column) {
    std::vector<int> ids;
    ids.reserve(rows.size());
    for (const Row& row : rows)
        ids.push_back(row.Int(column));
    return ids;
}

// The ids travel as one JSON array, so that the statement stays the same for any number of them.
JArray PlayerRows::Of(const std::vector<int>& players) const {
    JArray ids;
    for (const int id : players)
        ids.Add(id);
    // Places count from 1 in the query's order, where equal scores go by the lower id. Only the
    // first Rules::ListLength players get one; for anyone else the lookup below yields 0.
    QHash<int, int> places;
    for (const Row& row :
         _world.Db.All("SELECT id FROM player ORDER BY rank_score DESC, id LIMIT ?", {Rules::ListLength}))
        places.insert(row.Int("id"), places.size() + 1);

    JArray rows;
    // The key of json_each is the index in the array, so sorting by it restores the caller's
    // order, and an id given twice yields two rows. Values bind in the order of the question
    // marks, so a new one must go in at its place in the text. Chapters with next_level 5 and 1
    // count 4 + 0 levels as solved.
    for (const Row& row : _world.Db.All(
             "SELECT player.id, name, avatar, rank_score, normal_score, wins, losses, draws, escapes, "
             // A score of a season before the current one is no longer the player's.
             "CASE (SELECT season FROM season_player WHERE season_player.player = player.id) WHEN ? "
             "  THEN season_score ELSE 0 END AS season_score, "
             "(SELECT count(*) FROM follow WHERE followed = player.id) AS fans, "
             "(SELECT coalesce(sum(max(next_level - 1, 0)), 0) FROM puzzle_progress "
             "  WHERE puzzle_progress.player = player.id) AS solved, "
             "EXISTS (SELECT * FROM friend WHERE friend.player = ? AND friend = player.id) AS is_friend, "
             "EXISTS (SELECT * FROM follow WHERE follower = ? AND followed = player.id) AS is_followed, "
             "coalesce((SELECT seat.desk FROM seat JOIN desk ON desk.id = seat.desk "
             "  WHERE seat.player = player.id AND desk.state = ?), -1) AS playing "
             "FROM json_each(?) AS wanted JOIN player ON player.id = wanted.value ORDER BY wanted.key",
             {_world.Season(), _viewer, _viewer, Desk::Playing, ids.ToJsonString()})) {
        const int id = row.Int("id");
        // Keys made once, not for each of hundreds of rows.
        rows.Add(JObject{
            {u"id"_s, id},
            {u"name"_s, row.Text("name")},
            {u"avatar"_s, row.Int("avatar")},
            {u"rScore"_s, row.Int("rank_score")},
            {u"nScore"_s, row.Int("normal_score")},
            {u"sScore"_s, row.Int("season_score")},
            {u"win"_s, row.Int("wins")},
            {u"lose"_s, row.Int("losses")},
            {u"draw"_s, row.Int("draws")},
            {u"escape"_s, row.Int("escapes")},
            {u"rankIndex"_s, places.value(id)},
            {u"endGame"_s, row.Int("solved")},
            {u"fans"_s, row.Int("fans")},
            {u"status"_s, _world.IsOnline(id)},
            {u"friend"_s, row.Int("is_friend") != 0},
            {u"follow"_s, row.Int("is_followed") != 0},
            {u"desk"_s, row.Int("playing")},
        });
    }
    return rows;
}

std::optional<JObject> PlayerRows::One(int player) const {
    const JArray rows = Of({player});
    // An id of no player leaves the array empty, so the count is tested before the first row is
    // read.
    return rows.Count() == 1 ? std::optional(rows[0].AsObject()) : std::nullopt;
}

} // namespace Server
