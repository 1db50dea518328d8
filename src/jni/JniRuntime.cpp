/*
 * Finds Java classes, makes objects and builds proxies whose calls come back to C++ handlers. The
 * constructor registers CallHandler as the native method `call` of the handler class. NewProxy
 * stores a handler under a new number and hands Java that number, and CallHandler looks it up
 * again when a call arrives.
 */
#include "jni/JniRuntime.h"

#include "toolkit/Guard.h"

#include <map>

namespace Jni {

namespace {

constexpr const char* handlerClass = "xiangqi.interop.NativeHandler";

// Java holds a number rather than a pointer, since it may keep a proxy for longer than its handler lives.
std::map<qint64, Java::Runtime::ProxyHandler> handlers;
qint64 lastHandler = 0;

void JNICALL CallHandler(JNIEnv* env, jclass, jlong id, jobject method, jobjectArray arguments) {
    // A C++ exception must not unwind through Java's frames.
    Toolkit::Guard([&] {
        const Frame jni(env);
        // A call for a handler that has been dropped finds no entry and does nothing.
        if (const auto handler = handlers.find(id); handler != handlers.end())
            handler->second(Java::As<QString>(jni.FromJava(method)), jni.FromJava(arguments));
    });
}

} // namespace

JniRuntime::JniRuntime(JNIEnv* env, jobject classLoader, Device device)
    : _env(env), _classLoader(env, classLoader), _device(std::move(device)) {
    // Arrays rather than literals, because the JDK's jni.h declares these fields as plain char*.
    char name[] = "call";
    char signature[] = "(JLjava/lang/String;[Ljava/lang/Object;)V";
    const JNINativeMethod call{name, signature, reinterpret_cast<void*>(&CallHandler)};

    const Frame jni(_env);
    jni->RegisterNatives(Load(jni, handlerClass), &call, 1);
    jni.ThrowIfFailed();
}

// loadClass wants a dotted name, as in "java.lang.String", where JNI's FindClass wants slashes.
jclass JniRuntime::Load(const Frame& jni, const QString& name) const {
    return jni.Call<jclass>(_classLoader.Handle(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;",
                            jni.ToJava(name));
}

Java::Ref JniRuntime::FindClass(const QString& name) {
    const Frame jni(_env);
    return std::make_shared<JniObject>(_env, Load(jni, name));
}

Java::Ref JniRuntime::New(const QString& className, const Java::Arguments& arguments) {
    const Frame jni(_env);
    // A constructor's getName gives the name of its class, so Choose can look for className.
    const auto constructors =
        jni.Call<jobjectArray>(Load(jni, className), "getConstructors", "()[Ljava/lang/reflect/Constructor;");
    const jobjectArray values = jni.ToJava(arguments);
    return std::make_shared<JniObject>(_env,
                                       jni.Call(jni.Choose(constructors, className, values), "newInstance",
                                                "([Ljava/lang/Object;)Ljava/lang/Object;", values));
}

Java::Ref JniRuntime::NewProxy(const QString& interfaceName, ProxyHandler handler) {
    // Handlers that have become empty are dropped here, and their numbers are not used again: if 1
    // is dropped while 2 is the last, the next is 3, so an old proxy cannot reach a new handler.
    std::erase_if(handlers, [](const auto& entry) { return !entry.second; });
    handlers[++lastHandler] = std::move(handler);
    return Java::As<Java::Ref>(
        FindClass(handlerClass)->Call("newProxy", {FindClass(interfaceName), lastHandler}));
}

} // namespace Jni
