#pragma once

#include "framework/json/Json.h"
#include "toolkit/Signal.h"

namespace GameClient {

/// A configuration that is read from the build's JSON.
class IBuildConfig : public Tessel::Data::Json::IToJson {
public:
    virtual void Set(const JObject& data) = 0;
};

/// What makes one edition of the client differ from another. Build values come from the resource
/// "ClientConfig" (cmake/ClientConfig.cmake); three layers can change the others while the game runs.
class ClientConfig final : public IBuildConfig, public Toolkit::Owning {
public:
    /// Build values given on the command line, which win over the resource's.
    static inline JObject LaunchValues;

    static std::unique_ptr<ClientConfig> Load();

    void Set(const JObject& data) override;
    JObject ToJson() const override;

    /// The value in the third layer, else the server's, else the native one. A null hides nothing.
    JToken operator[](const QString& name) const;

    /// Each merges into its layer, reads the layered values anew and fires `OnChange`.
    void UpdateNativeConfig(const std::optional<JObject>& config) { UpdateLayer(NativeConfig, config); }
    void UpdateServerConfig(const std::optional<JObject>& config) { UpdateLayer(ServerConfig, config); }
    void UpdateThirdConfig(const std::optional<JObject>& config) { UpdateLayer(ThirdConfig, config); }

    // The platform service's addresses. They are built on demand, since the second names the account.
    QString CheckUpdateURL() const;
    QString FeedbackURL() const;

    // From the build.
    QString Version;
    int VersionCode = 0;
    bool TVMode = false;
    bool Log = false;
    bool ShowFPS = false;
    QString ZentaAppID;
    bool SupportIAA = true;
    bool IsChangeMainMenu = false;
    QString ServerURL = "ws://127.0.0.1:10000";
    /// The platform service, and the account service with its user centre: no trailing slash.
    QString ServicesURL;
    QString AccountURL;
    /// The TV's house adverts: no trailing slash.
    QString HouseAdURL;

    // From the build, then from the layers.
    bool SupportIAP = true;

    // From the layers.
    bool SupportFeedback = true;
    bool SupportUserCenter = true;
    bool SupportCDKey = false;
    bool SupportQRCode = false;
    bool SupportShare = true;
    bool SupportLeaderboard = false;
    bool SupportSNS = false;
    bool SupportMoreGame = false;
    bool SupportScan = false;
    QString ShareURL;
    QString TypeName = "test";
    bool CanAutoLogin = false;
    bool SupportPay = false;
    bool SupportQuit = false;
    bool SupportReview = false;
    bool UseKeru = false;
    QString KeruAppID;
    bool IsWelkor = false;
    bool IsConnectSNS = false;
    std::optional<JArray> AdHideTime;
    QString GameTip;
    bool Guide = false;
    int AdRewardCoin = 100;
    int NewAdRewardCoin = 1000;
    int AdRewardBamboo = 100;
    bool WatchModeEnable = true;

    Toolkit::Signal<> OnChange;

    JObject NativeConfig;
    JObject ServerConfig;
    JObject ThirdConfig;

private:
    void UpdateLayer(JObject& layer, const std::optional<JObject>& config);
    void Update();
};

} // namespace GameClient
