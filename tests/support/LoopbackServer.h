#pragma once

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <vector>

namespace Testing {

/// A real HTTP server on a free loopback port. It runs on the test's own thread, so it answers while the
/// test waits for something. A path that nothing serves gets a 404.
class LoopbackServer {
public:
    struct Request {
        QByteArray Method;
        QString Path;                         // without the query
        QMap<QByteArray, QByteArray> Headers; // names in lower case
        QByteArray Body;

        /// A field of a form post.
        QString Field(const QString& name) const;
    };
    struct Reply {
        QByteArray Body = {};
        int Status = 200;
        QMap<QByteArray, QByteArray> Headers = {};
    };
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();

    QString Url(const QString& path) const;

    void Serve(const QString& path, const QByteArray& body, int status = 200);
    void Redirect(const QString& path, const QString& location, int status = 302);
    void Handle(const QString& path, Handler handler) { _handlers[path] = std::move(handler); }

    /// Keeps the answers for the path back until `Release`.
    void Hold(const QString& path) { _heldPaths.insert(path); }
    void Release(const QString& path);

    /// Everything received so far.
    const std::vector<Request>& Requests() const { return _requests; }
    int Count(const QString& path) const;

private:
    void Receive(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const Request& request);

    QMap<QString, Handler> _handlers;
    QSet<QString> _heldPaths;
    std::vector<std::pair<QPointer<QTcpSocket>, Request>> _held;
    std::vector<Request> _requests;
    QTcpServer _server;
};

} // namespace Testing
