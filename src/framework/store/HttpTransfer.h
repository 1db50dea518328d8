#pragma once

#include "framework/store/WebRequest.h"

#include <QMap>
#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;

namespace Tessel::Http {

using Headers = QMap<QByteArray, QByteArray>;

/// One exchange with a server, within the limits that hold for all of them: http or https only, a reply of
/// bounded size, and no redirect from https or loopback to an address that others could listen in on.
class HttpTransfer : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype MaxReplyBytes = 32 << 20;

    /// A network client that uses the system's proxy for everything but loopback.
    static QNetworkAccessManager* MakeNetwork(QObject* parent);

    /// Starts a POST when there is a body, otherwise a GET.
    HttpTransfer(QNetworkAccessManager& network, const QString& url, const Headers& headers = {},
                 const std::optional<QByteArray>& body = {});

    bool IsDone() const { return _done; }
    /// From 0 to 1.
    float Progress() const { return _done ? 1 : _progress; }
    const WebRequest& Result() const { return _result; }

signals:
    void finished();

private:
    void Send(const QUrl& url);
    void Receive();
    void OnReplyEnded();
    void Redirect(const QUrl& target, int status);
    void Finish(const QString& error);

    QNetworkAccessManager& _network;
    Headers _headers;
    std::optional<QByteArray> _body;
    int _redirects = 0;
    QNetworkReply* _reply = nullptr;
    WebRequest _result;
    float _progress = 0;
    bool _done = false;
};

} // namespace Tessel::Http
