/*
 * Runs a test against an embedded server in a temporary folder, on a clock the test moves, and
 * fails the test for lines logged through Qt that it did not take out itself. The message handler
 * is installed before the server starts and removed after it has stopped, so output from start and
 * shutdown counts too. Tests talk to the server through its clients, and look past it into the
 * same SQLite file and folder to see what it stored. Comparing such looks before and after a
 * request shows that a refusal changed nothing.
 */
#include "server/ServerTest.h"

#include "server/base/Files.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <mutex>

namespace {

// Qt calls the message handler on the thread that logs, so the list needs a lock.
std::mutex logMutex;
QStringList logLines;

void KeepLogLine(QtMsgType, const QMessageLogContext&, const QString& line) {
    const std::lock_guard lock(logMutex);
    logLines << line;
}

} // namespace

ServerTest::ServerTest() {
    qInstallMessageHandler(KeepLogLine);
    Restart();
}

ServerTest::~ServerTest() {
    server.reset();
    EXPECT_EQ(TakeLog().join('\n'), "");
    qInstallMessageHandler(nullptr);
}

void ServerTest::Restart() {
    server.reset();
    options.DataFolder = folder.path();
    // Read at each call, so a change of `now` takes effect without a restart; 1,800,072,000
    // seconds reach the server as 1,800,072,000,000 milliseconds.
    options.Clock = [this] { return now * 1000; };
    server.emplace(options);
}

std::unique_ptr<GameClient> ServerTest::Visitor(const QString& device) {
    auto client = Connect();
    client->LogIn("User.Online", {{"udid", device}});
    return client;
}

JToken ServerTest::Register(const QString& userName, const QString& password) {
    const JToken reply =
        Web()
            .Form("/ucenter/user/register_with_username", {{"username", userName}, {"pwd", password}})
            .Json();
    // A reply without a code reads as -1 and fails here too.
    EXPECT_EQ(reply["code"].OptInt(-1), 0) << reply.ToString().toStdString();
    return reply["data"];
}

JToken ServerTest::LogInToAccount(const QString& userName, const QString& password) {
    return Web()
        .Form("/ucenter/user/login_with_username", {{"username", userName}, {"pwd", password}})
        .Json()["data"];
}

void ServerTest::WriteConfig(const QByteArray& text) {
    Server::WriteFile(folder.filePath("config.json"), text);
}

QString ServerTest::Sql(const QString& statement) {
    QStringList columns;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "test");
        database.setDatabaseName(folder.filePath("server.sqlite"));
        EXPECT_TRUE(database.open());
        QSqlQuery query(database);
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        // A statement without rows, such as an UPDATE, gives an empty string.
        for (int column = 0, count = query.next() ? query.record().count() : 0; column < count; ++column)
            columns << query.value(column).toString();
    }
    // The block above has destroyed the query and the handle by now; otherwise Qt would warn that
    // the connection is still in use, and that logged line would fail the test.
    QSqlDatabase::removeDatabase("test");
    return columns.join('|');
}

QString ServerTest::Dump() {
    QStringList rows;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "dump");
        database.setDatabaseName(folder.filePath("server.sqlite"));
        EXPECT_TRUE(database.open());
        QSqlQuery tables("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", database);
        while (tables.next()) {
            QSqlQuery query("SELECT * FROM " + tables.value(0).toString(), database);
            while (query.next()) {
                QStringList columns{tables.value(0).toString()};
                for (int column = 0; column < query.record().count(); ++column)
                    columns << query.value(column).toString();
                rows << columns.join('|');
            }
        }
    }
    QSqlDatabase::removeDatabase("dump");
    // Sorted, so that the order in which SQLite returns rows makes no difference.
    rows.sort();
    return rows.join('\n');
}

void ServerTest::ExpectRefused(const std::vector<Refused>& requests) {
    for (const Refused& request : requests) {
        const QString before = Dump();
        EXPECT_EQ(request.Sender->ErrorOf(request.Action, request.Params), request.Reason.En) << request.What;
        EXPECT_EQ(Dump(), before) << request.What;
    }
}

QByteArray ServerTest::StoredBytes() {
    QByteArray bytes;
    for (const QFileInfo& file : QDir(folder.path()).entryInfoList(QDir::Files))
        bytes += Server::ReadFile(file.filePath());
    return bytes;
}

QStringList ServerTest::TakeLog() {
    const std::lock_guard lock(logMutex);
    return std::exchange(logLines, {});
}

JObject AccountLogin(const JToken& account) {
    return {{"udid", "device-k"},
            {"lang", "en"},
            {"data", JObject{{"type", "keru"}, {"openid", account["open_id"]}, {"token", account["token"]}}}};
}

int main(int argc, char* argv[]) {
    // Set before the application object exists, because QCoreApplication takes its locale from the
    // environment.
    qputenv("LC_ALL", "C.UTF-8");
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    return RUN_ALL_TESTS();
}
