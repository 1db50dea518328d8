/*
 * Shows either the portrait or the landscape layout, chosen once on waking and again at each
 * change of the view size, so that one is visible at a time.
 */
#include "client/menu/MainBroadAdaptor.h"

#include "framework/ui/fit/AdaptorManager.h"
#include "framework/ui/fit/ScreenFit.h"

namespace UI {

static const Toolkit::QmlType<MainBroadAdaptor> qmlType("MainBroadAdaptor");

void MainBroadAdaptor::Awake() {
    ScreenFit::OnViewSizeChange.Add({this, [this] { Apply(); }});
    Apply();
}

void MainBroadAdaptor::Apply() {
    const bool sideways = Tessel::UI::AdaptorManager::Instance->IsLandscape();
    portrait->setVisible(!sideways);
    landscape->setVisible(sideways);
}

} // namespace UI
