#pragma once

#include "toolkit/Java.h"

#include <jni.h>

namespace Jni {

namespace Java = Toolkit::Java;

/// One stretch of work with JNI. The local references made in it are freed at its end, and whatever Java
/// throws becomes a `Java::Exception`.
class Frame {
public:
    explicit Frame(JNIEnv* env);
    ~Frame() { _env->PopLocalFrame(nullptr); }
    Q_DISABLE_COPY_MOVE(Frame)

    JNIEnv* operator->() const { return _env; }
    void ThrowIfFailed() const;

    /// Calls a method whose signature is known and which gives an object.
    template <class Result = jobject, class... Args>
    Result Call(jobject target, const char* method, const char* signature, Args... arguments) const {
        const jobject result =
            _env->CallObjectMethod(target, Method(target, method, signature), arguments...);
        ThrowIfFailed();
        return static_cast<Result>(result);
    }

    /// The first of these methods or constructors that has the name and takes the arguments.
    jobject Choose(jobjectArray candidates, const QString& name, jobjectArray arguments) const;

    // Numbers and booleans travel boxed.
    jobject ToJava(const Java::Value& value) const;
    jobjectArray ToJava(const Java::Arguments& values) const;
    Java::Value FromJava(jobject object) const;
    Java::Arguments FromJava(jobjectArray objects) const;

private:
    jmethodID Method(jobject target, const char* name, const char* signature) const;
    template <class T>
    jobject Box(const char* className, const char* signature, T value) const;
    template <class T>
    T Unbox(jobject box, T (JNIEnv::*call)(jobject, jmethodID, ...), const char* method,
            const char* signature) const;

    bool Is(jobject object, const char* className) const;
    QString Text(jstring text) const;
    QString NameOf(jobject classOrMethod) const;
    bool Takes(jobject candidate, jobjectArray arguments) const;
    bool Fits(jobject argument, jclass parameter) const;

    JNIEnv* _env;
};

} // namespace Jni
