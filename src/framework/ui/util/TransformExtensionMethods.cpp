/*
 * Places items by mapping through their parents, and searches or clears their children. A scale
 * lives in two places: in the item's own `scale` while both axes agree, and in a Stretch when they
 * differ. LocalScale multiplies the two and SetLocalScale sets the unused one back to 1, so scales
 * have to be read and written through this pair.
 */
#include "framework/ui/util/TransformExtensionMethods.h"

#include "toolkit/Node.h"

#include <QMatrix4x4>
#include <QQuickWindow>

namespace TransformExtensionMethods {

namespace {

/// A scale that differs between the axes, which an item's own `scale` cannot.
class Stretch : public QQuickTransform {
public:
    // The item is the parent, so the stretch goes with it and `_item` stays valid.
    explicit Stretch(QQuickItem* item) : QQuickTransform(item), _item(item) {
        appendToItem(item);
        // The origin point moves with the item's size, so the matrix has to be made anew.
        connect(item, &QQuickItem::widthChanged, this, &Stretch::update);
        connect(item, &QQuickItem::heightChanged, this, &Stretch::update);
    }

    QVector2D Factors() const { return _factors; }
    void SetFactors(QVector2D factors) {
        _factors = factors;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override {
        // Scales about the item's origin, as `scale` does. With the origin at x = 50 and a factor
        // of 2, x = 60 goes to 50 + 10 * 2 = 70.
        const QVector3D origin(_item->transformOriginPoint());
        matrix->translate(origin);
        matrix->scale(_factors.x(), _factors.y());
        matrix->translate(-origin);
    }

private:
    const QQuickItem* _item;
    QVector2D _factors{1, 1};
};

QVector2D LocalScale(QQuickItem* item) {
    const Stretch* stretch = Toolkit::GetComponent<Stretch>(item);
    return (stretch ? stretch->Factors() : QVector2D(1, 1)) * float(item->scale());
}

void SetLocalScale(QQuickItem* item, QVector2D scale) {
    const bool uniform = scale.x() == scale.y();
    // (2, 2) becomes a `scale` of 2; (2, 3) leaves `scale` at 1 and goes into the stretch. A
    // stretch is made only when first needed and then kept, at (1, 1) while the axes agree.
    item->setScale(uniform ? scale.x() : 1);
    Stretch* stretch = Toolkit::GetComponent<Stretch>(item);
    if (!stretch && !uniform)
        stretch = new Stretch(item);
    if (stretch)
        stretch->SetFactors(uniform ? QVector2D(1, 1) : scale);
}

void SetScreenPos(QQuickItem* item, QPointF position) {
    // Without a parent the position is already one in the window.
    item->setPosition(item->parentItem() ? item->parentItem()->mapFromScene(position) : position);
}

QQuickItem* FindFirst(QQuickItem* item, const std::function<bool(const QString&)>& matches) {
    if (matches(item->objectName()))
        return item;
    for (QQuickItem* child : item->childItems()) {
        // A hidden child is skipped with all that is below it, but the item that the search starts
        // from may be hidden.
        if (QQuickItem* found = child->isVisible() ? FindFirst(child, matches) : nullptr)
            return found;
    }
    return nullptr;
}

} // namespace

void SetPositionX(QQuickItem* item, qreal x) {
    // Both axes are written, because under a turned parent a move along the window's x changes the
    // local x and y.
    SetScreenPos(item, {x, ScreenPos(item).y()});
}

void SetPositionY(QQuickItem* item, qreal y) {
    SetScreenPos(item, {ScreenPos(item).x(), y});
}

void SetLocalPositionX(QQuickItem* item, qreal x) {
    item->setX(x);
}

void SetLocalPositionY(QQuickItem* item, qreal y) {
    item->setY(y);
}

void SetLocalPositionZ(QQuickItem* item, qreal z) {
    item->setZ(z);
}

void SetLocalScaleX(QQuickItem* item, float x) {
    SetLocalScale(item, {x, LocalScale(item).y()});
}

void SetLocalScaleY(QQuickItem* item, float y) {
    SetLocalScale(item, {LocalScale(item).x(), y});
}

void SetUniformLocalScale(QQuickItem* item, float scale) {
    SetLocalScale(item, {scale, scale});
}

// Divides by each ancestor's scale up to the root: below (2, 2) and (4, 2) the result is (0.125,
// 0.25). An ancestor with a zero on either axis is left out on both.
QVector2D CounteractLocalScale(QQuickItem* item) {
    QVector2D scale(1, 1);
    for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        // An ancestor shrunk to nothing cannot be undone.
        if (const QVector2D theirs = LocalScale(ancestor); theirs.x() != 0 && theirs.y() != 0)
            scale /= theirs;
    }
    SetLocalScale(item, scale);
    return scale;
}

void SetLocalEulerAngleZ(QQuickItem* item, qreal angle) {
    item->setRotation(angle);
}

void SetEulerAngleZ(QQuickItem* item, qreal angle) {
    // Rotations add up along the parents, so theirs are taken off: for 90 in the window below 30
    // and 10, the item itself gets 50.
    for (const QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem())
        angle -= ancestor->rotation();
    item->setRotation(angle);
}

void ResetLocal(QQuickItem* item) {
    item->setPosition({0, 0});
    item->setZ(0);
    item->setRotation(0);
    // Goes through SetLocalScale, so that a stretch is undone too.
    SetUniformLocalScale(item, 1);
}

QPointF ScreenPos(const QQuickItem* item) {
    // The position is mapped by the parent and not by the item, whose own rotation and scale would
    // shift the result.
    return item->parentItem() ? item->parentItem()->mapToScene(item->position()) : item->position();
}

QPointF ScreenPosRate(const QQuickItem* item) {
    const QQuickWindow* window = item->window();
    // Without a window, or with an empty one, there is nothing to divide by and the result is (0,
    // 0). In an 800 x 600 window (200, 300) gives (0.25, 0.5).
    if (!window || window->size().isEmpty())
        return {};
    const QPointF position = ScreenPos(item);
    return {position.x() / window->width(), position.y() / window->height()};
}

QQuickItem* FindInAllChild(QQuickItem* item, const QString& name) {
    return FindFirst(item, [&](const QString& candidate) { return candidate == name; });
}

QQuickItem* FindInAllChildFuzzy(QQuickItem* item, const QString& name) {
    return FindFirst(item, [&](const QString& candidate) { return candidate.contains(name); });
}

QQuickItem* FindOrCreate(QQuickItem* item, const QString& name) {
    // Hidden children count here, unlike in the searches above, so no second child is made for a
    // name that is merely hidden.
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name)
            return child;
    }
    auto* child = new QQuickItem(item);
    child->setObjectName(name);
    return child;
}

void DestroyAllChildren(QQuickItem* item) {
    // `childItems` returns a list of its own, so destroying children does not disturb the loop.
    for (QQuickItem* child : item->childItems())
        Toolkit::Destroy(child);
}

} // namespace TransformExtensionMethods
