/*
 * Opens the daily sign-in dialog from its activities page, passing the opening to ConnectDialog as
 * a callback bound to the page.
 */
#include "rewards/screens/SignPage.h"

#include "client/core/Client.h"
#include "client/net/ConnectDialog.h"
#include "rewards/model/SignModule.h"
#include "rewards/screens/DailySignDialog.h"
#include "toolkit/QmlType.h"

namespace GameClient {

static const Toolkit::QmlType<SignPage> qmlType("SignPageBase");

void SignPage::OnSignClick() {
    UI::ConnectDialog::Show({this, [] { UI::DailySignDialog::Show(); }});
}

} // namespace GameClient
