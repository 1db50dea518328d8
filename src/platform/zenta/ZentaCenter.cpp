/*
 * Holds the platform client's state in statics, with a single Reporter behind it for the session,
 * the event queue and the uploads. The first Init runs Start, which loads the stored
 * configuration, so listeners first get the one from disk; later ones arrive through TakeConfig.
 * The requests and page addresses read AppConfig and CurUid at the moment of the call. What
 * dereferences the reporter or AppConfig needs Init first.
 */
#include "platform/zenta/ZentaCenter.h"

#include "platform/zenta/OldPreferences.h"
#include "platform/zenta/Reporter.h"
#include "platform/zenta/Storage.h"
#include "toolkit/Stage.h"
#include "toolkit/Time.h"

namespace Tessel::ZentaCenter {

using Transport::WithQuery;

namespace {
// Set by Start and reset by Shutdown, so it also tells Init whether reporting has begun.
std::unique_ptr<Reporter> reporter;
}

void ZentaCenter::Init(std::shared_ptr<const ZentaConfig> config) {
    // Start must not run again on a later Init, or the stage's handlers would be added twice.
    if (!reporter)
        Start();
    // Assigned before the session resumes and the listeners run, so that both find the new
    // identity.
    AppConfig = std::move(config);
    reporter->CurrentSession.Resume(CurUid);
    OnConfigInited.FireGuarded(Config);
}

void ZentaCenter::Start() {
    Storage::CreateFolders();
    // Comes before the read below, which then sees whatever the upgrade leaves on disk.
    OldPreferences::UpgradeFromOldVersion();
    Config = Storage::Read(Storage::PATH_CONFIG).OptObject();
    reporter = std::make_unique<Reporter>(Toolkit::Callback<const JObject&>(Toolkit::Process(), TakeConfig));

    if (Toolkit::Stage* stage = Toolkit::Stage::Ins) {
        stage->OnQuit.Add({reporter.get(), OldPreferences::MarkAlive});
        // Coming back from a pause repeats Init with the same identity, so OnConfigInited fires
        // again too.
        stage->OnPause.Add(
            {reporter.get(), [](bool paused) { paused ? OldPreferences::MarkAlive() : Init(AppConfig); }});
    }
}

void ZentaCenter::Shutdown() {
    if (reporter)
        OldPreferences::MarkAlive();
    reporter.reset();
    AppConfig.reset();
    CurUid.clear();
    Config = {};
}

void ZentaCenter::TakeConfig(const JObject& result) {
    // An answer without a "config" object leaves the held configuration and its file alone;
    // listeners are still called.
    if (const std::optional<JObject> config = result["config"].GetObject()) {
        Config = *config;
        Storage::Write(Storage::PATH_CONFIG, Config.ToString());
    }
    OnConfigInited.FireGuarded(Config);
}

void ZentaCenter::SetAccount(const QString& uid, const QString& name) {
    // The exchange hands Login the old account and stores the new one: from "7" to "9" it gets
    // "7", "9" and the name. A new name alone does nothing.
    if (uid != CurUid)
        reporter->CurrentSession.Login(std::exchange(CurUid, uid), uid, name);
}

void ZentaCenter::AddLog(const JObject& log) {
    reporter->Events.Add(log);
}

bool ZentaCenter::SendLogs() {
    return reporter->SendLogs();
}

void ZentaCenter::RequestAPI(const QString& a, const JObject& p, OnReply cb) {
    Transport::Post(BASE_URL, a, p, std::move(cb));
}

void ZentaCenter::CheckFeedbackRedPoint(const QString&, Toolkit::Callback<bool> cb) {
    const auto onReply = [cb](const ErrorText&, const ErrorText&, const JToken& ret) { cb(ret.OptBool()); };
    RequestAPI("Feedback.RedPoint",
               {{"appId", AppConfig->AppID()}, {"udid", AppConfig->UDID()}, {"uid", CurUid}},
               {Toolkit::Process(), onReply});
}

QString ZentaCenter::CheckUpdateURL() {
    return BASE_URL + "/api/update/check";
}

QString ZentaCenter::FeedBackURL() {
    const QString page = BASE_URL + "/feedback";
    // Unlike the other addresses, this one also works before Init, with the account alone.
    if (!AppConfig)
        return WithQuery(page, {{"uid", CurUid}});
    return WithQuery(page, {{"appId", AppConfig->AppID()}, {"udid", AppConfig->UDID()}, {"uid", CurUid}});
}

QString ZentaCenter::GetBindUrl(const QString& keruAppId, const QString& keruToken,
                                const QString& gameToken) {
    return WithQuery(BASE_URL + "/bind", {{"appId", AppConfig->AppID()},
                                          {"uid", CurUid},
                                          {"token", gameToken},
                                          {"keruAppId", keruAppId},
                                          {"keruToken", keruToken}});
}

QString ZentaCenter::GetShareUrl() {
    return WithQuery(BASE_URL + "/share", {{"appId", AppConfig->AppID()},
                                           {"udid", AppConfig->UDID()},
                                           {"pkgType", AppConfig->PkgType()},
                                           {"pkgVersion", AppConfig->PkgVersion()}});
}

qint64 ZentaCenter::nowTime() {
    return Toolkit::Time::UnixSeconds();
}

} // namespace Tessel::ZentaCenter
