/*
 * Checks that the client's reported events survive pauses, kills and a dead service, and that the
 * pages and configuration of the local service reach the client. Events are looked at in two
 * places: files on the device, read by Waiting, and the service's SQLite database, read by
 * Arrived. Both give the same text form, so their lists can be compared directly. The kill test
 * runs the game as a separate process on this test's data folder, which is how its files can be
 * read from here.
 */
#include "app/AppTest.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/net/NetworkModule.h"
#include "framework/store/HttpManager.h"
#include "platform/zenta/StoredEvents.h"
#include "platform/zenta/ZentaCenter.h"
#include "social/model/PlayerModule.h"
#include "toolkit/Prefs.h"
#include "toolkit/Random.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSqlQuery>

using namespace Testing;
using namespace Toolkit;
using GameClient::Client;
using Tessel::Http::WebRequest;
using Tessel::ZentaCenter::ZentaCenter;
using testing::ElementsAre;

namespace {

/// Nothing listens there.
constexpr char ServiceDown[] = "http://127.0.0.1:1";

/// A crash may leave an event in two files.
auto HasAllOf(QStringList events) {
    // IsSupersetOf needs a separate match for each expected element, so an event listed twice
    // would have to be found twice. Further events in the actual list are allowed.
    events.removeDuplicates();
    return testing::IsSupersetOf(events);
}

/// The platform client against the real local service.
class ReportingTest : public AppTest {
protected:
    // Drops the connection that Select keeps, so that a later Select builds a new one from the
    // data folder of that time.
    ~ReportingTest() override { QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection); }

    /// The first column of what the server's database answers.
    static QStringList Select(const QString& sql) {
        // The default connection is set up on the first query and reused after that;
        // QSqlDatabase::database() opens it when needed.
        if (!QSqlDatabase::contains())
            QSqlDatabase::addDatabase("QSQLITE").setDatabaseName(Files::DataFolder() +
                                                                 "/server/server.sqlite");
        QSqlQuery query(QSqlDatabase::database());
        // A failed query fails the test but still returns, with an empty list.
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        QStringList values;
        while (query.next())
            values << query.value(0).toString();
        return values;
    }

    /// The events on the device and those at the service, each as its session, type and time.
    static QStringList Waiting() {
        QStringList events;
        for (const JToken event : StoredEvents())
            events << Format("{0} {1} {2}", event["sid"], event["type"], event["time"]);
        return events;
    }
    static QStringList Arrived() {
        // Joins the columns in the order and with the spaces that Waiting uses; a change to one
        // must be made to the other.
        return Select("SELECT session || ' ' || type || ' ' || time FROM report_event");
    }

    static void WaitUntilAllIsSent() {
        // Time moves on first so that the upload can come due; after that, the end is known by no
        // event file being left.
        Advance(7);
        WaitUntil([] { return EventFileNames().isEmpty(); });
    }

    static void StartProcess(QProcess& game, const QStringList& flags) {
        // From a folder that holds nothing of ours: whatever the game needs is built into it.
        game.setWorkingDirectory(QDir::rootPath());
        game.start(QCoreApplication::applicationDirPath() + "/xiangqi",
                   QStringList{"--data-dir", Files::DataFolder()} + flags);
        ASSERT_TRUE(game.waitForStarted());
    }

    WebRequest Fetch(const QString& url) {
        std::optional<WebRequest> page;
        Tessel::Http::HttpManager::SimpleGet(
            url, {this, [&](const QString&, const WebRequest& got) { page = got; }});
        // The callback writes to a local variable, so this function must not return before it has
        // run.
        WaitUntil([&] { return page.has_value(); });
        return *page;
    }
};

TEST_F(ReportingTest, SessionsLoginsAndHeartbeatsReachTheDatabase) {
    StartLoggedIn({.build = {{"VersionCode", 105}}});
    WaitUntilAllIsSent();

    // The first session belongs to the login name "none". Logging in as the player closes it and
    // opens a second one, hence two opens and two logins around one close.
    EXPECT_THAT(Select("SELECT type FROM report_event ORDER BY rowid"),
                ElementsAre("open", "login", "close", "open", "login"));
    EXPECT_THAT(Select("SELECT name FROM report_event WHERE type = 'login' ORDER BY rowid"),
                ElementsAre("none", Client::Ins->Player->Me.Name));
    EXPECT_THAT(Select("SELECT DISTINCT version FROM report_session"), ElementsAre("105.-1"));

    // After 61 seconds a heartbeat must have moved last_alive to at least 60 seconds past the
    // start.
    Advance(61);
    WaitUntil([] {
        return Select("SELECT max(last_alive) FROM report_session").value(0).toInt() >= StartSecond + 60;
    });
}

TEST_F(ReportingTest, ALongPauseEndsTheSession) {
    StartLoggedIn();
    WaitUntilAllIsSent();
    const qint64 pausedAt = ZentaCenter::nowTime();
    Stage::Ins->OnPause(true);
    EXPECT_EQ(Prefs::GetString("ZT_ALIVE"), QString::number(pausedAt));

    // A sleeping app runs no frames, so its session file grows old.
    AllowLoggedError("[WS]");
    const QString session = ZentaFile("session");
    Step(31'000);
    // Puts back the contents from the time of the pause, undoing whatever was written during the
    // step, so that the resume finds an old session.
    WriteZentaFile("session", session);
    Stage::Ins->OnPause(false);
    const JObject stored = JObject::OptParse(session);
    // The close event carries the last time stored in the session, not the time of the resume. The
    // event after it is left open.
    EXPECT_THAT(Waiting(), ElementsAre(Format("{0} close {1}", stored["se"], stored["last"]), testing::_));
}

TEST_F(ReportingTest, ReportsOutlastADeadServiceAndAnyKill) {
    // The events found after the previous kill; each round must still find them.
    QStringList seen;
    for (int round = 0; round < 8; ++round) {
        QProcess game;
        StartProcess(game, {"--services", ServiceDown});
        // Half the kills strike while it starts, the others around its first events and its first upload.
        if (round % 2 == 0)
            WaitUntil([&] { return Waiting().size() > seen.size(); });
        // Even rounds wait for a new event and then up to 150 ms; odd rounds wait up to 1200 ms
        // from the start of the process.
        const QDeadlineTimer moment(Random().bounded(round % 2 == 0 ? 150 : 1200));
        WaitUntil([&] { return moment.hasExpired(); });
        // A game that had already ended by itself would make the kill meaningless.
        ASSERT_EQ(game.state(), QProcess::Running) << game.readAllStandardError().toStdString();
        // Read while the game runs, so these events are already in files and must outlast the
        // kill.
        const QStringList beforeKill = Waiting();
        game.kill();
        ASSERT_TRUE(game.waitForFinished());

        ASSERT_THAT(Waiting(), HasAllOf(seen)) << "round " << round;
        ASSERT_THAT(Waiting(), HasAllOf(beforeKill)) << "round " << round;
        seen = Waiting();
    }
    EXPECT_THAT(Arrived(), testing::IsEmpty());

    QProcess game;
    // Without the dead address the game reaches the real service and empties the files left by all
    // eight rounds.
    StartProcess(game, {});
    WaitUntil([] { return EventFileNames().isEmpty(); });
    game.kill();
    game.waitForFinished();
    EXPECT_THAT(Arrived(), HasAllOf(seen));
}

TEST_F(ReportingTest, TheServicesConfigurationHidesAndShowsAWidget) {
    const auto configure = [](bool shown) {
        const JObject settings{{"config", JObject{{"SupportFeedback", shown}}}};
        Files::Write(Files::DataFolder() + "/server/config.json", settings.ToString().toUtf8());
    };
    const auto addWidget = [this] {
        Build(R"(Label { text: "Widget"; CustomControlBtn { configKey: "SupportFeedback" } })");
    };

    StartLoggedIn();
    WaitUntilAllIsSent();
    addWidget();
    EXPECT_TRUE(Sees("Widget"));

    // The account id alternates, so each round is a change of account with reports to send. The
    // widget is not built again: the same one has to hide and show itself.
    for (const bool shown : {false, true, false}) {
        configure(shown);
        ZentaCenter::SetAccount(shown ? "1001" : "1002", "Someone");
        WaitUntilAllIsSent();
        EXPECT_EQ(Sees("Widget"), shown);
    }

    AllowLoggedError("[ZentaCenter] Report failed");
    // The last round left the widget hidden, whereas it was visible before any setting was
    // written. Seeing it here would mean that the stored configuration was lost.
    StartLoggedIn({.options = {.services = ServiceDown}});
    addWidget();
    EXPECT_FALSE(Sees("Widget")) << "the last configuration holds while the service is down";
}

TEST_F(ReportingTest, EveryAddressOpensItsPageAndNoTokenIsLogged) {
    StartLoggedIn({.language = "en"});
    StartLoggedIn(); // on other ports
    const QString token = Client::Ins->Network->Token.value();
    const QString id = QString::number(Client::Ins->Player->Me.ID);

    // Each page is paired with text that only the right parameters produce: the player's id, the
    // server's address or the player's name. The ampersand in "a&b" would split the query if it
    // were not escaped.
    const std::pair<QString, QString> pages[] = {
        {Client::Ins->Config->FeedbackURL(), R"(name="uid" value=")" + id + '"'},
        {ZentaCenter::GetShareUrl(), Client::Ins->Config->ServerURL},
        {ZentaCenter::GetBindUrl("app", "a&b", token), Client::Ins->Player->Me.Name},
    };
    for (const auto& [url, content] : pages) {
        const WebRequest page = Fetch(url);
        EXPECT_EQ(page.Error, "");
        EXPECT_TRUE(page.Text().contains(content)) << page.Text().toStdString();
    }

    // The altered token still contains the real one, so the search below also finds it if the
    // refusal or the log repeats the address.
    const QString refusal = Fetch(ZentaCenter::GetBindUrl("app", "", token + "x")).Error;
    EXPECT_NE(refusal, "");
    EXPECT_FALSE((LogLines() << refusal).join('\n').contains(token));
}

} // namespace
