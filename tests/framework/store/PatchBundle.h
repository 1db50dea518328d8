#pragma once

#include "support/RunProgram.h"
#include "toolkit/Files.h"

#include <QMap>
#include <QTemporaryDir>

/// A patch with these files, by name, packed by Qt's own resource compiler.
inline QByteArray PatchBundle(const QMap<QString, QByteArray>& files) {
    const QTemporaryDir folder;
    QString list;
    for (const auto& [name, content] : files.asKeyValueRange()) {
        Toolkit::Files::Write(folder.filePath(name), content);
        list += "<file>" + name + "</file>";
    }
    Toolkit::Files::Write(folder.filePath("patch.qrc"),
                          ("<RCC><qresource>" + list + "</qresource></RCC>").toUtf8());
    return Testing::RunProgram(XQ_RCC, {"--binary", folder.filePath("patch.qrc")});
}
