/*
 * Walks a Qt Quick item tree to find what is drawn, what a press would hit and how to name an item
 * in a message. Drawing and pressing share one sorted list of children, read forwards for the
 * first and backwards for the second, so the two agree on what lies in front.
 */
#include "support/Items.h"

#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/InputField.h"

#include <QQmlContext>

namespace Testing {

namespace {

QList<QQuickItem*> ChildrenBackToFront(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    // The sort must be stable: siblings of equal z are drawn in child order, the later one on top.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

QQuickItem* PointerTargetIn(QQuickItem* item, QPointF point) {
    // Being outside rules out the item itself, but its children only if it clips, because a child
    // may reach beyond its parent.
    const bool inside = item->contains(item->mapFromScene(point));
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !inside))
        return nullptr;

    // Children lie in front of their parent, so the frontmost that takes the press wins and the
    // item itself comes last.
    const QList<QQuickItem*> children = ChildrenBackToFront(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* target = PointerTargetIn(*child, point))
            return target;
    }
    // A Text asks for presses only to follow links, and lets all others through.
    const bool takesPress =
        item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText");
    return inside && takesPress ? item : nullptr;
}

} // namespace

QList<QQuickItem*> VisibleItems(QQuickItem* root) {
    if (!root->isVisible())
        return {};

    QList<QQuickItem*> items{root};
    for (QQuickItem* child : ChildrenBackToFront(root))
        items += VisibleItems(child);
    return items;
}

QStringList NamesOf(QQuickItem* item) {
    QStringList names{item->objectName()};
    if (const QQmlContext* context = qmlContext(item))
        names += context->nameForObject(item);
    // A player reads a space that keeps two words together as any other.
    if (item->inherits("QQuickText"))
        names += item->property("text").toString().replace(QChar(0xa0), ' ');
    // Items without an objectName, an id or a text have added empty strings.
    names.removeAll(QString());
    return names;
}

QString Describe(QQuickItem* item) {
    if (!item)
        return "nothing";
    const QRect area = SceneRect(item).toRect();
    return Toolkit::Format("{0} [{1}] at {2},{3} {4}x{5}", item->metaObject()->className(),
                           NamesOf(item).join(", "), area.x(), area.y(), area.width(), area.height());
}

QString ScreensOf(QQuickItem* item) {
    const auto typeOf = [](const QQuickItem* each) {
        // QML appends a generated suffix to its type names: Shade_QMLTYPE_12 is cut to Shade.
        return each ? QString(each->metaObject()->className()).section("_QMLTYPE", 0, 0) : QString("nothing");
    };
    QQuickItem* group = item;
    while (group && !group->inherits("Lumo::UIGroup"))
        group = group->parentItem();
    // Outside the screens lie the shell's own layers, such as the wait tip.
    if (!group)
        return typeOf(item->parentItem());
    // The group's items are the screens it opened, back to front.
    QStringList screens;
    for (const QQuickItem* screen : group->childItems())
        screens += typeOf(screen);
    return screens.join(" + ");
}

QRectF SceneRect(const QQuickItem* item) {
    // Maps the item's own box from its origin, so scaling and the offsets of its parents are
    // included.
    return item->mapRectToScene({{}, item->size()});
}

bool IsControl(const QQuickItem* item) {
    return qobject_cast<const Toolkit::Button*>(item) || qobject_cast<const Toolkit::InputField*>(item);
}

QQuickItem* PointerTargetAt(QQuickWindow& window, QPointF point) {
    return PointerTargetIn(window.contentItem(), point);
}

} // namespace Testing
