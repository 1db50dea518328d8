#pragma once

#include "framework/json/Json.h"
#include "server/base/Messages.h"

#include <limits>

namespace Server {

/// The parameters of a request. Each reader checks kind and range, and refuses the request otherwise. A
/// whole number is written with digits alone: 1500.0 and 1.5e3 are refused where one is wanted.
class Params {
public:
    /// Anything but an object counts as no parameters.
    explicit Params(const JToken& object = {}) : _object(object.OptObject()) {}

    int Int(const QString& name, int min = 0, int max = std::numeric_limits<int>::max()) const;
    /// A whole number beyond the range of an int, such as a time in 100-ns ticks.
    qint64 Long(const QString& name, qint64 min, qint64 max) const;
    /// A number written as a whole one, with digits alone; nothing for anything else.
    std::optional<qint64> Whole(const QString& name) const;
    QString Text(const QString& name, int minLength, int maxLength,
                 const Message& otherwise = Messages::BadRequest) const;
    /// Empty when it is missing or not a text; cut when it is too long.
    QString OptionalText(const QString& name, int maxLength = 256) const;
    /// The digest of a device id, which is a visitor's only credential and is not kept in the clear.
    QString Device(const QString& name) const;
    /// Empty when the request names no device.
    QString OptionalDevice(const QString& name) const;
    Params Object(const QString& name) const;
    JArray Array(const QString& name, int maxCount) const;

    QStringList Names() const { return _object.Keys(); }
    JToken Unchecked(const QString& name) const { return _object[name]; }

private:
    JObject _object;
};

} // namespace Server
