/*
 * Applies the configuration of the current orientation, and does so again when the parent is
 * resized.
 */
#include "framework/ui/fit/RectTransformAdaptor.h"

namespace Tessel::UI {

static const Toolkit::QmlType<RectTransformAdaptor> qmlType("RectTransformAdaptor");

void RectTransformAdaptor::Awake() {
    // The base registers the adaptor with the manager, so this call must stay.
    ComponentAdaptor::Awake();
    if (const QQuickItem* parent = Item()->parentItem()) {
        // Anchors are fractions of the parent, so its size decides the result.
        connect(parent, &QQuickItem::widthChanged, this, &RectTransformAdaptor::ApplyConfig);
        connect(parent, &QQuickItem::heightChanged, this, &RectTransformAdaptor::ApplyConfig);
    }
}

void RectTransformAdaptor::ApplyConfig() {
    (IsLandscape() ? LandscapeConfig : PortraitConfig).ApplyTo(Item());
}

} // namespace Tessel::UI
