#pragma once

#include "server/http/HttpServer.h"

namespace Server {

/// Reports, remote configuration, the feedback red point and the update check.
void AddPlatformService(HttpServer& http);
/// Products, orders and redeem codes, which are the platform service's too.
void AddOrderService(HttpServer& http);

/// Registration, logins and binding an identity card.
void AddAccountService(HttpServer& http);

/// The pages that the game opens in a browser.
void AddWebPages(HttpServer& http, quint16 gamePort);

/// House ads for the TV build, and the pictures of the activities.
void AddRewardServices(HttpServer& http);

} // namespace Server
