/*
 * Serves HTTP on a local port from handlers kept by path, and records each request that arrives.
 * Receive waits until a request is complete, then stores it and passes it to Answer, which replies
 * or, while the path is held, parks it until Release. A connection carries one request and is
 * closed after the reply. Everything runs on signals, so the event loop must turn while a client
 * waits.
 */
#include "support/LoopbackServer.h"

#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Testing {
namespace {

/// Nothing while the request has not fully arrived.
std::optional<LoopbackServer::Request> ParseRequest(const QByteArray& bytes) {
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    // Splitting at the line feed leaves a carriage return on each line, which trimming takes off
    // the header values.
    QList<QByteArray> lines = bytes.left(headEnd).split('\n');
    const QList<QByteArray> words = lines.takeFirst().split(' ');
    LoopbackServer::Request request{
        words.value(0), QUrl::fromEncoded(words.value(1)).path(), {}, bytes.mid(headEnd + 4)};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        // Header names ignore case in HTTP, so they are stored in lower case for lookups such as
        // the one below.
        request.Headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    // Without the header the length counts as 0, so a GET is complete at its blank line. With a
    // length of 5 and 3 bytes here, the caller has to wait.
    if (request.Body.size() < request.Headers.value("content-length").toLongLong())
        return std::nullopt;
    return request;
}

} // namespace

QString LoopbackServer::Request::Field(const QString& name) const {
    // Forms write a space as a plus, which QUrlQuery leaves alone; a real plus arrives as %2B, so
    // "a+b%2Bc" gives "a b+c".
    return QUrlQuery(QString::fromUtf8(Body).replace('+', "%20")).queryItemValue(name, QUrl::FullyDecoded);
}

LoopbackServer::LoopbackServer() {
    // No port is given, so the system picks a free one, which Url reads back.
    if (!_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error(_server.errorString().toStdString());
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = _server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Receive(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LoopbackServer::Url(const QString& path) const {
    return "http://127.0.0.1:" + QString::number(_server.serverPort()) + path;
}

void LoopbackServer::Serve(const QString& path, const QByteArray& body, int status) {
    Handle(path, [=](const Request&) { return Reply{body, status}; });
}

void LoopbackServer::Redirect(const QString& path, const QString& location, int status) {
    Handle(path, [=](const Request&) { return Reply{"Moved", status, {{"Location", location.toUtf8()}}}; });
}

void LoopbackServer::Release(const QString& path) {
    _heldPaths.remove(path);
    // The list is emptied first because Answer puts requests for other paths still held back into
    // it during the loop.
    for (const auto& [socket, request] : std::exchange(_held, {}))
        if (socket)
            Answer(socket, request);
}

int LoopbackServer::Count(const QString& path) const {
    return static_cast<int>(std::ranges::count(_requests, path, &Request::Path));
}

void LoopbackServer::Receive(QTcpSocket* socket) {
    // Peeking leaves a partial request in the socket, so the next readyRead parses it again from
    // its start.
    const std::optional<Request> request = ParseRequest(socket->peek(socket->bytesAvailable()));
    if (!request)
        return;
    socket->readAll();
    // Recorded before answering, so Count includes requests that are still held.
    _requests.push_back(*request);
    Answer(socket, *request);
}

void LoopbackServer::Answer(QTcpSocket* socket, const Request& request) {
    if (_heldPaths.contains(request.Path)) {
        _held.emplace_back(socket, request);
        return;
    }
    // Looked up at the time of the reply, so a held request gets the handler in place when it is
    // released.
    const Handler handler = _handlers.value(request.Path);
    Reply reply = handler ? handler(request) : Reply{{}, 404};
    if (!reply.Headers.contains("Content-Length"))
        reply.Headers["Content-Length"] = QByteArray::number(reply.Body.size());

    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.Status) + " Status\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.Headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    socket->write(head + "\r\n" + reply.Body);
    // Closes only after the pending bytes have been written.
    socket->disconnectFromHost();
}

} // namespace Testing
