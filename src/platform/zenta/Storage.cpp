/*
 * Reads, writes and lists JSON files below the data folder. Event files are recognised and ordered
 * by their names alone, whatever they contain.
 */
#include "platform/zenta/Storage.h"

#include "toolkit/Files.h"
#include "toolkit/Format.h"
#include "toolkit/Time.h"

#include <QDir>

namespace Tessel::ZentaCenter::Storage {

using namespace Toolkit;

namespace {

QString FullPath(const QString& path) {
    return Files::DataFolder() + '/' + path;
}

} // namespace

void CreateFolders() {
    // The event folder lies inside the client's own, so this one path creates both.
    QDir().mkpath(FullPath(PATH_ZENTA_EVENT));
}

bool Exists(const QString& path) {
    return QFile::exists(FullPath(path));
}

JToken Read(const QString& path) {
    return JToken::OptParse(QString::fromUtf8(Files::Read(FullPath(path)).value_or(QByteArray())));
}

bool Write(const QString& path, const QString& json) {
    return Files::Write(FullPath(path), json.toUtf8());
}

void Delete(const QString& path) {
    QFile::remove(FullPath(path));
}

std::map<qint64, QString> EventFiles() {
    std::map<qint64, QString> files;
    for (const QString& name : QDir(FullPath(PATH_ZENTA_EVENT)).entryList(QDir::Files)) {
        bool isNumber = false;
        // The pending file lies in the same folder, but its name is no number, so it is skipped.
        if (const qint64 second = name.toLongLong(&isNumber); isNumber)
            files[second] = PATH_ZENTA_EVENT + '/' + name;
    }
    return files;
}

// With 1000 and 1001 taken at second 1000, this gives 1002. No file is created, so another call
// before the first write may give the same name.
QString NewEventFile() {
    for (qint64 second = Time::UnixSeconds();; ++second) {
        if (const QString path = Format("{0}/{1}", PATH_ZENTA_EVENT, second); !Exists(path))
            return path;
    }
}

} // namespace Tessel::ZentaCenter::Storage
