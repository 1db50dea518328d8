#include "server/EmbeddedServer.h"
#include "server/Operator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>

namespace {

struct UsageError : std::runtime_error {
    explicit UsageError(const QString& reason)
        : std::runtime_error((reason + " (see --help)").toStdString()) {}
};

void Print(const QString& text) {
    std::puts(qUtf8Printable(text));
    std::fflush(stdout);
}

void Describe(QCommandLineParser& parser) {
    const QString defaultFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    parser.setApplicationDescription("A Xiangqi server for a home or a club.");
    parser.addOptions({
        {{"h", "help"}, "Show this help."},
        {"data-dir", "Keep the state in <DIR> (" + defaultFolder + ").", "DIR", defaultFolder},
        {"bind", "Listen on <ADDRESS> (127.0.0.1).", "ADDRESS", "127.0.0.1"},
        {"port", "The game's <PORT> (10000); the HTTP services take the next. 0 takes any free ones.", "PORT",
         "10000"},
        {"feedback", "List the players' feedback, and exit."},
        {"answer", "Answer feedback <NUMBER> with TEXT, and exit.", "NUMBER"},
        {"compensate", "Give <PLAYER> COINS at the next login, and exit.", "PLAYER"},
        {"reset-password", "Give <USER> a new password, and exit.", "USER"},
    });
    parser.addPositionalArgument("TEXT | COINS", "For --answer or --compensate.", "[TEXT | COINS]");
}

int Number(const QString& text, const QString& what, int max = std::numeric_limits<int>::max()) {
    bool valid = false;
    const int number = text.toInt(&valid);
    if (!valid || number < 0 || number > max)
        throw UsageError(QString("'%1' is not a valid %2").arg(text, what));
    return number;
}

void Serve(const QCommandLineParser& parser) {
    Server::ServerOptions options{parser.value("data-dir")};
    options.Port = Number(parser.value("port"), "port", 65534);
    if (!options.Address.setAddress(parser.value("bind")))
        throw UsageError(QString("'%1' is not an IP address").arg(parser.value("bind")));

    // Blocked before the server's threads start, so that they inherit the mask and sigwait gets the signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Server::EmbeddedServer server(options);
    Print(QString("Listening: --server %1 --services %2").arg(server.SocketUrl(), server.ServicesUrl()));
    int received = 0;
    sigwait(&stopSignals, &received);
}

void Run(const QCommandLineParser& parser) {
    const QStringList rest = parser.positionalArguments();
    const bool needsValue = parser.isSet("answer") || parser.isSet("compensate");
    if (rest.size() > (needsValue ? 1 : 0))
        throw UsageError(QString("Unexpected argument '%1'").arg(rest.last()));
    if (needsValue && rest.isEmpty())
        throw UsageError("The text of the answer or the number of coins is missing");

    using Server::Operator;
    const QString folder = parser.value("data-dir");
    if (parser.isSet("help"))
        Print(parser.helpText().trimmed());
    else if (parser.isSet("feedback"))
        Print(Operator(folder).ListFeedback());
    else if (parser.isSet("answer"))
        Print(Operator(folder).Answer(Number(parser.value("answer"), "feedback number"), rest[0]));
    else if (parser.isSet("compensate"))
        Print(Operator(folder).Compensate(Number(parser.value("compensate"), "player id"),
                                          Number(rest[0], "number of coins")));
    else if (parser.isSet("reset-password"))
        Print(Operator(folder).ResetPassword(parser.value("reset-password")));
    else
        Serve(parser);
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt complains on stderr about a locale that is not UTF-8, and nothing here depends on the locale.
    qputenv("LC_ALL", "C.UTF-8");
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("xiangqi-server");

    QCommandLineParser parser;
    Describe(parser);
    try {
        if (!parser.parse(QCoreApplication::arguments()))
            throw UsageError(parser.errorText());
        Run(parser);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "xiangqi-server: %s\n", error.what());
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}
