/*
 * Reads and writes whole files, and names the folder for the app's data: the system's usual place
 * until another is chosen.
 */
#include "toolkit/Files.h"

#include "toolkit/Log.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace Toolkit::Files {

namespace {
QString chosenFolder;
}

QString DataFolder() {
    return chosenFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                  : chosenFolder;
}

void SetDataFolder(const QString& folder) {
    chosenFolder = QDir(folder).absolutePath();
}

std::optional<QByteArray> Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool Write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and puts it in the target's place on commit, so a step
    // that fails before then leaves the old content. A folder that could not be made shows as a
    // failed open.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(content) == content.size() && file.commit())
        return true;
    Log::Error("Cannot write {0}: {1}", path, file.errorString());
    return false;
}

} // namespace Toolkit::Files
