/*
 * Turns C++ values into Java objects and back, picks Java overloads by reflection, and turns Java
 * exceptions into C++ ones. A Frame pushes a JNI local frame when it is made and pops it when it
 * goes, so local references obtained through it must not be used after that. Its calls into Java
 * get their method id from Method and are followed by ThrowIfFailed, since JNI allows few calls
 * while an exception is pending.
 */
#include "jni/Frame.h"

#include "jni/JniObject.h"

#include <map>

namespace Jni {

namespace {

constexpr int localReferences = 64;
constexpr const char* givesString = "()Ljava/lang/String;";

constexpr const char* booleanClass = "java/lang/Boolean";
constexpr const char* integerClass = "java/lang/Integer";
constexpr const char* longClass = "java/lang/Long";

} // namespace

// A failed push leaves a Java exception pending, which is cleared before the C++ throw. The
// destructor does not run after that, so no frame is popped that was not pushed.
Frame::Frame(JNIEnv* env) : _env(env) {
    if (env->PushLocalFrame(localReferences) != JNI_OK) {
        env->ExceptionClear();
        throw std::bad_alloc();
    }
}

// The exception is cleared first, because getCause and toString are Java calls themselves and may
// not be made while one is pending. For a method called by reflection the text is the cause's,
// such as "java.lang.IllegalStateException: x", and not the wrapper's.
void Frame::ThrowIfFailed() const {
    jobject thrown = _env->ExceptionOccurred();
    if (!thrown)
        return;
    _env->ExceptionClear();
    // Reflection wraps what the method itself threw.
    if (Is(thrown, "java/lang/reflect/InvocationTargetException"))
        thrown = Call(thrown, "getCause", "()Ljava/lang/Throwable;");
    throw Java::Exception(Text(Call<jstring>(thrown, "toString", givesString)));
}

// Looked up on the target's runtime class. An unknown name or signature leaves a NoSuchMethodError
// pending, which is thrown from here before the null id can be used.
jmethodID Frame::Method(jobject target, const char* name, const char* signature) const {
    const jmethodID method = _env->GetMethodID(_env->GetObjectClass(target), name, signature);
    ThrowIfFailed();
    return method;
}

bool Frame::Is(jobject object, const char* className) const {
    return _env->IsInstanceOf(object, _env->FindClass(className));
}

// Choosing among overloads

jobject Frame::Choose(jobjectArray candidates, const QString& name, jobjectArray arguments) const {
    for (jsize i = 0, count = _env->GetArrayLength(candidates); i < count; ++i) {
        const jobject candidate = _env->GetObjectArrayElement(candidates, i);
        // The inner frame frees the names and parameter types that the tests create. The candidate
        // belongs to the outer frame, so it survives as the result.
        if (const Frame inner(_env); inner.NameOf(candidate) == name && inner.Takes(candidate, arguments))
            return candidate;
        // A class can have more public methods than the frame reserved room for, so a rejected one
        // is freed at once.
        _env->DeleteLocalRef(candidate);
    }
    throw Java::Exception("Java has no " + name + " that takes these arguments");
}

QString Frame::NameOf(jobject classOrMethod) const {
    return Text(Call<jstring>(classOrMethod, "getName", givesString));
}

bool Frame::Takes(jobject candidate, jobjectArray arguments) const {
    const auto parameters = Call<jobjectArray>(candidate, "getParameterTypes", "()[Ljava/lang/Class;");
    const jsize count = _env->GetArrayLength(arguments);
    if (_env->GetArrayLength(parameters) != count)
        return false;
    for (jsize i = 0; i < count; ++i) {
        const auto parameter = static_cast<jclass>(_env->GetObjectArrayElement(parameters, i));
        if (!Fits(_env->GetObjectArrayElement(arguments, i), parameter))
            return false;
    }
    return true;
}

// A boolean, int or long parameter takes just its own box, without widening: an Integer fits `int`
// but not `long`, and null fits neither. Object types go by IsInstanceOf, for which null passes as
// an instance of any class.
bool Frame::Fits(jobject argument, jclass parameter) const {
    static const std::map<QString, const char*> boxes{
        {"boolean", booleanClass}, {"int", integerClass}, {"long", longClass}};
    const auto box = boxes.find(NameOf(parameter));
    return box != boxes.end() ? argument && Is(argument, box->second)
                              : _env->IsInstanceOf(argument, parameter);
}

// From C++ to Java

template <class T>
jobject Frame::Box(const char* className, const char* signature, T value) const {
    const jclass type = _env->FindClass(className);
    return _env->NewObject(type, _env->GetMethodID(type, "<init>", signature), value);
}

jobject Frame::ToJava(const Java::Value& value) const {
    jobject object = nullptr;
    if (const auto* flag = std::get_if<bool>(&value)) {
        object = Box(booleanClass, "(Z)V", jboolean(*flag));
    } else if (const auto* number = std::get_if<int>(&value)) {
        object = Box(integerClass, "(I)V", jint(*number));
    } else if (const auto* wide = std::get_if<qint64>(&value)) {
        object = Box(longClass, "(J)V", jlong(*wide));
    } else if (const auto* text = std::get_if<QString>(&value)) {
        // As UTF-16, because JNI's own kind of UTF-8 spoils emoji.
        object = _env->NewString(text->utf16(), text->size());
    } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
        const jbyteArray array = _env->NewByteArray(bytes->size());
        // The allocation may have failed, and the copy below needs a real array.
        ThrowIfFailed();
        _env->SetByteArrayRegion(array, 0, bytes->size(), reinterpret_cast<const jbyte*>(bytes->data()));
        object = array;
    } else if (const auto held = Java::As<Java::Ref>(value)) {
        // The handle is the object's global reference, so it is not tied to this frame. A Ref that
        // is no JniObject makes the cast throw std::bad_cast.
        object = dynamic_cast<const JniObject&>(*held).Handle();
    }
    ThrowIfFailed();
    return object;
}

jobjectArray Frame::ToJava(const Java::Arguments& values) const {
    const jobjectArray array =
        _env->NewObjectArray(values.size(), _env->FindClass("java/lang/Object"), nullptr);
    ThrowIfFailed();
    for (size_t i = 0; i < values.size(); ++i)
        _env->SetObjectArrayElement(array, i, ToJava(values[i]));
    return array;
}

// From Java to C++

template <class T>
T Frame::Unbox(jobject box, T (JNIEnv::*call)(jobject, jmethodID, ...), const char* method,
               const char* signature) const {
    const T value = (_env->*call)(box, Method(box, method, signature));
    ThrowIfFailed();
    return value;
}

// Both sides hold UTF-16, so the units are copied as they are, and the length counts units: an
// emoji such as a smiley takes two.
QString Frame::Text(jstring text) const {
    QString copy(_env->GetStringLength(text), Qt::Uninitialized);
    _env->GetStringRegion(text, 0, copy.size(), reinterpret_cast<jchar*>(copy.data()));
    return copy;
}

// Strings, the three boxes and byte arrays are copied out. Anything else, a Double or a list for
// example, stays in Java behind a JniObject, whose global reference outlives this frame.
Java::Value Frame::FromJava(jobject object) const {
    if (!object)
        return {};
    if (Is(object, "java/lang/String"))
        return Text(static_cast<jstring>(object));
    if (Is(object, booleanClass))
        return bool(Unbox(object, &JNIEnv::CallBooleanMethod, "booleanValue", "()Z"));
    if (Is(object, integerClass))
        return int(Unbox(object, &JNIEnv::CallIntMethod, "intValue", "()I"));
    if (Is(object, longClass))
        return qint64(Unbox(object, &JNIEnv::CallLongMethod, "longValue", "()J"));
    if (Is(object, "[B")) {
        const auto array = static_cast<jbyteArray>(object);
        QByteArray bytes(_env->GetArrayLength(array), Qt::Uninitialized);
        _env->GetByteArrayRegion(array, 0, bytes.size(), reinterpret_cast<jbyte*>(bytes.data()));
        return bytes;
    }
    return std::make_shared<JniObject>(_env, object);
}

Java::Arguments Frame::FromJava(jobjectArray objects) const {
    Java::Arguments values;
    for (jsize i = 0, count = _env->GetArrayLength(objects); i < count; ++i)
        values.push_back(FromJava(_env->GetObjectArrayElement(objects, i)));
    return values;
}

} // namespace Jni
