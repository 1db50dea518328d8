#pragma once

#include "framework/json/Json.h"

namespace Server {

/// The operator's config.json. It is read whenever it is asked for, so a change needs no restart.
class ConfigFile {
public:
    /// Writes the defaults when there is no such file yet.
    explicit ConfigFile(QString path);

    /// While the file is missing or broken, what it last held.
    JObject Read();
    /// What a new file holds.
    static JObject Defaults();

private:
    QString _path;
    JObject _lastGood;
    bool _broken = false;
};

} // namespace Server
