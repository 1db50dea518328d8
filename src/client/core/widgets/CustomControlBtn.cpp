/*
 * Sets an item's visibility from one configuration value, at Awake and again at every change.
 */
#include "client/core/widgets/CustomControlBtn.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"

namespace UI {

static const Toolkit::QmlType<CustomControlBtn> qmlType("CustomControlBtn");

void CustomControlBtn::Awake() {
    GameClient::ClientConfig& config = *GameClient::Client::Ins->Config;
    // Without a value under the key, the item stays visible.
    const auto follow = [this, &config] { Item()->setVisible(config[key].OptBool(true)); };
    config.OnChange.Add({this, follow});
    follow();
}

} // namespace UI
