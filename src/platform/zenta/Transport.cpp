/*
 * Wraps a request in the service's envelope, compresses and posts it, and later sorts the response
 * into one of the three arguments of `OnReply`. `Post` only starts the request; `Answer` runs when
 * the HTTP layer responds.
 */
#include "platform/zenta/Transport.h"

#include "framework/store/HttpManager.h"
#include "toolkit/Guard.h"

#include <QUrl>

namespace Tessel::ZentaCenter::Transport {

namespace {

/// Raw DEFLATE. Qt puts a length and zlib's header before that stream, and zlib's checksum after it.
QByteArray Deflate(const QByteArray& content) {
    // The content must not be empty, as `qCompress` would then return nothing but the length. The
    // text from `Post` has at least its outer braces.
    constexpr int lengthBytes = 4, headerBytes = 2, checksumBytes = 4;
    return qCompress(content).sliced(lengthBytes + headerBytes).chopped(checksumBytes);
}

void Answer(const QString& netError, const Http::WebRequest& response, const OnReply& onReply) {
    if (!netError.isEmpty())
        return onReply(netError, {}, {});

    // A string in "E" wins over "P": {"E": "x", "P": 1} gives the error x and no result.
    const std::optional<JObject> reply = JToken::OptParse(response.Text()).GetObject();
    if (!reply)
        onReply({}, FormatError, {});
    else if (const ErrorText error = (*reply)["E"].GetString())
        onReply({}, error, {});
    else
        onReply({}, {}, (*reply)["P"]);
}

} // namespace

void Post(const QString& baseUrl, const QString& action, const JObject& params, OnReply onReply) {
    constexpr float noTimeOut = 0;
    const auto onResponse = [onReply](const QString& netError, const Http::WebRequest& response) {
        Toolkit::Guard([&] { Answer(netError, response, onReply); });
    };
    // "Report.Upload" goes to /api/report/upload.
    Http::HttpManager::PostRaw(baseUrl + "/api/" + action.toLower().replace('.', '/'),
                               {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}},
                               Deflate(JObject{{"P", params}}.ToJsonString().toUtf8()),
                               {Toolkit::Process(), onResponse}, {}, noTimeOut);
}

// Names are not encoded, and `page` must not have a query yet, as a question mark is always added:
// "p" with a = "x y" gives "p?a=x%20y".
QString WithQuery(const QString& page, std::initializer_list<std::pair<QString, QString>> query) {
    QStringList fields;
    for (const auto& [name, value] : query)
        fields.append(name + '=' + QUrl::toPercentEncoding(value));
    return page + '?' + fields.join('&');
}

} // namespace Tessel::ZentaCenter::Transport
