#pragma once

#include "platform/zenta/Transport.h"
#include "platform/zenta/ZentaConfig.h"
#include "toolkit/Signal.h"

namespace Tessel::ZentaCenter {

/// The client of the platform service: its requests, the addresses of its pages, the configuration that it
/// hands out, and the reports of when the app is in use. It outlives a restart of the game.
class ZentaCenter {
public:
    /// The service's address, without a trailing slash. The client's configuration sets it.
    static inline QString BASE_URL;
    /// Null until `Init`.
    static inline std::shared_ptr<const ZentaConfig> AppConfig;
    /// The account that the reports belong to.
    static inline QString CurUid;

    /// The remote configuration, as last received.
    static inline JObject Config;
    /// Fired with it by every `Init` and after every upload that succeeds.
    static inline Toolkit::Signal<const JObject&> OnConfigInited;

    /// Resumes or opens a session and, the first time, starts reporting.
    static void Init(std::shared_ptr<const ZentaConfig> config);
    /// Stops reporting and forgets all that is not on disk. For when the app ends.
    static void Shutdown();

    /// One POST of an action such as "Report.Alive", without time-out, retry or wait tip.
    static void RequestAPI(const QString& a, const JObject& p, OnReply cb);

    static QString CheckUpdateURL();
    static QString FeedBackURL();

    // Everything below needs `Init`.

    static void SetAccount(const QString& uid, const QString& name);
    static void AddLog(const JObject& log);
    /// Uploads the oldest events now. False when there are none, or an upload is under way.
    static bool SendLogs();
    /// Whether an answer to the current account's feedback waits to be read; false on any failure.
    static void CheckFeedbackRedPoint(const QString& uid, Toolkit::Callback<bool> cb);

    /// It carries both tokens, so it must never be logged.
    static QString GetBindUrl(const QString& keruAppId, const QString& keruToken, const QString& gameToken);
    static QString GetShareUrl();

    /// The service has no use for this mark, so nothing is sent.
    static void SetValid() {}
    /// In Unix seconds.
    static qint64 nowTime();

private:
    static void Start();
    static void TakeConfig(const JObject& result);
};

} // namespace Tessel::ZentaCenter
