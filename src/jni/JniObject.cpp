/*
 * Calls a Java method by name through reflection, with one Frame to convert the arguments and the
 * result.
 */
#include "jni/JniObject.h"

namespace Jni {

Java::Value JniObject::Call(const QString& method, const Java::Arguments& arguments) {
    const Frame jni(_env);
    // Asking a class object for its type would give java.lang.Class and that one's methods, so a
    // class stands for itself.
    const bool isClass = jni->IsInstanceOf(_object, jni->FindClass("java/lang/Class"));
    const jobject type = isClass ? _object : jni->GetObjectClass(_object);
    const auto methods = jni.Call<jobjectArray>(type, "getMethods", "()[Ljava/lang/reflect/Method;");
    const jobjectArray values = jni.ToJava(arguments);
    return jni.FromJava(jni.Call(jni.Choose(methods, method, values), "invoke",
                                 "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;", _object,
                                 values));
}

} // namespace Jni
