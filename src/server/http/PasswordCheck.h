#pragma once

#include "server/http/HttpRequest.h"
#include "server/http/HttpResponse.h"
#include "server/model/Accounts.h"

namespace Server {

/// Checks a form's "username" and "pwd" off the server's thread, and lets `then` answer when they are right.
HttpResponse CheckPassword(World& world, const HttpRequest& request,
                           std::function<HttpResponse(const Account&)> then);

} // namespace Server
