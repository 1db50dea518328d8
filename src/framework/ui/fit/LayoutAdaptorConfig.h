/*
 * Holds one grid layout as plain values that QML can write, JSON can store and a grid can take on.
 * Corner, Axis and Constraint are ints that hold values of the enums below.
 */
#pragma once

#include "framework/ui/fit/AdaptConfig.h"

#include <QObject>

class QQuickItem;

namespace Tessel::UI {

/// How a `Grid` lays out its children, all of which take one size.
class LayoutAdaptorConfig : public AdaptConfig {
    Q_GADGET
    Q_PROPERTY(QList<int> padding MEMBER Padding)
    Q_PROPERTY(QPointF cellSize MEMBER CellSize)
    Q_PROPERTY(QPointF spacing MEMBER Spacing)
    Q_PROPERTY(int corner MEMBER Corner)
    Q_PROPERTY(int axis MEMBER Axis)
    Q_PROPERTY(int constraint MEMBER Constraint)
    Q_PROPERTY(int constraintCount MEMBER ConstraintCount)

public:
    // The order matters: each right corner is its left one plus 1.
    enum StartCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    // The values match those of the grid's `flow`, to which Axis is written unchanged.
    enum StartAxis { Horizontal, Vertical };
    // Flexible fits as many cells as the room allows; the others use ConstraintCount.
    enum Limit { Flexible, FixedColumnCount, FixedRowCount };

    LayoutAdaptorConfig() = default;
    explicit LayoutAdaptorConfig(const QQuickItem* grid);
    explicit LayoutAdaptorConfig(const Data::Json::JObject& json);

    bool operator==(const LayoutAdaptorConfig&) const = default;
    Data::Json::JObject ToJson() const override;
    void ApplyTo(QQuickItem* grid) const;

    /// Left, right, top, bottom.
    QList<int> Padding{0, 0, 0, 0};
    QPointF CellSize{100, 100};
    QPointF Spacing;
    int Corner = UpperLeft;
    int Axis = Horizontal;
    int Constraint = Flexible;
    // Has no effect while Constraint is Flexible.
    int ConstraintCount = 2;

private:
    void ApplyConstraint(QQuickItem* grid) const;
};

} // namespace Tessel::UI
