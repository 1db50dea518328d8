#include "server/base/Params.h"

#include "server/base/Refusal.h"
#include "server/base/Secrets.h"

#include <cmath>

namespace Server {

int Params::Int(const QString& name, int min, int max) const {
    const std::optional<double> number = _object[name].GetDouble();
    Require(number && *number >= min && *number <= max && *number == std::trunc(*number));
    return static_cast<int>(*number);
}

qint64 Params::Long(const QString& name, qint64 min, qint64 max) const {
    const std::optional<double> number = _object[name].GetDouble();
    Require(number && *number >= double(min) && *number <= double(max) && *number == std::trunc(*number));
    return static_cast<qint64>(*number);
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
