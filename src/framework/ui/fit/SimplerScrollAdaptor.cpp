#include "framework/ui/fit/SimplerScrollAdaptor.h"

namespace Tessel::UI {

static const Toolkit::QmlType<SimplerScrollAdaptor> qmlType("SimplerScrollAdaptor");

::SimpleScroller* SimplerScrollAdaptor::SimpleScroller() const {
    // Until the turn has been applied, rows must go to the list that they will be taken from.
    if (_shown)
        return _shown;
    return IsLandscape() ? Landscape : Portrait;
}

void SimplerScrollAdaptor::ApplyConfig() {
    if (!Landscape || !Portrait)
        return;

    ::SimpleScroller* hidden = IsLandscape() ? Portrait : Landscape;
    ::SimpleScroller* shown = IsLandscape() ? Landscape : Portrait;
    if (std::exchange(_shown, shown) == hidden && hidden != shown)
        shown->TakeRowsFrom(*hidden);
    hidden->setVisible(false);
    shown->setVisible(true);
}

} // namespace Tessel::UI
