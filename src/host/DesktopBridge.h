#pragma once

#include "host/HostSettings.h"
#include "host/adverts/SampleAdverts.h"
#include "toolkit/Java.h"

namespace Host {

/// What a desktop does for each call of the client's bridge. Where it can do nothing, it says so.
class DesktopBridge final : public Toolkit::Java::Object {
public:
    /// `services` is the platform service's address, which the sample store tells of payments.
    DesktopBridge(HostSettings settings, QString services, bool tv);

    /// The method behind a call id; empty when there is none.
    static QString MethodName(int id);
    Toolkit::Java::Value Call(const QString& method, const Toolkit::Java::Arguments& arguments) override;

    /// Random, so that it tells nothing about the machine. The client keeps the first one it is given.
    const QString& DeviceId() const { return _deviceId; }

private:
    struct Request;
    struct Method;
    static const std::vector<Method>& Methods();

    void SetCallback(Toolkit::Java::Ref client);
    void Init(int callback);
    void Login(const QString& ext, int callback);
    void Logout();
    void Quit();
    void ShowFullScreen(SampleAdverts::Kind kind, int start, int finish);
    /// With purchases turned off in the settings, the store fails every call.
    bool SellsNothing() const;
    void Order(const QString& payData, int callback);
    void ConnectSNS(int callback);
    void Restore(const QString& product, int callback);
    void UpdatePrice(const QString& products);

    void Answer(int callback, const JToken& content);
    /// Any answer that is not an object means failure.
    void Fail(int callback) { Answer(callback, nullptr); }

    const HostSettings _settings;
    const QString _services;
    const QString _deviceId;
    SampleAdverts _adverts;
    Toolkit::Java::Ref _client;
    /// Ends when the client restarts, since it then hands out the same callback ids again.
    Toolkit::Lifetime _session;
};

} // namespace Host
