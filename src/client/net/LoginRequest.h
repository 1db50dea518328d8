#pragma once

#include "framework/json/Json.h"

namespace GameClient {

/// One of the three actions that log in, with its parameters.
struct LoginRequest {
    /// A token reconnects, else the account side's data logs in, else the device does.
    static LoginRequest For(const std::optional<QString>& token, const std::optional<JObject>& accountData);

    QString action;
    JObject param;
};

} // namespace GameClient
