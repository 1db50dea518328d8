#pragma once

#include "framework/ui/fit/AdaptConfig.h"

#include <QObject>

class QQuickItem;

namespace Tessel::UI {

/// Where an item stands in its parent. As everywhere in Qt Quick, y grows downwards.
///
/// The anchors are fractions of the parent and span a box; the item is larger than that box by
/// `sizeDelta`. Its `pivot`, a fraction of itself, lies `anchoredPosition` away from the same fraction
/// of the box. Items are flat and scale evenly, so only the z of the angles and the x of the scale count.
class RectTransformAdaptConfig : public AdaptConfig {
    Q_GADGET
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(QVector3D localPosition MEMBER localPosition)
    Q_PROPERTY(QPointF sizeDelta MEMBER sizeDelta)
    Q_PROPERTY(QPointF anchorMin MEMBER anchorMin)
    Q_PROPERTY(QPointF anchorMax MEMBER anchorMax)
    Q_PROPERTY(QPointF pivot MEMBER pivot)
    Q_PROPERTY(QVector3D localEulerAngles MEMBER localEulerAngles)
    Q_PROPERTY(QVector3D localScale MEMBER localScale)
    Q_PROPERTY(QVector3D anchoredPosition MEMBER anchoredPosition)

public:
    RectTransformAdaptConfig() = default;
    explicit RectTransformAdaptConfig(const QQuickItem* item);
    explicit RectTransformAdaptConfig(const Data::Json::JObject& json);

    bool operator==(const RectTransformAdaptConfig&) const = default;
    Data::Json::JObject ToJson() const override;
    void ApplyTo(QQuickItem* item) const;

    /// Recorded, but never applied: showing and hiding is the screen's business.
    bool isActive = true;
    /// Its z is the item's stacking order; its x and y yield to `anchoredPosition`.
    QVector3D localPosition;
    QPointF sizeDelta;
    QPointF anchorMin;
    QPointF anchorMax;
    QPointF pivot;
    QVector3D localEulerAngles;
    QVector3D localScale{1, 1, 1};
    QVector3D anchoredPosition;
};

} // namespace Tessel::UI
