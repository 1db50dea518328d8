#pragma once

#include <QQuickItem>
#include <QQuickWindow>

/// What a player sees of the item tree.
namespace Testing {

/// `root` and its descendants that can be seen, in the order in which they are drawn.
QList<QQuickItem*> VisibleItems(QQuickItem* root);

/// Its objectName, its ids in the templates that made it, and the text it draws.
QStringList NamesOf(QQuickItem* item);
QString Describe(QQuickItem* item);
/// The screens that were opened with the one that holds `item`, such as a dialog and the shade behind it;
/// outside the screens, the type of the layer that holds it.
QString ScreensOf(QQuickItem* item);

QRectF SceneRect(const QQuickItem* item);

/// A button, a toggle or an input field.
bool IsControl(const QQuickItem* item);

/// The item that a press at this point of the window would go to.
QQuickItem* PointerTargetAt(QQuickWindow& window, QPointF point);

} // namespace Testing
