/*
 * Imitates the Java runtime with objects that pass each call to a function. FindClass gives the
 * static side, where the client can ask for class names, for method names by id, and for the
 * bridge itself. Calls on the bridge then go to DesktopBridge directly. Unknown classes and static
 * methods throw, whereas created objects and proxies return an empty value from any method.
 */
#include "host/DesktopHost.h"

namespace Host {

using namespace Toolkit::Java;

namespace {

const QString bridgeClass = "xiangqi.DesktopBridge";
const QString callbackInterface = "xiangqi.Callback";

/// An object whose methods are all one function.
class FunctionObject final : public Object {
public:
    using Function = std::function<Value(const QString& method, const Arguments& arguments)>;

    explicit FunctionObject(Function function) : _function(std::move(function)) {}

    Value Call(const QString& method, const Arguments& arguments) override {
        return _function(method, arguments);
    }

private:
    Function _function;
};

Ref MakeObject(FunctionObject::Function function) {
    return std::make_shared<FunctionObject>(std::move(function));
}

} // namespace

DesktopHost::DesktopHost(HostSettings settings, QString services, bool tv)
    : _bridge(std::make_shared<DesktopBridge>(std::move(settings), std::move(services), tv)) {}

Ref DesktopHost::FindClass(const QString& name) {
    // With this package name the two accepted names are "xiangqi.AppActivity" and
    // "xiangqi.DesktopBridge". Both lead to the same methods, and the object returned refers to
    // this host, which must outlive it.
    if (name != PackageName() + ".AppActivity" && name != bridgeClass)
        throw Exception("The desktop has no class " + name);

    // The static methods of both classes.
    return MakeObject([this](const QString& method, const Arguments& arguments) -> Value {
        if (method == "loadAll")
            return {};
        // Only 2 asks for the bridge's class; any other number gets the callback interface.
        if (method == "getV")
            return As<int>(arguments.at(0)) == 2 ? bridgeClass : callbackInterface;
        // Turns an id into a name to call: 0 gives "ins", answered just below, and 12 gives
        // "logout", a method of the bridge.
        if (method == "getFunc")
            return DesktopBridge::MethodName(As<int>(arguments.at(0)));
        // Hands out the one shared bridge, so each caller meets the same client, session and
        // device id.
        if (method == "ins")
            return _bridge;
        throw Exception("The desktop has no static method " + method);
    });
}

Ref DesktopHost::New(const QString&, const Arguments&) {
    // The client only builds the parameters of analytics events, which the desktop passes to nobody.
    return MakeObject([](const QString&, const Arguments&) { return Value(); });
}

Ref DesktopHost::NewProxy(const QString&, ProxyHandler handler) {
    // The proxy keeps its own copy of the handler, since it is called long after NewProxy has
    // returned. The handler's calls yield no result for the caller.
    return MakeObject([handler](const QString& method, const Arguments& arguments) {
        handler(method, arguments);
        return Value();
    });
}

} // namespace Host
