/*
 * Converts between scene pixels and world units, and works out which of two items is painted
 * later. Both conversions use the stage's PixelsPerUnit, so WorldRect divides by it and FromWorld
 * multiplies.
 */
#include "framework/ui/focus/FocusGeometry.h"

#include "toolkit/Stage.h"

namespace Tessel::Focus {

namespace {

QList<const QQuickItem*> PathFromTop(const QQuickItem* item) {
    QList<const QQuickItem*> path;
    for (; item; item = item->parentItem())
        path.prepend(item);
    return path;
}

} // namespace

QRectF WorldRect(const QQuickItem* item) {
    const QRectF pixels = item->mapRectToScene({{}, item->size()});
    const qreal scale = Toolkit::Stage::Ins->PixelsPerUnit();
    return {pixels.topLeft() / scale, pixels.size() / scale};
}

QPointF FromWorld(const QQuickItem* item, QPointF point) {
    return item->mapFromScene(point * Toolkit::Stage::Ins->PixelsPerUnit());
}

QPointF UnitVector(FocusDirType dir) {
    // Indexed by FocusDirType, so the order must stay Left, Right, Up, Down.
    constexpr QPointF vectors[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    return vectors[static_cast<int>(dir)];
}

bool IsDrawnAfter(const QQuickItem* item, const QQuickItem* other) {
    const QList<const QQuickItem*> path = PathFromTop(item);
    const QList<const QQuickItem*> otherPath = PathFromTop(other);
    // The paths part at the first ancestors that differ, and the order of those two decides for
    // everything below them.
    const auto [branch, otherBranch] = std::ranges::mismatch(path, otherPath);
    // Either `item` is `other` or one of its ancestors, or the two share no top item and cannot be
    // compared.
    if (branch == path.end() || branch == path.begin())
        return false;
    // Here `other` is an ancestor of `item`.
    if (otherBranch == otherPath.end())
        return true;
    if ((*branch)->z() != (*otherBranch)->z())
        return (*branch)->z() > (*otherBranch)->z();
    const QList<QQuickItem*> siblings = (*branch)->parentItem()->childItems();
    return siblings.indexOf(*branch) > siblings.indexOf(*otherBranch);
}

} // namespace Tessel::Focus
