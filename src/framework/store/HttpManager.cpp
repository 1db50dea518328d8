#include "framework/store/HttpManager.h"

#include "toolkit/FrameLoop.h"
#include "toolkit/Time.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace Tessel::Http {

using namespace std::chrono_literals;

HttpManager& HttpManager::Ins() {
    // A child of the application, because Qt's network client must not outlive it.
    static QPointer<HttpManager> instance;
    if (!instance) {
        instance = new HttpManager;
        // Qt's network thread can only wind up an unfinished request while the application still exists.
        qAddPostRoutine([] { delete instance.data(); });
    }
    return *instance;
}

HttpManager::HttpManager() : QObject(qApp), _network(*HttpTransfer::MakeNetwork(this)) {
    Toolkit::EveryFrame({this, [this] { Update(); }});
}

void HttpManager::Get(const QString& url, OnHttpResponse onResponse, OnProgress onProgress, float timeOut) {
    Ins().Add(new HttpTransfer(Ins()._network, url), onResponse, onProgress, timeOut);
}

void HttpManager::Post(const QString& url, const WWWForm& form, OnHttpResponse onResponse,
                       OnProgress onProgress, float timeOut) {
    PostRaw(url, {{"Content-Type", "application/x-www-form-urlencoded"}}, form.Body(), onResponse, onProgress,
            timeOut);
}

void HttpManager::SimpleGet(const QString& url, OnHttpResponse onResponse, OnProgress onProgress) {
    Get(url, onResponse, onProgress, DEFAUT_TIMEOUT);
}

void HttpManager::SimplePost(const QString& url, const WWWForm& form, OnHttpResponse onResponse,
                             OnProgress onProgress) {
    Post(url, form, onResponse, onProgress, DEFAUT_TIMEOUT);
}

void HttpManager::PostRaw(const QString& url, const Headers& headers, const QByteArray& body,
                          OnHttpResponse onResponse, OnProgress onProgress, float timeOut) {
    Ins().Add(new HttpTransfer(Ins()._network, url, headers, body), onResponse, onProgress, timeOut);
}

WebRequest HttpManager::GetAndWait(const QString& url) {
    HttpTransfer www(Ins()._network, url);
    QEventLoop loop;
    connect(&www, &HttpTransfer::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(int(DEFAUT_TIMEOUT * 1000), &loop, &QEventLoop::quit);
    if (!www.IsDone())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return www.IsDone() ? www.Result() : WebRequest{url, TIMEOUT_ERROR};
}

void HttpManager::Add(HttpTransfer* www, OnHttpResponse onDone, OnProgress onProgress, float timeOut) {
    _reqests.push_back({www, std::move(onDone), std::move(onProgress), Toolkit::Time::Now(), timeOut});
}

void HttpManager::Update() {
    const double now = Toolkit::Time::Now();
    for (const HttpRequest& request : std::vector(_reqests)) {
        const float progress = request.www->Progress();
        const bool timedOut = request.TimeOut > 0 && now - request.AddTime >= request.TimeOut;
        if (request.www->IsDone() || timedOut) {
            WebRequest result = request.www->Result();
            if (!request.www->IsDone())
                result = {result.Url, TIMEOUT_ERROR};
            // Out of the list first, or a callback that throws would be called again in every frame.
            Remove(request.www);
            request.onDone(result.Error, result);
        }
        request.onProgress(progress);
    }
}

void HttpManager::Remove(HttpTransfer* www) {
    std::erase_if(_reqests, [www](const HttpRequest& request) { return request.www == www; });
    if (www->IsDone()) {
        delete www;
        return;
    }
    // A slow post may still reach the server, but a dead one must not hold its connection for ever.
    connect(www, &HttpTransfer::finished, www, &QObject::deleteLater);
    QTimer::singleShot(1min, www, &QObject::deleteLater);
}

} // namespace Tessel::Http
