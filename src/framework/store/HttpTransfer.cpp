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
    network->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    return network;
}

HttpTransfer::HttpTransfer(QNetworkAccessManager& network, const QString& url, const Headers& headers,
                           const std::optional<QByteArray>& body)
    : QObject(&network), _result{url} {
    if (!WebAddress::IsHttp(url)) {
        _result.Error = "Not an http or https address";
        _done = true;
        return;
    }

    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(maxRedirects);
    for (const auto& [name, value] : headers.asKeyValueRange())
        request.setRawHeader(name, value);
    _reply = body ? network.post(request, *body) : network.get(request);
    _reply->setParent(this);

    connect(_reply, &QNetworkReply::readyRead, this, &HttpTransfer::Receive);
    connect(_reply, &QNetworkReply::redirected, this, &HttpTransfer::CheckRedirect);
    connect(_reply, &QNetworkReply::finished, this, &HttpTransfer::Finish);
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
        if (_result.Bytes.size() > MaxReplyBytes)
            return Abort("The reply is too large");
    }
}

void HttpTransfer::CheckRedirect(const QUrl& target) {
    const bool mustStayPrivate = WebAddress::IsHttpsOrLoopback(_result.Url);
    if (mustStayPrivate ? WebAddress::IsHttpsOrLoopback(target) : WebAddress::IsHttp(target))
        emit _reply->redirectAllowed();
    else
        Abort("Redirected to an unsafe address");
}

void HttpTransfer::Abort(const QString& error) {
    _result.Error = error;
    _result.Bytes.clear();
    _reply->abort();
}

void HttpTransfer::Finish() {
    const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (_result.Error.isEmpty()) {
        // Qt's own text for a bad status quotes the whole address, query and all.
        if (status >= 300)
            _result.Error = Toolkit::Format("HTTP status {0}", status);
        else if (_reply->error() != QNetworkReply::NoError)
            _result.Error = _reply->errorString();
    }
    _done = true;
    emit finished();
}

} // namespace Tessel::Http
