/*
 * Moves the item between its layout and the layout's parent, as the current configuration says.
 * The QObject parent names the layout throughout; only the visual parent changes.
 */
#include "framework/ui/fit/LayoutElementAdaptor.h"

namespace Tessel::UI {

static const Toolkit::QmlType<LayoutElementAdaptor> qmlType("LayoutElementAdaptor");

void LayoutElementAdaptor::ApplyConfig() {
    // The layout goes on owning the item wherever that is shown.
    auto* layout = qobject_cast<QQuickItem*>(Item()->parent());
    if (!layout || !layout->parentItem())
        return;

    if ((IsLandscape() ? LandscapeConfig : PortraitConfig).isIgnore)
        Item()->setParentItem(layout->parentItem());
    else if (Item()->parentItem() != layout)
        ReturnTo(layout);
}

// Reparenting puts the item last. With A, B, C written and B returning, B is stacked before C;
// followers that are themselves outside the layout are passed over.
void LayoutElementAdaptor::ReturnTo(QQuickItem* layout) {
    Item()->setParentItem(layout);

    const QObjectList& written = layout->children();
    for (const QObject* later : written.mid(written.indexOf(Item()) + 1)) {
        if (auto* next = qobject_cast<const QQuickItem*>(later); next && next->parentItem() == layout)
            return Item()->stackBefore(next);
    }
}

} // namespace Tessel::UI
