#include "framework/ui/fit/LayoutAdaptor.h"

namespace Tessel::UI {

static const Toolkit::QmlType<LayoutAdaptor> qmlType("LayoutAdaptor");

void LayoutAdaptor::Awake() {
    ComponentAdaptor::Awake();
    for (const auto change :
         {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::childrenChanged})
        connect(Item(), change, this, &LayoutAdaptor::ApplyConfig);
}

void LayoutAdaptor::ApplyConfig() {
    // A grid that is being taken apart is no longer one either.
    if (Item() && Item()->inherits("QQuickGrid"))
        (IsLandscape() ? LandscapeConfig : PortraitConfig).ApplyTo(Item());
}

} // namespace Tessel::UI
