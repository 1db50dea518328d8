/*
 * Keeps players' complaints about one another in a table, guarded by a daily claim, and lists them
 * oldest first.
 */
#include "server/model/PlayerReports.h"

#include "server/model/DailyClaim.h"

#include <QDateTime>

namespace Server {

// The claim's key carries the reported id, so a report about player 7 leaves player 8 open on the
// same day. It is taken before the insert, so that a refusal leaves no row.
void PlayerReports::File(int reporter, int reported, int reason, const QString& content) {
    DailyClaim(_world, reporter, QString("report %1").arg(reported)).TakeToday(Messages::ReportedToday);
    _world.Db.Run(
        "INSERT INTO player_report (reporter, reported, reason, content, time) VALUES (?, ?, ?, ?, ?)",
        {reporter, reported, reason, content, _world.Now()});
}

std::vector<PlayerReport> PlayerReports::All() const {
    std::vector<PlayerReport> reports;
    // The inner join leaves out a report whose reported player has no row in the player table.
    for (const Row& row : _world.Db.All("SELECT player_report.*, name FROM player_report "
                                        "JOIN player ON player.id = reported ORDER BY player_report.id")) {
        const QString date =
            QDateTime::fromSecsSinceEpoch(row.Long("time"), Qt::UTC).toString("yyyy-MM-dd HH:mm t");
        reports.push_back({row.Int("id"), date, row.Int("reporter"), row.Int("reported"), row.Text("name"),
                           row.Int("reason"), row.Text("content")});
    }
    return reports;
}

} // namespace Server
