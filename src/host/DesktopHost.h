#pragma once

#include "host/DesktopBridge.h"

namespace Host {

/// Stands in for the Java side of the app, with just the classes that the client's bridge looks for.
class DesktopHost final : public Toolkit::Java::Runtime {
public:
    /// Needs the stage, before its first scene is loaded.
    DesktopHost(HostSettings settings, QString services, bool tv);

    Toolkit::Java::Ref FindClass(const QString& name) override;
    Toolkit::Java::Ref New(const QString& className, const Toolkit::Java::Arguments& arguments) override;
    Toolkit::Java::Ref NewProxy(const QString& interfaceName, ProxyHandler handler) override;

    QString PackageName() const override { return "xiangqi"; }
    QString DeviceUniqueIdentifier() const override { return _bridge->DeviceId(); }
    bool IsAndroid() const override { return false; }

private:
    const std::shared_ptr<DesktopBridge> _bridge;
};

} // namespace Host
