/*
 * Activates one of two items and deactivates the other, as the orientation demands.
 */
#include "framework/ui/fit/BorderAdaptor.h"

namespace Tessel::UI {

static const Toolkit::QmlType<BorderAdaptor> qmlType("BorderAdaptor");

void BorderAdaptor::ApplyConfig() {
    Toolkit::SetActive(edge, IsLandscape());
    Toolkit::SetActive(bottom, !IsLandscape());
}

} // namespace Tessel::UI
