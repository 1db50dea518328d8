/*
 * Runs the server from the command line, or carries out one operator command on the data folder
 * and exits. Describe declares the options, main parses them, and Run chooses between the help, a
 * single command and Serve. Errors travel as exceptions to main, which prints one line and sets
 * the exit code. Serve blocks until SIGINT or SIGTERM arrives.
 */
#include "server/EmbeddedServer.h"
#include "server/Operator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>

namespace {

using Server::Operator;
using Server::UsageError;

void Print(const QString& text) {
    std::puts(qUtf8Printable(text));
    // Output to a pipe is buffered in blocks, and Serve goes to sleep right after its one line, so
    // without the flush a waiting reader would not see the addresses.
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
    });
    // The commands have a section of their own in the help, with all of their arguments.
    for (const Operator::Command& command : Operator::Commands()) {
        // An option can hold just one value, so it takes the command's first parameter and the
        // others follow as positional arguments. An empty value name makes the option a plain
        // switch.
        QCommandLineOption option(command.Name, command.Help,
                                  command.Parameters.empty() ? "" : command.Parameters[0].Name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString Help(const QCommandLineParser& parser) {
    QStringList lines{
        parser.helpText().trimmed(), "",
        "Commands, which work on the data folder also while a server runs on it, and then exit:"};
    for (const Operator::Command& command : Operator::Commands())
        lines << QString("  %1  %2").arg(command.Usage(), -30).arg(command.Help);
    return lines.join('\n');
}

int Number(const QString& text, const QString& what, int max) {
    bool valid = false;
    const int number = text.toInt(&valid);
    if (!valid || number < 0 || number > max)
        throw UsageError(QString("'%1' is not a valid %2").arg(text, what));
    return number;
}

void Serve(const QCommandLineParser& parser) {
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(QString("Unexpected argument '%1'").arg(parser.positionalArguments()[0]));
    Server::ServerOptions options{parser.value("data-dir")};
    // The highest port is 65535 and the HTTP services take the one after the game's, so the game's
    // may be 65534 at most.
    options.Port = Number(parser.value("port"), "port", 65534);
    if (!options.Address.setAddress(parser.value("bind")))
        throw UsageError(QString("'%1' is not an IP address").arg(parser.value("bind")));

    // Blocked before the server's threads start, so that they inherit the mask and sigwait gets the signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The server lives until the end of this function, so a signal leads to its normal
    // destruction. The signals stay blocked meanwhile, and a second Ctrl+C does not cut that
    // short.
    const Server::EmbeddedServer server(options);
    Print(QString("Listening: --server %1 --services %2").arg(server.SocketUrl(), server.ServicesUrl()));
    int received = 0;
    sigwait(&stopSignals, &received);
}

void Run(const QCommandLineParser& parser) {
    if (parser.isSet("help"))
        return Print(Help(parser));

    std::vector<const Operator::Command*> given;
    for (const Operator::Command& command : Operator::Commands()) {
        if (parser.isSet(command.Name))
            given.push_back(&command);
    }
    if (given.size() > 1)
        throw UsageError(QString("Give one command at a time, not both --%1 and --%2")
                             .arg(given[0]->Name, given[1]->Name));
    if (given.empty())
        return Serve(parser);

    const Operator::Command& command = *given[0];
    QStringList arguments = parser.positionalArguments();
    // Puts the option's own value back in front of the rest: with two parameters, "--command A B"
    // gives A as the value and B as positional, and the command gets A, B.
    if (!command.Parameters.empty())
        arguments.prepend(parser.value(command.Name));
    Print(Operator::Run(parser.value("data-dir"), command.Name, arguments));
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt complains on stderr about a locale that is not UTF-8, and nothing here depends on the locale.
    qputenv("LC_ALL", "C.UTF-8");
    QCoreApplication application(argc, argv);
    // The name must be set before Describe, since the default data folder is derived from it.
    QCoreApplication::setApplicationName("xiangqi-server");

    QCommandLineParser parser;
    Describe(parser);
    try {
        // parse, unlike process, does not exit by itself on an error, so bad options go through
        // the same catch as other failures.
        if (!parser.parse(QCoreApplication::arguments()))
            throw UsageError(parser.errorText());
        Run(parser);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "xiangqi-server: %s\n", error.what());
        // The exit code is 2 for a wrong command line and 1 for any other failure.
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}
