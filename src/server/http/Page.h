#pragma once

#include "server/http/HttpRequest.h"
#include "server/http/HttpResponse.h"

namespace Server {

/// The file pages/<name>.html inside the common layout, with these marks filled in:
///   {{key}}               the value, escaped
///   {{#key}} … {{/key}}   once for each object of a list, or once when the value is true or not empty
///   {{^key}} … {{/key}}   only when it is not
HttpResponse Page(const HttpRequest& request, const QString& name, JObject values = {});

/// Tells a visitor why the page they asked for is not shown.
HttpResponse RefusalPage(const HttpRequest& request, const Message& reason);

} // namespace Server
