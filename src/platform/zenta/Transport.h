#pragma once

#include "framework/json/Json.h"
#include "toolkit/Callback.h"

namespace Tessel::ZentaCenter {

using ErrorText = std::optional<QString>;
/// The transport's error, else the service's error, else the result.
using OnReply = Toolkit::Callback<const ErrorText&, const ErrorText&, const JToken&>;

/// The platform service's wire format, and the form of its addresses.
namespace Transport {

/// The service's error when what it answered is not a JSON object.
inline constexpr char FormatError[] = "Response format error!";

/// Posts `{"P": params}`, deflated, to the action's address. `onReply` runs once, in a later frame.
void Post(const QString& baseUrl, const QString& action, const JObject& params, OnReply onReply);

/// `page` with a query whose values are percent-encoded.
QString WithQuery(const QString& page, std::initializer_list<std::pair<QString, QString>> query);

} // namespace Transport
} // namespace Tessel::ZentaCenter
