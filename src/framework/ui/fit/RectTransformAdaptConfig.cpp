/*
 * Converts an item's geometry to and from anchors, pivot and offsets. Reading an item leaves both
 * anchors at 0, so the box is a point in the parent's corner and sizeDelta is the full size.
 * ApplyTo works from the parent's current size and must run again when that changes.
 */
#include "framework/ui/fit/RectTransformAdaptConfig.h"

#include <QQuickItem>

namespace Tessel::UI {

namespace {

QPointF PointAt(QPointF fraction, QSizeF size) {
    return {fraction.x() * size.width(), fraction.y() * size.height()};
}

} // namespace

RectTransformAdaptConfig::RectTransformAdaptConfig(const QQuickItem* item)
    : isActive(item->isVisible()), sizeDelta(item->width(), item->height()),
      localEulerAngles(0, 0, float(item->rotation())),
      localScale(float(item->scale()), float(item->scale()), 1) {
    // An empty item would mean dividing by zero; its pivot stays at 0, 0.
    if (const QPointF origin = item->transformOriginPoint(); !item->size().isEmpty())
        pivot = {origin.x() / item->width(), origin.y() / item->height()};
    // Turning and scaling leave the origin in place, so this holds for a turned item too. An item
    // of 100x50 at 20, 10 with its origin in the middle gives 70, 35.
    anchoredPosition = QVector3D(item->position() + PointAt(pivot, item->size()));
    anchoredPosition.setZ(float(item->z()));
    localPosition = anchoredPosition;
}

RectTransformAdaptConfig::RectTransformAdaptConfig(const Data::Json::JObject& json)
    : isActive(json["active"].AsBool()), localPosition(ReadTriple(json["localPosition"])),
      sizeDelta(ReadPair(json["sizeDelta"])), anchorMin(ReadPair(json["anchorMin"])),
      anchorMax(ReadPair(json["anchorMax"])), pivot(ReadPair(json["pivot"])),
      localEulerAngles(ReadTriple(json["localEulerAngles"])), localScale(ReadTriple(json["localScale"])),
      anchoredPosition(ReadTriple(json["anchoredPosition"])) {}

Data::Json::JObject RectTransformAdaptConfig::ToJson() const {
    return {{"active", isActive},
            {"localPosition", Write(localPosition)},
            {"sizeDelta", Write(sizeDelta)},
            {"anchorMin", Write(anchorMin)},
            {"anchorMax", Write(anchorMax)},
            {"pivot", Write(pivot)},
            {"localEulerAngles", Write(localEulerAngles)},
            {"localScale", Write(localScale)},
            {"anchoredPosition", Write(anchoredPosition)}};
}

void RectTransformAdaptConfig::ApplyTo(QQuickItem* item) const {
    // Without a parent the box shrinks to the point 0, 0 and sizeDelta alone gives the size.
    const QSizeF room = item->parentItem() ? item->parentItem()->size() : QSizeF(0, 0);
    const QRectF box(PointAt(anchorMin, room), PointAt(anchorMax, room));
    // Anchors from 0 to 1 in a parent 720 wide, with a sizeDelta of -40, give a width of 680.
    item->setSize(box.size() + QSizeF(sizeDelta.x(), sizeDelta.y()));

    // Qt turns and scales only about an item's corners and middles, so the corner is moved to make up for it.
    const QTransform turn = QTransform().rotate(localEulerAngles.z()).scale(localScale.x(), localScale.x());
    const QPointF pivotInParent = box.topLeft() + PointAt(pivot, box.size()) + anchoredPosition.toPointF();
    item->setTransformOrigin(QQuickItem::TopLeft);
    // For 100x50 turned by 90 degrees about its middle at 70, 35, the offset 50, 25 maps to -25,
    // 50. The corner goes to 95, -15, and the turn brings the middle back to 70, 35.
    item->setPosition(pivotInParent - turn.map(PointAt(pivot, item->size())));
    item->setZ(localPosition.z());
    item->setRotation(localEulerAngles.z());
    item->setScale(localScale.x());
}

} // namespace Tessel::UI
