#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace Tessel::Security {

/// The AES key and initialisation vector of this build (cmake/Settings.cmake).
struct AESKey {
    AESKey();
    QString key;
    QString iv;
};

/// AES-CBC with zero padding; the cipher is always Base64. Trailing zero bytes do not come back, and what
/// does not decipher gives nothing.
class AESUtil {
public:
    static QString Encrypt(const QString& data, const QString& key, const QString& iv);
    static QByteArray Encrypt(const QByteArray& data, const QString& key, const QString& iv);
    static std::optional<QString> Decrypt(const QString& data, const QString& key, const QString& iv);
    static std::optional<QByteArray> Decrypt(const QByteArray& data, const QString& key, const QString& iv);

    static QString DefaultEncrypt(const QString& text);
    static std::optional<QString> DefaultDecrypt(const QString& text);
};

} // namespace Tessel::Security
