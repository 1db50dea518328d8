#pragma once

#include "server/base/Listener.h"
#include "server/http/HttpRequest.h"
#include "server/http/HttpResponse.h"
#include "server/model/World.h"

#include <QAbstractHttpServer>
#include <QTcpServer>
#include <QThreadPool>

namespace Server {

/// Routes HTTP requests to handlers. Like an action, a handler runs inside a transaction and may throw a
/// Refusal. A connection carries one request.
class HttpServer : public QAbstractHttpServer {
public:
    using Handler = std::function<HttpResponse(World&, const HttpRequest&)>;
    /// Puts the reason for a failure into the form that a service's clients read.
    using Explainer = HttpResponse (*)(const HttpRequest&, const Message& reason);

    /// A listening socket whose connections are bounded in size and time, which Qt's are not.
    static std::unique_ptr<Listener> NewListener();

    HttpServer(World& world, std::unique_ptr<QTcpServer> listener);
    ~HttpServer() override;

    void Get(const QString& path, Handler handler, Explainer explain);
    void Post(const QString& path, Handler handler, Explainer explain);

private:
    struct Route {
        QString Path;
        Handler Handle;
        Explainer Explain;
    };
    struct Exchange;

    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void Advance(const std::shared_ptr<Exchange>& exchange, const HttpResponse::Step& step);
    void Offload(const std::shared_ptr<Exchange>& exchange, const std::function<HttpResponse::Step()>& work);

    World& _world;
    QHash<QString, Route> _gets;
    QHash<QString, Route> _posts;
    QThreadPool _workers;
    int _offloaded = 0;
};

} // namespace Server
