#pragma once

#include "app/AppTest.h"

#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <string>

// Journeys of several clients on one real server, each in a process of its own, as several people would
// play. The test's own client starts copies of the test program, each running one disabled test of the same
// suite as the other client. The copies are told what to do next by cue files in a folder that all of them
// see, and report what they see as lines of their output.

namespace Testing {

class ServerProgram;

/// Runs frames until `condition` holds; as `WaitUntil`, but as patient as another process needs.
void Await(const std::function<bool()>& condition, const std::string& what);

/// One of the other clients, as seen from the test's own.
class ClientProgram : public QProcess {
public:
    /// Each copy keeps its data in a folder of its own, which outlives it. `suite` is the test suite whose
    /// disabled tests are the roles it can play.
    ClientProgram(const ServerProgram& server, const QString& cues, const QString& suite);
    ~ClientProgram() override { Kill(); }

    /// Starts the copy in that role, with nothing reported yet.
    void Run(const QString& role);
    /// Ends it at once, as the system ends an app that it needs the memory of.
    void Kill();

    /// What it reported under `key`; throws with all that it printed when it ended without.
    QString Report(const QString& key);
    /// Waits for it to end, and fails the test unless all its tests passed.
    void ExpectSuccess();

private:
    // Returns false, so that it can stand first in a condition.
    bool Read();

    QString _suite;
    QTemporaryDir _data;
    QString _output;
    QHash<QString, QString> _reports;
};

/// Leaves a cue in the folder that the copies watch.
void Cue(const QString& cues, const QString& cue);

/// What a copy runs by.
namespace Copy {

/// Starts on the server that the test's own client chose, with the data of the copy's last run.
Launch OnTheServer(bool tv, const QString& language);
void AwaitCue(const QString& cue);
/// Tells the test's own client what this one sees.
void Report(const QString& key, const QString& value);

} // namespace Copy

} // namespace Testing
