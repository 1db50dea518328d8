/*
 * Makes a dot follow the time-gift mark, through a subscription added at each enable and bound to
 * that enabled span.
 */
#include "rewards/screens/TimeBoxRedPoint.h"

#include "client/core/Client.h"
#include "rewards/model/TimeBoxModule.h"
#include "toolkit/Node.h"

namespace UI {

static const Toolkit::QmlType<TimeBoxRedPoint> qmlType("TimeBoxRedPoint");

void TimeBoxRedPoint::OnEnable() {
    GameClient::Client::Ins->TimeBox->NotifyMark.OnChange.Add(
        {WhileEnabled(), [this](bool lit) { Toolkit::SetActive(goRedPoint, lit); }});
}

} // namespace UI
