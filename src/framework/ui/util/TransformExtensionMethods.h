#pragma once

#include <QQuickItem>
#include <QVector2D>

/// Placing, scaling, turning and finding items. A "local" value is relative to the item's parent, any other
/// to the window. Each setter changes one value and keeps the rest.
namespace TransformExtensionMethods {

void SetPositionX(QQuickItem* item, qreal x);
void SetPositionY(QQuickItem* item, qreal y);
void SetLocalPositionX(QQuickItem* item, qreal x);
void SetLocalPositionY(QQuickItem* item, qreal y);
/// The place in the stacking order.
void SetLocalPositionZ(QQuickItem* item, qreal z);

void SetLocalScaleX(QQuickItem* item, float x);
void SetLocalScaleY(QQuickItem* item, float y);
void SetUniformLocalScale(QQuickItem* item, float scale);
/// Undoes the scales of all ancestors, and gives the local scale that does so.
QVector2D CounteractLocalScale(QQuickItem* item);

/// Degrees, clockwise.
void SetLocalEulerAngleZ(QQuickItem* item, qreal angle);
void SetEulerAngleZ(QQuickItem* item, qreal angle);

void ResetLocal(QQuickItem* item);

/// The item's position in window pixels.
QPointF ScreenPos(const QQuickItem* item);
/// The same as fractions of the window's size.
QPointF ScreenPosRate(const QQuickItem* item);

/// The first with that objectName among the item and its visible descendants, depth first; or null.
QQuickItem* FindInAllChild(QQuickItem* item, const QString& name);
/// The same for an objectName that contains `name`.
QQuickItem* FindInAllChildFuzzy(QQuickItem* item, const QString& name);
/// The direct child of that name, made when there is none.
QQuickItem* FindOrCreate(QQuickItem* item, const QString& name);
void DestroyAllChildren(QQuickItem* item);

} // namespace TransformExtensionMethods
