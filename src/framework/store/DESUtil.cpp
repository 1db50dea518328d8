#include "framework/store/DESUtil.h"

#include "BuildSettings.h"
#include "framework/store/Cipher.h"

namespace Tessel::Security {

DESKey::DESKey() : key(BuildSettings::DesKey), iv(BuildSettings::DesIv) {}

QString DESUtil::Encrypt(const QString& text, const QString& key, const QString& iv) {
    return QString::fromLatin1(Encrypt(text.toUtf8(), key, iv).toBase64());
}

QByteArray DESUtil::Encrypt(const QByteArray& data, const QString& key, const QString& iv) {
    return Cipher::Des(Cipher::Direction::Encrypt, data, key, iv).value();
}

std::optional<QString> DESUtil::Decrypt(const QString& text, const QString& key, const QString& iv) {
    const std::optional<QByteArray> cipher = Cipher::FromBase64(text.toUtf8());
    return cipher ? Cipher::ToText(Decrypt(*cipher, key, iv)) : std::nullopt;
}

std::optional<QByteArray> DESUtil::Decrypt(const QByteArray& data, const QString& key, const QString& iv) {
    return Cipher::Des(Cipher::Direction::Decrypt, data, key, iv);
}

} // namespace Tessel::Security
