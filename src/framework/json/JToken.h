#pragma once

#include <QString>
#include <QVariant>
#include <concepts>
#include <memory>
#include <optional>
#include <variant>

namespace Tessel::Data::Json {

class JArray;
class JCollection;
class JObject;
class JSlot;
class JsonWriter;
struct JChildren;

/// `None` is a missing key or path; `Null` is JSON's own null.
enum class JType { None, Null, Bool, Number, String, Object, Array };

/// Any JSON value, as a cheap handle to pass by value. Copies of a handle share one object or array;
/// `Copy()` makes a tree of its own. A tree belongs to one thread at a time.
///
/// There are three ways to read it: `AsInt()` throws on another kind, `GetInt()` gives no value, and
/// `OptInt(fallback)` gives the fallback and also understands a number written as a string.
class JToken {
public:
    JToken() = default;
    JToken(std::nullptr_t) : _value(nullptr) {}
    JToken(std::nullopt_t) : _value(nullptr) {}
    JToken(float value) : _value(value) {}
    JToken(double value) : _value(value) {}
    JToken(const char* text) : JToken(QString::fromUtf8(text)) {}
    JToken(QLatin1String text) : JToken(QString(text)) {}
    JToken(QString text) : _value(Text(std::move(text))) {}

    // A template, so that a pointer never turns into `true`.
    template <std::integral T>
    JToken(T value) {
        if constexpr (std::same_as<T, bool>)
            _value = value;
        else if constexpr (sizeof(T) < sizeof(int) || std::same_as<T, int>)
            _value = static_cast<int>(value);
        else
            _value = static_cast<qint64>(value);
    }
    template <class T>
    requires std::is_enum_v<T> JToken(T value) : _value(static_cast<int>(value)) {}
    template <std::convertible_to<JToken> T>
    JToken(const std::optional<T>& value) : JToken(value ? JToken(*value) : JToken(nullptr)) {}

    JToken(const JToken&) = default;
    // Only a variable can be assigned to: `object.Get("a.b") = 1` would change nothing.
    JToken& operator=(const JToken&) & = default;

    /// The first value of the text, None for a blank text. Throws `JParseException`.
    static JToken Parse(const QString& text);
    /// Like `Parse`, with `fallback` for malformed text.
    static JToken OptParse(const QString& text, const JToken& fallback = {});

    static JToken From(const JToken& value) { return value; }
    /// A token from a scalar, a token, a `QVariant`, or a list of any of these.
    template <class T>
    static JToken Create(const T& value);
    /// The strict accessor for a plain `T`, the lenient one for a `std::optional`.
    template <class T>
    T To() const;

    /// The key under which this handle was found in an object, or the key that was missing.
    const QString& Name() const { return _name; }
    JType Type() const;
    bool Is(JType type) const { return Type() == type; }
    bool IsNone() const { return Is(JType::None); }
    bool IsNull() const { return Is(JType::Null); }
    bool IsValid() const { return Type() > JType::Null; }
    bool IsValue() const { return IsBool() || IsNumber() || IsString(); }
    bool IsBool() const { return Is(JType::Bool); }
    bool IsNumber() const { return Is(JType::Number); }
    bool IsString() const { return Is(JType::String); }
    bool IsObject() const { return Is(JType::Object); }
    bool IsArray() const { return Is(JType::Array); }

    /// A member or an item, to read or to assign to. A missing key reads as None; an index outside an
    /// array throws, and so does indexing what is neither an object nor an array.
    JSlot operator[](const QString& key) const;
    JSlot operator[](int index) const;
    /// Follows a dotted path such as "bag.0.count"; None where it leaves the tree.
    JToken Get(const QString& path) const;
    int Count() const;

    bool AsBool() const;
    int AsInt() const;
    qint64 AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    QString AsString() const;
    QVariant AsValue() const;
    JCollection AsCollection() const;
    JArray AsArray() const;
    JObject AsObject() const;

    std::optional<bool> GetBool() const;
    std::optional<int> GetInt() const;
    std::optional<qint64> GetLong() const;
    std::optional<float> GetFloat() const;
    std::optional<double> GetDouble() const;
    std::optional<QString> GetString() const;
    std::optional<QVariant> GetValue() const;
    std::optional<JCollection> GetCollection() const;
    std::optional<JArray> GetArray() const;
    std::optional<JObject> GetObject() const;

    bool OptBool(bool fallback = false) const;
    int OptInt(int fallback = 0) const;
    qint64 OptLong(qint64 fallback = 0) const;
    float OptFloat(float fallback = 0) const;
    double OptDouble(double fallback = 0) const;
    QString OptString(const QString& fallback = {}) const;
    QVariant OptValue(const QVariant& fallback = {}) const;
    JCollection OptCollection() const;
    JCollection OptCollection(const JCollection& fallback) const;
    JArray OptArray() const;
    JArray OptArray(const JArray& fallback) const;
    JObject OptObject() const;
    JObject OptObject(const JObject& fallback) const;

    template <class T>
    T AsEnum() const {
        return static_cast<T>(AsInt());
    }
    template <class T>
    std::optional<T> GetEnum() const {
        return IsNumber() ? std::optional(AsEnum<T>()) : std::nullopt;
    }
    template <class T>
    T OptEnum(T fallback) const {
        return static_cast<T>(OptInt(static_cast<int>(fallback)));
    }

    JToken Copy() const;

    /// Compact JSON for a collection; for a scalar its plain text, without quotes.
    QString ToString() const;
    /// Compact JSON, whatever the kind.
    QString ToJsonString() const;
    /// Indented JSON.
    QString ToFormatString() const;
    void Write(JsonWriter& writer) const;

    /// Scalars are equal when their C++ types and values are; collections only to themselves.
    bool Equals(const JToken& other) const { return _value == other._value; }
    size_t GetHashCode() const;
    friend bool operator==(const JToken& left, const JToken& right) { return left.Equals(right); }

protected:
    using Text = std::optional<QString>;
    using Children = std::shared_ptr<JChildren>;

    std::variant<std::monostate, std::nullptr_t, bool, int, qint64, float, double, Text, Children> _value;
    QString _name;

private:
    friend class JCollection;

    static JToken FromVariant(const QVariant& value);
    template <class T>
    std::optional<T> GetNumber() const;
    template <class T>
    T Require(const std::optional<T>& value, const char* operation) const;
    [[noreturn]] void Refuse(const char* operation) const;
};

/// What indexing gives: the token found there, which remembers its place so that `object["id"] = 3`
/// stores into the object.
class JSlot : public JToken {
public:
    JSlot(const JSlot&) = default;

    void operator=(const JToken& value) &&;
    void operator=(const JSlot& value) && { std::move(*this) = static_cast<const JToken&>(value); }
    // Kept in a variable it is a handle like any other, and assigning leaves the tree alone.
    void operator=(const JToken& value) & { JToken::operator=(value); }
    void operator=(const JSlot& value) & { JToken::operator=(value); }

private:
    friend class JToken;
    JSlot(const JToken& found, const JToken& parent, int index)
        : JToken(found), _parent(parent), _index(index) {}

    JToken _parent;
    int _index;
};

template <class T>
T JToken::To() const {
    if constexpr (std::same_as<T, bool>)
        return AsBool();
    else if constexpr (std::same_as<T, int>)
        return AsInt();
    else if constexpr (std::same_as<T, qint64>)
        return AsLong();
    else if constexpr (std::same_as<T, float>)
        return AsFloat();
    else if constexpr (std::same_as<T, double>)
        return AsDouble();
    else if constexpr (std::same_as<T, QString>)
        return AsString();
    else
        return Is(JToken(typename T::value_type()).Type()) ? T(To<typename T::value_type>()) : T();
}

} // namespace Tessel::Data::Json
