#include "server/base/Params.h"

#include "server/base/Refusal.h"
#include "server/base/Secrets.h"

namespace Server {

// The reader keeps a number with a fraction or an exponent as a float or a double, which may have rounded
// it to a whole one already: 1500.00000001 reads as 1500. So only digits alone make a whole number here.
std::optional<qint64> Params::Whole(const QString& name) const {
    const std::optional<QVariant> value = _object[name].GetValue();
    const bool whole = value && (value->typeId() == QMetaType::Int || value->typeId() == QMetaType::LongLong);
    return whole ? std::optional(value->toLongLong()) : std::nullopt;
}

int Params::Int(const QString& name, int min, int max) const {
    return static_cast<int>(Long(name, min, max));
}

qint64 Params::Long(const QString& name, qint64 min, qint64 max) const {
    const std::optional<qint64> number = Whole(name);
    Require(number && *number >= min && *number <= max);
    return *number;
}

QString Params::Text(const QString& name, int minLength, int maxLength, const Message& otherwise) const {
    const std::optional<QString> text = _object[name].GetString();
    Require(text && text->size() >= minLength && text->size() <= maxLength && text->isValidUtf16(),
            otherwise);
    return *text;
}

QString Params::OptionalText(const QString& name, int maxLength) const {
    return _object[name].GetString().value_or("").left(maxLength);
}

QString Params::Device(const QString& name) const {
    return Secrets::Digest(Text(name, 1, 256));
}

QString Params::OptionalDevice(const QString& name) const {
    return OptionalText(name).isEmpty() ? QString() : Device(name);
}

Params Params::Object(const QString& name) const {
    Require(_object[name].IsObject());
    return Params(_object[name]);
}

JArray Params::Array(const QString& name, int maxCount) const {
    const std::optional<JArray> array = _object[name].GetArray();
    Require(array && array->Count() <= maxCount);
    return *array;
}

} // namespace Server
