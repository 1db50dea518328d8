/*
 * Makes a dot follow the shop's NotifyMark while the component is enabled.
 */
#include "shop/screens/MallRedPoint.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "shop/model/ShopModule.h"
#include "toolkit/Node.h"

namespace UI {

using GameClient::Client;

static const Toolkit::QmlType<MallRedPoint> qmlType("MallRedPoint");

void MallRedPoint::OnEnable() {
    // Put out before the TV check, so that on TV it stays dark.
    Toolkit::SetActive(goRedPoint, false);
    if (Client::Ins->Config->TVMode)
        return;
    Client::Ins->Shop->NotifyMark.OnChange.Add(
        {WhileEnabled(), [this](bool lit) { Toolkit::SetActive(goRedPoint, lit); }});
}

} // namespace UI
