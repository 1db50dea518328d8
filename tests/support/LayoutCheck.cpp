#include "support/LayoutCheck.h"

#include "support/Items.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>

namespace Testing {

namespace {

constexpr qreal leastTouchSize = 88;
constexpr int leastTextSize = 22;
constexpr qreal tolerance = 1.5;

bool IsText(const QQuickItem* item) {
    return item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
}

/// What a list has scrolled out of view is in no one's way.
const QQuickItem* ScrollViewOf(const QQuickItem* item) {
    while (item && !item->inherits("QQuickFlickable"))
        item = item->parentItem();
    return item;
}

/// The child of the window's layers that holds the item: only what is in the same one can collide.
const QQuickItem* ScreenOf(const QQuickItem* item) {
    while (item && !item->inherits("Lumo::UIGroup") && !item->inherits("Lumo::UIStack"))
        item = item->parentItem();
    return item;
}

/// For a text, the box of its letters; for a control, its own.
QRectF InkRect(const QQuickItem* item) {
    QRectF ink = item->mapRectToScene(item->boundingRect());
    if (IsText(item)) {
        // Lines of CJK fonts carry much empty room above and below.
        const qreal leading = ink.height() / item->property("lineCount").toInt() / 6;
        ink.adjust(0, leading, 0, -leading);
    }
    if (const QQuickItem* view = ScrollViewOf(item))
        ink &= SceneRect(view);
    return ink.isEmpty() ? QRectF() : ink.adjusted(tolerance, tolerance, -tolerance, -tolerance);
}

/// The first word of a wrapped text that is wider than its box, which Qt then breaks between letters.
QString BrokenWord(const QQuickItem* item) {
    if (item->property("lineCount").toInt() < 2)
        return {};
    const QString text = item->property("text").toString();
    const QFontMetricsF metrics(item->property("font").value<QFont>());
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0, end = breaks.toNextBoundary(); end > 0;
         start = end, end = breaks.toNextBoundary()) {
        const QString word = text.mid(start, end - start).trimmed();
        if (metrics.horizontalAdvance(word) > item->width() + tolerance)
            return word;
    }
    return {};
}

QString OwnFlaw(const QQuickItem* item, const QRectF& window) {
    if (const QRectF ink = InkRect(item); ink.isValid() && !window.contains(ink))
        return "is outside the window";
    if (IsControl(item))
        return std::min(item->width(), item->height()) + tolerance < leastTouchSize ? "is too small to touch"
                                                                                    : "";

    if (item->property("font").value<QFont>().pixelSize() < leastTextSize)
        return "is too small to read";
    const bool mayElide = item->parentItem()->property("mayElide").toBool();
    // Qt measures the ellipsis apart from the letters before it, so an elided line can end a few units
    // past its box: "Clever Willow", bold at 162 wide, comes to 164.7.
    const qreal elisionSlack = mayElide && item->property("truncated").toBool() ? 4 : 0;
    const bool overflows =
        item->property("contentWidth").toReal() > item->width() + tolerance + elisionSlack ||
        item->property("contentHeight").toReal() > item->height() + tolerance;
    if (overflows || (item->property("truncated").toBool() && !mayElide))
        return "does not fit";
    const QString broken = BrokenWord(item);
    return broken.isEmpty() ? "" : "breaks the word \"" + broken + "\"";
}

bool Collide(const QQuickItem* a, const QQuickItem* b) {
    return ScreenOf(a) == ScreenOf(b) && !a->isAncestorOf(b) && !b->isAncestorOf(a) &&
           InkRect(a).intersects(InkRect(b));
}

} // namespace

QStringList LayoutFlaws(QQuickWindow& window) {
    QList<QQuickItem*> items = VisibleItems(window.contentItem());
    items.removeIf([](const QQuickItem* item) { return !IsText(item) && !IsControl(item); });

    QStringList flaws;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (const QString flaw = OwnFlaw(items[i], SceneRect(window.contentItem())); !flaw.isEmpty())
            flaws += Describe(items[i]) + " " + flaw;
        for (qsizetype j = 0; j < i; ++j) {
            if (Collide(items[i], items[j]))
                flaws += Describe(items[i]) + " overlaps " + Describe(items[j]);
        }
    }
    return flaws;
}

} // namespace Testing
