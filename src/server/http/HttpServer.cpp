#include "server/http/HttpServer.h"

#include "server/base/Refusal.h"
#include "server/http/Page.h"

#include <QHttpServerRequest>
#include <QLoggingCategory>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>
#include <mutex>

using namespace std::chrono_literals;

namespace Server {
namespace {

constexpr int MaxRequestBytes = 256 << 10;
constexpr auto MaxConnectionTime = 60s;
constexpr int WorkerCount = 2;
constexpr int MaxOffloaded = 64;

class BoundedListener : public Listener {
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        QTimer::singleShot(MaxConnectionTime, socket, &QTcpSocket::abort);
        // Connected before Qt's parser is, so this sees the bytes first and can keep them from it.
        connect(socket, &QTcpSocket::readyRead, socket, [socket, received = qint64{0}]() mutable {
            received += socket->bytesAvailable();
            if (received > MaxRequestBytes) {
                disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
                socket->abort();
            }
        });
        addPendingConnection(socket);
    }
};

/// Null while it is being installed: then the categories already follow the rules.
std::atomic<QLoggingCategory::CategoryFilter> rulesFilter = nullptr;

/// Qt's HTTP server logs each request with its address when its debug output is on, and some addresses
/// carry a token. Its categories stay quiet below warnings, whatever the rules say.
void SilenceRequestLog(QLoggingCategory* category) {
    if (const QLoggingCategory::CategoryFilter rules = rulesFilter)
        rules(category);
    if (qstrncmp(category->categoryName(), "qt.httpserver", 13) == 0) {
        category->setEnabled(QtDebugMsg, false);
        category->setEnabled(QtInfoMsg, false);
    }
}

void Write(QHttpServerResponder& responder, const HttpResponse& response) {
    responder.writeStatusLine(response.Code);
    responder.writeHeaders({
        {"Content-Type", response.ContentType},
        {"Content-Length", QByteArray::number(response.Body.size())},
        {"Connection", "close"},
        // The addresses of some pages carry a token.
        {"Cache-Control", "no-store"},
        {"Referrer-Policy", "no-referrer"},
        {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'"},
    });
    if (!response.Location.isEmpty())
        responder.writeHeader("Location", response.Location);
    responder.writeBody(response.Body);
    responder.socket()->disconnectFromHost();
}

} // namespace

/// A request on its way to an answer. The client may hang up in the meantime.
struct HttpServer::Exchange {
    Route To;
    HttpRequest Request;
    QHttpServerResponder Responder;
    QPointer<QTcpSocket> Socket;
};

std::unique_ptr<Listener> HttpServer::NewListener() {
    return std::make_unique<BoundedListener>();
}

HttpServer::HttpServer(World& world, std::unique_ptr<QTcpServer> listener) : _world(world) {
    static std::once_flag silenced;
    std::call_once(silenced, [] { rulesFilter = QLoggingCategory::installFilter(SilenceRequestLog); });
    _workers.setMaxThreadCount(WorkerCount);
    bind(listener.release());
}

HttpServer::~HttpServer() {
    _workers.clear();
    _workers.waitForDone();
}

void HttpServer::Get(const QString& path, Handler handler, Explainer explain) {
    _gets.insert(path, {path, std::move(handler), explain});
}

void HttpServer::Post(const QString& path, Handler handler, Explainer explain) {
    _posts.insert(path, {path, std::move(handler), explain});
}

bool HttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    const auto& routes = request.method() == QHttpServerRequest::Method::Post ? _posts : _gets;
    const auto route = routes.constFind(request.url().path());
    if (route == routes.cend())
        return false;

    const auto exchange = std::make_shared<Exchange>(
        Exchange{*route, HttpRequest(request), makeResponder(request, socket), socket});
    Advance(exchange, [&] { return route->Handle(_world, exchange->Request); });
    return true;
}

void HttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    HttpResponse response = RefusalPage(HttpRequest(request), Messages::UnknownAction);
    response.Code = HttpResponse::Status::NotFound;
    QHttpServerResponder responder = makeResponder(request, socket);
    Write(responder, response);
}

void HttpServer::Advance(const std::shared_ptr<Exchange>& exchange, const HttpResponse::Step& step) {
    HttpResponse response;
    const auto run = [&] {
        response = _world.Db.Transact(step);
        Require(!response.SlowWork || _offloaded < MaxOffloaded, Messages::ServerBusy);
    };
    Attempt(exchange->To.Path, run,
            [&](const Message& reason) { response = exchange->To.Explain(exchange->Request, reason); });

    if (response.SlowWork)
        Offload(exchange, response.SlowWork);
    else if (exchange->Socket && exchange->Socket->state() == QAbstractSocket::ConnectedState)
        Write(exchange->Responder, response);
}

void HttpServer::Offload(const std::shared_ptr<Exchange>& exchange,
                         const std::function<HttpResponse::Step()>& work) {
    ++_offloaded;
    _workers.start([this, exchange, work] {
        HttpResponse::Step finish;
        Attempt(
            exchange->To.Path, [&] { finish = work(); },
            [&](const Message& reason) { finish = [reason]() -> HttpResponse { throw Refusal(reason); }; });
        QMetaObject::invokeMethod(this, [this, exchange, finish] {
            --_offloaded;
            Advance(exchange, finish);
        });
    });
}

} // namespace Server
