/*
 * Starts the real server binary as a child process and checks what only a whole process can show:
 * exit codes, printed lines, signals, descriptor limits and data that outlives a kill. `Program`
 * wraps the process, and `GameClient` talks to it at the address taken from its ready line. The
 * fixture's own `server` runs on `folder`, so a test that starts a serving `Program` there resets
 * `server` first, while others use a fresh folder. Operator commands are short-lived `Program`s
 * that share a data folder with a running server.
 */
#include "server/ServerTest.h"
#include "server/base/Files.h"
#include "server/base/Messages.h"
#include "server/model/Catalogue.h"

#include <QProcess>

#include <sys/resource.h>

#include <csignal>

namespace {

/// The real xiangqi-server.
class Program : public QProcess {
public:
    /// `inChild` runs in the new process before the server starts.
    Program(const QString& folder, const QStringList& arguments, const std::function<void()>& inChild = {}) {
        // Has to come before `start`, because the modifier is called in the child between the fork
        // and the exec. An empty function changes nothing.
        setChildProcessModifier(inChild);
        start(XQ_SERVER_PROGRAM, QStringList{"--data-dir", folder} + arguments);
    }

    /// The game socket's address, from the line that the server prints when it is ready.
    QString WaitUntilListening() {
        // The second condition ends the wait when the server exits without printing a line; the
        // address is then empty.
        WaitUntil([this] { return canReadLine() || state() == NotRunning; });
        // Takes the third word of the line, counting from 0. Reading it here also removes it from
        // the output, so tests can later expect the rest to be empty.
        return QString(readLine()).section(' ', 2, 2);
    }
    /// -1 when a signal ended it.
    int WaitForExit() {
        // The exit code means something only once the process has ended, and only after a normal
        // exit.
        WaitUntil([this] { return state() == NotRunning; });
        return exitStatus() == NormalExit ? exitCode() : -1;
    }
    // Sends the signal and returns what `WaitForExit` makes of the end: -1 if the signal killed
    // the process, else its own exit code.
    int Stop(int signal) {
        // `processId` is 0 when nothing runs, and `kill` with 0 would signal the test's whole
        // process group.
        if (processId() > 0)
            ::kill(processId(), signal);
        return WaitForExit();
    }
};

using ServerProgramTest = ServerTest;

TEST_F(ServerProgramTest, StopsCleanlyAndLosesNothingWhenKilled) {
    // The fixture's server holds the data folder, and a second server on it would refuse to start.
    server.reset();
    int coins = 2000;
    // Each round logs in to the amount that the round before wrote. The SIGTERM round expects
    // 2001, which was set just before the SIGKILL.
    for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
        // Port 0 lets the system pick a free port, so the address has to be read from the ready
        // line.
        Program program(folder.path(), {"--port", "0"});
        GameClient client(program.WaitUntilListening());
        EXPECT_EQ(client.LogIn("User.Online", {{"udid", "device-a"}}).Get("bag.1.amount").AsInt(), coins);
        client.Ask("Item.SetAmount", {{"id", 1}, {"amount", ++coins}});

        // SIGKILL cannot be caught, hence -1. The other two signals must lead to an ordinary exit
        // with code 0.
        EXPECT_EQ(program.Stop(signal), signal == SIGKILL ? -1 : 0);
        EXPECT_EQ(QString(program.readAllStandardOutput() + program.readAllStandardError()), "");
    }
}

// Each row is a command line that must fail with its reason on standard error, in exactly one
// line.
TEST_F(ServerProgramTest, SaysInOneLineWhyItCannotStart) {
    const QTemporaryDir spare;
    const QTemporaryDir damaged;
    Server::WriteFile(damaged.filePath("server.sqlite"), "These are not the bytes of any database.");
    // The fixture's server stays up here, so that its port and its folder are both occupied. The
    // port just below must be refused too.
    const int taken = QUrl(server->SocketUrl()).port();
    const struct {
        QString folder;
        QStringList arguments;
        QString reason;
        // Rows that name no code expect 1, for a well-formed command that fails when carried out.
        // A faulty command line gives 2: `--advance-clock 0` ends with 1, but `--advance-clock -1`
        // with 2.
        int exitCode = 1;
    } cases[] = {
        {spare.path(), {"--feedback"}, "No server has run"},
        {spare.path(), {"--colour"}, "colour", 2},
        {spare.path(), {"stray"}, "stray", 2},
        {spare.path(), {"--port", "65535"}, "not a valid port", 2},
        {spare.path(), {"--bind", "nowhere"}, "not an IP address", 2},
        {spare.path(), {"--answer", "1"}, "--answer NUMBER TEXT: TEXT is missing", 2},
        {spare.path(), {"--compensate", "ten", "1"}, "PLAYER is a whole number, not 'ten'", 2},
        {spare.path(), {"--advance-clock", "-1"}, "DAYS is a whole number", 2},
        {spare.path(), {"--feedback", "stray"}, "unexpected argument 'stray'", 2},
        {spare.path(), {"--feedback", "--advance-clock", "1"}, "one command at a time", 2},
        {folder.path(), {"--advance-clock", "0"}, "From 1 to 366 days"},
        {spare.path(), {"--port", QString::number(taken)}, QString("port %1").arg(taken)},
        {spare.path(), {"--port", QString::number(taken - 1)}, "already in use"},
        {folder.path(), {"--port", "0"}, "in use by another server"},
        {folder.filePath("config.json/x"), {"--port", "0"}, "Cannot create"},
        {damaged.path(), {"--port", "0"}, "not a database"},
    };
    for (const auto& [dataFolder, arguments, reason, exitCode] : cases) {
        Program program(dataFolder, arguments);
        EXPECT_EQ(program.WaitForExit(), exitCode) << arguments.join(' ').toStdString();
        const QString error = program.readAllStandardError();
        EXPECT_THAT(error, Mentions(reason));
        // One newline means one line: no second message and no usage text after the reason.
        EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
    }
}

// The fixture's server keeps running on `folder` while each command opens the same data from a
// process of its own.
TEST_F(ServerProgramTest, TheOperatorsCommandsWorkBesideARunningServer) {
    // The first feedback in a new folder gets number 1, which `--answer` names below.
    Visitor()->Ask("User.Feedback", {{"content", "Hello"}});
    EXPECT_EQ(Program(folder.path(), {"--answer", "1", "你好"}).WaitForExit(), 0);
    EXPECT_EQ(Program(folder.path(), {"--compensate", "10001", "300"}).WaitForExit(), 0);

    Program list(folder.path(), {"--feedback"});
    EXPECT_EQ(list.WaitForExit(), 0);
    EXPECT_THAT(QString(list.readAllStandardOutput()), Mentions("> Hello\n  你好"));
    // A new login of the same player, 10001, shows the 300 coins that the command granted.
    EXPECT_EQ(Visitor()->Login["rewardCoin"].OptInt(), 300);

    // The second device becomes player 10002. Reason 4 is what the report list words as "for
    // stalling".
    Visitor("device-b")
        ->Ask("User.Black", {{"uid", 10001}, {"reason", 4}, {"content", "Waits out the clock"}});
    Program reports(folder.path(), {"--reports"});
    EXPECT_EQ(reports.WaitForExit(), 0);
    EXPECT_THAT(QString(reports.readAllStandardOutput()),
                testing::AllOf(Mentions("player 10002 reported player 10001"), Mentions("for stalling"),
                               Mentions("  > Waits out the clock")));
}

TEST_F(ServerProgramTest, ARunningServerFollowsTheDaysThatTheOperatorLetsPass) {
    // Founded by the program on the system's clock, where the test's own clock is not.
    const QTemporaryDir fresh;
    Program program(fresh.path(), {"--port", "0"});
    const QString url = program.WaitUntilListening();
    GameClient me(url);
    EXPECT_EQ(me.LogIn("User.Online", {{"udid", "device-a"}})["curSeason"].OptInt(), 1);
    // Uses up the day's reward, so the next request meets the daily limit.
    me.Ask("User.GetTurnReward");
    EXPECT_EQ(me.ErrorOf("User.GetTurnReward"), Server::Messages::DailyLimit.En);

    Program advance(fresh.path(), {"--advance-clock", "1"});
    EXPECT_EQ(advance.WaitForExit(), 0);
    EXPECT_THAT(QString(advance.readAllStandardOutput()), Mentions("1 days ahead"));
    // An empty error means that the request succeeded, so this call itself takes the new day's
    // reward and the next one is refused again. The connection is the one from before the advance:
    // the server needs no restart.
    EXPECT_EQ(me.ErrorOf("User.GetTurnReward"), "");
    EXPECT_EQ(me.ErrorOf("User.GetTurnReward"), Server::Messages::DailyLimit.En);

    // A season is 90 days from the server's first day.
    EXPECT_EQ(Program(fresh.path(), {"--advance-clock", "89"}).WaitForExit(), 0);
    // The advances add up: 1 + 89 = 90 days, the first day of season 2. `curSeason` comes with the
    // login, hence a new client.
    EXPECT_EQ(GameClient(url).LogIn("User.Online", {{"udid", "device-a"}})["curSeason"].OptInt(), 2);
    EXPECT_EQ(program.Stop(SIGTERM), 0);
    EXPECT_EQ(QString(program.readAllStandardError()), "");
}

// Plays a full game for a stake, kills the server, and reads the outcome back through a second
// server on the same folder.
TEST_F(ServerProgramTest, KeepsAGameThatEndedWhenKilledRightAfterward) {
    server.reset();
    const QList<int> matingGame{33956, 17203, 34180, 18232, 13701};
    // The entry went as the game began, and the stake came in.
    const int coins = 2000 - 100 + 200;
    {
        // The block ends the first program and its clients before the second program opens the
        // folder.
        Program program(folder.path(), {"--port", "0"});
        const QString url = program.WaitUntilListening();
        GameClient red(url);
        GameClient black(url);
        red.LogIn("User.Online", {{"udid", "device-red"}});
        black.LogIn("User.Online", {{"udid", "device-black"}});
        for (GameClient* player : {&red, &black})
            player->Ask("Desk.Join", {{"mode", 2}, {"coin", 200}});
        for (GameClient* player : {&red, &black})
            player->Ask("Desk.ChangeReady", {{"ready", true}});
        // Red has the even indexes, so of the five moves it plays 0, 2 and 4, the last of them the
        // mate.
        for (int move = 0; move < matingGame.size(); ++move)
            (move % 2 == 0 ? red : black).Ask("Game.AddMove", {{"mv", matingGame[move]}});
        // Waiting for the push makes sure that the game has ended before the kill.
        black.Pushed("Game.OnFinish");
        EXPECT_EQ(red.Ask("User.GetRewardCoinNew", {{"coin", 200}}).OptInt(), coins);
        EXPECT_EQ(program.Stop(SIGKILL), -1);
    }
    Program program(folder.path(), {"--port", "0"});
    GameClient red(program.WaitUntilListening());
    EXPECT_EQ(red.LogIn("User.Online", {{"udid", "device-red"}}).Get("bag.1.amount").AsInt(), coins);
    // A login that still carried a `desk` would put the player back into the finished game.
    EXPECT_FALSE(red.Login.AsObject().ContainsKey("desk"));
    // The win is booked once: 1000 + 16.
    EXPECT_EQ(red.Ask("User.GetUserInfo", {{"id", red.Login["id"]}})["nScore"].OptInt(), 1016);
    EXPECT_EQ(red.Ask("Record.FetchRecordList")[0]["moveList"].AsArray().Count(), matingGame.size());
    // The stake was collected before the kill, and the restart must not let it be collected again.
    EXPECT_FALSE(red.ErrorOf("User.GetRewardCoinNew", {{"coin", 200}}).isEmpty());
    EXPECT_EQ(program.Stop(SIGTERM), 0);
}

TEST_F(ServerProgramTest, ServesItsPlayersAndTurnsNewcomersAwayWhenOutOfDescriptors) {
    server.reset();
    // The limit is set in the child alone, so the test process can still open its crowd of
    // sockets. Soft and hard limits are both 64.
    Program program(folder.path(), {"--port", "0"}, [] {
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_NOFILE, &limit);
    });
    const QString url = program.WaitUntilListening();
    // Logs in before the crowd comes, so this player already holds a connection when the
    // descriptors run out.
    GameClient player(url);
    player.LogIn("User.Online", {{"udid", "device-a"}});

    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    bool turnedAway = false;
    // The bound of 100 lies above the 64 descriptors. It ends the loop if nobody is turned away,
    // and the check after it then fails.
    while (!turnedAway && crowd.size() < 100) {
        // The vector keeps each socket open; a dropped one would give its descriptor back.
        crowd.push_back(RawConnection(url));
        turnedAway = !Handshake(*crowd.back());
    }
    EXPECT_TRUE(turnedAway);
    EXPECT_EQ(player.Amount(Server::Coin), 2000);

    crowd.clear();
    // The server notices the closed sockets only after a while, so new connections are tried until
    // one is accepted.
    WaitUntil([&] { return Handshake(*RawConnection(url)); });
    // The crowd only shook hands and never logged in, so the second player still gets the second
    // number.
    EXPECT_EQ(GameClient(url).LogIn("User.Online", {{"udid", "device-b"}})["id"].OptInt(), 10002);
    EXPECT_EQ(program.Stop(SIGTERM), 0);
    EXPECT_EQ(QString(program.readAllStandardOutput() + program.readAllStandardError()), "");
}

TEST_F(ServerProgramTest, LeavesTheDataOfANewerVersionAlone) {
    // SQLite leaves `user_version` to the application; 999 stands for a format that this server
    // does not know yet.
    Sql("PRAGMA user_version = 999");
    // `Restart` runs the server inside the test, so the refusal arrives as an exception and not as
    // an exit code.
    EXPECT_THAT([&] { Restart(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("newer version")));
}

TEST_F(ServerProgramTest, TheOperatorsActivitiesReachARunningServersPlayers) {
    // Connects before the list is loaded and asks on the same connection afterward.
    const auto player = Visitor();
    Program missing(folder.path(), {"--activities", folder.filePath("nothing.json")});
    EXPECT_EQ(missing.WaitForExit(), 1);
    EXPECT_THAT(QString(missing.readAllStandardError()), Mentions("There is no file"));

    Server::WriteFile(folder.filePath("list.json"), R"([{"id": 9, "title": "Club night", "gotoType": 2}])");
    Program load(folder.path(), {"--activities", folder.filePath("list.json")});
    EXPECT_EQ(load.WaitForExit(), 0);
    // The loaded activity appears under its id, 9, and the order of the keys counts.
    EXPECT_EQ(player->Ask("Activity.Query", {{"list", JArray{JArray{1, 1}}}}).AsObject().Keys(),
              QStringList({"9", "1"}));
}

TEST_F(ServerProgramTest, ASeasonThatTheOperatorEndsIsSettledOnceAtTheFirstLobbyOfTheNext) {
    const QTemporaryDir fresh;
    Program program(fresh.path(), {"--port", "0"});
    const QString url = program.WaitUntilListening();
    GameClient red(url);
    GameClient black(url);
    red.LogIn("User.Online", {{"udid", "device-red"}});
    black.LogIn("User.Online", {{"udid", "device-black"}});
    const JObject seasonDesk{{"mode", 6}, {"coin", 0}};
    red.Ask("Desk.Join", seasonDesk);
    black.Ask("Desk.Join", seasonDesk);
    red.Ask("Desk.ChangeReady", {{"ready", true}});
    black.Ask("Desk.ChangeReady", {{"ready", true}});
    red.Pushed("Desk.OnStart");
    // Giving up ends the game at once: red gains 16, and black, already at 0, loses nothing.
    black.Ask("Game.GiveUp");
    EXPECT_THAT(red.Pushed("Game.OnFinish")["P"]["scoreChange"], IsJson("[16,0]"));
    red.Ask("Desk.Leave");

    // 90 days is a whole season, so the server's first day moves straight to the first day of
    // season 2.
    EXPECT_EQ(Program(fresh.path(), {"--advance-clock", "90"}).WaitForExit(), 0);
    // The score of 16 reaches the first band only: its coins and the first season's background.
    EXPECT_THAT(red.Ask("Season.Clear"),
                IsJson(R"({"cur":0,"remain":90,"curId":2,"ticket":3,"last":16,)"
                       R"("rewards":[{"id":1,"amount":2200},{"id":1001,"amount":1}]})"));
    // The amounts in `rewards` are totals after the payment: 2000 + 200 coins.
    EXPECT_EQ(red.Amount(Server::Coin), 2200);
    EXPECT_EQ(red.Amount(1001), 1);
    GameClient again(url);
    again.LogIn("User.Online", {{"udid", "device-red"}});
    // Without `last` and `rewards` the answer shows that nothing was left to settle, and the
    // amounts below stay as they were.
    EXPECT_THAT(again.Ask("Season.Clear"), IsJson(R"({"cur":0,"remain":90,"curId":2,"ticket":3})"));
    EXPECT_EQ(again.Amount(Server::Coin), 2200);
    EXPECT_EQ(again.Amount(1001), 1);
    EXPECT_EQ(program.Stop(SIGTERM), 0);
}

} // namespace
