/*
 * Implements the JSON value, a variant of plain values or a pointer to shared children, with three
 * families of accessors. The Get methods for a kind return nothing on a mismatch, the As methods
 * turn that into an exception through Require, and the Opt methods use a fallback, the numeric
 * ones after trying to parse text. Indexing returns a slot that remembers its parent, so an
 * assignment can be written back there. Handles on an object or array share its children; Copy
 * separates them.
 */
#include "framework/json/JToken.h"

#include "framework/json/Json.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessel::Data::Json {
namespace {

// `bool` counts as arithmetic in C++, so it is excluded by hand: AsInt on a Bool token throws
// instead of giving 0 or 1.
template <class T>
constexpr bool IsNumberType = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

/// A cast, except that a fraction beyond the target's range gives the nearest value it has.
template <class To, class From>
To Convert(From value) {
    if constexpr (std::floating_point<From>) {
        using Limits = std::numeric_limits<To>;
        // NaN fails both comparisons below, and casting it to an integer would be undefined.
        if (std::integral<To> && std::isnan(value))
            return 0;
        // As a double, the largest qint64 rounds up to 2^63, which no longer fits, so equality
        // must be caught as well. For an int, 3e9 gives 2147483647, while 2.9 passes on to the
        // cast and gives 2.
        if (value >= static_cast<double>(Limits::max()))
            return Limits::max();
        if (value <= static_cast<double>(Limits::lowest()))
            return Limits::lowest();
    }
    return static_cast<To>(value);
}

// Text is not clamped as held fractions are: "3000000000" gives nothing for an int, and so does
// "1.5".
template <std::integral T>
std::optional<T> ParseNumber(const std::optional<QString>& text) {
    bool ok = false;
    const qint64 value = text ? text->toLongLong(&ok) : 0;
    return ok && std::in_range<T>(value) ? std::optional(static_cast<T>(value)) : std::nullopt;
}

template <std::floating_point T>
std::optional<T> ParseNumber(const std::optional<QString>& text) {
    bool ok = false;
    // Reads by the default locale, the one ToString writes fractions with, so "1,5" is 1.5 where
    // the comma is the decimal point.
    const double value = text ? QLocale().toDouble(*text, &ok) : 0;
    // False for infinity and NaN too, so neither is accepted from text.
    const bool fits = std::abs(value) <= std::numeric_limits<T>::max();
    return ok && fits ? std::optional(static_cast<T>(value)) : std::nullopt;
}

template <class T>
T NumberOr(const std::optional<T>& number, const JToken& token, T fallback) {
    // The text is tried only when the token holds no number; a token that is neither number nor
    // string ends at the fallback.
    return number ? *number : ParseNumber<T>(token.GetString()).value_or(fallback);
}

} // namespace

JToken JToken::Parse(const QString& text) {
    return JsonReader(text).Read();
}

JToken JToken::OptParse(const QString& text, const JToken& fallback) {
    // Only a parse error leads to the fallback. Valid text is returned whatever kind of value it
    // holds.
    try {
        return Parse(text);
    } catch (const JParseException&) {
        return fallback;
    }
}

JToken JToken::FromVariant(const QVariant& value) {
    if (value.isNull())
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::Long:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Float:
        return value.toFloat();
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        // Each element comes back through FromVariant by way of Create, so nested lists convert
        // too, and an unsupported type at any depth throws.
        return JArray::From(value.toList());
    default:
        throw JInvalidTypeException(QString("Can not cast from %1 to %2!").arg(value.typeName(), "JToken"));
    }
}

JType JToken::Type() const {
    // Objects and arrays use the same variant alternative; the shared children know which of the
    // two they are.
    if (const auto* children = std::get_if<Children>(&_value))
        return (*children)->type;
    using enum JType;
    // Indexed by the variant's alternative, so it has to follow their order, with one Number for
    // each of the four numeric types.
    static constexpr JType byAlternative[] = {None, Null, Bool, Number, Number, Number, Number, String};
    return byAlternative[_value.index()];
}

// Indexing

JSlot JToken::operator[](const QString& key) const {
    if (IsObject()) {
        const JChildren& members = *std::get<Children>(_value);
        const int position = members.PositionOf(key);
        // A missing member still gives a slot, whose None token carries the key so that assigning
        // to it can add the member.
        return {position < 0 ? JNone(key) : members.tokens[position], *this, position};
    }
    // Text that is a whole number also indexes an array, which lets a path in Get step through
    // arrays.
    const std::optional<int> index = ParseNumber<int>(key);
    if (!IsArray() || !index)
        Refuse("Get[string]");
    return (*this)[*index];
}

JSlot JToken::operator[](int index) const {
    // On an object the number serves as a key: 3 looks up "3".
    if (IsObject())
        return (*this)[QString::number(index)];
    return {Require(GetArray(), "Get[int]").At(index), *this, index};
}

void JSlot::operator=(const JToken& value) && {
    // An object's member is found again by name, so a missing one is added; an array's item must
    // already exist.
    if (_parent.IsObject())
        _parent.AsObject().Add(Name(), value);
    else
        _parent.AsArray().Set(_index, value);
}

JToken JToken::Get(const QString& path) const {
    if (!GetCollection())
        return JNone(path);
    JToken current = *this;
    // "a.2.b" takes member a, its item 2, then member b. A missing member becomes None and ends
    // the walk at the next segment without throwing, but an array still throws on an index out of
    // range or a segment that is not a number.
    for (const QString& segment : path.split('.')) {
        if (!current.GetCollection())
            return JNone(segment);
        current = current[segment];
    }
    return current;
}

int JToken::Count() const {
    const auto* children = std::get_if<Children>(&_value);
    if (!children)
        Refuse("Count");
    return static_cast<int>((*children)->tokens.size());
}

// Strict accessors

void JToken::Refuse(const char* operation) const {
    // Indexed by JType, so the order must match that enum.
    static constexpr const char* names[] = {"None", "Null", "Bool", "Number", "String", "Object", "Array"};
    throw JInvalidTypeException(QString("Try to do %1() on %2 token! (name=\"%3\")")
                                    .arg(operation, names[static_cast<int>(Type())], _name));
}

template <class T>
T JToken::Require(const std::optional<T>& value, const char* operation) const {
    if (!value)
        Refuse(operation);
    return *value;
}

bool JToken::AsBool() const {
    return Require(GetBool(), "AsBool");
}
int JToken::AsInt() const {
    return Require(GetInt(), "AsInt");
}
qint64 JToken::AsLong() const {
    return Require(GetLong(), "AsLong");
}
float JToken::AsFloat() const {
    return Require(GetFloat(), "AsFloat");
}
double JToken::AsDouble() const {
    return Require(GetDouble(), "AsDouble");
}
QString JToken::AsString() const {
    // A string token can hold no text, for which GetString returns nothing and Require would
    // throw.
    return IsString() ? OptString() : Require(GetString(), "AsString");
}
QVariant JToken::AsValue() const {
    return Require(GetValue(), "AsValue");
}
JCollection JToken::AsCollection() const {
    return Require(GetCollection(), "AsCollection");
}
JArray JToken::AsArray() const {
    return Require(GetArray(), "AsArray");
}
JObject JToken::AsObject() const {
    return Require(GetObject(), "AsObject");
}

// Lenient accessors

template <class T>
std::optional<T> JToken::GetNumber() const {
    return std::visit(
        []<class Held>(const Held& held) -> std::optional<T> {
            // The conversion starts from the type actually held, so a qint64 does not pass through
            // double on its way out.
            if constexpr (IsNumberType<Held>)
                return Convert<T>(held);
            else
                return std::nullopt;
        },
        _value);
}

std::optional<bool> JToken::GetBool() const {
    return IsBool() ? std::optional(std::get<bool>(_value)) : std::nullopt;
}
std::optional<int> JToken::GetInt() const {
    return GetNumber<int>();
}
std::optional<qint64> JToken::GetLong() const {
    return GetNumber<qint64>();
}
std::optional<float> JToken::GetFloat() const {
    return GetNumber<float>();
}
std::optional<double> JToken::GetDouble() const {
    return GetNumber<double>();
}
std::optional<QString> JToken::GetString() const {
    return IsString() ? std::get<Text>(_value) : std::nullopt;
}

std::optional<QVariant> JToken::GetValue() const {
    return std::visit(
        []<class Held>(const Held& held) -> std::optional<QVariant> {
            if constexpr (std::is_arithmetic_v<Held>)
                return QVariant(held);
            else if constexpr (std::same_as<Held, Text>)
                return held ? QVariant(*held) : QVariant();
            else
                return std::nullopt;
        },
        _value);
}

std::optional<JCollection> JToken::GetCollection() const {
    // The result shares this token's children, so editing it edits this token.
    return IsObject() || IsArray() ? std::optional(JCollection(*this)) : std::nullopt;
}
std::optional<JArray> JToken::GetArray() const {
    return IsArray() ? std::optional(JArray(JArray::Sharing(), *this)) : std::nullopt;
}
std::optional<JObject> JToken::GetObject() const {
    return IsObject() ? std::optional(JObject(JObject::Sharing(), *this)) : std::nullopt;
}

// Accessors with a fallback

bool JToken::OptBool(bool fallback) const {
    // Accepts "true" and "false" in any case and with spaces around them. Other text gives the
    // fallback, and so does a number, even 1.
    const QString word = GetString().value_or("").trimmed().toLower();
    return word == "true" || word == "false" ? word == "true" : GetBool().value_or(fallback);
}

int JToken::OptInt(int fallback) const {
    return NumberOr(GetInt(), *this, fallback);
}
qint64 JToken::OptLong(qint64 fallback) const {
    return NumberOr(GetLong(), *this, fallback);
}
float JToken::OptFloat(float fallback) const {
    return NumberOr(GetFloat(), *this, fallback);
}
double JToken::OptDouble(double fallback) const {
    return NumberOr(GetDouble(), *this, fallback);
}
QString JToken::OptString(const QString& fallback) const {
    return IsValue() ? ToString() : fallback;
}
QVariant JToken::OptValue(const QVariant& fallback) const {
    // Null text gives an invalid QVariant here, not the fallback.
    return GetValue().value_or(fallback);
}
JCollection JToken::OptCollection() const {
    return OptCollection(JArray());
}
JCollection JToken::OptCollection(const JCollection& fallback) const {
    return GetCollection().value_or(fallback);
}
JArray JToken::OptArray() const {
    return IsArray() ? AsArray() : JArray();
}
JArray JToken::OptArray(const JArray& fallback) const {
    // The fallback comes back as a handle on its own children, so changes to the result reach it
    // too.
    return GetArray().value_or(fallback);
}
JObject JToken::OptObject() const {
    return IsObject() ? AsObject() : JObject();
}
JObject JToken::OptObject(const JObject& fallback) const {
    return GetObject().value_or(fallback);
}

// Copying, writing and hashing

JToken JToken::Copy() const {
    if (IsObject())
        return AsObject().Copy();
    if (IsArray())
        return AsArray().Copy();
    // The copy has no name; an object gives it one when it is added.
    JToken copy;
    copy._value = _value;
    return copy;
}

QString JToken::ToString() const {
    if (IsString())
        return GetString().value_or("");
    if (IsBool())
        return AsBool() ? "True" : "False";
    // Fractions get the locale's decimal point here, while ToJsonString leaves the format to the
    // writer. Whole numbers, null, objects and arrays take the JSON form below.
    if (const auto* value = std::get_if<float>(&_value))
        return GeneralFormat(*value).replace('.', QLocale().decimalPoint());
    if (const auto* value = std::get_if<double>(&_value))
        return GeneralFormat(*value).replace('.', QLocale().decimalPoint());
    return ToJsonString();
}

QString JToken::ToJsonString() const {
    JsonWriter writer(JsonWriter::Layout::Compact);
    Write(writer);
    return writer.Text();
}

QString JToken::ToFormatString() const {
    JsonWriter writer(JsonWriter::Layout::Indented);
    Write(writer);
    return writer.Text();
}

void JToken::Write(JsonWriter& writer) const {
    std::visit(
        [&]<class Held>(const Held& held) {
            // Includes Bool, unlike IsNumberType. A None token ends in the last branch and is
            // written as null.
            if constexpr (std::is_arithmetic_v<Held>)
                writer.Write(held);
            else if constexpr (std::same_as<Held, Text>)
                held ? writer.Write(*held) : writer.WriteNull();
            else if constexpr (std::same_as<Held, Children>)
                writer.Write(AsCollection());
            else
                writer.WriteNull();
        },
        _value);
}

size_t JToken::GetHashCode() const {
    if (const auto* children = std::get_if<Children>(&_value))
        return qHash(children->get());
    if (IsNumber())
        return qHash(AsDouble());
    return IsValue() ? qHash(ToString()) : 0;
}

} // namespace Tessel::Data::Json
