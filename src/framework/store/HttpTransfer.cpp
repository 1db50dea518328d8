#include "framework/store/HttpTransfer.h"

#include "framework/store/WebAddress.h"
#include "toolkit/Format.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>

namespace Tessel::Http {

namespace {

constexpr int maxRedirects = 10;

class ProxyUnlessLoopback : public QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (WebAddress::IsLoopback(query.url()))
            return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

} // namespace

QNetworkAccessManager* HttpTransfer::MakeNetwork(QObject* parent) {
    auto* network = new QNetworkAccessManager(parent);
    network->setProxyFactory(new ProxyUnlessLoopback);
    // Not Qt's user-verified policy: under it a redirected request sometimes ends empty and without error.
    network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    return network;
}

HttpTransfer::HttpTransfer(QNetworkAccessManager& network, const QString& url, const Headers& headers,
                           const std::optional<QByteArray>& body)
    : QObject(&network), _network(network), _headers(headers), _body(body), _result{url} {
    if (WebAddress::IsHttp(url))
        Send(url);
    else
        Finish("Not an http or https address");
}

void HttpTransfer::Send(const QUrl& url) {
    QNetworkRequest request(url);
    for (const auto& [name, value] : _headers.asKeyValueRange())
        request.setRawHeader(name, value);
    _reply = _body ? _network.post(request, *_body) : _network.get(request);
    _reply->setParent(this);
    _result.Bytes.clear();

    connect(_reply, &QNetworkReply::readyRead, this, &HttpTransfer::Receive);
    connect(_reply, &QNetworkReply::finished, this, &HttpTransfer::OnReplyEnded);
    connect(_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        _progress = total > 0 ? std::min(float(received) / float(total), 1.0f) : 0;
    });
}

void HttpTransfer::Receive() {
    // In pieces, since a compressed reply unpacks only as it is read.
    constexpr qint64 pieceBytes = 1 << 20;
    while (_reply->isReadable() && _reply->bytesAvailable() > 0) {
        const QByteArray piece = _reply->read(pieceBytes);
        if (piece.isEmpty())
            return;
        _result.Bytes += piece;
        if (_result.Bytes.size() > MaxReplyBytes) {
            _reply->disconnect(this);
            _reply->abort();
            _result.Bytes.clear();
            return Finish("The reply is too large");
        }
    }
}

void HttpTransfer::OnReplyEnded() {
    const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status / 100 == 3 && _reply->hasRawHeader("Location"))
        Redirect(_reply->url().resolved(QUrl::fromEncoded(_reply->rawHeader("Location"))), status);
    else if (status != 0 && status / 100 != 2)
        Finish(Toolkit::Format("HTTP status {0}", status)); // Qt's own text quotes the address, query and all
    else
        Finish(_reply->error() == QNetworkReply::NoError ? QString() : _reply->errorString());
}

void HttpTransfer::Redirect(const QUrl& target, int status) {
    const bool mustStayPrivate = WebAddress::IsHttpsOrLoopback(_reply->url());
    if (!(mustStayPrivate ? WebAddress::IsHttpsOrLoopback(target) : WebAddress::IsHttp(target)))
        return Finish("Redirected to an unsafe address");
    if (++_redirects > maxRedirects)
        return Finish("Too many redirects");

    // Only these two ask for the same request again; after the others a POST becomes a GET.
    if (status != 307 && status != 308) {
        _body.reset();
        _headers.clear();
    }
    Send(target);
}

void HttpTransfer::Finish(const QString& error) {
    _result.Error = error;
    _done = true;
    emit finished();
}

} // namespace Tessel::Http
