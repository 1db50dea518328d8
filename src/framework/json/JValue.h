#pragma once

#include "framework/json/JToken.h"

namespace Tessel::Data::Json {

/// A token known to be a scalar. Plain values convert to tokens by themselves; the classes here are for
/// saying exactly which kind is meant, as in `JLong(1)`.
class JValue : public JToken {
public:
    template <class T>
    requires std::is_arithmetic_v<T>
    static JValue From(T value) { return JValue(value); }
    /// Unlike `JToken::From`, an absent text stays a string. It is still written as null.
    static JValue From(const std::optional<QString>& text) {
        JValue value{JToken()};
        value._value = text;
        return value;
    }

    QVariant Value() const { return AsValue(); }

protected:
    explicit JValue(const JToken& scalar) : JToken(scalar) {}
};

template <class T>
class JScalar : public JValue {
public:
    explicit JScalar(const T& value) : JValue(From(value)) {}
};

using JBool = JScalar<bool>;
using JInt = JScalar<int>;
using JLong = JScalar<qint64>;
using JFloat = JScalar<float>;
using JDouble = JScalar<double>;
using JString = JScalar<std::optional<QString>>;

/// A value that is not there, named after what was looked for.
class JNone : public JToken {
public:
    explicit JNone(const QString& name = {}) { _name = name; }
};

/// The explicit null.
class JNull : public JToken {
public:
    JNull() : JToken(nullptr) {}
};

} // namespace Tessel::Data::Json
