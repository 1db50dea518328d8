#pragma once

#include "server/Clients.h"
#include "server/EmbeddedServer.h"
#include "server/base/Messages.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <atomic>

/// A real server in a fresh folder, on a clock that the test moves. Anything it logs fails the test.
class ServerTest : public testing::Test {
protected:
    static constexpr qint64 Day = 24 * 60 * 60;

    ServerTest();
    ~ServerTest() override;

    void Restart();
    /// Connected, and logged in as the device's visitor.
    std::unique_ptr<GameClient> Visitor(const QString& device = "device-a");
    std::unique_ptr<GameClient> Connect() { return std::make_unique<GameClient>(server->SocketUrl()); }
    WebClient Web(const QByteArray& language = {}) { return {server->ServicesUrl(), language}; }
    /// The "data" of the account service's reply.
    JToken Register(const QString& userName, const QString& password = "secret+1");
    JToken LogInToAccount(const QString& userName, const QString& password);

    void WriteConfig(const QByteArray& text);
    /// Runs a statement on the server's database. Gives the first row, its columns joined by "|".
    QString Sql(const QString& statement);
    /// Every row of every table, as text: what a refused request must leave as it was.
    QString Dump();
    /// A request that the server must refuse for its reason, changing nothing.
    struct Refused {
        const char* What;
        GameClient* Sender;
        QString Action;
        JObject Params;
        Server::Message Reason;
    };
    void ExpectRefused(const std::vector<Refused>& requests);
    /// Every byte in the data folder.
    QByteArray StoredBytes();
    /// The lines logged so far, which then no longer fail the test.
    QStringList TakeLog();

    QTemporaryDir folder;
    /// Unix seconds; it starts at noon of UTC+8.
    std::atomic<qint64> now = 1'800'072'000;
    /// What Restart() starts the server with, in the test's folder and on its clock.
    Server::ServerOptions options;
    std::optional<Server::EmbeddedServer> server;
};

/// The parameters of "User.Login" for a user of the account service.
JObject AccountLogin(const JToken& account);

/// Compares a token by its JSON text.
MATCHER_P(IsJson, text, "") {
    *result_listener << arg.ToJsonString().toStdString();
    return arg.ToJsonString() == JToken::Parse(text).ToJsonString();
}

MATCHER_P(Mentions, text, "") {
    return arg.contains(text);
}

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
