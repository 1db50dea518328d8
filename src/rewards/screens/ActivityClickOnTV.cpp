/*
 * Passes a click on to the carousel's current page, but only in TV mode and while the carousel's
 * count is above zero.
 */
#include "rewards/screens/ActivityClickOnTV.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "rewards/screens/Notice.h"
#include "toolkit/QmlType.h"

namespace UI {

static const Toolkit::QmlType<ActivityClickOnTV> qmlType("ActivityClickOnTV");

void ActivityClickOnTV::OnClick() {
    if (GameClient::Client::Ins->Config->TVMode && notice && notice->Count() > 0)
        notice->ClickCurrentActivity();
}

} // namespace UI
