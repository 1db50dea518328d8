#pragma once

#include "framework/json/Json.h"

#include <QHttpServerResponder>

#include <functional>

namespace Server {

/// A handler's answer, or the promise of one.
struct HttpResponse {
    using Status = QHttpServerResponder::StatusCode;
    using Step = std::function<HttpResponse()>;

    static HttpResponse Json(const JObject& body, Status status = Status::Ok) {
        return {status, "application/json", body.ToString().toUtf8()};
    }
    static HttpResponse Html(const QString& body, Status status = Status::Ok) {
        return {status, "text/html; charset=utf-8", body.toUtf8()};
    }
    static HttpResponse Redirect(const QByteArray& location) {
        return {Status::SeeOther, "text/plain", {}, location};
    }

    /// Runs `work` on another thread, so that nobody waits for it; it must not touch the World. Then
    /// `finish` gets its result back on the server's thread, and answers like any handler.
    template <typename Work, typename Finish>
    static HttpResponse After(Work work, Finish finish) {
        HttpResponse promise;
        promise.SlowWork = [work, finish]() -> Step {
            return [finish, result = work()] { return finish(result); };
        };
        return promise;
    }

    Status Code = Status::Ok;
    QByteArray ContentType = {};
    QByteArray Body = {};
    QByteArray Location = {};
    std::function<Step()> SlowWork = {};
};

} // namespace Server
