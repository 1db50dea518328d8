#pragma once

#include "framework/json/Json.h"

namespace Host {

/// How the desktop host behaves: its defaults, changed by host.json in the data folder (docs/bridge.md).
struct HostSettings {
    /// The native layer of the client's configuration.
    JObject Config;
    /// Seconds before the handshake is answered.
    double InitDelay = 0;

    static QString FilePath();
    /// Throws std::runtime_error with one line for the user.
    static HostSettings Load();
};

} // namespace Host
