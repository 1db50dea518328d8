#pragma once

#include "jni/JniObject.h"

namespace Jni {

/// The Java side on a real virtual machine, as on a phone. It neither starts nor links one: whoever
/// does gives it the environment of the game's thread.
class JniRuntime final : public Java::Runtime {
public:
    struct Device {
        QString packageName;
        QString identifier;
        bool android = true;
    };

    /// `classLoader` is the app's, and must know NativeHandler.java. JNI's own lookup will not do, since on
    /// Android it finds only the system's classes from a thread that Java did not start.
    JniRuntime(JNIEnv* env, jobject classLoader, Device device);

    Java::Ref FindClass(const QString& name) override;
    Java::Ref New(const QString& className, const Java::Arguments& arguments) override;
    Java::Ref NewProxy(const QString& interfaceName, ProxyHandler handler) override;

    QString PackageName() const override { return _device.packageName; }
    QString DeviceUniqueIdentifier() const override { return _device.identifier; }
    bool IsAndroid() const override { return _device.android; }

private:
    jclass Load(const Frame& jni, const QString& name) const;

    JNIEnv* _env;
    const JniObject _classLoader;
    const Device _device;
};

} // namespace Jni
