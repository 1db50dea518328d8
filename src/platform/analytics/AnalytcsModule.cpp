/*
 * Starts the session service under the device's id and passes named events to the native module.
 * Init hands the service its configuration before it sets the first account. Events take a
 * separate path through Client::Ins->Native and do not touch ZentaCenter.
 */
#include "platform/analytics/AnalytcsModule.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/store/UpdateManager.h"
#include "platform/bridge/NativeModule.h"
#include "platform/zenta/ZentaCenter.h"

namespace GameClient {

using Tessel::ZentaCenter::ZentaCenter;

/// The app's identity. It refers to no client root, because uploads go on while a restart replaces that.
class AnalytcsModule::ZentaConfig final : public Tessel::ZentaCenter::ZentaConfig {
public:
    explicit ZentaConfig(const ClientConfig& build)
        : _appId(build.ZentaAppID), _versionCode(build.VersionCode) {}

    QString AppID() const override { return _appId; }
    QString UDID() const override { return NativeModule::GetDeviceID(); }
    QString PkgType() const override { return NativeModule::GetPkgType(); }
    QString PkgVersion() const override {
        // Version code 12 with patch 3 gives "12.3". The patch number is asked for at each call,
        // so a patch applied later shows up, while the version code stays as it was at
        // construction.
        return Toolkit::Format("{0}.{1}", _versionCode,
                               Tessel::Update::UpdateManager::Ins().PatchVersionCode());
    }
    JObject DeviceInfo() const override { return NativeModule::GetDeviceInfo(); }

private:
    QString _appId;
    int _versionCode;
};

void AnalytcsModule::Init(const JObject&, Toolkit::Callback<> done) {
    Client::Ins->Native->RequestTracking({});
    ZentaCenter::Init(std::make_shared<ZentaConfig>(*Client::Ins->Config));
    // The device id may have to come from the Java side, so NativeModule needs its runtime before
    // this runs.
    SetAccount(NativeModule::GetDeviceID(), "none");
    // Runs before Init returns, so the caller must be ready for that.
    done();
}

void AnalytcsModule::SetAccount(const QString& id, const QString& name) {
    ZentaCenter::SetAccount(id, name);
}

void AnalytcsModule::SetValid() {
    ZentaCenter::SetValid();
}

void AnalytcsModule::Event(const QString& id, const QString&, const JObject& param) {
    Client::Ins->Native->ReportEvent(id, param);
}

} // namespace GameClient
