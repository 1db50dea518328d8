#include "framework/store/MD5Util.h"

#include <QCryptographicHash>
#include <QFile>

namespace Tessel::Security {

QString MD5Util::GetMD5(const QByteArray& data) {
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

std::optional<QString> MD5Util::GetMD5ForFile(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return std::nullopt;
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace Tessel::Security
