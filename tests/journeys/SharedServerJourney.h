#pragma once

#include "journeys/ClientProgram.h"
#include "journeys/ServerProgram.h"
#include "journeys/TableJourney.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace Testing {

/// A journey of the test's own client and its copies on one real server. The test starts the server on
/// `serverData` and the copies with `cues`; a copy runs a disabled test of the same suite, which starts its
/// client with `StartAsCopy`.
class SharedServerJourney : public TableJourney {
protected:
    ~SharedServerJourney() override { Quit(); }

    /// The test's own client, on that server.
    static Launch OnServer(const ServerProgram& server, const QString& language = "en") {
        return {.options = {.server = server.socketUrl, .services = server.servicesUrl},
                .language = language};
    }
    /// A copy's client, on the server that the test's own client chose.
    void StartAsCopy(bool tv, const QString& language) { Start(Copy::OnTheServer(tv, language)); }
    /// Tells the copies to go on past that cue.
    void Cue(const QString& cue) { Testing::Cue(cues.path(), cue); }
    /// For a copy at a game of `line`: reports each position once it is drawn and still ("board" and the
    /// ply), and when it `plays`, plays its own moves of the line, each on the cue "move" and the ply.
    static void FollowTheGame(const std::vector<int>& line, bool plays) {
        for (int ply = Chess().TotalMoves(); ply <= int(line.size()); ++ply) {
            Await([ply] { return Chess().TotalMoves() == ply && !Chess().Busy; },
                  "the position after ply " + std::to_string(ply));
            WaitForTurn();
            Copy::Report("board" + QString::number(ply), QString::fromStdString(DrawnBoard()));
            if (!plays || ply == int(line.size()) || !Chess().NowPlayer().IsMe())
                continue;
            Copy::AwaitCue("move" + QString::number(ply));
            PlayMove(line[ply]);
        }
    }

    QTemporaryDir serverData;
    QTemporaryDir cues;
};

} // namespace Testing
