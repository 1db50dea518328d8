#pragma once

#include "framework/json/JArray.h"
#include "framework/json/JObject.h"

#include <QPointF>
#include <QVector3D>

namespace Tessel::UI {

/// What an adaptor does to its item in one orientation. A template sets it as a group of properties:
///
///     RectTransformAdaptor { landscapeConfig { sizeDelta: "400,200"; pivot: "0.5,0" } }
///
/// Reading one from JSON throws when a key is missing or of the wrong kind.
class AdaptConfig {
public:
    virtual ~AdaptConfig() = default;

    bool operator==(const AdaptConfig&) const = default;
    virtual Data::Json::JObject ToJson() const = 0;

protected:
    static Data::Json::JArray Write(QPointF value) { return {value.x(), value.y()}; }
    static Data::Json::JArray Write(QVector3D value) { return {value.x(), value.y(), value.z()}; }

    static QPointF ReadPair(const Data::Json::JToken& array) {
        return {array[0].AsDouble(), array[1].AsDouble()};
    }
    static QVector3D ReadTriple(const Data::Json::JToken& array) {
        return {array[0].AsFloat(), array[1].AsFloat(), array[2].AsFloat()};
    }
};

} // namespace Tessel::UI
