#include "framework/store/AESUtil.h"

#include "BuildSettings.h"
#include "framework/store/Cipher.h"

namespace Tessel::Security {

AESKey::AESKey() : key(BuildSettings::AesKey), iv(BuildSettings::AesIv) {}

QString AESUtil::Encrypt(const QString& data, const QString& key, const QString& iv) {
    return QString::fromLatin1(Encrypt(data.toUtf8(), key, iv));
}

QByteArray AESUtil::Encrypt(const QByteArray& data, const QString& key, const QString& iv) {
    constexpr int blockSize = 16;
    const QByteArray padded = data.leftJustified((data.size() + blockSize - 1) / blockSize * blockSize, '\0');
    return Cipher::Aes(Cipher::Direction::Encrypt, padded, key, iv).value().toBase64();
}

std::optional<QString> AESUtil::Decrypt(const QString& data, const QString& key, const QString& iv) {
    return Cipher::ToText(Decrypt(data.toUtf8(), key, iv));
}

std::optional<QByteArray> AESUtil::Decrypt(const QByteArray& data, const QString& key, const QString& iv) {
    const std::optional<QByteArray> cipher = Cipher::FromBase64(data);
    if (!cipher)
        return std::nullopt;
    std::optional<QByteArray> plain = Cipher::Aes(Cipher::Direction::Decrypt, *cipher, key, iv);
    while (plain && plain->endsWith('\0'))
        plain->chop(1);
    return plain;
}

QString AESUtil::DefaultEncrypt(const QString& text) {
    const AESKey secret;
    return Encrypt(text, secret.key, secret.iv);
}

std::optional<QString> AESUtil::DefaultDecrypt(const QString& text) {
    const AESKey secret;
    return Decrypt(text, secret.key, secret.iv);
}

} // namespace Tessel::Security
