#include "server/http/HttpRequest.h"

#include "server/base/Refusal.h"

#include <QHttpServerRequest>

#include <zlib.h>

namespace Server {
namespace {

constexpr int MaxInflatedBytes = 256 << 10;

QString Decode(QByteArray text) {
    return QUrl::fromPercentEncoding(text.replace('+', ' '));
}

Params ReadFields(const QHttpServerRequest& request) {
    QByteArray encoded = request.url().query(QUrl::FullyEncoded).toLatin1();
    if (request.value("Content-Type").startsWith("application/x-www-form-urlencoded"))
        encoded += '&' + request.body();

    JObject fields;
    for (const QByteArray& pair : encoded.split('&')) {
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            fields.Add(Decode(pair.left(equals)), Decode(pair.mid(equals + 1)));
    }
    return Params(fields);
}

QByteArray Inflate(QByteArray deflated) {
    QByteArray inflated(MaxInflatedBytes, Qt::Uninitialized);
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(deflated.data());
    stream.avail_in = deflated.size();
    stream.next_out = reinterpret_cast<Bytef*>(inflated.data());
    stream.avail_out = inflated.size();
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw std::bad_alloc();
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&stream);
    Require(whole);
    return inflated.first(stream.total_out);
}

} // namespace

HttpRequest::HttpRequest(const QHttpServerRequest& request)
    : Fields(ReadFields(request)), Host(QUrl("http://" + request.value("Host")).host()),
      From(request.remoteAddress()), Speaks(LanguageAccepted(request.value("Accept-Language"))),
      _body(request.body()), _deflated(request.value("Content-Encoding") == "deflate") {}

QByteArray HttpRequest::Content() const {
    return _deflated ? Inflate(_body) : _body;
}

} // namespace Server
