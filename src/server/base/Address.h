#pragma once

#include <QUrl>

namespace Server {

/// "scheme://host:port", with an IPv6 host in brackets.
inline QString Address(const QString& scheme, const QString& host, quint16 port) {
    QUrl url;
    url.setScheme(scheme);
    url.setHost(host);
    url.setPort(port);
    return url.toString();
}

} // namespace Server
