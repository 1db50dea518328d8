#pragma once

#include "jni/Frame.h"

namespace Jni {

/// Keeps a Java object alive. Methods are found by reflection, so that callers need no signatures; on an
/// object that is a class they are that class's static ones.
class JniObject final : public Java::Object {
public:
    JniObject(JNIEnv* env, jobject object) : _env(env), _object(env->NewGlobalRef(object)) {}
    ~JniObject() override { _env->DeleteGlobalRef(_object); }
    Q_DISABLE_COPY_MOVE(JniObject)

    jobject Handle() const { return _object; }
    Java::Value Call(const QString& method, const Java::Arguments& arguments) override;

private:
    JNIEnv* _env;
    jobject _object;
};

} // namespace Jni
