#pragma once

#include "framework/json/Json.h"
#include "toolkit/Files.h"

#include <QDir>
#include <QRegularExpression>

namespace Testing {

/// The text of a file in the platform client's folder; empty when there is none.
inline QString ZentaFile(const QString& name) {
    return Toolkit::Files::Read(Toolkit::Files::DataFolder() + "/zenta/" + name).value_or(QByteArray());
}

inline void WriteZentaFile(const QString& name, const QString& text) {
    Toolkit::Files::Write(Toolkit::Files::DataFolder() + "/zenta/" + name, text.toUtf8());
}

/// The numbered files, oldest first, and then "pending".
inline QStringList EventFileNames() {
    return QDir(Toolkit::Files::DataFolder() + "/zenta/event")
        .entryList(QDir::Files, QDir::Name)
        .filter(QRegularExpression(R"(^(\d+|pending)$)"));
}

/// Every event that waits on disk. Throws when a file is damaged.
inline JArray StoredEvents() {
    JArray events;
    for (const QString& name : EventFileNames()) {
        // A game that is running may have deleted it by now.
        if (const auto text = Toolkit::Files::Read(Toolkit::Files::DataFolder() + "/zenta/event/" + name))
            events.AddRange(JToken::Parse(QString::fromUtf8(*text)).AsArray());
    }
    return events;
}

} // namespace Testing
