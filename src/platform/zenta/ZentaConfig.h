#pragma once

#include "framework/json/Json.h"

namespace Tessel::ZentaCenter {

/// How the app tells the platform service who it is. Each value is asked for when a request is built.
class ZentaConfig {
public:
    virtual ~ZentaConfig() = default;

    virtual QString AppID() const = 0;
    /// The device's id.
    virtual QString UDID() const = 0;
    virtual QString PkgType() const = 0;
    virtual QString PkgVersion() const = 0;
    virtual JObject DeviceInfo() const = 0;
};

} // namespace Tessel::ZentaCenter
