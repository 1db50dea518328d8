#pragma once

#include "framework/store/HttpTransfer.h"
#include "framework/store/WWWForm.h"
#include "toolkit/Callback.h"

#include <vector>

namespace Tessel::Http {

/// The error, which is empty on success, and what was received.
using OnHttpResponse = Toolkit::Callback<const QString&, const WebRequest&>;
/// From 0 to 1, once a frame and once more after the response.
using OnProgress = Toolkit::Callback<float>;

/// The HTTP service. A request starts at once and is answered exactly once, in a later frame. A time-out is
/// in seconds, and 0 waits for ever. `HttpTransfer` tells which addresses and replies are refused.
class HttpManager : public QObject, public Toolkit::Owning {
public:
    static constexpr char TIMEOUT_ERROR[] = "TimeOut";
    static constexpr float DEFAUT_TIMEOUT = 20;

    static HttpManager& Ins();

    static void Get(const QString& url, OnHttpResponse onResponse, OnProgress onProgress, float timeOut);
    static void Post(const QString& url, const WWWForm& form, OnHttpResponse onResponse,
                     OnProgress onProgress, float timeOut);
    static void SimpleGet(const QString& url, OnHttpResponse onResponse, OnProgress onProgress = {});
    static void SimplePost(const QString& url, const WWWForm& form, OnHttpResponse onResponse,
                           OnProgress onProgress = {});
    /// A POST of any body; `headers` should name its Content-Type.
    static void PostRaw(const QString& url, const Headers& headers, const QByteArray& body,
                        OnHttpResponse onResponse, OnProgress onProgress = {},
                        float timeOut = DEFAUT_TIMEOUT);

    /// A GET that returns only when it is answered or the default time-out has passed. The player's input
    /// waits meanwhile, so screens use `Get`.
    static WebRequest GetAndWait(const QString& url);

private:
    struct HttpRequest {
        HttpTransfer* www;
        OnHttpResponse onDone;
        OnProgress onProgress;
        double AddTime;
        float TimeOut;
    };

    HttpManager();

    void Add(HttpTransfer* www, OnHttpResponse onDone, OnProgress onProgress, float timeOut);
    void Update();
    void Remove(HttpTransfer* www);

    QNetworkAccessManager& _network;
    std::vector<HttpRequest> _reqests;
};

} // namespace Tessel::Http
