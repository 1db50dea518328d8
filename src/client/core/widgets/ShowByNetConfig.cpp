/*
 * Compares the item's link type with the matching support flag of the configuration.
 */
#include "client/core/widgets/ShowByNetConfig.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"

static const Toolkit::QmlType<ShowByNetConfig> qmlType("ShowByNetConfig");

void ShowByNetConfig::Awake() {
    const GameClient::ClientConfig& config = *GameClient::Client::Ins->Config;
    // A type outside the four matches nothing, so its item is hidden.
    Item()->setVisible((type == UserFeedback && config.SupportFeedback) ||
                       (type == UserCenter && config.SupportUserCenter) ||
                       (type == CDKey && config.SupportCDKey) || (type == SNS && config.SupportSNS));
}
