#pragma once

#include "toolkit/Callback.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <variant>
#include <vector>

/// Calls into Java, or into whatever stands in for it. Main thread only.
namespace Toolkit::Java {

class Object;
using Ref = std::shared_ptr<Object>;

/// In Java's words: void or null, boolean, int, long, String, byte[], any other object.
using Value = std::variant<std::monostate, bool, int, qint64, QString, QByteArray, Ref>;
using Arguments = std::vector<Value>;

/// The value as a `T`; false, 0, empty or null when it is something else.
template <class T>
T As(const Value& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T();
}

/// What Java threw, or a class or method that does not exist.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// An object, or a class with its static methods.
class Object {
public:
    virtual ~Object() = default;

    /// Calls the public method of that name which takes these arguments.
    virtual Value Call(const QString& method, const Arguments& arguments = {}) = 0;
};

/// The Java side of the app. It outlives every `Ref` it hands out. Names are dotted: "java.util.HashMap".
class Runtime {
public:
    /// Gets the method's name and its arguments.
    using ProxyHandler = Callback<const QString&, const Arguments&>;

    virtual ~Runtime() = default;

    virtual Ref FindClass(const QString& name) = 0;
    virtual Ref New(const QString& className, const Arguments& arguments) = 0;
    /// An object that implements an interface of void methods by calling `handler`.
    virtual Ref NewProxy(const QString& interfaceName, ProxyHandler handler) = 0;

    virtual QString PackageName() const = 0;
    /// What the platform itself calls this device.
    virtual QString DeviceUniqueIdentifier() const = 0;
    virtual bool IsAndroid() const = 0;
};

} // namespace Toolkit::Java
