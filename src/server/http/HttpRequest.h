#pragma once

#include "server/base/Params.h"

#include <QHostAddress>

class QHttpServerRequest;

namespace Server {

/// What a handler needs of a request. Unlike Qt's, it outlives the socket it came on.
struct HttpRequest {
    explicit HttpRequest(const QHttpServerRequest& request);

    /// The body, inflated when it came as raw DEFLATE. Refuses the request when it is damaged or too large.
    QByteArray Content() const;

    /// The fields of the query and of a posted form.
    Params Fields;
    /// The name or address by which the client reached us.
    QString Host;
    /// The client's own address.
    QHostAddress From;
    Language Speaks;

private:
    QByteArray _body;
    bool _deflated;
};

} // namespace Server
