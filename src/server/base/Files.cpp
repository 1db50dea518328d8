/*
 * Moves whole files in or out in one call and turns failures into exceptions.
 */
#include "server/base/Files.h"

#include <QFile>
#include <QSaveFile>

namespace Server {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QString("Cannot read %1: %2").arg(path, file.errorString()).toStdString());
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    // The commit comes last and puts the new file in place; until then the old content stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw std::runtime_error(QString("Cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace Server
