/*
 * Serves the client's bridge calls from one table that pairs ids and names with functions. Call
 * finds the row by name and runs it. A method either leaves its result in the request or reports
 * through Answer, which sends a callback id and JSON text to the client. The client must therefore
 * have been set with setCallback before anything is answered. Work that ends later is bound to the
 * session, which a new client ends.
 */
#include "host/DesktopBridge.h"

#include "framework/store/WebAddress.h"
#include "framework/text/LString.h"
#include "framework/text/Localization.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "host/store/SampleStore.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Stage.h"

#include <QSysInfo>
#include <QUuid>

namespace Host {

using namespace Toolkit;

namespace {

const QString channel = "desktop";

QString DeviceInfo() {
    return JObject{{"os", QSysInfo::prettyProductName()}, {"cpu", QSysInfo::currentCpuArchitecture()}}
        .ToString();
}

void SayUnavailable() {
    UI::CommonTip::Show(LocalizedUtil::t(LString::HOST_UNAVAILABLE));
}

} // namespace

/// One call, as a method sees it.
struct DesktopBridge::Request {
    DesktopBridge& bridge;
    const Java::Arguments& arguments;
    // Stays empty for methods that return nothing directly, among them those that answer through a
    // callback id.
    Java::Value result = {};

    int Int(size_t index) const { return Java::As<int>(arguments.at(index)); }
    QString Text(size_t index) const { return Java::As<QString>(arguments.at(index)); }
};

// A row of the table. The function is a plain pointer, so its lambda can capture nothing and
// reaches the bridge through the request.
struct DesktopBridge::Method {
    int id;
    const char* name;
    void (*run)(Request&);
};

// Built once, on first use. Ids and names must each stay unique, because both lookups stop at the
// first match, and id 0 is taken by MethodName itself.
const std::vector<DesktopBridge::Method>& DesktopBridge::Methods() {
    using enum SampleAdverts::Kind;
    using R = Request&;
    constexpr auto nothing = [](R) {};
    constexpr auto unavailable = [](R) { SayUnavailable(); };
    // The two differ in where the client puts its callback id: cameraScan has it as argument 0,
    // checkCloudArchive as argument 1. The wrong one would answer under a number that is no
    // callback id.
    constexpr auto failFirst = [](R r) { r.bridge.Fail(r.Int(0)); };
    constexpr auto failSecond = [](R r) { r.bridge.Fail(r.Int(1)); };

    static const std::vector<Method> methods{
        {1, "setCallback", [](R r) { r.bridge.SetCallback(Java::As<Java::Ref>(r.arguments.at(0))); }},
        {3, "getChannelName", [](R r) { r.result = channel; }},
        {4, "getPkgType", [](R r) { r.result = channel; }},
        {5, "getDeviceID", [](R r) { r.result = r.bridge._deviceId; }},
        {6, "getDeviceInfo", [](R r) { r.result = DeviceInfo(); }},
        {10, "init", [](R r) { r.bridge.Init(r.Int(0)); }},
        {11, "login", [](R r) { r.bridge.Login(r.Text(0), r.Int(1)); }},
        {12, "logout", [](R r) { r.bridge.Logout(); }},
        {16, "quit", [](R r) { r.bridge.Quit(); }},
        {17, "openWebView", [](R r) { Tessel::Http::WebAddress::Open(r.Text(0)); }},

        {20, "initAds", nothing},
        {21, "isVideoAdsReady", [](R r) { r.result = !r.bridge._adverts.IsFullScreenShowing(); }},
        {22, "showVideoAds", [](R r) { r.bridge.ShowFullScreen(Video, r.Int(1), r.Int(2)); }},
        {23, "showInterAds", [](R r) { r.bridge.ShowFullScreen(Interstitial, r.Int(1), r.Int(2)); }},
        {24, "showBannerAds", [](R r) { r.bridge._adverts.ShowBanner(true); }},
        {25, "hideBannerAds", [](R r) { r.bridge._adverts.ShowBanner(false); }},
        {26, "showNativeAds", [](R r) { r.bridge._adverts.ShowTile(Native, r.Text(1)); }},
        {27, "hideNativeAds", [](R r) { r.bridge._adverts.HideTile(Native); }},
        {28, "showFloatAds", [](R r) { r.bridge._adverts.ShowTile(Float, r.Text(1)); }},
        {29, "hideFloatAds", [](R r) { r.bridge._adverts.HideTile(Float); }},
        {41, "showBoxAds", [](R r) { r.bridge._adverts.ShowTile(Box, r.Text(1)); }},
        {42, "hideBoxAds", [](R r) { r.bridge._adverts.HideTile(Box); }},
        {48, "updateAdsConfig", nothing},

        // Purchases go to the sample store, and otherwise fail.
        {13, "order", [](R r) { r.bridge.Order(r.Text(0), r.Int(1)); }},
        {14, "restore", [](R r) { r.bridge.Restore(r.Text(0), r.Int(1)); }},
        {40, "checkSubscription",
         [](R r) {
             // Says no whatever the settings are, even while the sample store is selling.
             r.bridge.Answer(r.Int(1), JObject{{"IsAvailable", false}});
         }},
        {38, "updatePrice", [](R r) { r.bridge.UpdatePrice(r.Text(0)); }},

        {35, "connectSNS", [](R r) { r.bridge.ConnectSNS(r.Int(1)); }},
        // What a desktop lacks. A caller that waits is told so.
        {43, "cameraScan", failFirst},
        {44, "savePhoto", failFirst},
        {45, "checkCloudArchive", failSecond},
        {46, "uploadCloudArchive", failSecond},
        {47, "downloadCloudArchive", failSecond},
        // So is a player who expects something to open.
        {15, "openUserCenter", unavailable},
        {18, "review", unavailable},
        {19, "moreGame", unavailable},
        {31, "showLeaderboard", unavailable},
        {33, "share", unavailable},
        {39, "home", unavailable},
        // Nobody waits for these.
        {2, "reportEvent", nothing},
        {30, "initLeaderboard", nothing},
        {32, "reportLeaderboard", nothing},
        {34, "vibrator", nothing},
        {36, "localNotification", nothing},
        {37, "cleanNotification", nothing},
    };
    return methods;
}

DesktopBridge::DesktopBridge(HostSettings settings, QString services, bool tv)
    : _settings(std::move(settings)), _services(std::move(services)),
      _deviceId(QUuid::createUuid().toString(QUuid::WithoutBraces)), _adverts(!tv) {}

QString DesktopBridge::MethodName(int id) {
    // Id 0 has no row: "ins" is the static method through which DesktopHost hands out the bridge.
    if (id == 0)
        return "ins";
    // Id 12 gives "logout"; id 7, which no row has, gives an empty string.
    const auto method = std::ranges::find(Methods(), id, &Method::id);
    return method != Methods().end() ? method->name : "";
}

Java::Value DesktopBridge::Call(const QString& name, const Java::Arguments& arguments) {
    const auto method =
        std::ranges::find_if(Methods(), [&](const Method& each) { return name == each.name; });
    if (method == Methods().end())
        throw Java::Exception("The desktop has no method " + name);
    // The request lives only for this call and merely refers to the arguments, so a method that
    // finishes later must copy what it needs, as the callbacks below do with their ids.
    Request request{*this, arguments};
    method->run(request);
    return request.result;
}

void DesktopBridge::SetCallback(Java::Ref client) {
    // Comes before the swap: an answer still pending for callback 3 of the old client would
    // otherwise reach callback 3 of the new one.
    _session.End();
    _client = std::move(client);
}

// The content travels as JSON text, not as an object, so the client has to parse it.
void DesktopBridge::Answer(int callback, const JToken& content) {
    _client->Call("onCallback", {callback, content.ToJsonString()});
}

void DesktopBridge::Init(int callback) {
    // The id is captured by value because the answer may run after Init has returned. With a delay
    // of zero or less it runs inside the call, so the client can be called back before its own
    // init call returns.
    const auto answer = [this, callback] { Answer(callback, JObject{{"Config", _settings.Config}}); };
    if (_settings.InitDelay > 0)
        Delay(_settings.InitDelay, {_session, answer});
    else
        answer();
}

void DesktopBridge::Login(const QString& ext, int callback) {
    // The visitor's id is the one the client sent, not _deviceId; a login without one fails.
    const QString device = JObject::OptParse(ext)["deviceid"].OptString();
    if (device.isEmpty())
        Fail(callback);
    else
        Answer(callback, JObject{{"type", "visitor"}, {"deviceid", device}});
}

void DesktopBridge::Logout() {
    // Not at once: the event closes the very screen whose button is still being handled.
    NextFrame({_session, [this] { _client->Call("onEvent", {QString("User.Logout"), QString("{}")}); }});
}

void DesktopBridge::Quit() {
    // Waits a frame as well, so that the client's call returns before the window closes.
    NextFrame({_session, [] { Stage::Ins->Window().close(); }});
}

bool DesktopBridge::SellsNothing() const {
    // Two things are needed to sell: "SupportIAP" set to true, and an address for the platform
    // service, which the restore and price requests go to.
    return !_settings.Config["SupportIAP"].OptBool() || _services.isEmpty();
}

void DesktopBridge::Order(const QString& payData, int callback) {
    if (SellsNothing()) {
        Fail(callback);
        return;
    }
    // The store's answer goes on to the client unchanged, unless the client has restarted in the
    // meantime.
    SampleStore::Open(_services, JObject::OptParse(payData),
                      {_session, [this, callback](const JToken& answer) { Answer(callback, answer); }});
}

void DesktopBridge::Restore(const QString& product, int callback) {
    const JObject order = JObject::OptParse(product);
    // The id must be a JSON number: {"id": 7} is looked up, while {"id": "7"} fails without asking
    // the service.
    if (SellsNothing() || !order["id"].IsNumber()) {
        Fail(callback);
        return;
    }
    const JObject params{{"udid", _deviceId}, {"uid", order["uid"]}, {"id", order["id"]}};
    AskPlatform(_services, "order/restore", params,
                {_session, [this, callback](const JToken& held, const QString&) {
                     // Whatever the service sends other than an object counts as nothing to
                     // restore. The client is told of that too, so it does not wait in vain.
                     if (held.IsObject())
                         Answer(callback, held);
                     else
                         Fail(callback);
                 }});
}

void DesktopBridge::UpdatePrice(const QString& products) {
    if (SellsNothing())
        return;
    // The keys of this object are the store ids that the client wants priced. There is no callback
    // id here: prices arrive as an event, and when there are none the client hears nothing.
    const JObject wanted = JObject::OptParse(products);
    const auto onList = [this, wanted](const JToken& list, const QString&) {
        // The prices of the platform service's list, marked as samples in the store's own way.
        const bool yuan =
            Tessel::Localization::Localization::Language() == Tessel::Localization::LanguageEnum::zh;
        // Keyed by store id, so if the list names a product twice, the later entry wins.
        JObject prices;
        for (const JToken product : list.OptArray()) {
            const QString store = product["googlePlayID"].OptString();
            if (!wanted.ContainsKey(store))
                continue;
            // The 'g' format drops trailing zeros: 6.00 becomes "¥6" and 1.50 becomes "$1.5". Six
            // significant digits are kept, and from a million upwards the text turns to exponent
            // form.
            const QString price = yuan ? "¥" + QString::number(product["cnPrice"].OptDouble(), 'g', 6)
                                       : "$" + QString::number(product["usPrice"].OptDouble(), 'g', 6);
            prices[store] = LocalizedUtil::t(LString::HOST_SAMPLE_PRICE, price);
        }
        if (!prices.IsEmpty())
            _client->Call("onEvent", {QString("IAP.Update"), prices.ToJsonString()});
    };
    AskPlatform(_services, "order/getlist", {{"udid", _deviceId}}, {_session, onList});
}

// A desktop has no store account to connect. The store channel's edition, tried here with "SupportSNS",
// is told that the connection was made, so that what follows can be played.
void DesktopBridge::ConnectSNS(int callback) {
    // Both conditions must hold; the type name or the flag alone still answers false.
    const JObject& config = _settings.Config;
    if (config["TypeName"].OptString() == "brako" && config["SupportSNS"].OptBool())
        Answer(callback, JObject{{"Status", true}});
    else
        Answer(callback, JObject{{"Status", false}});
}

void DesktopBridge::ShowFullScreen(SampleAdverts::Kind kind, int start, int finish) {
    // The finish callback reports whether the advert was watched, which is also how a refused one
    // ends.
    const auto onEnd = [this, finish](bool watched) { Answer(finish, JObject{{"Status", watched}}); };
    // One full-screen advert at a time. A second request is answered on its finish callback with
    // false and never on its start callback, so the client must not count on a start before each
    // finish.
    if (_adverts.IsFullScreenShowing()) {
        onEnd(false);
        return;
    }
    // Sent before the advert is shown, so that start reaches the client ahead of finish.
    Answer(start, JObject());
    _adverts.ShowFullScreen(kind, {_session, onEnd});
}

} // namespace Host
