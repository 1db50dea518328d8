#pragma once

#include <QPointF>
#include <QRectF>

class QQuickItem;

namespace Tessel::Focus {

enum class FocusDirType { Left, Right, Up, Down };

// World space is the window measured in the units of the templates, y downwards, so that a screen
// navigates alike at every resolution.

QRectF WorldRect(const QQuickItem* item);
/// A point of the world in the item's own coordinates.
QPointF FromWorld(const QQuickItem* item, QPointF point);

QPointF UnitVector(FocusDirType dir);

/// Whether `item` is painted after `other`. A child is painted after its parent.
bool IsDrawnAfter(const QQuickItem* item, const QQuickItem* other);

} // namespace Tessel::Focus
