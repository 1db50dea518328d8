/*
 * Carries calls to the app's Java side and brings its answers back. Call finds the bridge object
 * on first use, has the Java side translate the function's number into a method name, and runs
 * that method. Answers and events return through the proxy from AndroidDelegate into
 * nativeDelegate, which passes them to their handlers. SetRuntime has to come before the first
 * call.
 */
#include "platform/bridge/NativeModule.h"

#include "client/account/LoginModule.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/store/PrefstoreAES.h"

namespace GameClient {

using namespace Toolkit;
using Tessel::Security::PrefstoreAES;

namespace {

// What getV is asked for.
constexpr int bridgeClassName = 2;
constexpr int callbackInterfaceName = 3;

// Java knows a call only by its id, which leaves it free to rename its methods.
const std::map<QString, int> funcIdMap{
    {"ins", 0},
    {"setCallback", 1},
    {"reportEvent", 2},
    {"getChannelName", 3},
    {"getPkgType", 4},
    {"getDeviceID", 5},
    {"getDeviceInfo", 6},
    {"init", 10},
    {"login", 11},
    {"logout", 12},
    {"order", 13},
    {"restore", 14},
    {"openUserCenter", 15},
    {"quit", 16},
    {"openWebView", 17},
    {"review", 18},
    {"moreGame", 19},
    {"initAds", 20},
    {"isVideoAdsReady", 21},
    {"showVideoAds", 22},
    {"showInterAds", 23},
    {"showBannerAds", 24},
    {"hideBannerAds", 25},
    {"showNativeAds", 26},
    {"hideNativeAds", 27},
    {"showFloatAds", 28},
    {"hideFloatAds", 29},
    {"initLeaderboard", 30},
    {"showLeaderboard", 31},
    {"reportLeaderboard", 32},
    {"share", 33},
    {"vibrator", 34},
    {"connectSNS", 35},
    {"localNotification", 36},
    {"cleanNotification", 37},
    {"updatePrice", 38},
    {"home", 39},
    {"checkSubscription", 40},
    {"showBoxAds", 41},
    {"hideBoxAds", 42},
    {"cameraScan", 43},
    {"savePhoto", 44},
    {"checkCloudArchive", 45},
    {"uploadCloudArchive", 46},
    {"downloadCloudArchive", 47},
    {"updateAdsConfig", 48},
};

} // namespace

void NativeModule::SetRuntime(Java::Runtime* runtime) {
    // The cached objects and the id belong to the former runtime. Clearing them makes the next
    // call look everything up again; with a null runtime that call throws.
    ins = nativeClass = nullptr;
    _deviceID.clear();
    _runtime = runtime;
}

Java::Object& NativeModule::GetJavaIns() {
    // ins is set last, so if a step below throws, the next call starts again from the beginning,
    // loadAll included.
    if (ins)
        return *ins;
    if (!_runtime)
        throw Java::Exception("The app has no Java side");

    const Java::Ref activity = _runtime->FindClass(_runtime->PackageName() + ".AppActivity");
    activity->Call("loadAll");
    nativeClass = _runtime->FindClass(Java::As<QString>(activity->Call("getV", {bridgeClassName})));
    // getFunc asks through nativeClass, which therefore has to be set before this line.
    ins = Java::As<Java::Ref>(nativeClass->Call(getFunc("ins")));
    if (!ins)
        throw Java::Exception("The Java side gave no bridge");
    return *ins;
}

// Turns a name into the method to call: "share" becomes 33, and Java answers with the method's
// present name. A name missing from the map and an empty answer both throw. The result is not
// cached, so each call by name asks Java twice, once for the name and once for the work.
QString NativeModule::getFunc(const QString& name) {
    const auto id = funcIdMap.find(name);
    if (id == funcIdMap.end())
        throw Java::Exception("NativeFunc " + name + " not found in dict");
    const QString method = Java::As<QString>(nativeClass->Call("getFunc", {id->second}));
    if (method.isEmpty())
        throw Java::Exception("NativeFunc " + name + " not found");
    return method;
}

Java::Value NativeModule::Call(const QString& name, const Java::Arguments& arguments) {
    // The bridge is fetched before getFunc runs, because on the first call nativeClass is still
    // null until GetJavaIns has filled it.
    Java::Object& bridge = GetJavaIns();
    return bridge.Call(getFunc(name), arguments);
}

Java::Ref NativeModule::AndroidDelegate() {
    // Called for its effect alone: it fills nativeClass, which is used below, and throws if there
    // is no runtime.
    GetJavaIns();
    const auto forward = [this](const QString& method, const Java::Arguments& arguments) {
        // Both methods carry the content as their second argument; the first is an id for
        // onCallback and an event's name for onEvent. Any other method is ignored.
        const QString content = Java::As<QString>(arguments.at(1));
        if (method == "onCallback")
            nativeDelegate.OnCallback(Java::As<int>(arguments[0]), content);
        else if (method == "onEvent")
            nativeDelegate.OnEvent(Java::As<QString>(arguments[0]), content);
    };
    return _runtime->NewProxy(Java::As<QString>(nativeClass->Call("getV", {callbackInterfaceName})),
                              {this, forward});
}

void NativeModule::Init(const JObject&, Callback<> done) {
    // Registered before Java receives the proxy, because an event that finds no handler is dropped
    // and not kept for later.
    RegisterEvent("Config.Update",
                  {this, [](NativeAnswer config) { Client::Ins->Config->UpdateThirdConfig(config); }});
    // The proxy has to be in place before "init" is called, since the answer to that call comes
    // back through it.
    Call("setCallback", {AndroidDelegate()});

    const auto onAnswer = [done](NativeAnswer given) {
        // A failed answer counts as an empty object, so done still runs and the start is not held
        // up. The configuration and the login data are stored first, so whatever done starts can
        // read them.
        const JObject answer = given.value_or(JObject());
        Client::Ins->Config->UpdateNativeConfig(answer["Config"].OptObject());
        Client::Ins->Login->LoginData = answer["LoginData"].GetObject();
        done();
    };
    Call("init", {Wrap({this, onAnswer})});
}

void NativeModule::RegisterEvent(const QString& evt, NativeHandler cb) {
    nativeDelegate.RegisterEvent(evt, std::move(cb));
}

void NativeModule::RemoveEvent(const QString& evt, const NativeHandler& cb) {
    nativeDelegate.RemoveEvent(evt, cb);
}

// Raises an event from this side as if Java had sent it. Its handlers run before this returns, and
// they receive nothing unless the content is a JSON object.
void NativeModule::OnEvent(const QString& evt, const QString& content) {
    nativeDelegate.OnEvent(evt, content);
}

QString NativeModule::GetDeviceID() {
    // The id is looked for in memory, then in the store, then on the Java side, and last in the
    // runtime's own identifier.
    if (_deviceID.isEmpty())
        _deviceID = PrefstoreAES::GetString("UDID");
    if (_deviceID.isEmpty()) {
        const QString told = CallForText("getDeviceID").remove(' ');
        // All zeros is what a device says whose user has turned tracking off.
        const bool usable = !told.isEmpty() && told != "00000000-0000-0000-0000-000000000000";
        _deviceID = usable ? told : _runtime->DeviceUniqueIdentifier();
        // The fallback is stored as well, so the id stays the same on later starts even if the
        // Java side would then answer differently.
        PrefstoreAES::SetString("UDID", _deviceID);
    }
    return _deviceID;
}

bool NativeModule::IsVideoAdsReady(const QString& placement) {
    return Java::As<bool>(Call("isVideoAdsReady", {placement}));
}

void NativeModule::ReportEvent(const QString& actionId, const JObject& parameters) {
    // Makes sure that there is a runtime before _runtime is used directly below; without one this
    // throws.
    GetJavaIns();
    // The count is only the map's initial capacity, and zero is allowed there.
    const Java::Ref map = _runtime->New("java.util.HashMap", {parameters.Count()});
    for (const QString& key : parameters.Keys()) {
        // The number 3 goes through Double's text constructor and arrives as 3.0, so whole numbers
        // reach Java as doubles too.
        const JToken value = parameters[key];
        // Java reads a number's text with a decimal point, whatever the device's language writes.
        if (value.IsNumber())
            map->Call("put", {key, _runtime->New("java.lang.Double", {value.ToJsonString()})});
        else
            map->Call("put", {key, value.ToString()});
    }
    Call("reportEvent", {actionId, map});
}

} // namespace GameClient
