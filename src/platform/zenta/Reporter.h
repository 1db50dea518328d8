#pragma once

#include "platform/zenta/EventLog.h"
#include "platform/zenta/Session.h"
#include "platform/zenta/Transport.h"

namespace Tessel::ZentaCenter {

/// The running part of `ZentaCenter`: frame by frame it keeps the session alive, uploads the event log and
/// sends the heartbeat.
class Reporter final : public Toolkit::Owning {
public:
    /// Uploads begin more than this many seconds apart.
    static constexpr int LOG_SEND_INTERVAL = 5;

    /// `onResult` gets what the service answers to each upload.
    explicit Reporter(Toolkit::Callback<const JObject&> onResult);

    /// Whether an upload has begun.
    bool SendLogs();

    EventLog Events;
    Session CurrentSession{Events};

private:
    void Update(double delta);
    void OnUploadReply(const ErrorText& netErr, const ErrorText& err, const JToken& result);
    void SetHeartbeat(int seconds);

    Toolkit::Callback<const JObject&> _onResult;
    /// Seconds between heartbeats, as the service last chose; 0 for none.
    int hbInterval = 0;
    qint64 lastSendLog = 0;
    /// Asking the device is too slow to do in every frame.
    bool _online = false;

    // Seconds since each job was done. Two of them are due in the first frame.
    double checkSendLogTimer = 100;
    double setAliveTimer = 100;
    double heartbeatTimer = 0;
};

} // namespace Tessel::ZentaCenter
