/*
 * Shows the layout that matches the orientation and hides the other.
 */
#include "framework/ui/fit/ScrollAdaptor.h"

namespace Tessel::UI {

static const Toolkit::QmlType<ScrollAdaptor> qmlType("ScrollAdaptor");

void ScrollAdaptor::ApplyConfig() {
    // With one missing, the other keeps its visibility.
    if (!LandscapeLayout || !PortraitLayout)
        return;
    LandscapeLayout->setVisible(IsLandscape());
    PortraitLayout->setVisible(!IsLandscape());
}

} // namespace Tessel::UI
