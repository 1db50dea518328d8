/*
 * Keeps texts as UTF-8 files under the app's data folder, with names given relative to it.
 */
#include "rewards/model/CacheFile.h"

#include "toolkit/Files.h"

#include <QDir>
#include <QFile>

QString CacheFile::RootDir() {
    // The closing slash lets callers append a name directly.
    return Toolkit::Files::DataFolder() + "/";
}

bool CacheFile::IsFileExist(const QString& file) {
    return QFile::exists(RootDir() + file);
}

std::optional<QString> CacheFile::Read(const QString& file) {
    if (!IsFileExist(file))
        return std::nullopt;
    const std::optional<QByteArray> bytes = Toolkit::Files::Read(RootDir() + file);
    // A missing or unreadable file gives nothing, whereas an empty one gives an empty text.
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

bool CacheFile::Save(const QString& file, const QString& content) {
    return Toolkit::Files::Write(RootDir() + file, content.toUtf8());
}

bool CacheFile::DeleteFile(const QString& file) {
    QFile::remove(RootDir() + file);
    return true;
}

bool CacheFile::DeleteDir(const QString& dir) {
    QDir(RootDir() + dir).removeRecursively();
    return true;
}
