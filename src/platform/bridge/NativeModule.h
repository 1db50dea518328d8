#pragma once

#include "client/core/BaseModule.h"
#include "platform/bridge/NativeDelegate.h"
#include "toolkit/Java.h"

namespace GameClient {

/// Every call into the Java side of the app (docs/bridge.md). A call that Java lacks or fails throws.
/// A handler runs a frame after its answer has come, at most once.
class NativeModule : public BaseModule {
public:
    /// Chooses the Java side, before the client starts. Null lets go of it and of all it has told.
    static void SetRuntime(Toolkit::Java::Runtime* runtime);
    static bool IsAndroid() { return _runtime && _runtime->IsAndroid(); }

    /// The handshake: `done` waits for Java's answer, however long that takes.
    void Init(const JObject& data, Toolkit::Callback<> done) override;

    void RegisterEvent(const QString& evt, NativeHandler cb);
    void RemoveEvent(const QString& evt, const NativeHandler& cb);
    /// As if Java had raised it.
    void OnEvent(const QString& evt, const QString& content);

    // Identity.
    /// Never changes for an installation, whatever Java answers later.
    static QString GetDeviceID();
    static QString GetPkgType() { return CallForText("getPkgType"); }
    static QString GetChannelName() { return CallForText("getChannelName"); }
    static JObject GetDeviceInfo() { return JObject::OptParse(CallForText("getDeviceInfo")); }

    // Account.
    void Login(const JObject& ext, NativeHandler cb) { Call("login", {ext.ToString(), Wrap(cb)}); }
    /// Java answers with the event "User.Logout".
    void Logout() { Call("logout"); }
    void OpenUserCenter() { Call("openUserCenter"); }

    // Store.
    void Order(const JObject& info, NativeHandler cb) { Call("order", {info.ToString(), Wrap(cb)}); }
    void Restore(const JObject& info, NativeHandler cb) { Call("restore", {info.ToString(), Wrap(cb)}); }
    void CheckSubscription(const JObject& info, NativeHandler cb) {
        Call("checkSubscription", {info.ToString(), Wrap(cb)});
    }
    /// The prices come with the event "IAP.Update".
    void UpdatePrice(const JObject& info) { Call("updatePrice", {info.ToString()}); }

    // Adverts. `finish` gets {"Status": watched to the end}; `info` is `AdsModule::GetCornerInfo`.
    void InitAds() { Call("initAds"); }
    bool IsVideoAdsReady(const QString& placement);
    void ShowVideoAds(const QString& placement, NativeHandler start, NativeHandler finish) {
        Call("showVideoAds", {placement, Wrap(start), Wrap(finish)});
    }
    void ShowInterAds(const QString& placement, NativeHandler start, NativeHandler finish) {
        Call("showInterAds", {placement, Wrap(start), Wrap(finish)});
    }
    void ShowBannerAds(const QString& placement) { Call("showBannerAds", {placement}); }
    void HideBannerAds() { Call("hideBannerAds"); }
    void ShowNativeAds(const QString& placement, const QString& info) {
        Call("showNativeAds", {placement, info});
    }
    void HideNativeAds() { Call("hideNativeAds"); }
    void ShowFloatAds(const QString& placement, const QString& info) {
        Call("showFloatAds", {placement, info});
    }
    void HideFloatAds() { Call("hideFloatAds"); }
    void ShowBoxAds(const QString& placement, const QString& info) { Call("showBoxAds", {placement, info}); }
    void HideBoxAds() { Call("hideBoxAds"); }
    void UpdateAdsConfig(const JObject& info) { Call("updateAdsConfig", {info.ToString()}); }

    // Notifications. `time` is in Unix milliseconds.
    void LocalNotification(const QString& title, const QString& message, qint64 time, bool isRepeatDay) {
        Call("localNotification", {title, message, time, isRepeatDay});
    }
    void CleanNotification() { Call("cleanNotification"); }

    // Analytics.
    /// Numbers reach Java as Double, everything else as String.
    void ReportEvent(const QString& actionId, const JObject& parameters = {});
    /// Nobody has to be asked for permission here, so it is granted at once.
    void RequestTracking(const NativeHandler& cb) { cb(JObject{{"Status", 1}}); }

    // The rest.
    void Quit() { Call("quit"); }
    void OpenNativeView(const QString& url) { Call("openWebView", {url}); }
    void Review() { Call("review"); }
    void ConnectSNS(const QString& snsName, NativeHandler cb) { Call("connectSNS", {snsName, Wrap(cb)}); }
    void Home() { Call("home"); }
    void MoreGame() { Call("moreGame"); }
    void InitLeaderboard() { Call("initLeaderboard"); }
    void ShowLeaderboard(const QString& id) { Call("showLeaderboard", {id}); }
    void ReportLeaderboard(const QString& id, const QString& score) {
        Call("reportLeaderboard", {id, score});
    }
    void Share(const QString& text, const QString& imagePath, const QString& url) {
        Call("share", {text, imagePath, url});
    }
    void Vibrator(int duration, int amplitude) { Call("vibrator", {duration, amplitude}); }
    void CameraScan(NativeHandler cb) { Call("cameraScan", {Wrap(cb)}); }
    void SavePhoto(NativeHandler cb, const QString& fileName, const QByteArray& image) {
        Call("savePhoto", {Wrap(cb), fileName, image});
    }
    void CheckCloudArchive(const QString& fileName, NativeHandler cb) {
        Call("checkCloudArchive", {fileName, Wrap(cb)});
    }
    void UploadCloudArchive(const QString& fileName, NativeHandler cb) {
        Call("uploadCloudArchive", {fileName, Wrap(cb)});
    }
    void DownloadCloudArchive(const QString& fileName, NativeHandler cb) {
        Call("downloadCloudArchive", {fileName, Wrap(cb)});
    }

private:
    static Toolkit::Java::Object& GetJavaIns();
    /// The name that Java gives the method behind one of our call names.
    static QString getFunc(const QString& name);
    static Toolkit::Java::Value Call(const QString& name, const Toolkit::Java::Arguments& arguments = {});
    static QString CallForText(const QString& name) { return Toolkit::Java::As<QString>(Call(name)); }

    int Wrap(const NativeHandler& cb) { return nativeDelegate.WrapCallback(cb); }
    /// The object through which Java calls back.
    Toolkit::Java::Ref AndroidDelegate();

    // These outlast a restart.
    static inline Toolkit::Java::Runtime* _runtime = nullptr;
    static inline Toolkit::Java::Ref nativeClass;
    static inline Toolkit::Java::Ref ins;
    static inline QString _deviceID;

    NativeDelegate nativeDelegate;
};

} // namespace GameClient
