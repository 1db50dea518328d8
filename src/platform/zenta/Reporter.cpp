#include "platform/zenta/Reporter.h"

#include "framework/store/Utils.h"
#include "platform/zenta/Storage.h"
#include "platform/zenta/ZentaCenter.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Log.h"

#include <QScopeGuard>

namespace Tessel::ZentaCenter {

using namespace Toolkit;

namespace {

constexpr double CheckSendSeconds = 1;
constexpr double MarkAliveSeconds = 5;

/// Runs the timer on by `delta`; when it has reached `period`, starts it anew and says so.
bool IsDue(double& timer, double delta, double period) {
    timer += delta;
    if (timer < period)
        return false;
    timer = 0;
    return true;
}

bool OpensSession(const JToken& event) {
    return event.OptObject()["type"].OptString() == "open";
}

JObject Identity(const ZentaConfig& app) {
    return {{"appId", app.AppID()},
            {"pkgType", app.PkgType()},
            {"pkgVersion", app.PkgVersion()},
            {"udid", app.UDID()},
            {"info", app.DeviceInfo()}};
}

} // namespace

Reporter::Reporter(Callback<const JObject&> onResult)
    : _onResult(std::move(onResult)),
      hbInterval(Storage::Read(Storage::PATH_PARAM).OptObject()["hbInterval"].OptInt()) {
    EveryFrame({this, [this] { Update(FrameLoop::Delta()); }});
}

void Reporter::Update(double delta) {
    if (IsDue(checkSendLogTimer, delta, CheckSendSeconds)) {
        _online = UI::Utils::NetIsConnect();
        const qint64 now = ZentaCenter::nowTime();
        if (_online && now - lastSendLog > LOG_SEND_INTERVAL && SendLogs())
            lastSendLog = now;
    }
    if (_online && hbInterval > 0 && IsDue(heartbeatTimer, delta, hbInterval))
        ZentaCenter::RequestAPI("Report.Alive", {{"sessionId", CurrentSession.Id()}}, {});
    if (IsDue(setAliveTimer, delta, MarkAliveSeconds))
        CurrentSession.MarkAlive();
}

bool Reporter::SendLogs() {
    const std::optional<JArray> batch = Events.BeginSending();
    if (!batch)
        return false;
    // Whatever keeps the request from starting, even an exception, must hand the batch back.
    auto handBack = qScopeGuard([this] { Events.EndSending(false); });

    JObject params{{"logs", *batch}, {"time", ZentaCenter::nowTime()}};
    if (std::any_of(batch->begin(), batch->end(), OpensSession)) {
        if (ZentaCenter::AppConfig->AppID().isEmpty()) {
            Log::Error("[ZentaCenter] Report failed: AppID is null");
            return false;
        }
        params.Merge(Identity(*ZentaCenter::AppConfig));
    }
    ZentaCenter::RequestAPI("Report.Upload", params, {this, std::bind_front(&Reporter::OnUploadReply, this)});
    handBack.dismiss();
    return true;
}

void Reporter::OnUploadReply(const ErrorText& netErr, const ErrorText& err, const JToken& result) {
    if (netErr)
        Log::Error("[ZentaCenter] Report failed: {0}", *netErr);
    else if (err)
        Log::Error("[ZentaCenter] Report error: {0}", *err);

    // A batch that the service has refused would be refused again. But a reply that cannot be read may
    // come from someone else, such as a hotel's login page.
    Events.EndSending(!netErr && err != Transport::FormatError);

    if (result.IsObject()) {
        SetHeartbeat(result["hbTime"].OptInt());
        _onResult(result.AsObject());
    }
}

void Reporter::SetHeartbeat(int seconds) {
    if (std::exchange(hbInterval, seconds) != seconds)
        Storage::Write(Storage::PATH_PARAM, JObject{{"hbInterval", seconds}}.ToString());
}

} // namespace Tessel::ZentaCenter
