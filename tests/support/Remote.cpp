#include "support/Remote.h"

#include "support/Items.h"
#include "support/WindowTest.h"

#include <deque>

namespace Testing::Remote {

namespace {

constexpr int maxPresses = 500;

/// Where the focus is. A list shows many rows in one item, so the texts on it count as well.
using Place = std::pair<QQuickItem*, QStringList>;
/// Where the arrows that have been tried led.
using Map = std::map<Place, std::map<Qt::Key, Place>>;

/// Known by name only, since these helpers also serve the layers below the focus.
QList<QObject*> FocusItemsOf(const QQuickItem* item) {
    QList<QObject*> found = item->children();
    found.removeIf([](const QObject* child) { return !child->inherits("Tessel::Focus::FocusItem"); });
    return found;
}

Place Here() {
    Place place{Focused(), {}};
    if (place.first) {
        for (QQuickItem* item : VisibleItems(place.first))
            place.second += NamesOf(item);
    }
    return place;
}

/// The arrows, the most promising first. What cannot be seen yet is most likely further down a list.
std::vector<Qt::Key> ArrowsTowards(const QQuickItem* target) {
    const QQuickItem* from = Focused();
    const QPointF way =
        target && from ? SceneRect(target).center() - SceneRect(from).center() : QPointF(0, 1);
    const std::map<Qt::Key, double> gain{
        {Qt::Key_Left, -way.x()}, {Qt::Key_Right, way.x()}, {Qt::Key_Up, -way.y()}, {Qt::Key_Down, way.y()}};
    std::vector arrows{Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up};
    std::ranges::stable_sort(arrows, std::greater(), [&gain](Qt::Key key) { return gain.at(key); });
    return arrows;
}

/// An arrow not yet tried here, or else the first on the way to the nearest place that has one.
std::optional<Qt::Key> NextArrow(Map& map, const Place& here, const std::vector<Qt::Key>& arrows) {
    std::map<Place, std::optional<Qt::Key>> firstStep{{here, {}}};
    for (std::deque<Place> queue{here}; !queue.empty(); queue.pop_front()) {
        const Place place = queue.front();
        for (const Qt::Key arrow : arrows) {
            const Qt::Key first = firstStep[place].value_or(arrow);
            if (!map[place].contains(arrow))
                return first;
            if (firstStep.emplace(map[place][arrow], first).second)
                queue.push_back(map[place][arrow]);
        }
    }
    return {};
}

} // namespace

QQuickItem* Focused() {
    for (QQuickItem* item : VisibleItems(Toolkit::Stage::Ins->Window().contentItem())) {
        for (const QObject* focusItem : FocusItemsOf(item)) {
            if (focusItem->property("focused").toBool())
                return item;
        }
    }
    return nullptr;
}

bool IsOn(const QString& name) {
    QQuickItem* control = WindowTest::Find(name);
    while (control && FocusItemsOf(control).isEmpty())
        control = control->parentItem();
    return control && control == Focused();
}

void WalkTo(const QString& name) {
    // A screen that has only just opened takes no keys yet.
    Test::StepFrames(4);

    Map map;
    for (int presses = 0; !IsOn(name); ++presses) {
        // Layouts take their places when a frame is drawn.
        Toolkit::Stage::Ins->Window().grabWindow();
        const Place here = Here();
        const auto arrow = NextArrow(map, here, ArrowsTowards(WindowTest::Find(name)));
        if (!arrow || presses == maxPresses) {
            const QString reason =
                "The arrows do not reach " + name + "; the focus is on " + Describe(Focused());
            throw std::runtime_error(reason.toStdString());
        }
        WindowTest::Press(*arrow);
        map[here][*arrow] = Here();
    }
}

void Choose(const QString& name) {
    WalkTo(name);
    WindowTest::Press(Qt::Key_Return);
}

} // namespace Testing::Remote
