/*
 * Loads the build's configuration and lays the values that arrive during the run over it. Load
 * reads the resource, merges the launch values and passes the result to Set, which also subscribes
 * to the platform service's configuration. Each later update goes through UpdateLayer, which
 * merges it into one layer, has Update copy the layered values into the public fields, and then
 * tells the listeners.
 */
#include "client/core/ClientConfig.h"

#include "framework/store/DESUtil.h"
#include "framework/store/UResources.h"
#include "platform/zenta/ZentaCenter.h"

namespace GameClient {

using Tessel::ZentaCenter::ZentaCenter;

namespace {

JObject ReadBuildResource() {
    const auto resource = Tessel::Update::UResources::Load<TextAsset>("ClientConfig");
    // A missing resource and a failed decryption both end as nullopt, and so as an empty text for
    // the parser.
    const auto text =
        resource ? Tessel::Security::DESUtil::DefaultDecrypt(resource->Text().trimmed()) : std::nullopt;
    return JObject::OptParse(text.value_or(QString()));
}

// A value that is missing, or of a kind that does not convert, leaves the field as it is.
void Take(bool& field, const JToken& value) {
    field = value.OptBool(field);
}

void Take(int& field, const JToken& value) {
    field = value.OptInt(field);
}

void Take(QString& field, const JToken& value) {
    field = value.OptString(field);
}

} // namespace

// The object is on the heap before Set runs, because Set hands `this` to a listener and the
// address must not change afterwards.
std::unique_ptr<ClientConfig> ClientConfig::Load() {
    auto config = std::make_unique<ClientConfig>();
    config->Set(ReadBuildResource().Merge(LaunchValues));
    return config;
}

void ClientConfig::Set(const JObject& data) {
    Version = data["Version"].OptString();
    VersionCode = data["VersionCode"].OptInt();
    TVMode = data["TVMode"].OptBool();
    Log = data["Log"].OptBool();
    ShowFPS = data["ShowFPS"].OptBool();
    ZentaAppID = data["ZentaAppID"].OptString();
    SupportIAA = data["SupportIAA"].OptBool();
    SupportIAP = data["SupportIAP"].OptBool();
    IsChangeMainMenu = data["IsChangeMainMenu"].OptBool();
    // The one build value that falls back on its current content, so the default in the header
    // survives a build that does not name it.
    ServerURL = data["ServerURL"].OptString(ServerURL);
    ServicesURL = data["ServicesURL"].OptString();
    AccountURL = data["AccountURL"].OptString();
    HouseAdURL = data["HouseAdURL"].OptString();

    ZentaCenter::BASE_URL = ServicesURL;
    ZentaCenter::OnConfigInited.Add({this, [this](const JObject& config) { UpdateServerConfig(config); }});
}

QString ClientConfig::CheckUpdateURL() const {
    return ZentaCenter::CheckUpdateURL();
}

QString ClientConfig::FeedbackURL() const {
    return ZentaCenter::FeedBackURL();
}

// Holds part of the build values: the version and the service, account and advert addresses are
// left out, so Set cannot restore them from this.
JObject ClientConfig::ToJson() const {
    return {{"TVMode", TVMode},
            {"Log", Log},
            {"ShowFPS", ShowFPS},
            {"ZentaAppID", ZentaAppID},
            {"SupportIAP", SupportIAP},
            {"SupportIAA", SupportIAA},
            {"IsChangeMainMenu", IsChangeMainMenu},
            {"ServerURL", ServerURL}};
}

// With "TypeName" in both the server's and the native layer, the server's is returned. If no layer
// has the name, the result is the native layer's invalid token, which Take treats as missing.
JToken ClientConfig::operator[](const QString& name) const {
    for (const JObject& layer : {ThirdConfig, ServerConfig}) {
        if (layer[name].IsValid())
            return layer[name];
    }
    return NativeConfig[name];
}

void ClientConfig::UpdateLayer(JObject& layer, const std::optional<JObject>& config) {
    if (config) {
        layer.Merge(*config);
        Update();
    }
    // Fires even without a config, when no field has changed. After a merge it must follow Update,
    // so that listeners read the new fields.
    OnChange.FireGuarded();
}

// Take falls back on the field itself, so a build's SupportIAP of false stays false until a layer
// names it.
void ClientConfig::Update() {
    const ClientConfig& layers = *this;
    Take(TypeName, layers["TypeName"]);
    Take(SupportIAP, layers["SupportIAP"]);
    Take(SupportFeedback, layers["SupportFeedback"]);
    Take(SupportUserCenter, layers["SupportUserCenter"]);
    Take(SupportCDKey, layers["SupportCDKey"]);
    Take(SupportQRCode, layers["SupportQRCode"]);
    Take(SupportShare, layers["SupportShare"]);
    Take(SupportLeaderboard, layers["SupportLeaderboard"]);
    Take(SupportSNS, layers["SupportSNS"]);
    Take(SupportMoreGame, layers["SupportMoreGame"]);
    Take(SupportScan, layers["SupportScan"]);
    Take(ShareURL, layers["share_url"]);
    Take(CanAutoLogin, layers["CanAutoLogin"]);
    Take(SupportPay, layers["SupportPay"]);
    Take(SupportQuit, layers["SupportQuit"]);
    Take(SupportReview, layers["SupportReview"]);
    Take(UseKeru, layers["UseKeru"]);
    Take(KeruAppID, layers["KeruAppID"]);
    Take(IsWelkor, layers["IsWelkor"]);
    Take(IsConnectSNS, layers["IsConnectSNS"]);
    // Assigned without Take: unlike the other fields, this one becomes empty when no layer holds
    // an array for it.
    AdHideTime = layers["AdHideTime"].GetArray();
    Take(GameTip, layers["GameTip"]);
    Take(Guide, layers["Guide"]);
    Take(AdRewardCoin, layers["ADAwardCoin"]);
    Take(NewAdRewardCoin, layers["NewAdRewardCoin"]);
    Take(AdRewardBamboo, layers["ADAwardBamboo"]);
    Take(WatchModeEnable, layers["WatchModeEnable"]);
}

} // namespace GameClient
