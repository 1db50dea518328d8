/*
 * Sets an item's visibility from TVMode once, at Awake, without following later changes.
 */
#include "client/core/widgets/FingerTV.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"

namespace UI {

static const Toolkit::QmlType<FingerTV> qmlType("FingerTV");

void FingerTV::Awake() {
    Item()->setVisible(GameClient::Client::Ins->Config->TVMode);
}

} // namespace UI
