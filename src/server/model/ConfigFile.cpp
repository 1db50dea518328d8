#include "server/model/ConfigFile.h"

#include "server/base/Files.h"

#include <QFile>

namespace Server {

JObject ConfigFile::Defaults() {
    // One interstitial for every third table left is what players bear without feeling chased from the game.
    return {{"hbTime", 60}, {"config", JObject{{"InterAd", JObject{{"QuitFromBoard", 3}}}}}};
}

ConfigFile::ConfigFile(QString path) : _path(std::move(path)) {
    if (!QFile::exists(_path))
        WriteFile(_path, Defaults().ToFormatString().toUtf8() + '\n');
    Read();
}

JObject ConfigFile::Read() {
    try {
        _lastGood = JToken::Parse(ReadFile(_path)).AsObject();
        _broken = false;
    } catch (const std::exception& error) {
        if (!std::exchange(_broken, true))
            qWarning("Ignoring %s until it holds a JSON object: %s", qUtf8Printable(_path), error.what());
    }
    return _lastGood;
}

} // namespace Server
