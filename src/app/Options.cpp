/*
 * Turns the command line into an `Options` value or throws a one-line reason. Parsing first checks
 * the shape of the arguments, then passes each value that was given to a helper that validates it.
 * Every refusal goes through one function, so the caller has a single kind of exception to report.
 */
#include "app/Options.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QUrl>

namespace App {

namespace {

[[noreturn]] void Refuse(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

QSize ParseSize(const QString& text) {
    constexpr int least = 240;
    constexpr int most = 8192;
    // Text that does not match leaves both captures empty, which read as 0 and fail the range
    // check below, so one test covers bad syntax and bad sizes. For example, 200x300 is expanded
    // to 240x300, differs from what was typed and is refused.
    const QRegularExpressionMatch match = QRegularExpression("^([0-9]{1,4})x([0-9]{1,4})$").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.boundedTo({most, most}).expandedTo({least, least}) != size)
        Refuse(QString("--size takes WIDTHxHEIGHT, each from %1 to %2, not '%3'")
                   .arg(least)
                   .arg(most)
                   .arg(text));
    return size;
}

QString ParseAddress(QString text, const QStringList& schemes, const QString& expected) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !schemes.contains(url.scheme()))
        Refuse(expected + ", not '" + text + "'");
    while (text.endsWith('/') && url.scheme() != "ws")
        text.chop(1);
    return text;
}

} // namespace

Options Options::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    // A value name such as DIR is what makes an option take a value. The descriptions are empty
    // because `Usage` holds the help text, which must be kept in step with this list by hand.
    parser.addOptions({{"data-dir", "", "DIR"},
                       {"size", "", "WxH"},
                       {"server", "", "URL"},
                       {"services", "", "URL"},
                       QCommandLineOption("tv"),
                       QCommandLineOption(QStringList{"h", "help"})});
    if (!parser.parse(arguments))
        Refuse(parser.errorText() + " See --help.");
    if (!parser.positionalArguments().isEmpty())
        Refuse("Unexpected argument '" + parser.positionalArguments().first() + "'. See --help.");

    Options options{
        .dataDir = parser.value("data-dir"), .tv = parser.isSet("tv"), .help = parser.isSet("help")};
    // Testing `isSet` tells an empty value from an absent flag, which would otherwise both select
    // the default folder.
    if (parser.isSet("data-dir") && options.dataDir.isEmpty())
        Refuse("--data-dir takes a folder");
    if (parser.isSet("size"))
        options.size = ParseSize(parser.value("size"));
    if (parser.isSet("server"))
        options.server = ParseAddress(parser.value("server"), {"ws"}, "--server takes ws://HOST:PORT");
    if (parser.isSet("services"))
        options.services = ParseAddress(parser.value("services"), {"http", "https"},
                                        "--services takes an http or https address");
    return options;
}

const char* Options::Usage() {
    return "Usage: xiangqi [options]\n"
           "  --data-dir DIR           where the game keeps its data\n"
           "  --size WxH               the size of the window, such as 720x1280\n"
           "  --tv                     the TV edition: on its side, played with the arrow keys\n"
           "  --server ws://HOST:PORT  play on this game server instead of the embedded one\n"
           "  --services URL           use these account and platform services instead of the embedded "
           "ones\n";
}

} // namespace App
