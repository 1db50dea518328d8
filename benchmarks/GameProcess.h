#pragma once

#include <QByteArray>
#include <QString>

/// What a benchmark's own game process sets before Qt starts: a window of the software renderer, offscreen,
/// with its runtime and cache files in `folder`.
inline void UseOffscreenGame(const QString& folder) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("XDG_RUNTIME_DIR", qPrintable(folder));
    qputenv("XDG_CACHE_HOME", qPrintable(folder + "/cache"));
}
